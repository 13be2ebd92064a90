#include "ui/trace_window/trace_window.h"

#include "network/nearest_sample.h"
#include "ui/export/table_export.h"
#include "ui/plots/plot_paper.h"
#include "ui/presentation_size.h"
#include "ui/recall_words.h"
#include "ui/secondary_window.h"
#include "ui/trace_window/cycle_pictures.h"
#include "ui/trace_window/distance_bars.h"
#include "ui/trace_window/energy_plot.h"
#include "ui/trace_window/field_view.h"
#include "ui/trace_window/overlap_plot.h"
#include "ui/trace_window/wrapping_header.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kGap = 8;
// Narrower than this, the table beside the plots would cut its figures short;
// a larger presentation size cuts them short either way, and a window as wide
// and as low as this shows more of the table beside the plots than above them.
constexpr int kWideWindow = 1000;
// What the events keep before the samples' names give up their width.
constexpr int kLeastEventWidth = 240;

}  // namespace

TraceWindow::TraceWindow(const hopfield::AssociativeMemory& memory, const hopfield::RunTrace& trace, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , table_(new QTableView(this))
    , energyPlot_(new EnergyPlot(this))
    , distanceBars_(new DistanceBars(this))
    , overlapPlot_(new OverlapPlot(this))
    , outcome_(new QLabel(this))
    , body_(new QBoxLayout(QBoxLayout::TopToBottom))
    , fieldTitle_(new QLabel(this))
    , fieldView_(new FieldView(this))
    , fieldLine_(new QLabel(this))
    , cycleLine_(new QLabel(this))
    , cyclePictures_(new CyclePictures(this))
    , memory_(memory)
    , trace_(trace)
    , model_(trace)
{
    setObjectName(QStringLiteral("traceWindow"));
    prepareWindow(this, tr("Ход распознавания"));
    setFont(plot_paper::readableFont(this));

    table_->setObjectName(QStringLiteral("traceTable"));
    table_->setAccessibleName(tr("Ход распознавания по операциям"));
    table_->setHorizontalHeader(new WrappingHeader(table_));
    table_->setModel(&model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setWordWrap(false);
    table_->installEventFilter(this);
    // The figures keep the width of their texts; the events take what is left
    // and are cut short at need, whole in their tooltips (see fitColumns).
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(TraceModel::Event, QHeaderView::Stretch);
    new TableExport(*table_, tr("ход-распознавания"), [this] {
        return recall_words::network(memory_.weights().training(), memory_.dynamics()) + QLatin1Char('\n')
            + tr("Зерно порядка асинхронного обновления: %1").arg(memory_.updateSeed());
    });
    outcome_->setObjectName(QStringLiteral("outcome"));
    energyPlot_->setObjectName(QStringLiteral("energyPlot"));
    distanceBars_->setObjectName(QStringLiteral("distanceBars"));
    overlapPlot_->setObjectName(QStringLiteral("overlapPlot"));
    outcome_->setWordWrap(true);
    outcome_->setTextFormat(Qt::PlainText);
    QFont large = font();
    large.setPixelSize(22);
    large.setBold(true);
    outcome_->setFont(large);

    // The plots side by side under the table, or beside it in a window much
    // wider than high, as the window gets above the main window's run; the
    // overlaps through the run and the fields of a press share their place,
    // a tab away.
    auto* plots = new QWidget;
    auto* plotsLayout = new QHBoxLayout(plots);
    plotsLayout->setContentsMargins(0, 0, 0, 0);
    plotsLayout->setSpacing(kGap);
    plotsLayout->addWidget(energyPlot_);
    plotsLayout->addWidget(distanceBars_);
    // The fields' picture keeps its size; in a low window it scrolls.
    auto* fields = new QScrollArea;
    fields->setWidgetResizable(true);
    fields->setFrameShape(QFrame::NoFrame);
    fields->setWidget(new QWidget);
    fields->widget()->setLayout(fieldSection());
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("tracePages"));
    pages->addTab(plots, tr("&Графики"));
    pages->addTab(overlapPlot_, tr("Пере&крытия"));
    pages->addTab(fields, tr("&Поля нейронов"));
    body_->setSpacing(kGap);
    body_->addWidget(table_, 1);
    body_->addWidget(pages, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(kGap);
    layout->addWidget(outcome_);
    layout->addLayout(body_, 1);
    resize(760, 660);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TraceWindow::showFields);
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
}

bool TraceWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_ && event->type() == QEvent::Resize)
        fitColumns();
    return QWidget::eventFilter(watched, event);
}

// In a narrow table the samples' names and the updates share the room with
// the events, so that no figure is pushed out of view.
void TraceWindow::fitColumns()
{
    QHeaderView* header = table_->horizontalHeader();
    const QAbstractItemView* view = table_;
    int figures = 0;
    for (const int column : {TraceModel::Energy, TraceModel::ChangedCells, TraceModel::Nearest, TraceModel::Distance,
                             TraceModel::Update, TraceModel::Rule})
        if (!header->isSectionHidden(column))
            figures += std::max(view->sizeHintForColumn(column), header->sectionSizeHint(column));
    const int room = table_->width() - table_->verticalHeader()->width()
        - table_->verticalScrollBar()->sizeHint().width() - 2 * table_->frameWidth();
    const auto mode = room - figures >= presentedPixels(this, kLeastEventWidth) ? QHeaderView::ResizeToContents
                                                                                : QHeaderView::Stretch;
    for (const int column : {TraceModel::Nearest, TraceModel::Update, TraceModel::Rule})
        if (header->sectionResizeMode(column) != mode)
            header->setSectionResizeMode(column, mode);
}

QLayout* TraceWindow::fieldSection()
{
    fieldTitle_->setObjectName(QStringLiteral("fieldTitle"));
    fieldView_->setObjectName(QStringLiteral("fieldView"));
    fieldLine_->setObjectName(QStringLiteral("fieldLine"));
    cycleLine_->setObjectName(QStringLiteral("cycleLine"));
    cyclePictures_->setObjectName(QStringLiteral("cyclePictures"));
    cyclePictures_->setAccessibleName(tr("Две картинки цикла"));
    fieldView_->setAccessibleName(tr("Поля нейронов"));
    auto* legend = new QLabel(tr("Квадрат тем больше, чем сильнее поле h: бордовый при h ≥ 0 (клетка "
                                 "станет закрашенной), синий при h < 0 (станет пустой); в рамке — "
                                 "клетки, которые меняются."),
                              this);
    for (QLabel* label : {fieldTitle_, fieldLine_, cycleLine_, legend}) {
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
    }
    connect(fieldView_, &FieldView::neuronLineChanged, fieldLine_, &QLabel::setText);
    auto* words = new QVBoxLayout;
    words->addWidget(fieldTitle_);
    words->addWidget(fieldLine_);
    words->addWidget(legend);
    words->addWidget(cycleLine_);
    words->addWidget(cyclePictures_);
    words->addStretch();
    auto* section = new QHBoxLayout;
    section->addWidget(fieldView_, 0, Qt::AlignTop);
    section->addLayout(words, 1);
    return section;
}

const hopfield::TraceRow* TraceWindow::chosenPress() const
{
    const auto& rows = trace_.rows();
    const int chosen = table_->currentIndex().row();
    if (chosen >= static_cast<int>(trace_.currentRunStart()) && chosen < static_cast<int>(rows.size())
        && rows[static_cast<std::size_t>(chosen)].event == hopfield::TraceEvent::Press)
        return &rows[static_cast<std::size_t>(chosen)];
    for (auto row = rows.rbegin(); row != rows.rend() && row->event != hopfield::TraceEvent::Reset; ++row)
        if (row->event == hopfield::TraceEvent::Press)
            return &*row;
    return nullptr;
}

void TraceWindow::forgetEarlierRunChoice()
{
    const QModelIndex chosen = table_->currentIndex();
    if (chosen.isValid() && chosen.row() < static_cast<int>(trace_.currentRunStart()))
        table_->selectionModel()->clear();
}

// Every order but the synchronous one updates the neurons one at a time.
QString TraceWindow::fieldTitle(const hopfield::TraceRow& press)
{
    switch (press.dynamics.mode) {
    case hopfield::UpdateMode::Synchronous:
        return tr("Поля нейронов, которые прочитал шаг %1 (синхронное обновление).").arg(press.press);
    case hopfield::UpdateMode::Asynchronous:
        return tr("Поля нейронов, которые прочитал шаг %1 (асинхронное обновление): до шага; "
                  "по ходу шага каждый нейрон видел уже обновлённые.")
            .arg(press.press);
    case hopfield::UpdateMode::Sequential:
    case hopfield::UpdateMode::Stochastic: break;
    }
    return tr("Поля нейронов, которые прочитал шаг %1 (обновление: %2): до шага; по ходу шага каждый нейрон "
              "видел уже обновлённые.")
        .arg(press.press)
        .arg(recall_words::update(press.dynamics.mode));
}

void TraceWindow::showFields()
{
    const hopfield::TraceRow* press = chosenPress();
    showCycle(press);
    const hopfield::LearningRule rule = press ? press->training.rule : memory_.weights().training().rule;
    const double threshold = hopfield::thresholdUnder(rule, press ? press->dynamics : memory_.dynamics());
    // The legend's h >= 0 is the threshold's place but under the covariance rule.
    const QString thresholdWords = threshold == 0
        ? QString()
        : QLatin1Char(' ') + tr("Порог θ = %1: клетку закрашивает поле h ≥ θ, а не h ≥ 0.").arg(threshold);
    if (press) {
        fieldView_->setFields(press->fields, press->readState, threshold, rule);
        fieldTitle_->setText(fieldTitle(*press) + thresholdWords);
        return;
    }
    fieldView_->setFields(hopfield::networkFields(memory_.weights(), memory_.state()), memory_.state(), threshold,
                          rule);
    fieldTitle_->setText(tr("Поля нейронов в нынешнем состоянии: их прочтёт следующий шаг.") + thresholdWords);
}

// A cycle leaves the state as it was, so the framed cells flip at every press
// without ever being accepted: the state alternates between two pictures.
void TraceWindow::showCycle(const hopfield::TraceRow* press)
{
    const bool cycle = press && press->branch == hopfield::Branch::Cycle;
    cycleLine_->setVisible(cycle);
    cyclePictures_->setVisible(cycle);
    if (!cycle)
        return;
    const std::vector<int> cells = press->alternatingCells();
    const QString words = tr("Зацикливание: %1. Слева — состояние, которое прочитал шаг, справа — принятое до "
                             "него; в рамке — чередующиеся клетки.")
                              .arg(recall_words::alternation(cells));
    cycleLine_->setText(words);
    cyclePictures_->setAccessibleDescription(words);
    cyclePictures_->setStates(press->readState, press->output, cells);
}

void TraceWindow::traceChanged()
{
    model_.traceChanged();
    // The update is worth a column once a press was not the synchronous one
    // that every press is by default, and the rule once a press or a
    // training was not Hebb's with a zero diagonal; a copy of the table
    // always names both.
    const auto& rows = trace_.rows();
    table_->setColumnHidden(
        TraceModel::Update, std::none_of(rows.begin(), rows.end(), [](const hopfield::TraceRow& row) {
            return row.event == hopfield::TraceEvent::Press && row.dynamics.mode != hopfield::UpdateMode::Synchronous;
        }));
    table_->setColumnHidden(TraceModel::Rule, std::none_of(rows.begin(), rows.end(), [](const hopfield::TraceRow& row) {
                                return (row.event == hopfield::TraceEvent::Press
                                        || row.event == hopfield::TraceEvent::Trained)
                                    && row.training != hopfield::Training{};
                            }));
    fitColumns();
    forgetEarlierRunChoice();
    table_->scrollToBottom();
    energyPlot_->setPoints(trace_.runPoints());
    overlapPlot_->setPoints(trace_.runPoints());
    const hopfield::NearestSample& nearest = trace_.nearest();
    distanceBars_->setDistances(hopfield::sampleDistances(memory_.planes(), memory_.state()), nearest);
    distanceBars_->setSamples(memory_.samples());
    showOutcome();
    showFields();
}

// What the run ended on is said as it stood at the end.
void TraceWindow::showOutcome()
{
    if (memory_.finished())
        outcome_->setText(tr("Итог: %1").arg(recall_words::runEnd(trace_)));
    else if (!trace_.runPoints().empty())
        outcome_->setText(tr("Распознавание идёт: ближе всего %1.").arg(recall_words::nearest(trace_.nearest())));
    else
        outcome_->setText(tr("Нарисуйте символ и нажмите «Распознать»."));
}
