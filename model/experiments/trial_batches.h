#pragma once

#include <functional>
#include <stop_token>

namespace hopfield {

// The threads an experiment runs its trials on unless told otherwise: as
// many as the machine runs at once, at least 1 and at most kMaxTrialThreads.
inline constexpr int kMaxTrialThreads = 64;
int defaultTrialThreads();

// The workers that runTrialBatches uses: `threads` within 1 to
// kMaxTrialThreads, and no more than give each at least `leastPerWorker`
// batches, so that a run too small to pay for starting threads runs on
// fewer of them, or on the calling one alone.
int trialWorkers(int threads, int batches, int leastPerWorker = 1);

// An experiment's trials in batches 0 to count - 1, on trialWorkers(threads,
// count, leastPerWorker) threads, the calling one among them as worker 0.
// `draw`, where given, runs for one batch at a time, in the batches' order,
// so that one generator can draw every trial's inputs in the order a single
// thread would; it stores them with the worker. Without it the workers take
// their batches without waiting on each other. `run` then runs the batch's trials on the worker's own
// thread, beside the others, and says false if it stopped on a request. The
// calling thread is told `done` with the number of leading batches that have
// all run, rising, and never once a stop is requested. What the workers
// leave behind is the caller's to read when this returns. Returns false once
// a stop is requested, even if every batch has run by then.
struct TrialBatches {
    int count = 0;
    int leastPerWorker = 1;
    std::function<void(int batch, int worker)> draw;
    std::function<bool(int batch, int worker)> run;
    std::function<void(int batches)> done;
};
bool runTrialBatches(const TrialBatches& batches, int threads, const std::stop_token& stop);

// A `done` that tells `progress` (step, steps) for each step of
// `batchesPerStep` batches as its last leading batch has run, in order, and
// never once a stop is requested. `progress` may be empty.
std::function<void(int batches)> stepsDone(int batchesPerStep, int steps,
                                           std::function<void(int done, int total)> progress,
                                           const std::stop_token& stop);

}  // namespace hopfield
