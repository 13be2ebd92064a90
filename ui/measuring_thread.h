#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>

class QThread;

// One measurement at a time on a thread of its own, so that the windows go on
// working: a window gives it the work, follows its count at a pace the eye
// can see, may cancel it, and gets the result back on its own thread.
class MeasuringThread : public QObject {
    Q_OBJECT

public:
    // Runs on the thread with the stop to heed and the count to keep; what it
    // returns runs on the owner's thread once the thread has ended.
    using Work = std::function<std::function<void()>(const std::stop_token& stop, std::atomic<int>& done)>;

    explicit MeasuringThread(QObject* parent = nullptr);
    // Stops the work and waits for it, so that nothing it reads goes first.
    ~MeasuringThread() override;

    // Does nothing while a measurement runs.
    void start(Work work);
    void cancel();
    bool running() const { return thread_ != nullptr; }
    int done() const { return done_.load(); }

signals:
    // The count, at most every 50 ms while the work runs, and once at its end.
    void progressed(int done);
    // The work's result has been delivered.
    void ended();

private:
    void end();

    std::unique_ptr<QThread> thread_;
    // The work's result, handed over under a standard mutex, which the
    // thread sanitizer sees (Qt's event queue locks with futexes it does not).
    std::mutex deliverLock_;
    std::function<void()> deliver_;
    std::stop_source stop_;
    std::atomic<int> done_{0};
    // The count is shown at the timer's pace rather than at every step,
    // which would keep the windows' thread busy painting.
    QTimer progressTimer_;
};
