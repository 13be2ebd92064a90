/*
 * Shares numbered batches among threads, the calling thread working as worker 0 beside the
 * helpers. Each worker loops over taking the next number, running that batch and marking it as
 * run. Progress is the length of the unbroken row of finished batches from 0, reported by the
 * calling thread alone, so the callback needs no lock. The helpers are joined before the last
 * report and the return.
 */
#include "model/experiments/trial_batches.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace hopfield {
namespace {

class BatchQueue {
public:
    BatchQueue(const TrialBatches& batches, const std::stop_token& stop)
        : batches_(batches)
        , stop_(stop)
        , ran_(std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(batches.count)))
    {
    }

    void work(int worker)
    {
        for (;;) {
            const int batch = take(worker);
            if (batch == batches_.count || stop_.stop_requested())
                return;
            // A false result ends this worker only and leaves the batch unmarked, so progress
            // never passes it.
            if (!batches_.run(batch, worker))
                return;
            // The release pairs with the acquire in tellDone: once a batch is counted, what it
            // wrote is visible to the calling thread.
            ran_[batch].store(true, std::memory_order_release);
            if (worker == 0)
                tellDone();
        }
    }

    // On the calling thread only.
    void tellDone()
    {
        // With batches 0, 1 and 3 finished this reaches 2; when 2 finishes it jumps to 4 and
        // reports once.
        const int before = leading_;
        while (leading_ < batches_.count && ran_[leading_].load(std::memory_order_acquire))
            ++leading_;
        if (leading_ > before && batches_.done && !stop_.stop_requested())
            batches_.done(leading_);
    }

private:
    // The next batch, drawn for `worker` where the batches draw in turn;
    // count once every batch is taken.
    int take(int worker)
    {
        // Workers that find nothing left still raise the counter beyond the count, hence the min.
        if (!batches_.draw)
            return std::min(next_.fetch_add(1, std::memory_order_relaxed), batches_.count);
        // One lock covers both taking the number and drawing, which keeps the draws in batch
        // order.
        const std::lock_guard lock(drawing_);
        const int batch = next_.load(std::memory_order_relaxed);
        if (batch == batches_.count || stop_.stop_requested())
            return batches_.count;
        next_.store(batch + 1, std::memory_order_relaxed);
        batches_.draw(batch, worker);
        return batch;
    }

    // Both are references, so the caller's objects must outlive the queue.
    const TrialBatches& batches_;
    const std::stop_token& stop_;
    std::unique_ptr<std::atomic<bool>[]> ran_;
    std::mutex drawing_;
    std::atomic<int> next_ = 0;
    int leading_ = 0;
};

}  // namespace

int defaultTrialThreads()
{
    // hardware_concurrency may return 0 when the number is unknown; the clamp makes that 1.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxTrialThreads);
}

int trialWorkers(int threads, int batches, int leastPerWorker)
{
    // 20 batches with at least 5 per worker allow 4 workers however many threads are asked for; 3
    // batches give 0, raised to 1.
    return std::max(1, std::min(std::clamp(threads, 1, kMaxTrialThreads), batches / std::max(1, leastPerWorker)));
}

std::function<void(int batches)>
stepsDone(int batchesPerStep, int steps, std::function<void(int done, int total)> progress, const std::stop_token& stop)
{
    // `told` lives in the callback between calls, so no step is skipped or repeated: at 3 batches
    // per step, a jump from 2 to 7 batches tells steps 1 and 2.
    return [batchesPerStep, steps, progress = std::move(progress), stop, told = 0](int done) mutable {
        for (; told < done / batchesPerStep && !stop.stop_requested(); ++told)
            if (progress)
                progress(told + 1, steps);
    };
}

bool runTrialBatches(const TrialBatches& batches, int threads, const std::stop_token& stop)
{
    // Declared outside the block, whose end joins the helpers, so the queue outlives every thread
    // that uses it.
    BatchQueue queue(batches, stop);
    {
        std::vector<std::jthread> helpers;
        const int workers = trialWorkers(threads, batches.count, batches.leastPerWorker);
        helpers.reserve(static_cast<std::size_t>(workers) - 1);
        for (int worker = 1; worker < workers; ++worker) {
            try {
                helpers.emplace_back([&queue, worker] { queue.work(worker); });
            } catch (const std::system_error&) {
                break;  // Fewer threads than asked only make the trials slower.
            }
        }
        queue.work(0);
    }
    // Helpers may finish batches after worker 0 has made its last report, so the rest is told
    // here.
    queue.tellDone();
    // The workers stop only on a request, so without one every batch has run.
    return !stop.stop_requested();
}

}  // namespace hopfield
