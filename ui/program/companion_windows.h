#pragma once

#include "model/memory/associative_memory.h"
#include "model/memory/run_trace.h"
#include "ui/program/companion_placement.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class MemoryDocument;
class PresentationSize;
class MenuScrollArea;
class TForm2;

// The windows beside the main window that follow the memory: the weights
// window, made by the entry routine, and the windows of Вид, each a row of
// one list with its command, shortcut and placement, made when first opened:
// the trace window with the trace it shows, the memory test and the capacity
// window. The trace hears every change of the memory from the memory's
// owner, from the start. Each window takes up the main window's shortcuts,
// closes on Esc, and opens where it leaves the main window in view, or
// where it was last time; where it has no room beside the run, the main
// window makes room.
class CompanionWindows : public QObject {
    Q_OBJECT

public:
    // A window of Вид: its command in the menu, how it opens on a low
    // screen, and how it is made, following the memory from then on.
    struct Window {
        const char* actionName;
        QString caption;
        QKeySequence shortcut;
        LowRoom lowRoom;
        const QMetaObject* kind;
        std::function<std::unique_ptr<QWidget>()> make;
        std::unique_ptr<QWidget> made;
    };

    // Every window beside the main window is shown at the presentation size.
    CompanionWindows(const MemoryDocument& document, MenuScrollArea& mainWindow, PresentationSize& presentation);
    ~CompanionWindows() override;

    // The weights window is made by the entry routine; it is shown from here and repainted after every training.
    void setWeightsWindow(TForm2* weightsWindow);

    // The parts of the main window that a window opened beside it should
    // leave in view, in the screen's coordinates, from the most to the least;
    // the whole main window comes before them.
    void setAreasToKeepClear(std::function<QList<QRect>()> areas) { areasToKeepClear_ = std::move(areas); }

    void showWeights();
    const QWidget* weightsWindow() const;
    const std::vector<Window>& windows() const { return windows_; }
    // Every operation on the memory since the start, as the trace window shows it.
    const hopfield::RunTrace& trace() const { return trace_; }
    void show(std::size_t index);

    // A window of another menu that goes with the main window as those of
    // Вид do: it takes up the main window's shortcuts and Esc, follows the
    // presentation size, and opens where it was last time or beside the
    // main window. It is held weakly and may go first.
    void accompany(QWidget* window);
    void showBeside(QWidget* window);
    const QList<QPointer<QWidget>>& accompanying() const { return accompanying_; }

    // The window of that class, shown; and the one made, if any.
    template<typename Kind>
    Kind* show()
    {
        show(indexOf(Kind::staticMetaObject));
        return made<Kind>();
    }
    template<typename Kind>
    Kind* made() const
    {
        return static_cast<Kind*>(windows_[indexOf(Kind::staticMetaObject)].made.get());
    }

signals:
    // The trace has a row more, or its last row changed.
    void traceRecorded();
    // A window opened over the run, which the screen has no room beside at this presentation size.
    void openedOverTheRun(const QString& title);

private:
    template<typename Kind>
    void add(const char* actionName, const QString& caption, const QKeySequence& shortcut, LowRoom lowRoom,
             std::function<std::unique_ptr<Kind>()> make);
    std::size_t indexOf(const QMetaObject& kind) const;
    // Gives a window the main window's shortcuts, save those it has its own
    // use for, and Esc to close it.
    void shareShortcuts(QWidget* window);
    void adopt(QWidget* window);
    void place(QWidget* window, LowRoom lowRoom);
    void remember(const QWidget* window) const;
    // The main window goes back where it was before it made room for the
    // window closing, unless it was moved since.
    void giveBackTheFormsPlace(const QWidget* window);
    QList<QRect> openWindows() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void record(hopfield::TraceEvent event, hopfield::Branch branch = hopfield::Branch::Advance,
                const QString& note = QString(), bool continuesLastEdit = false);

    const hopfield::AssociativeMemory& memory_;
    MenuScrollArea& mainWindow_;
    PresentationSize& presentation_;
    std::function<QList<QRect>()> areasToKeepClear_;
    hopfield::RunTrace trace_;
    QPointer<TForm2> weightsWindow_;
    std::vector<Window> windows_;
    // The window the main window made room for, its frame before and the one it took.
    struct FormGaveWay {
        const QWidget* window = nullptr;
        QRect before;
        QRect given;
    } formGaveWay_;
    // The windows of other menus that go with the main window.
    QList<QPointer<QWidget>> accompanying_;
};
