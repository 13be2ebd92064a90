/*
 * Keeps the samples, the weights and one recognition run together while edits, training and
 * presses change them. Sample and state values live in one plane store, which training and the
 * network step are given; the sample texts and the two pictures are kept beside it for showing.
 * Sample edits change planes but not weights, so the weights reflect them only after another
 * training. The outcome and the step counter carry over from press to press until a reset or a
 * restored snapshot replaces them.
 */
#include "model/memory/associative_memory.h"

#include "network/energy.h"
#include "network/network_step.h"

namespace hopfield {
namespace {

// A fixed text followed by a number in plain decimal.
std::string numbered(std::string text, std::int32_t number)
{
    text += std::to_string(number);
    return text;
}

}  // namespace

AssociativeMemory::AssociativeMemory()
{
    for (int k = 0; k < kSamplePlanes; ++k)
        planes_.fill(k, kClear);
    planes_.fill(kStatePlane, kClear);
}

SamplePlanes AssociativeMemory::samples() const
{
    SamplePlanes samples;
    for (int k = 0; k < kSamplePlanes; ++k)
        samples[k] = sample(k);
    return samples;
}

void AssociativeMemory::editSampleCell(int sample, int column, int row, bool set)
{
    planes_.setCell(sample, column, row, set ? kSet : kClear);
    sampleTexts_[sample][column][row] = cellTextOf(set);
}

void AssociativeMemory::replaceSamples(LoadedSamples samples)
{
    for (int k = 0; k < kSamplePlanes; ++k)
        planes_.setPlane(k, samples.planes[k]);
    sampleTexts_ = std::move(samples.texts);
}

LoadedSamples AssociativeMemory::sampleSnapshot() const
{
    LoadedSamples snapshot{sampleTexts_, {}};
    for (int k = 0; k < kSamplePlanes; ++k)
        snapshot.planes[k] = sample(k);
    return snapshot;
}

// The file is read in full before replaceSamples starts, so an exception from the reading leaves
// planes and texts as they were.
void AssociativeMemory::loadSamples(const std::string& fileName) { replaceSamples(loadSampleFile(fileName)); }

void AssociativeMemory::saveSamples(const std::string& fileName) const { saveSampleFile(fileName, sampleTexts_); }

void AssociativeMemory::loadSamplesAndTrain(const std::string& fileName)
{
    loadSamples(fileName);
    train();
}

void AssociativeMemory::train()
{
    weights_.train(planes_, training_);
    // The copy holds the values just learnt, so an edit that is later undone makes
    // samplesChangedSinceTraining say false again.
    for (int k = 0; k < kSamplePlanes; ++k)
        trainedSamples_[k] = sample(k);
}

bool AssociativeMemory::samplesChangedSinceTraining() const
{
    if (!weights_.trained())
        return true;
    for (int k = 0; k < kSamplePlanes; ++k)
        if (sample(k) != trainedSamples_[k])
            return true;
    return false;
}

// Writes the cell into both the state, which the next press works on, and the input picture, which
// a press leaves alone.
void AssociativeMemory::drawInputCell(int column, int row, bool set)
{
    const std::int32_t value = set ? kSet : kClear;
    planes_.setCell(kStatePlane, column, row, value);
    inputPicture_[column][row] = value;
}

void AssociativeMemory::drawInput(const Plane& pattern)
{
    const Plane drawing = asDrawing(pattern);
    planes_.setPlane(kStatePlane, drawing);
    inputPicture_ = drawing;
}

Press AssociativeMemory::press()
{
    // A press counts if the run was unfinished before it, so this test comes before the switch
    // below can set the outcome: a match on the third press shows 3, and a fourth press leaves the
    // counter at 3.
    if (!finished()) {
        ++stepCounter_;
        stepLineBlank_ = false;
    }
    const Branch branch = networkStep(planes_, weights_, dynamics_, generators_);
    // A later match or cycle replaces an earlier report, while an advance below the limit leaves
    // it standing.
    switch (branch) {
    case Branch::ExactMatch: outcome_ = RunOutcome::ExactMatch; break;
    case Branch::Cycle: outcome_ = RunOutcome::Cycle; break;
    case Branch::Advance:
        resultPicture_ = state();
        // Also after an earlier report, once the counter stands at the limit.
        if (stepCounter_ == kStepLimit)
            outcome_ = RunOutcome::NotRecognised;
        break;
    }
    return Press{branch, branch == Branch::Advance};
}

void AssociativeMemory::reset()
{
    for (int plane : {kOutputPlane, kStatePlane, kLastOutputPlane, kEarlierOutputPlane})
        planes_.fill(plane, kClear);
    // Both pictures copy the state, so they must follow the fill that clears it.
    inputPicture_ = state();
    resultPicture_ = state();
    outcome_ = RunOutcome::Running;
    stepCounter_ = 0;
    stepLineBlank_ = true;
}

RunSnapshot AssociativeMemory::runSnapshot() const
{
    RunSnapshot snapshot{{}, inputPicture_, resultPicture_, stepCounter_, outcome_, stepLineBlank_};
    // The run's planes have the indexes from kOutputPlane up, shifted here to start at 0. The
    // generators are not part of the snapshot, so a stochastic press after a restore draws on from
    // where they stand.
    for (int plane = kOutputPlane; plane < kPlaneCount; ++plane)
        snapshot.runPlanes[plane - kOutputPlane] = planes_.plane(plane);
    return snapshot;
}

void AssociativeMemory::restoreRun(const RunSnapshot& snapshot)
{
    for (int plane = kOutputPlane; plane < kPlaneCount; ++plane)
        planes_.setPlane(plane, snapshot.runPlanes[plane - kOutputPlane]);
    inputPicture_ = snapshot.inputPicture;
    resultPicture_ = snapshot.resultPicture;
    stepCounter_ = snapshot.stepCounter;
    outcome_ = snapshot.outcome;
    stepLineBlank_ = snapshot.stepLineBlank;
}

void AssociativeMemory::setDynamics(const Dynamics& dynamics)
{
    checkDynamics(dynamics);
    dynamics_ = dynamics;
}

// The qualified name is needed because the member hides the free function of the same name.
std::int64_t AssociativeMemory::energy() const { return hopfield::energy(weights_, state()); }

double AssociativeMemory::networkEnergy() const { return hopfield::networkEnergy(weights_, dynamics_, state()); }

// Only the reset empties the result line and the counter moves only while it
// is empty, so every message carries the counter as it stands.
std::string AssociativeMemory::resultLine() const
{
    switch (outcome_) {
    case RunOutcome::Running: return {};
    case RunOutcome::ExactMatch: return numbered("Точное совпадение, итерация - ", stepCounter_);
    case RunOutcome::Cycle: return numbered("Зацикливание, итерация - ", stepCounter_);
    case RunOutcome::NotRecognised: return "Не распознать";
    }
    return {};
}

std::string AssociativeMemory::stepLine() const
{
    // A single blank, not "Шаг - 0".
    return stepLineBlank_ ? std::string(1, ' ') : numbered("Шаг - ", stepCounter_);
}

}  // namespace hopfield
