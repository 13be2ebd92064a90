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
    , table_(new QTableView(this))
    , energyPlot_(new EnergyPlot(this))
    , distanceBars_(new DistanceBars(this))
    , outcome_(new QLabel(this))
    , memory_(memory)
    , trace_(trace)
    , model_(trace)
{
    setWindowTitle(tr("Ход распознавания"));
    setPalette(lightPalette());
    setFont(plot_paper::readableFont(this));
    // Closing the main window ends the program even while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    table_->setObjectName(QStringLiteral("traceTable"));
    table_->setAccessibleName(tr("Ход распознавания по операциям"));
    table_->setModel(&model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setWordWrap(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    outcome_->setObjectName(QStringLiteral("outcome"));
    energyPlot_->setObjectName(QStringLiteral("energyPlot"));
    distanceBars_->setObjectName(QStringLiteral("distanceBars"));
    outcome_->setWordWrap(true);
    outcome_->setTextFormat(Qt::PlainText);
    QFont large = font();
    large.setPixelSize(22);
    large.setBold(true);
    outcome_->setFont(large);

    auto* layout = new QGridLayout(this);
    layout->setSpacing(kGap);
    layout->addWidget(outcome_, 0, 0, 1, 2);
    layout->addWidget(table_, 1, 0, 2, 1);
    layout->addWidget(energyPlot_, 1, 1);
    layout->addWidget(distanceBars_, 2, 1);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 1);
    resize(1240, 620);
    traceChanged();
}

void TraceWindow::traceChanged()
{
    model_.traceChanged();
    table_->scrollToBottom();
    energyPlot_->setPoints(trace_.runEnergies());
    const hopfield::NearestSample& nearest = trace_.nearest();
    distanceBars_->setDistances(hopfield::sampleDistances(memory_.planes(), memory_.state()), nearest);
    if (memory_.finished())
        outcome_->setText(tr("Итог: %1").arg(recall_words::outcome(nearest)));
    else if (!trace_.runEnergies().empty())
        outcome_->setText(tr("Распознавание идёт: ближе всего %1.").arg(recall_words::nearest(nearest)));
    else
        outcome_->setText(tr("Нарисуйте символ и нажмите «Распознать»."));
}
