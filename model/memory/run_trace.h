#pragma once

#include "model/memory/associative_memory.h"
#include "network/nearest_sample.h"
#include "network/network_step.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace hopfield {

// The operations that change what the network holds.
enum class TraceEvent { Press, Reset, InputDrawn, SamplesChanged, Trained };

// One line of the trace: an operation and the state it left.
struct TraceRow {
    TraceEvent event;
    // For a press: its number since the latest reset, the branch it took,
    // whether the run counted it and whether it finished the run. The run
    // counts the presses up to the one that finishes it, so a counted
    // press's number is the step counter's.
    int press = 0;
    Branch branch = Branch::Advance;
    bool counted = true;
    bool finishedRun = false;
    // Of the state after the operation, under the weights and threshold it
    // met: a whole number under Hebb's integer weights.
    double energy = 0;
    NearestSample nearest;
    // State cells that the operation changed; drawings by hand that follow
    // each other share one row, which counts the cells they changed together,
    // and so do the cells of one stroke on a sample.
    int changedCells = 0;
    // What the caller says of the operation, such as the seed of its noise.
    std::string note;
    // What trained the weights the operation left: for a press, those it ran on.
    Training training;
    // For a press: the local field of each neuron in the state it read, which
    // against the threshold (0 but under the covariance rule) says which
    // cells the press wanted to set, that state itself, how
    // the press updated the neurons (its order, temperature and threshold),
    // and the output it computed.
    NetworkFields fields{};
    Plane readState{};
    Dynamics dynamics;
    Plane output{};

    // For a press that found a cycle: the neurons, in order, in which the
    // state it read and the one accepted before differ, the cells in which
    // the state alternates between its two pictures; none for any other row.
    std::vector<int> alternatingCells() const;
};

// The network before the first press of a run (press 0, the drawing) and
// after each press: its energy, and the overlap of the state with each
// sample, m = 2 * (share of equal cells) - 1, from -1 at its inverse to 1.
struct RunPoint {
    int press;
    double energy;
    // The energy is a whole number under Hebb's integer weights.
    LearningRule rule = LearningRule::Hebb;
    std::array<double, kSamplePlanes> overlaps{};
    // A press after the run had finished: the network ran, the step counter did not.
    bool counted = true;

    bool operator==(const RunPoint&) const = default;
};

// The sample that the drawing of a run was taken from, and the cells in
// which the state differed from it when the run began: the noise added and
// any edits.
struct DrawingOrigin {
    int sample = 0;
    // -1 until the first counted press after the sample was taken.
    int changedCells = -1;

    bool operator==(const DrawingOrigin&) const = default;
};

// What a run ended on, as it stood when it finished.
struct RunVerdict {
    RunOutcome outcome = RunOutcome::Running;
    NearestSample nearest;
    std::optional<DrawingOrigin> origin;

    bool operator==(const RunVerdict&) const = default;
};

// What happened to the memory, operation by operation, for the windows that
// show a run as it goes. It keeps the latest rows only, so that a class
// pressing all day long does not fill the memory.
class RunTrace {
public:
    static constexpr std::size_t kMaxRows = 1000;

    // Starts from the memory as it stands.
    explicit RunTrace(const AssociativeMemory& memory);

    // Call after each operation, with the memory as the operation left it. A
    // row with a note stands alone; an edit that continues the last row's
    // edit, as the cells of one stroke do, joins that row.
    void record(TraceEvent event, const AssociativeMemory& memory, Branch branch = Branch::Advance,
                std::string note = {}, bool continuesLastEdit = false);

    // Call after a sample has been drawn whole as the input; a reset forgets it.
    void sampleTaken(int sample) { origin_ = DrawingOrigin{sample}; }

    const std::deque<TraceRow>& rows() const { return rows_; }
    // Rows appended since the start, the dropped ones included: a view tells
    // by it whether the last row grew or new rows came.
    std::size_t rowsAppended() const { return rowsAppended_; }
    // The presses since the latest reset, oldest first.
    const std::deque<RunPoint>& runPoints() const { return runPoints_; }
    // Of the state the latest operation left.
    const NearestSample& nearest() const { return nearest_; }
    // The sample taken since the latest reset, if one was.
    const std::optional<DrawingOrigin>& origin() const { return origin_; }
    // Written once, by the press that finished the run, and kept until the
    // reset: later edits of the samples have rows of their own.
    const std::optional<RunVerdict>& verdict() const { return verdict_; }
    // The first of the rows kept that belong to the run since the latest
    // reset: the row after that reset, or 0 once it has been dropped.
    std::size_t currentRunStart() const;

private:
    Plane lastState_;
    NearestSample nearest_;
    // The state before the operation of the latest row.
    Plane changesSince_{};
    bool lastFinished_;
    int runPresses_ = 0;
    std::deque<TraceRow> rows_;
    std::size_t rowsAppended_ = 0;
    std::deque<RunPoint> runPoints_;
    std::optional<DrawingOrigin> origin_;
    std::optional<RunVerdict> verdict_;
};

}  // namespace hopfield
