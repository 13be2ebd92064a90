#include "ui/companion_windows.h"

#include "ui/capacity_window/capacity_window.h"
#include "ui/memory_notifier.h"
#include "ui/memory_test/memory_test_window.h"
#include "ui/screen_fit.h"
#include "ui/trace_window/trace_window.h"
#include "ui/weights_window/Unit2.h"

namespace {

constexpr int kWindowGap = 8;

// A window opened from the menu, wholly on the screen, in front.
void present(QWidget* window)
{
    if (!window->isVisible())
        keepOnScreen(window, kLayoutFrame);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

CompanionWindows::CompanionWindows(const hopfield::AssociativeMemory& memory, const MemoryNotifier& notifier,
                                   QWidget& mainWindow)
    : QObject(&mainWindow)
    , memory_(memory)
    , mainWindow_(mainWindow)
    , trace_(memory)
{
    setObjectName(QStringLiteral("companionWindows"));
    connect(&notifier, &MemoryNotifier::samplesChanged, this, &CompanionWindows::samplesChanged);
    connect(&notifier, &MemoryNotifier::trained, this, &CompanionWindows::trained);
    connect(&notifier, &MemoryNotifier::inputDrawn, this,
            [this](const QString& note) { record(hopfield::TraceEvent::InputDrawn, hopfield::Branch::Advance, note); });
    connect(&notifier, &MemoryNotifier::pressed, this,
            [this](hopfield::Branch branch) { record(hopfield::TraceEvent::Press, branch); });
    connect(&notifier, &MemoryNotifier::reset, this, [this] { record(hopfield::TraceEvent::Reset); });
}

CompanionWindows::~CompanionWindows() = default;

void CompanionWindows::setWeightsWindow(TForm2* weightsWindow) { weightsWindow_ = weightsWindow; }

void CompanionWindows::showWeights()
{
    if (weightsWindow_)
        weightsWindow_->showWeights();
}

void CompanionWindows::showTrace()
{
    if (!traceWindow_) {
        traceWindow_ = std::make_unique<TraceWindow>(memory_, trace_);
        traceWindow_->move(mainWindow_.frameGeometry().topRight() + QPoint(kWindowGap, 0));
    }
    present(traceWindow_.get());
}

void CompanionWindows::showMemoryTest()
{
    if (!memoryTestWindow_)
        memoryTestWindow_ = std::make_unique<MemoryTestWindow>(memory_);
    present(memoryTestWindow_.get());
}

void CompanionWindows::showCapacity()
{
    if (!capacityWindow_)
        capacityWindow_ = std::make_unique<CapacityWindow>(memory_);
    present(capacityWindow_.get());
}

void CompanionWindows::samplesChanged()
{
    record(hopfield::TraceEvent::SamplesChanged);
    if (memoryTestWindow_)
        memoryTestWindow_->samplesChanged();
    if (capacityWindow_)
        capacityWindow_->samplesChanged();
}

void CompanionWindows::trained()
{
    if (weightsWindow_)
        weightsWindow_->weightsChanged();
    record(hopfield::TraceEvent::Trained);
}

void CompanionWindows::record(hopfield::TraceEvent event, hopfield::Branch branch, const QString& note)
{
    trace_.record(event, memory_, branch, note.toStdString());
    if (traceWindow_)
        traceWindow_->traceChanged();
}
