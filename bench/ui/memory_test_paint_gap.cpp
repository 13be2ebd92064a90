// The memory test at its default size and up to every cell flipped, and the
// capacity window at its default, while the main window repaints as often as
// it can: the longest gap between two paints of the form is how long the form
// could not answer. Run it on a display, e.g. under Xvfb or with
// QT_QPA_PLATFORM=offscreen.

#include "samples/sample_file.h"
#include "ui/capacity_window/capacity_window.h"
#include "ui/main_window/Unit1.h"
#include "ui/main_window/sample_files.h"
#include "ui/memory_document.h"
#include "ui/memory_test/memory_test_window.h"
#include "ui/program/companion_windows.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace hopfield;

// Notes the longest time between two paints of one widget.
class PaintGaps : public QObject {
public:
    explicit PaintGaps(QWidget* widget) { widget->installEventFilter(this); }

    void restart()
    {
        longest_ = 0;
        clock_.start();
    }
    qint64 longestNanoseconds() const { return longest_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            longest_ = std::max(longest_, clock_.nsecsElapsed());
            clock_.restart();
        }
        return false;
    }

private:
    QElapsedTimer clock_;
    qint64 longest_ = 0;
};

// The main window with the bundled letters, which it loads from a folder of
// its own when shown, repainting as often as the event loop lets it, and the
// memory test and capacity windows opened from its menu.
class RepaintingForm {
public:
    RepaintingForm()
        : previousFolder_(QDir::currentPath())
    {
        QDir::setCurrent(folder_.path());
        QFile::copy(QStringLiteral(HOPFIELD_EXAMPLE_SAMPLE_FILE), QString::fromLatin1(kSampleFileName));
        form_.sampleFiles().setErrorReporter([](const ErrorReport&) {});
        form_.show();
        auto* windows = form_.findChild<CompanionWindows*>();
        windows->show<MemoryTestWindow>();
        window = windows->made<MemoryTestWindow>();
        windows->show<CapacityWindow>();
        capacity = windows->made<CapacityWindow>();
        // Opening the window paints it for the first time; the measuring comes after.
        runFor(300);
        QObject::connect(&repaints_, &QTimer::timeout, form_.widget(), [this] { form_.widget()->update(); });
        repaints_.start(0);
    }

    static void runFor(int milliseconds)
    {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }

    ~RepaintingForm() { QDir::setCurrent(previousFolder_); }

    QWidget* client() const { return form_.widget(); }

    MemoryTestWindow* window = nullptr;
    CapacityWindow* capacity = nullptr;

private:
    QTemporaryDir folder_;
    QString previousFolder_;
    MemoryDocument memory_;
    TForm1 form_{memory_};
    QTimer repaints_;
};

// What the form's own painting gives, for comparison.
void BM_FormRepaintsAlone(benchmark::State& state)
{
    RepaintingForm form;
    PaintGaps gaps(form.client());
    qint64 longest = 0;
    for (auto _ : state) {
        gaps.restart();
        RepaintingForm::runFor(50);
        longest = std::max(longest, gaps.longestNanoseconds());
    }
    state.counters["longest_paint_gap_ms"] = static_cast<double>(longest) / 1e6;
}
BENCHMARK(BM_FormRepaintsAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

// Runs a window's measuring to its end, once each iteration, and notes the
// longest gap between two paints of the form meanwhile.
template<typename Window>
void measureWhileTheFormRepaints(benchmark::State& state, RepaintingForm& form, Window* window)
{
    PaintGaps gaps(form.client());
    qint64 longest = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(window, &Window::finished, &loop, &QEventLoop::quit);
        gaps.restart();
        window->start();
        loop.exec();
        longest = std::max(longest, gaps.longestNanoseconds());
    }
    state.counters["longest_paint_gap_ms"] = static_cast<double>(longest) / 1e6;
}

void BM_MemoryTestWhileTheFormRepaints(benchmark::State& state)
{
    RepaintingForm form;
    measureWhileTheFormRepaints(state, form, form.window);
}
BENCHMARK(BM_MemoryTestWhileTheFormRepaints)->Unit(benchmark::kMillisecond)->UseRealTime();

// 200 trials for each k = 0 to 64, each trial's end counted.
void BM_MemoryTestUpToEveryCellWhileTheFormRepaints(benchmark::State& state)
{
    RepaintingForm form;
    form.window->findChild<QSpinBox*>(QStringLiteral("maxFlipsBox"))->setValue(kNeurons);
    measureWhileTheFormRepaints(state, form, form.window);
}
BENCHMARK(BM_MemoryTestUpToEveryCellWhileTheFormRepaints)->Unit(benchmark::kMillisecond)->UseRealTime();

// Up to 20 random patterns, 100 trials each, as the window starts.
void BM_CapacityWhileTheFormRepaints(benchmark::State& state)
{
    RepaintingForm form;
    measureWhileTheFormRepaints(state, form, form.capacity);
}
BENCHMARK(BM_CapacityWhileTheFormRepaints)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
