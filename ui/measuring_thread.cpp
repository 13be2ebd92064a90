/*
 * Runs one piece of work at a time on a worker thread and brings its result back to the owner's
 * thread. The worker leaves a closure in deliver_, and the queued finished signal then calls end,
 * which runs it.
 */
#include "ui/measuring_thread.h"

#include <QThread>

#include <chrono>

namespace {

constexpr std::chrono::milliseconds kProgressInterval{50};

}  // namespace

MeasuringThread::MeasuringThread(QObject* parent)
    : QObject(parent)
{
    progressTimer_.setInterval(kProgressInterval);
    connect(&progressTimer_, &QTimer::timeout, this, [this] { emit progressed(done()); });
}

MeasuringThread::~MeasuringThread()
{
    if (thread_) {
        stop_.request_stop();
        thread_->wait();
    }
}

void MeasuringThread::start(Work work)
{
    if (thread_)
        return;
    // A stop once requested cannot be withdrawn, so each run gets a fresh source.
    stop_ = std::stop_source();
    done_.store(0);
    thread_.reset(QThread::create([this, work = std::move(work), stop = stop_.get_token()] {
        std::function<void()> deliver = work(stop, done_);
        const std::lock_guard lock(deliverLock_);
        deliver_ = std::move(deliver);
    }));
    connect(thread_.get(), &QThread::finished, this, &MeasuringThread::end, Qt::QueuedConnection);
    progressTimer_.start();
    thread_->start();
}

void MeasuringThread::cancel()
{
    if (thread_)
        stop_.request_stop();
}

void MeasuringThread::end()
{
    // The finished signal comes slightly before the thread is really over, and a QThread must not
    // be deleted while it runs.
    thread_->wait();
    std::function<void()> deliver;
    {
        const std::lock_guard lock(deliverLock_);
        deliver = std::move(deliver_);
    }
    // The thread is cleared and the timer stopped before the delivery, so that the closure may
    // itself start the next measurement.
    thread_.reset();
    progressTimer_.stop();
    emit progressed(done());
    deliver();
    emit ended();
}
