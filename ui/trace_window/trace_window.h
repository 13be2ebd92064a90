#pragma once

#include "model/memory/associative_memory.h"
#include "model/memory/run_trace.h"
#include "ui/trace_window/trace_model.h"

#include <QWidget>

class CyclePictures;
class DistanceBars;
class EnergyPlot;
class QBoxLayout;
class FieldView;
class OverlapPlot;
class QLabel;
class QLayout;
class QTableView;

// "Ход распознавания": what each operation did to the network, the energy of
// the run, the distance of the state to each sample, its overlaps with them
// through the run, and in words what the run ended on, and the local fields
// that made the cells of a press flip. It
// follows the memory while it is open and hides when closed.
class TraceWindow : public QWidget {
    Q_OBJECT

public:
    TraceWindow(const hopfield::AssociativeMemory& memory, const hopfield::RunTrace& trace, QWidget* parent = nullptr);

    void traceChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The columns are fitted to the table's width once the layout has given it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitColumns();
    QLayout* fieldSection();
    // The fields of the press of the current run chosen in the table, or else
    // of its latest press, or else of the state the next press will read;
    // for a cycle, its two pictures too.
    static QString fieldTitle(const hopfield::TraceRow& press);
    void showFields();
    void showCycle(const hopfield::TraceRow* press);
    // A choice of an earlier run's row gives way to the current run.
    void forgetEarlierRunChoice();
    void showOutcome();
    const hopfield::TraceRow* chosenPress() const;

    // Named in the constructor, for the tests and scripts that drive the window.
    QTableView* table_;
    EnergyPlot* energyPlot_;
    DistanceBars* distanceBars_;
    OverlapPlot* overlapPlot_;
    QLabel* outcome_;
    QBoxLayout* body_;
    QLabel* fieldTitle_;
    FieldView* fieldView_;
    QLabel* fieldLine_;
    QLabel* cycleLine_;
    CyclePictures* cyclePictures_;
    const hopfield::AssociativeMemory& memory_;
    const hopfield::RunTrace& trace_;
    TraceModel model_;
};
