/*
 * Turns each operation on the memory into a trace row, and each press also into a run point. The
 * memory is seen only after an operation, so the trace keeps the previous state and finished flag
 * itself and works out changed cells, local fields and counting from them. The calls to record
 * must therefore follow the operations one by one, in order.
 */
#include "model/memory/run_trace.h"

#include "network/network_step.h"

namespace hopfield {
namespace {

template<typename Item>
void keepLatest(std::deque<Item>& items)
{
    while (items.size() > RunTrace::kMaxRows)
        items.pop_front();
}

RunPoint pointOf(int press, const AssociativeMemory& memory, const Plane& state, bool counted)
{
    RunPoint point{press, networkEnergy(memory.weights(), memory.dynamics(), state), memory.weights().training().rule};
    const std::array<int, kSamplePlanes> distances = sampleDistances(memory.planes(), state);
    // Maps 0 differing cells to 1 and all of them to -1; with 64 neurons, 16 differing cells give
    // 1 - 32 / 64 = 0.5.
    for (int k = 0; k < kSamplePlanes; ++k)
        point.overlaps[k] = 1.0 - 2.0 * distances[k] / kNeurons;
    point.counted = counted;
    return point;
}

}  // namespace

std::vector<int> TraceRow::alternatingCells() const
{
    std::vector<int> cells;
    if (event != TraceEvent::Press || branch != Branch::Cycle)
        return cells;
    for (int n = 0; n < kNeurons; ++n)
        if (readState[columnOfNeuron(n)][rowOfNeuron(n)] != output[columnOfNeuron(n)][rowOfNeuron(n)])
            cells.push_back(n);
    return cells;
}

RunTrace::RunTrace(const AssociativeMemory& memory)
    : lastState_(memory.state())
    , nearest_(nearestSample(memory.planes(), memory.state()))
    , lastFinished_(memory.finished())
{
}

std::size_t RunTrace::currentRunStart() const
{
    // Searches from the newest row back; if that row is itself the reset, the result is
    // rows_.size(), one past the last row.
    for (std::size_t row = rows_.size(); row > 0; --row)
        if (rows_[row - 1].event == TraceEvent::Reset)
            return row;
    return 0;
}

void RunTrace::record(TraceEvent event, const AssociativeMemory& memory, Branch branch, std::string note,
                      bool continuesLastEdit)
{
    const bool sameEdit = !rows_.empty() && rows_.back().event == event && rows_.back().note.empty() && note.empty();
    const bool moreEdits = sameEdit && (event == TraceEvent::InputDrawn || continuesLastEdit);
    // While edits join, the comparison stays with the state before the first of them, so a cell
    // set and then cleared again counts as unchanged.
    if (!moreEdits)
        changesSince_ = lastState_;
    const int changed = hammingDistance(changesSince_, memory.state());
    const double energy = memory.networkEnergy();
    if (event == TraceEvent::Press) {
        if (origin_ && origin_->changedCells < 0 && !lastFinished_)
            origin_->changedCells = hammingDistance(memory.sample(origin_->sample), lastState_);
        // The first press of a run also adds the drawing as point 0, taken from lastState_ because
        // the memory already holds the press's result.
        if (runPresses_ == 0)
            runPoints_.push_back(pointOf(0, memory, lastState_, true));
        ++runPresses_;
        runPoints_.push_back(pointOf(runPresses_, memory, memory.state(), !lastFinished_));
        keepLatest(runPoints_);
    } else if (event == TraceEvent::Reset) {
        runPresses_ = 0;
        runPoints_.clear();
        origin_.reset();
        verdict_.reset();
    }

    TraceRow row;
    row.event = event;
    row.press = runPresses_;
    row.branch = branch;
    // lastFinished_ dates from before this press, so the press that ends the run still counts and
    // those after it do not.
    row.counted = event != TraceEvent::Press || !lastFinished_;
    row.finishedRun = event == TraceEvent::Press && memory.finished() && !lastFinished_;
    row.energy = energy;
    row.training = memory.weights().training();
    nearest_ = nearestSample(memory.planes(), memory.state());
    row.nearest = nearest_;
    row.changedCells = changed;
    row.note = std::move(note);
    if (event == TraceEvent::Press) {
        row.fields = networkFields(memory.weights(), lastState_);
        row.readState = lastState_;
        row.dynamics = memory.dynamics();
        row.output = memory.planes().plane(kOutputPlane);
    }
    if (row.finishedRun)
        verdict_ = RunVerdict{memory.outcome(), nearest_, origin_};
    if (moreEdits) {
        rows_.back() = row;
    } else {
        rows_.push_back(row);
        ++rowsAppended_;
        keepLatest(rows_);
    }
    // Updated last, since the steps above need the state and flag from before the operation.
    lastState_ = memory.state();
    lastFinished_ = memory.finished();
}

}  // namespace hopfield
