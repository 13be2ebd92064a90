#include "model/memory/run_trace.h"

#include "network/energy.h"
#include "network/local_fields.h"

namespace hopfield {
namespace {

template<typename Item>
void keepLatest(std::deque<Item>& items)
{
    while (items.size() > RunTrace::kMaxRows)
        items.pop_front();
}

}  // namespace

RunTrace::RunTrace(const AssociativeMemory& memory)
    : lastState_(memory.state())
    , nearest_(nearestSample(memory.planes(), memory.state()))
    , lastFinished_(memory.finished())
{
}

void RunTrace::record(TraceEvent event, const AssociativeMemory& memory, Branch branch, std::string note)
{
    const bool moreEdits = event == TraceEvent::InputDrawn && note.empty() && !rows_.empty()
        && rows_.back().event == TraceEvent::InputDrawn && rows_.back().note.empty();
    if (!moreEdits)
        changesSince_ = lastState_;
    const int changed = hammingDistance(changesSince_, memory.state());
    const std::int64_t energy = memory.energy();
    if (event == TraceEvent::Press) {
        if (origin_ && origin_->changedCells < 0 && !lastFinished_)
            origin_->changedCells = hammingDistance(memory.sample(origin_->sample), lastState_);
        if (runPresses_ == 0)
            runEnergies_.push_back({0, hopfield::energy(memory.weights(), lastState_)});
        ++runPresses_;
        runEnergies_.push_back({runPresses_, energy, !lastFinished_});
        keepLatest(runEnergies_);
    } else if (event == TraceEvent::Reset) {
        runPresses_ = 0;
        runEnergies_.clear();
        origin_.reset();
    }

    TraceRow row;
    row.event = event;
    row.press = runPresses_;
    row.branch = branch;
    row.counted = event != TraceEvent::Press || !lastFinished_;
    row.finishedRun = event == TraceEvent::Press && memory.finished() && !lastFinished_;
    row.energy = energy;
    nearest_ = nearestSample(memory.planes(), memory.state());
    row.nearest = nearest_;
    row.changedCells = changed;
    row.note = std::move(note);
    if (event == TraceEvent::Press) {
        row.fields = localFields(memory.weights().values(), lastState_);
        row.readState = lastState_;
        row.update = memory.updateMode();
    }
    if (moreEdits) {
        rows_.back() = row;
    } else {
        rows_.push_back(row);
        ++rowsAppended_;
        keepLatest(rows_);
    }
    lastState_ = memory.state();
    lastFinished_ = memory.finished();
}

}  // namespace hopfield
