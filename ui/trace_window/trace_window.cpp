#include "ui/trace_window/trace_window.h"

#include "network/nearest_sample.h"
#include "ui/export/table_export.h"
#include "ui/light_palette.h"
#include "ui/plots/plot_paper.h"
#include "ui/recall_words.h"
#include "ui/trace_window/distance_bars.h"
#include "ui/trace_window/energy_plot.h"
#include "ui/trace_window/wrapping_header.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kGap = 8;
// Narrower than this, the table beside the plots would cut its figures short.
constexpr int kWideWindow = 1000;
// What the events keep before the samples' names give up their width.
constexpr int kLeastEventWidth = 240;

}  // namespace

TraceWindow::TraceWindow(const hopfield::AssociativeMemory& memory, const hopfield::RunTrace& trace, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , table_(new QTableView(this))
    , energyPlot_(new EnergyPlot(this))
    , distanceBars_(new DistanceBars(this))
    , outcome_(new QLabel(this))
    , body_(new QBoxLayout(QBoxLayout::TopToBottom))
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
    table_->setHorizontalHeader(new WrappingHeader(table_));
    table_->setModel(&model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setWordWrap(false);
    // The figures keep the width of their texts; the events take what is left
    // and are cut short at need, whole in their tooltips (see fitColumns).
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(TraceModel::Event, QHeaderView::Stretch);
    new TableExport(*table_, QStringLiteral("ход-распознавания"));
    outcome_->setObjectName(QStringLiteral("outcome"));
    energyPlot_->setObjectName(QStringLiteral("energyPlot"));
    distanceBars_->setObjectName(QStringLiteral("distanceBars"));
    outcome_->setWordWrap(true);
    outcome_->setTextFormat(Qt::PlainText);
    QFont large = font();
    large.setPixelSize(22);
    large.setBold(true);
    outcome_->setFont(large);

    // The plots side by side under the table, or beside it in a window much
    // wider than high, as the window gets above the main window's run.
    auto* plots = new QHBoxLayout;
    plots->setSpacing(kGap);
    plots->addWidget(energyPlot_);
    plots->addWidget(distanceBars_);
    body_->setSpacing(kGap);
    body_->addWidget(table_, 1);
    body_->addLayout(plots, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(kGap);
    layout->addWidget(outcome_);
    layout->addLayout(body_, 1);
    resize(760, 660);
    traceChanged();
}

void TraceWindow::resizeEvent(QResizeEvent* event)
{
    // Side by side, the events keep the larger share, so that their words are not cut short.
    const bool wide = width() >= 2 * height() && width() >= kWideWindow;
    body_->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    body_->setStretch(0, wide ? 4 : 1);
    body_->setStretch(1, wide ? 3 : 1);
    QWidget::resizeEvent(event);
    fitColumns();
}

// In a narrow table the samples' names share the room with the events, so
// that no figure is pushed out of view.
void TraceWindow::fitColumns()
{
    QHeaderView* header = table_->horizontalHeader();
    const QAbstractItemView* view = table_;
    int figures = 0;
    for (const int column : {TraceModel::Energy, TraceModel::ChangedCells, TraceModel::Nearest, TraceModel::Distance})
        figures += std::max(view->sizeHintForColumn(column), header->sectionSizeHint(column));
    const int room = table_->width() - table_->verticalHeader()->width()
        - table_->verticalScrollBar()->sizeHint().width() - 2 * table_->frameWidth();
    const auto mode = room - figures >= kLeastEventWidth ? QHeaderView::ResizeToContents : QHeaderView::Stretch;
    if (header->sectionResizeMode(TraceModel::Nearest) != mode)
        header->setSectionResizeMode(TraceModel::Nearest, mode);
}

void TraceWindow::traceChanged()
{
    model_.traceChanged();
    fitColumns();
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
