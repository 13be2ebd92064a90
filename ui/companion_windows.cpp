/*
 * Creates, places and updates the windows that accompany the main one. The notifier signals
 * connected here reach trace_ whether or not a trace window exists, and windows already made are
 * told of the changes that concern them. Opening a window from the menu makes and adopts it the
 * first time, then places it, then brings it forward. An adopted window's frame is saved when it
 * hides, or in the destructor if it is still visible, and place() finds it again by the window's
 * object name.
 */
#include "ui/companion_windows.h"

#include "files/program_settings.h"
#include "ui/capacity_window/capacity_window.h"
#include "ui/companion_placement.h"
#include "ui/memory_notifier.h"
#include "ui/memory_test/memory_test_window.h"
#include "ui/menu_scroll_area.h"
#include "ui/screen_fit.h"
#include "ui/stored_settings.h"
#include "ui/trace_window/trace_window.h"
#include "ui/weights_window/Unit2.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace {

// A window opened from the menu, in front.
void present(QWidget* window)
{
    // show() changes nothing for a window that is already open, so raising and activating are what
    // bring it forward again.
    window->show();
    window->raise();
    window->activateWindow();
}

// The actions of a menu bar that have a shortcut, those of its submenus included.
QList<QAction*> shortcutActions(const QList<QAction*>& actions)
{
    QList<QAction*> found;
    for (QAction* action : actions) {
        if (action->menu())
            found += shortcutActions(action->menu()->actions());
        else if (!action->shortcut().isEmpty())
            found.append(action);
    }
    return found;
}

// pos() includes the window frame but size() does not, so the margins are added to the size alone.
// With margins of 1 at the sides and bottom and 30 on top, an 800 × 600 window has an 802 × 631
// frame; setFrame() does the reverse.
QRect frameOf(const QWidget* window)
{
    return QRect(window->pos(), window->size().grownBy(frameMargins(window, kLayoutFrame)));
}

void setFrame(QWidget* window, const QRect& frame)
{
    window->move(frame.topLeft());
    window->resize(frame.size().shrunkBy(frameMargins(window, kLayoutFrame)));
}

}  // namespace

CompanionWindows::CompanionWindows(const hopfield::AssociativeMemory& memory, const MemoryNotifier& notifier,
                                   MenuScrollArea& mainWindow)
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
    connect(&notifier, &MemoryNotifier::sampleTaken, this, [this](int sample) {
        trace_.sampleTaken(sample);
        if (traceWindow_)
            traceWindow_->traceChanged();
    });
    connect(&notifier, &MemoryNotifier::reset, this, [this] { record(hopfield::TraceEvent::Reset); });
}

// The windows still open when the program ends are where the next start finds them.
CompanionWindows::~CompanionWindows()
{
    for (QWidget* window : {static_cast<QWidget*>(traceWindow_.get()), static_cast<QWidget*>(memoryTestWindow_.get()),
                            static_cast<QWidget*>(capacityWindow_.get())}) {
        if (!window)
            continue;
        // The filter goes first: the windows are destroyed after this body, and one hiding then
        // would call back into an object being torn down. A visible window is therefore remembered
        // here by hand; a hidden one was saved when it hid.
        window->removeEventFilter(this);
        if (window->isVisible())
            remember(window);
    }
}

void CompanionWindows::setWeightsWindow(TForm2* weightsWindow)
{
    // Held through a QPointer, which turns null if the form is deleted elsewhere. The form is not
    // adopted, so its frame is neither saved nor restored here.
    weightsWindow_ = weightsWindow;
    if (weightsWindow)
        shareShortcuts(weightsWindow);
}

void CompanionWindows::showWeights()
{
    if (weightsWindow_)
        weightsWindow_->showWeights();
}

void CompanionWindows::showTrace()
{
    if (!traceWindow_) {
        traceWindow_ = std::make_unique<TraceWindow>(memory_, trace_);
        adopt(traceWindow_.get());
    }
    // Its layout turns in a window much wider than high.
    place(traceWindow_.get(), LowRoom::KeepArea);
    present(traceWindow_.get());
}

void CompanionWindows::showMemoryTest()
{
    if (!memoryTestWindow_) {
        memoryTestWindow_ = std::make_unique<MemoryTestWindow>(memory_);
        adopt(memoryTestWindow_.get());
    }
    // Placed before it is shown, because place() leaves a visible window where it is; choosing the
    // menu item again only brings it forward.
    place(memoryTestWindow_.get(), LowRoom::Shrink);
    present(memoryTestWindow_.get());
}

void CompanionWindows::showCapacity()
{
    if (!capacityWindow_) {
        capacityWindow_ = std::make_unique<CapacityWindow>(memory_);
        adopt(capacityWindow_.get());
    }
    place(capacityWindow_.get(), LowRoom::Shrink);
    present(capacityWindow_.get());
}

void CompanionWindows::shareShortcuts(QWidget* window)
{
    // Collected before the shared actions are added. Two active actions with the same key in one
    // window are ambiguous to Qt, which then triggers neither, so the window's own use has to win.
    QList<QKeySequence> own;
    for (const QAction* action : window->findChildren<QAction*>())
        own.append(action->shortcut());
    QList<QAction*> shared = shortcutActions(mainWindow_.menuBar()->actions());
    shared.append(mainWindow_.openMenusAction());
    // addAction() does not take ownership, so a shared action keeps its present owner and works in
    // both windows.
    for (QAction* action : shared)
        if (!own.contains(action->shortcut()))
            window->addAction(action);

    auto* close = new QAction(tr("Закрыть окно"), window);
    close->setObjectName(QStringLiteral("actionCloseWindow"));
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, window, &QWidget::close);
    window->addAction(close);
}

void CompanionWindows::adopt(QWidget* window)
{
    // Called once for a window, right after it is made; a second call would add another Esc
    // action.
    shareShortcuts(window);
    window->installEventFilter(this);
}

// A window that is not open goes where it was last time, if that is on a
// screen still, and otherwise beside the main window. Its size as made is
// the size it wants.
void CompanionWindows::place(QWidget* window, LowRoom lowRoom)
{
    if (window->isVisible())
        return;
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const auto saved = hopfield::savedWindowFrame(readStoredSettings(), window->objectName().toStdString());
    const QRect remembered = saved ? QRect(saved->x, saved->y, saved->width, saved->height) : QRect();
    if (const auto frame = rememberedFrame(remembered, screens)) {
        setFrame(window, *frame);
        return;
    }
    const QScreen* screen = mainWindow_.screen();
    if (!screen)
        return;
    QList<QRect> keepClear{frameOf(&mainWindow_)};
    if (areasToKeepClear_)
        keepClear += areasToKeepClear_();
    // Outer sizes go into companionFrame(), so the margins are added to both the wanted and the
    // minimum size; setFrame() takes them off again.
    const QMargins margins = frameMargins(window, kLayoutFrame);
    setFrame(window,
             companionFrame(screen->availableGeometry(), keepClear, window->size().grownBy(margins),
                            window->minimumSizeHint().grownBy(margins), lowRoom));
}

void CompanionWindows::remember(const QWidget* window) const
{
    const QRect frame = frameOf(window);
    changeStoredSettings([&](hopfield::SettingsValues& values) {
        hopfield::setSavedWindowFrame(values, window->objectName().toStdString(),
                                      {frame.x(), frame.y(), frame.width(), frame.height()});
    });
}

bool CompanionWindows::eventFilter(QObject* watched, QEvent* event)
{
    // isWidgetType() guards the cast. The event is only observed: the base class's result lets it
    // go on to the window.
    if (event->type() == QEvent::Hide && watched->isWidgetType())
        remember(static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}

void CompanionWindows::samplesChanged(bool continuesStroke)
{
    // The branch and the empty note are record()'s defaults, spelled out to reach the last
    // argument.
    record(hopfield::TraceEvent::SamplesChanged, hopfield::Branch::Advance, QString(), continuesStroke);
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

void CompanionWindows::record(hopfield::TraceEvent event, hopfield::Branch branch, const QString& note,
                              bool continuesLastEdit)
{
    // The trace takes the event before its window is told, so that the window finds the new entry
    // when it looks.
    trace_.record(event, memory_, branch, note.toStdString(), continuesLastEdit);
    if (traceWindow_)
        traceWindow_->traceChanged();
}
