#include "ui/trace_window/trace_window.h"

#include "network/nearest_sample.h"
#include "ui/light_palette.h"
#include "ui/plots/plot_paper.h"
#include "ui/recall_words.h"
#include "ui/trace_window/distance_bars.h"
#include "ui/trace_window/energy_plot.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace {

constexpr int kGap = 8;

}  // namespace

TraceWindow::TraceWindow(const hopfield::AssociativeMemory& memory, const hopfield::RunTrace& trace, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , table(new QTableView(this))
    , energyPlot(new EnergyPlot(this))
    , distanceBars(new DistanceBars(this))
    , outcome(new QLabel(this))
    , memory_(memory)
    , trace_(trace)
    , model_(trace)
{
    setWindowTitle(QStringLiteral("Ход распознавания"));
    setPalette(lightPalette());
    setFont(plot_paper::readableFont(this));
    // Closing the main window ends the program even while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    table->setObjectName(QStringLiteral("traceTable"));
    table->setAccessibleName(QStringLiteral("Ход распознавания по операциям"));
    table->setModel(&model_);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    outcome->setObjectName(QStringLiteral("outcome"));
    outcome->setWordWrap(true);
    outcome->setTextFormat(Qt::PlainText);
    QFont large = font();
    large.setPixelSize(22);
    large.setBold(true);
    outcome->setFont(large);

    auto* layout = new QGridLayout(this);
    layout->setSpacing(kGap);
    layout->addWidget(outcome, 0, 0, 1, 2);
    layout->addWidget(table, 1, 0, 2, 1);
    layout->addWidget(energyPlot, 1, 1);
    layout->addWidget(distanceBars, 2, 1);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 1);
    resize(1240, 620);
    traceChanged();
}

void TraceWindow::traceChanged()
{
    model_.traceChanged();
    table->scrollToBottom();
    energyPlot->setPoints(trace_.runEnergies());
    const hopfield::NearestSample& nearest = trace_.nearest();
    distanceBars->setDistances(hopfield::sampleDistances(memory_.planes(), memory_.state()), nearest);
    if (memory_.finished())
        outcome->setText(QStringLiteral("Итог: ") + recall_words::outcome(nearest));
    else if (!trace_.runEnergies().empty())
        outcome->setText(QStringLiteral("Распознавание идёт: ближе всего ") + recall_words::nearest(nearest) + '.');
    else
        outcome->setText(QStringLiteral("Нарисуйте символ и нажмите «Распознать»."));
}
