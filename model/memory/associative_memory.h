#pragma once

#include "network/plane_store.h"
#include "network/recognition_step.h"
#include "network/update_order.h"
#include "network/weight_matrix.h"
#include "samples/sample_file.h"
#include "samples/sample_texts.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace hopfield {

inline constexpr int kStepLimit = 10;
inline constexpr std::uint32_t kDefaultUpdateSeed = 1;

// Where the recognition run stands. A run that has finished stays finished
// until the reset: further presses still run the network but are not counted.
enum class RunOutcome { Running, ExactMatch, Cycle, NotRecognised };

// What one press of "Распознать" did.
struct Press {
    Branch branch;
    // Only an advance shows its output; an exact match or a cycle leaves the
    // result picture as the last advance or reset left it.
    bool resultPictureChanged;
};

// The run as the input grid, the result grid and the two lines show it,
// with the planes behind them: what putting a drawing back needs.
struct RunSnapshot {
    std::array<Plane, kPlaneCount - kOutputPlane> runPlanes;
    Plane inputPicture;
    Plane resultPicture;
    std::int32_t stepCounter;
    RunOutcome outcome;
    bool stepLineBlank;

    bool operator==(const RunSnapshot&) const = default;
};

// The whole state of the program and every operation on it: the eight
// samples, texts and values together, the weights, the recognition run, and
// the pictures of the input and result grids. It starts as the program does:
// every sample cell "-1" and -1, the state -1, the output and history planes
// 0, the step line "Шаг - 0".
class AssociativeMemory {
public:
    AssociativeMemory();

    const SampleTexts& sampleTexts() const { return sampleTexts_; }
    const Plane& sample(int k) const { return planes_.plane(k); }
    // All eight at once, for the windows that draw them.
    SamplePlanes samples() const;
    // The edit writes the text "1" or "-1" beside the value.
    void editSampleCell(int sample, int column, int row, bool set);
    // Samples as a load gives them, replacing all eight.
    void replaceSamples(LoadedSamples samples);
    // The eight samples as they stand, for replaceSamples to put back.
    LoadedSamples sampleSnapshot() const;
    // These three throw SampleFileError; a failed load or save changes nothing.
    void loadSamples(const std::string& fileName);
    void saveSamples(const std::string& fileName) const;
    // What the main window does when first shown: a failed load skips the training.
    void loadSamplesAndTrain(const std::string& fileName);

    // Trains by the memory's rule, Hebb's with a zero diagonal unless told
    // otherwise; the rule takes effect at the next training.
    void train();
    const WeightMatrix& weights() const { return weights_; }
    const Training& training() const { return training_; }
    void setTraining(const Training& training) { training_ = training; }
    // A sample value differs from the one the last training learnt; true before the first training.
    bool samplesChangedSinceTraining() const;

    // Drawing changes the state plane: after an advance, that is the output.
    void drawInputCell(int column, int row, bool set);
    // A whole drawing at once; a cell is set where the pattern holds +1.
    void drawInput(const Plane& pattern);
    Press press();
    void reset();

    // Synchronous unless told otherwise. Each asynchronous or stochastic
    // press draws a new order of the neurons, and each stochastic one its
    // neurons' draws, from the generators that setUpdateSeed starts afresh,
    // so a seed repeats the same run.
    UpdateMode updateMode() const { return dynamics_.mode; }
    void setUpdateMode(UpdateMode mode) { dynamics_.mode = mode; }
    const Dynamics& dynamics() const { return dynamics_; }
    // Throws std::invalid_argument, changing nothing, as checkDynamics does.
    void setDynamics(const Dynamics& dynamics);
    void setUpdateSeed(std::uint32_t seed)
    {
        updateSeed_ = seed;
        generators_.reseed(seed);
    }
    // The seed last given, which the window shows beside the mode.
    std::uint32_t updateSeed() const { return updateSeed_; }

    RunSnapshot runSnapshot() const;
    // Puts the drawing and the run back exactly as the snapshot holds them.
    void restoreRun(const RunSnapshot& snapshot);

    const PlaneStore& planes() const { return planes_; }
    const Plane& state() const { return planes_.plane(kStatePlane); }
    // What the input grid shows: the cells drawn, all -1 after a reset, 0
    // where nothing has been drawn since the start.
    const Plane& inputPicture() const { return inputPicture_; }
    // What the result grid shows: the state after the latest advance or
    // reset, 0 before either.
    const Plane& resultPicture() const { return resultPicture_; }
    // Under the integer weights of Hebb's rule.
    std::int64_t energy() const;
    // Under any rule: networkEnergy of the state.
    double networkEnergy() const;

    RunOutcome outcome() const { return outcome_; }
    bool finished() const { return outcome_ != RunOutcome::Running; }
    std::int32_t stepCounter() const { return stepCounter_; }
    // After a reset the step line is a single blank until the next counted press.
    bool stepLineBlank() const { return stepLineBlank_; }
    std::string stepLine() const;
    std::string resultLine() const;

private:
    PlaneStore planes_;
    SampleTexts sampleTexts_ = clearedSampleTexts();
    WeightMatrix weights_;
    SamplePlanes trainedSamples_{};
    Plane inputPicture_{};
    Plane resultPicture_{};
    std::int32_t stepCounter_ = 0;
    RunOutcome outcome_ = RunOutcome::Running;
    // The reset blanks the step line until the next counted press.
    bool stepLineBlank_ = false;
    Training training_;
    Dynamics dynamics_;
    std::uint32_t updateSeed_ = kDefaultUpdateSeed;
    UpdateGenerators generators_{kDefaultUpdateSeed};
};

}  // namespace hopfield
