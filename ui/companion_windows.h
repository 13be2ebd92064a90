#pragma once

#include "model/associative_memory.h"
#include "model/run_trace.h"
#include "ui/companion_placement.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>

class CapacityWindow;
class MemoryNotifier;
class MenuScrollArea;
class MemoryTestWindow;
class TForm2;
class TraceWindow;

// The windows beside the main window that follow the memory: the weights
// window, the trace window with the trace it shows, the memory test and the
// capacity window.
// It hears every change of the memory from the notifier and passes it on in
// a fixed order. The windows but the weights window are made when first opened.
// Each of them takes up the main window's shortcuts, closes on Esc, and
// opens where it leaves the main window in view, or where it was last time.
class CompanionWindows : public QObject {
    Q_OBJECT

public:
    CompanionWindows(const hopfield::AssociativeMemory& memory, const MemoryNotifier& notifier,
                     MenuScrollArea& mainWindow);
    ~CompanionWindows() override;

    // The weights window is made by the entry routine; it is shown from here and repainted after every training.
    void setWeightsWindow(TForm2* weightsWindow);

    // The parts of the main window that a window opened beside it should
    // leave in view, in the screen's coordinates, from the most to the least;
    // the whole main window comes before them.
    void setAreasToKeepClear(std::function<QList<QRect>()> areas) { areasToKeepClear_ = std::move(areas); }

    void showWeights();
    void showTrace();
    void showMemoryTest();
    void showCapacity();

    TraceWindow* traceWindow() const { return traceWindow_.get(); }
    MemoryTestWindow* memoryTestWindow() const { return memoryTestWindow_.get(); }
    CapacityWindow* capacityWindow() const { return capacityWindow_.get(); }

private:
    void samplesChanged(bool continuesStroke);
    void trained();
    // Gives a window the main window's shortcuts, save those it has its own
    // use for, and Esc to close it.
    void shareShortcuts(QWidget* window);
    void adopt(QWidget* window);
    void place(QWidget* window, LowRoom lowRoom);
    void remember(const QWidget* window) const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void record(hopfield::TraceEvent event, hopfield::Branch branch = hopfield::Branch::Advance,
                const QString& note = QString(), bool continuesLastEdit = false);

    const hopfield::AssociativeMemory& memory_;
    MenuScrollArea& mainWindow_;
    std::function<QList<QRect>()> areasToKeepClear_;
    hopfield::RunTrace trace_;
    QPointer<TForm2> weightsWindow_;
    std::unique_ptr<TraceWindow> traceWindow_;
    std::unique_ptr<MemoryTestWindow> memoryTestWindow_;
    std::unique_ptr<CapacityWindow> capacityWindow_;
};
