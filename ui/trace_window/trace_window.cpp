#include "ui/trace_window/trace_window.h"

#include "network/nearest_sample.h"
#include "ui/light_palette.h"
#include "ui/plots/plot_paper.h"
#include "ui/recall_words.h"
#include "ui/trace_window/distance_bars.h"
#include "ui/trace_window/energy_plot.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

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
    setObjectName(QStringLiteral("traceWindow"));
    setWindowTitle(QStringLiteral("Ход распознавания"));
    setPalette(lightPalette());
    setFont(plot_paper::readableFont(this));
    // Closing the main window ends the program even while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    table_->setObjectName(QStringLiteral("traceTable"));
    table_->setAccessibleName(QStringLiteral("Ход распознавания по операциям"));
    table_->setModel(&model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setWordWrap(false);
    // The figures keep the width of their texts; the events take what is left
    // and are cut short at need, whole in their tooltips.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(TraceModel::Event, QHeaderView::Stretch);
    outcome_->setObjectName(QStringLiteral("outcome"));
    energyPlot_->setObjectName(QStringLiteral("energyPlot"));
    distanceBars_->setObjectName(QStringLiteral("distanceBars"));
    outcome_->setWordWrap(true);
    outcome_->setTextFormat(Qt::PlainText);
    QFont large = font();
    large.setPixelSize(22);
    large.setBold(true);
    outcome_->setFont(large);

    // One column with the plots side by side, so that the window fits beside
    // the main window on a wide screen and beside its run on a narrow one.
    auto* plots = new QHBoxLayout;
    plots->setSpacing(kGap);
    plots->addWidget(energyPlot_);
    plots->addWidget(distanceBars_);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(kGap);
    layout->addWidget(outcome_);
    layout->addWidget(table_, 1);
    layout->addLayout(plots, 1);
    resize(760, 660);
    traceChanged();
}

void TraceWindow::traceChanged()
{
    model_.traceChanged();
    table_->scrollToBottom();
    energyPlot_->setPoints(trace_.runEnergies());
    const hopfield::NearestSample& nearest = trace_.nearest();
    distanceBars_->setDistances(hopfield::sampleDistances(memory_.planes(), memory_.state()), nearest);
    distanceBars_->setSamples(memory_.samples());
    const std::optional<hopfield::DrawingOrigin>& origin = trace_.origin();
    if (memory_.finished() && origin && origin->changedCells >= 0)
        outcome_->setText(QStringLiteral("Итог: ") + recall_words::comparison(*origin, memory_.outcome(), nearest)
                          + '.');
    else if (memory_.finished())
        outcome_->setText(QStringLiteral("Итог: ") + recall_words::outcome(nearest));
    else if (!trace_.runEnergies().empty())
        outcome_->setText(QStringLiteral("Распознавание идёт: ближе всего ") + recall_words::nearest(nearest) + '.');
    else
        outcome_->setText(QStringLiteral("Нарисуйте символ и нажмите «Распознать»."));
}
