#pragma once

#include "model/memory/associative_memory.h"
#include "network/recognition_step.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <string>

// The one owner of the memory the windows show. Each changing operation
// changes the memory and then says what it changed, so that every view, the
// main window's grids and lines as much as the windows beside it, reads the
// memory as the operation left it; nothing else changes the memory.
class MemoryDocument : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const hopfield::AssociativeMemory& memory() const { return memory_; }

    // These throw SampleFileError and change nothing when they fail.
    void loadSamples(const std::string& fileName);
    void loadSamplesAndTrain(const std::string& fileName);
    void replaceSamples(hopfield::LoadedSamples samples);
    // A cell that already held the value changes nothing and says nothing;
    // each returns whether the cell changed. A later changed cell of one
    // stroke continues the edit of the one before.
    bool editSampleCell(int sample, int column, int row, bool set, bool continuesEdit = false);
    void train();

    bool drawInputCell(int column, int row, bool set);
    // A whole drawing at once; the note says what drew it.
    void drawInput(const hopfield::Plane& pattern, const QString& note);
    // Sample k (0 to 7) drawn whole as the input.
    void takeSample(int sample);
    void addNoise(int flips, std::uint32_t seed);
    void press();
    void reset();
    // A drawing put back with its run as it stood, or, once the run has
    // moved on, as the start of a new run.
    void restoreRun(const hopfield::RunSnapshot& snapshot, const QString& note);
    void restartRunFrom(const hopfield::Plane& drawing, const QString& note);

    // The rule takes effect at the next training.
    void setTraining(const hopfield::Training& training);
    void setRule(hopfield::LearningRule rule);
    void setSelfConnections(hopfield::SelfConnections selfConnections);
    void setUpdateMode(hopfield::UpdateMode mode);
    // Throws std::invalid_argument, changing nothing, for a temperature or
    // threshold the memory refuses.
    void setDynamics(const hopfield::Dynamics& dynamics);
    void setUpdateSeed(std::uint32_t seed);

signals:
    // A later cell of one stroke on a sample continues the edit of the cell before.
    void samplesChanged(bool continuesEdit = false);
    void trained();
    // The input was drawn on; a menu's drawing says what it drew, a drawing by hand says nothing.
    void inputDrawn(const QString& note);
    // After inputDrawn, when the drawing is sample k drawn whole.
    void sampleTaken(int sample);
    void pressed(hopfield::Branch branch);
    void runReset();
    void trainingChanged();
    // The order, its temperature or the threshold.
    void updateModeChanged(hopfield::UpdateMode mode);
    void updateSeedChanged(std::uint32_t seed);

private:
    hopfield::AssociativeMemory memory_;
};
