#pragma once

#include "model/associative_memory.h"
#include "model/run_trace.h"

#include <QObject>
#include <QPointer>

#include <memory>

class CapacityWindow;
class MemoryNotifier;
class MemoryTestWindow;
class TForm2;
class TraceWindow;

// The windows beside the main window that follow the memory: the weights
// window, the trace window with the trace it shows, the memory test and the
// capacity window.
// It hears every change of the memory from the notifier and passes it on in
// a fixed order. The windows but the weights window are made when first opened.
class CompanionWindows : public QObject {
    Q_OBJECT

public:
    // The trace window opens to the right of the main window.
    CompanionWindows(const hopfield::AssociativeMemory& memory, const MemoryNotifier& notifier, QWidget& mainWindow);
    ~CompanionWindows() override;

    // The weights window is made by the entry routine; it is shown from here and repainted after every training.
    void setWeightsWindow(TForm2* weightsWindow);

    void showWeights();
    void showTrace();
    void showMemoryTest();
    void showCapacity();

    TraceWindow* traceWindow() const { return traceWindow_.get(); }
    MemoryTestWindow* memoryTestWindow() const { return memoryTestWindow_.get(); }
    CapacityWindow* capacityWindow() const { return capacityWindow_.get(); }

private:
    void samplesChanged();
    void trained();
    void record(hopfield::TraceEvent event, hopfield::Branch branch = hopfield::Branch::Advance,
                const QString& note = QString());

    const hopfield::AssociativeMemory& memory_;
    QWidget& mainWindow_;
    hopfield::RunTrace trace_;
    QPointer<TForm2> weightsWindow_;
    std::unique_ptr<TraceWindow> traceWindow_;
    std::unique_ptr<MemoryTestWindow> memoryTestWindow_;
    std::unique_ptr<CapacityWindow> capacityWindow_;
};
