/*
 * Passes each operation to the memory and then emits a signal for the kind of change, so listeners
 * read the finished state. An operation that throws leaves before its signal, and the views hear
 * nothing of it. Drawing or editing a single cell is announced only if something differs
 * afterwards; the other operations are announced even when they set what was already there. The
 * setters of a single field go through setTraining or setDynamics, which do the announcing.
 */
#include "ui/memory_document.h"

#include "model/memory/input_drawings.h"

#include <utility>

void MemoryDocument::loadSamples(const std::string& fileName)
{
    memory_.loadSamples(fileName);
    emit samplesChanged();
}

// The start's load is announced as its training alone, which shows the samples it learnt.
void MemoryDocument::loadSamplesAndTrain(const std::string& fileName)
{
    memory_.loadSamplesAndTrain(fileName);
    emit trained();
}

void MemoryDocument::replaceSamples(hopfield::LoadedSamples samples)
{
    memory_.replaceSamples(std::move(samples));
    emit samplesChanged();
}

bool MemoryDocument::editSampleCell(int sample, int column, int row, bool set, bool continuesEdit)
{
    // Both the value in the planes and the text of the sample are kept for comparison, and a
    // difference in either one counts as a change.
    const std::int32_t valueBefore = memory_.planes().cell(sample, column, row);
    const std::string textBefore = memory_.sampleTexts()[sample][column][row];
    memory_.editSampleCell(sample, column, row, set);
    if (memory_.planes().cell(sample, column, row) == valueBefore
        && memory_.sampleTexts()[sample][column][row] == textBefore)
        return false;
    emit samplesChanged(continuesEdit);
    return true;
}

void MemoryDocument::train()
{
    memory_.train();
    emit trained();
}

// A cell drawn for the first time with the value the state already held
// changes only the picture, which its grid shows; the trace has no row for it.
bool MemoryDocument::drawInputCell(int column, int row, bool set)
{
    const std::int32_t valueBefore = memory_.state()[column][row];
    memory_.drawInputCell(column, row, set);
    if (memory_.state()[column][row] == valueBefore)
        return false;
    emit inputDrawn(QString());
    return true;
}

void MemoryDocument::drawInput(const hopfield::Plane& pattern, const QString& note)
{
    memory_.drawInput(pattern);
    emit inputDrawn(note);
}

void MemoryDocument::takeSample(int sample)
{
    // The index counts from zero and the note from one: sample 0 is announced as "взят образец 1",
    // while sampleTaken carries 0.
    hopfield::drawSampleAsInput(memory_, sample);
    emit inputDrawn(tr("взят образец %1").arg(sample + 1));
    emit sampleTaken(sample);
}

void MemoryDocument::addNoise(int flips, std::uint32_t seed)
{
    hopfield::addInputNoise(memory_, flips, seed);
    emit inputDrawn(tr("шум: %1 из 64 клеток, зерно %2").arg(flips).arg(seed));
}

// The step is run first, as the signal's argument, so listeners already see its outcome along with
// the branch it took.
void MemoryDocument::press() { emit pressed(memory_.press().branch); }

void MemoryDocument::reset()
{
    memory_.reset();
    emit runReset();
}

void MemoryDocument::restoreRun(const hopfield::RunSnapshot& snapshot, const QString& note)
{
    // A restored run is announced as a drawing, without runReset, since the run is put back rather
    // than begun anew.
    memory_.restoreRun(snapshot);
    emit inputDrawn(note);
}

// Both are done before either is announced, so that no view sees the run
// reset but not yet drawn.
void MemoryDocument::restartRunFrom(const hopfield::Plane& drawing, const QString& note)
{
    memory_.reset();
    memory_.drawInput(drawing);
    emit runReset();
    emit inputDrawn(note);
}

void MemoryDocument::setTraining(const hopfield::Training& training)
{
    memory_.setTraining(training);
    emit trainingChanged();
}

void MemoryDocument::setRule(hopfield::LearningRule rule)
{
    // Starting from the present training keeps the self-connections when only the rule is
    // replaced.
    hopfield::Training training = memory_.training();
    training.rule = rule;
    setTraining(training);
}

void MemoryDocument::setSelfConnections(hopfield::SelfConnections selfConnections)
{
    hopfield::Training training = memory_.training();
    training.selfConnections = selfConnections;
    setTraining(training);
}

void MemoryDocument::setUpdateMode(hopfield::UpdateMode mode)
{
    hopfield::Dynamics dynamics = memory_.dynamics();
    dynamics.mode = mode;
    setDynamics(dynamics);
}

void MemoryDocument::setDynamics(const hopfield::Dynamics& dynamics)
{
    // The signal carries just the mode but goes out for a new temperature or threshold too, so a
    // listener that needs those reads them from the memory.
    memory_.setDynamics(dynamics);
    emit updateModeChanged(dynamics.mode);
}

void MemoryDocument::setUpdateSeed(std::uint32_t seed)
{
    memory_.setUpdateSeed(seed);
    emit updateSeedChanged(seed);
}
