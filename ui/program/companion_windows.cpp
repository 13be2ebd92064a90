/*
 * Turns the signals of the memory's owner into trace rows, and opens, places and lets go of the
 * windows beside the main one. A row of windows_ starts as a recipe: show() makes the window on
 * first use, adopt() gives it shortcuts, the event filter and the presentation size, and place()
 * picks its frame before it is shown. Hiding a window runs the way back through eventFilter(),
 * which saves its frame and may return the main window to its earlier place. Positions are
 * reckoned as whole frames throughout, so frameOf() and setFrame() must stay inverse to each
 * other.
 */
#include "ui/program/companion_windows.h"

#include "files/program_settings.h"
#include "ui/capacity_window/capacity_window.h"
#include "ui/least_height.h"
#include "ui/memory_document.h"
#include "ui/memory_test/memory_test_window.h"
#include "ui/menu_scroll_area.h"
#include "ui/presentation_size.h"
#include "ui/program/companion_placement.h"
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
#include <QStyle>

namespace {

// A window opened from the menu, in front.
void present(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

// The actions of a menu bar that have a shortcut, those of its submenus included.
QList<QAction*> shortcutActions(const QList<QAction*>& actions)
{
    // An action that opens a submenu is replaced by what the submenu holds, at any depth; it is
    // not tested for a shortcut of its own.
    QList<QAction*> found;
    for (QAction* action : actions) {
        if (action->menu())
            found += shortcutActions(action->menu()->actions());
        else if (!action->shortcut().isEmpty())
            found.append(action);
    }
    return found;
}

QRect frameOf(const QWidget* window)
{
    // For a top-level window pos() is already the frame's corner while size() leaves the frame
    // out, so only the size is grown.
    return QRect(window->pos(), window->size().grownBy(frameMargins(window, kLayoutFrame)));
}

void setFrame(QWidget* window, const QRect& frame)
{
    // With side margins of 4 each, a frame 400 wide leaves a window 392 wide, which frameOf()
    // turns back into 400.
    window->move(frame.topLeft());
    window->resize(frame.size().shrunkBy(frameMargins(window, kLayoutFrame)));
}

// A window that follows the samples from when it is made.
template<typename Kind>
std::unique_ptr<Kind> followingSamples(std::unique_ptr<Kind> window, const MemoryDocument& document)
{
    // The window is the receiver, so the connection ends with it.
    QObject::connect(&document, &MemoryDocument::samplesChanged, window.get(), &Kind::samplesChanged);
    return window;
}

}  // namespace

CompanionWindows::CompanionWindows(const MemoryDocument& document, MenuScrollArea& mainWindow,
                                   PresentationSize& presentation)
    : QObject(&mainWindow)
    , memory_(document.memory())
    , mainWindow_(mainWindow)
    , presentation_(presentation)
    , trace_(memory_)
{
    setObjectName(QStringLiteral("companionWindows"));
    connect(&document, &MemoryDocument::samplesChanged, this, [this](bool continuesLastEdit) {
        record(hopfield::TraceEvent::SamplesChanged, hopfield::Branch::Advance, QString(), continuesLastEdit);
    });
    connect(&document, &MemoryDocument::trained, this, [this] {
        // The weights window is held weakly and may be unset or gone.
        if (weightsWindow_)
            weightsWindow_->weightsChanged();
        record(hopfield::TraceEvent::Trained);
    });
    connect(&document, &MemoryDocument::inputDrawn, this,
            [this](const QString& note) { record(hopfield::TraceEvent::InputDrawn, hopfield::Branch::Advance, note); });
    connect(&document, &MemoryDocument::pressed, this,
            [this](hopfield::Branch branch) { record(hopfield::TraceEvent::Press, branch); });
    // This changes the trace without going through record(), so the signal is sent here.
    connect(&document, &MemoryDocument::sampleTaken, this, [this](int sample) {
        trace_.sampleTaken(sample);
        emit traceRecorded();
    });
    connect(&document, &MemoryDocument::runReset, this, [this] { record(hopfield::TraceEvent::Reset); });

    // Its layout turns in a window much wider than high.
    add<TraceWindow>("actionTrace", tr("&Ход распознавания"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
                     LowRoom::KeepArea, [this] {
                         // Rows recorded before the window is made reach it through trace_; the
                         // connection tells it of later ones.
                         auto window = std::make_unique<TraceWindow>(memory_, trace_);
                         connect(this, &CompanionWindows::traceRecorded, window.get(), &TraceWindow::traceChanged);
                         return window;
                     });
    // The document is captured by reference and used only when the window is first opened, so it
    // must live until then.
    add<MemoryTestWindow>(
        "actionMemoryTest", tr("&Проверка памяти"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M), LowRoom::Shrink,
        [this, &document] { return followingSamples(std::make_unique<MemoryTestWindow>(memory_), document); });
    add<CapacityWindow>(
        "actionCapacity", tr("&Ёмкость сети"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K), LowRoom::Shrink,
        [this, &document] { return followingSamples(std::make_unique<CapacityWindow>(memory_), document); });
}

// The windows still open when the program ends are where the next start finds them.
CompanionWindows::~CompanionWindows()
{
    // Entries may be null here: a row whose window was never opened, or an accompanying window
    // that went first.
    QList<QWidget*> kept;
    for (const Window& entry : windows_)
        kept.append(entry.made.get());
    for (const QPointer<QWidget>& window : std::as_const(accompanying_))
        kept.append(window.data());
    for (QWidget* window : std::as_const(kept)) {
        if (!window)
            continue;
        // The filter goes first, because the listed windows are destroyed with the members after
        // this body, and their hiding must not come back to an object being taken apart.
        window->removeEventFilter(this);
        if (window->isVisible())
            remember(window);
    }
}

template<typename Kind>
void CompanionWindows::add(const char* actionName, const QString& caption, const QKeySequence& shortcut,
                           LowRoom lowRoom, std::function<std::unique_ptr<Kind>()> make)
{
    // The maker is wrapped so that rows of different classes fit one list. The class's meta-object
    // is kept as the key by which indexOf() finds the row.
    windows_.push_back({actionName, caption, shortcut, lowRoom, &Kind::staticMetaObject,
                        [make = std::move(make)]() -> std::unique_ptr<QWidget> { return make(); }, nullptr});
}

std::size_t CompanionWindows::indexOf(const QMetaObject& kind) const
{
    // Kinds are compared by address, as a class has one static meta-object. The kind must have
    // been given to add(), since the match is the only end of the loop.
    std::size_t index = 0;
    while (windows_[index].kind != &kind)
        ++index;
    return index;
}

void CompanionWindows::setWeightsWindow(TForm2* weightsWindow)
{
    // Unlike adopt(), this installs no event filter, so the weights window's frame is neither
    // saved nor restored here. Null is accepted and just clears the pointer.
    weightsWindow_ = weightsWindow;
    if (weightsWindow) {
        shareShortcuts(weightsWindow);
        presentation_.follow(weightsWindow);
    }
}

const QWidget* CompanionWindows::weightsWindow() const { return weightsWindow_.data(); }

void CompanionWindows::showWeights()
{
    if (weightsWindow_)
        weightsWindow_->showWeights();
}

void CompanionWindows::show(std::size_t index)
{
    Window& entry = windows_[index];
    // The window stays in its row after the first opening, so later calls show the same one again.
    if (!entry.made) {
        entry.made = entry.make();
        adopt(entry.made.get());
    }
    // Placing comes before showing, since place() leaves a visible window alone; one already open
    // is only brought to the front.
    place(entry.made.get(), entry.lowRoom);
    present(entry.made.get());
}

void CompanionWindows::accompany(QWidget* window)
{
    accompanying_.append(window);
    adopt(window);
}

void CompanionWindows::showBeside(QWidget* window)
{
    place(window, LowRoom::Shrink);
    present(window);
}

void CompanionWindows::shareShortcuts(QWidget* window)
{
    // Shortcuts the window already uses are gathered first: two actions with the same sequence in
    // one window would be ambiguous, and Qt would then trigger neither.
    QList<QKeySequence> own;
    for (const QAction* action : window->findChildren<QAction*>())
        own.append(action->shortcut());
    QList<QAction*> shared = shortcutActions(mainWindow_.menuBar()->actions());
    shared.append(mainWindow_.openMenusAction());
    for (QAction* action : shared)
        if (!own.contains(action->shortcut()))
            window->addAction(action);

    // A child of the window, so it goes with it. Closing hides the window, which is what makes
    // eventFilter() save its frame.
    auto* close = new QAction(tr("Закрыть окно"), window);
    close->setObjectName(QStringLiteral("actionCloseWindow"));
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, window, &QWidget::close);
    window->addAction(close);
}

void CompanionWindows::adopt(QWidget* window)
{
    shareShortcuts(window);
    window->installEventFilter(this);
    presentation_.follow(window);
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
    // The object name is the key in the settings, so each placed window needs a name of its own
    // that stays the same between starts.
    const auto saved = hopfield::savedWindowFrame(readStoredSettings(), window->objectName().toStdString());
    const QRect remembered = saved ? QRect(saved->x, saved->y, saved->width, saved->height) : QRect();
    if (const auto frame = rememberedFrame(remembered, screens)) {
        setFrame(window, *frame);
        return;
    }
    const QScreen* screen = mainWindow_.screen();
    if (!screen)
        return;
    const QRect form = frameOf(&mainWindow_);
    // The order matters: the main window is first, and the run, the first of the areas given, is
    // read back below as item 1.
    QList<QRect> keepClear{form};
    if (areasToKeepClear_)
        keepClear += areasToKeepClear_();
    const QMargins margins = frameMargins(window, kLayoutFrame);
    const QSize wanted = window->size().grownBy(margins);
    const QSize least = window->minimumSizeHint().grownBy(margins);
    const LeastHeightAt heightAt = [window](int width) { return leastHeightAt(*window, width); };
    const QRect frame = companionFrame(screen->availableGeometry(), keepClear, wanted, least, lowRoom, heightAt);
    // Without any areas value(1) is an empty rectangle, and the companion's frame is taken as it
    // is.
    const QRect run = keepClear.value(1);
    if (run.isEmpty() || !frame.intersects(run)) {
        setFrame(window, frame);
        return;
    }
    // The run stays in view: the main window makes room where it can, and
    // takes its place back when the window closes. Shrunk, it shows a scroll
    // bar above its frame's lower edge; without a frame of the window
    // manager's, its whole frame as assumed comes off its client area.
    const QMargins formMargins = frameMargins(&mainWindow_, kLayoutFrame);
    const bool framed = mainWindow_.frameGeometry() != mainWindow_.geometry();
    // With a scroll bar of 14 and margins of 28 above and 4 below, this is 18 for a framed main
    // window and 46 for one without a frame.
    const int belowRun = mainWindow_.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + formMargins.bottom()
        + (framed ? 0 : formMargins.top());
    if (const auto shared = formMakingRoom(screen->availableGeometry(), form, run.adjusted(0, 0, 0, belowRun),
                                           openWindows(), wanted, least, lowRoom, heightAt)) {
        setFrame(&mainWindow_, shared->form);
        setFrame(window, shared->companion);
        // The frame given is kept beside the one before, so that closing can tell whether the main
        // window was moved in between.
        formGaveWay_ = {window, form, shared->form};
        return;
    }
    setFrame(window, frame);
    emit openedOverTheRun(window->windowTitle());
}

QList<QRect> CompanionWindows::openWindows() const
{
    // The weights window is not a row of the list, so it is added separately.
    QList<QRect> open;
    for (const Window& entry : windows_)
        if (entry.made && entry.made->isVisible())
            open.append(frameOf(entry.made.get()));
    if (weightsWindow_ && weightsWindow_->isVisible())
        open.append(frameOf(weightsWindow_));
    return open;
}

void CompanionWindows::giveBackTheFormsPlace(const QWidget* window)
{
    if (formGaveWay_.window != window)
        return;
    // The comparison is exact: a main window moved or resized by a single pixel since then stays
    // where the user put it.
    if (frameOf(&mainWindow_) == formGaveWay_.given)
        setFrame(&mainWindow_, formGaveWay_.before);
    // Cleared in both cases, so that hiding the same window again later does not move the main
    // window.
    formGaveWay_ = {};
}

void CompanionWindows::remember(const QWidget* window) const
{
    // The whole frame is saved, not the client area, because place() hands it to setFrame() at the
    // next opening.
    const QRect frame = frameOf(window);
    changeStoredSettings([&](hopfield::SettingsValues& values) {
        hopfield::setSavedWindowFrame(values, window->objectName().toStdString(),
                                      {frame.x(), frame.y(), frame.width(), frame.height()});
    });
}

bool CompanionWindows::eventFilter(QObject* watched, QEvent* event)
{
    // The type check makes the casts below valid. The frame is saved before the main window moves.
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        remember(static_cast<QWidget*>(watched));
        giveBackTheFormsPlace(static_cast<QWidget*>(watched));
    }
    // The event is only observed; the base class lets it go on to the window.
    return QObject::eventFilter(watched, event);
}

void CompanionWindows::record(hopfield::TraceEvent event, hopfield::Branch branch, const QString& note,
                              bool continuesLastEdit)
{
    // The memory is read as it stands when the signal arrives. The row is written before the
    // signal goes out, so listeners find it in the trace.
    trace_.record(event, memory_, branch, note.toStdString(), continuesLastEdit);
    emit traceRecorded();
}
