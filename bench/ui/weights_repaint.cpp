// A training with the weights window open, up to the repainted grid: run it on
// the display to measure, e.g. under Xvfb or with QT_QPA_PLATFORM=offscreen.

#include "model/memory/associative_memory.h"
#include "ui/weights_window/Unit2.h"

#include <QApplication>
#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

using namespace hopfield;

void BM_TrainAndRepaintWeights(benchmark::State& state)
{
    AssociativeMemory memory;
    for (int k = 0; k < kSamplePlanes; ++k)
        for (int n = 0; n < kNeurons; ++n)
            memory.editSampleCell(k, columnOfNeuron(n), rowOfNeuron(n), (n * 7 + k) % 3 != 0);
    TForm2 weightsWindow(memory.weights());
    weightsWindow.showWeights();
    QApplication::processEvents();
    for (auto _ : state) {
        memory.train();
        weightsWindow.weightsChanged();
        weightsWindow.StringGrid1->viewport()->repaint();
        QApplication::sync();
    }
}
BENCHMARK(BM_TrainAndRepaintWeights)->Unit(benchmark::kMillisecond);

}  // namespace
