#include "ui/trace_window/trace_window.h"

#include "network/nearest_sample.h"
#include "ui/light_palette.h"
#include "ui/plots/plot_paper.h"
#include "ui/recall_words.h"
#include "ui/trace_window/distance_bars.h"
#include "ui/trace_window/energy_plot.h"
#include "ui/trace_window/field_view.h"

#include <QGridLayout>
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
    , fieldTitle_(new QLabel(this))
    , fieldView_(new FieldView(this))
    , fieldLine_(new QLabel(this))
    , memory_(memory)
    , trace_(trace)
    , model_(trace)
{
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
    layout->addWidget(table_, 1, 0);
    layout->addLayout(fieldSection(), 2, 0);
    layout->addWidget(energyPlot_, 1, 1);
    layout->addWidget(distanceBars_, 2, 1);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 1);
    resize(1240, 760);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TraceWindow::showFields);
    traceChanged();
}

QLayout* TraceWindow::fieldSection()
{
    fieldTitle_->setObjectName(QStringLiteral("fieldTitle"));
    fieldView_->setObjectName(QStringLiteral("fieldView"));
    fieldLine_->setObjectName(QStringLiteral("fieldLine"));
    fieldView_->setAccessibleName(QStringLiteral("Поля нейронов"));
    auto* legend = new QLabel(QStringLiteral("Квадрат тем больше, чем сильнее поле h: бордовый при h ≥ 0 (клетка "
                                             "станет закрашенной), синий при h < 0 (станет пустой); в рамке — "
                                             "клетки, которые меняются."),
                              this);
    for (QLabel* label : {fieldTitle_, fieldLine_, legend}) {
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
    }
    connect(fieldView_, &FieldView::neuronLineChanged, fieldLine_, &QLabel::setText);
    auto* words = new QVBoxLayout;
    words->addWidget(fieldTitle_);
    words->addWidget(fieldLine_);
    words->addWidget(legend);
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
    if (chosen >= 0 && chosen < static_cast<int>(rows.size())
        && rows[static_cast<std::size_t>(chosen)].event == hopfield::TraceEvent::Press)
        return &rows[static_cast<std::size_t>(chosen)];
    for (auto row = rows.rbegin(); row != rows.rend() && row->event != hopfield::TraceEvent::Reset; ++row)
        if (row->event == hopfield::TraceEvent::Press)
            return &*row;
    return nullptr;
}

void TraceWindow::showFields()
{
    if (const hopfield::TraceRow* press = chosenPress()) {
        fieldView_->setFields(press->fields, press->readState);
        QString title = QStringLiteral("Поля нейронов, которые прочитал шаг %1 (%2 обновление)")
                            .arg(press->press)
                            .arg(recall_words::update(press->update));
        if (press->update == hopfield::UpdateMode::Asynchronous)
            title += QStringLiteral(": до шага; по ходу шага каждый нейрон видел уже обновлённые");
        fieldTitle_->setText(title + '.');
        return;
    }
    fieldView_->setFields(hopfield::localFields(memory_.weights().values(), memory_.state()), memory_.state());
    fieldTitle_->setText(QStringLiteral("Поля нейронов в нынешнем состоянии: их прочтёт следующий шаг."));
}

void TraceWindow::traceChanged()
{
    model_.traceChanged();
    table_->scrollToBottom();
    energyPlot_->setPoints(trace_.runEnergies());
    const hopfield::NearestSample& nearest = trace_.nearest();
    distanceBars_->setDistances(hopfield::sampleDistances(memory_.planes(), memory_.state()), nearest);
    if (memory_.finished())
        outcome_->setText(QStringLiteral("Итог: ") + recall_words::outcome(nearest));
    else if (!trace_.runEnergies().empty())
        outcome_->setText(QStringLiteral("Распознавание идёт: ближе всего ") + recall_words::nearest(nearest) + '.');
    else
        outcome_->setText(QStringLiteral("Нарисуйте символ и нажмите «Распознать»."));
    showFields();
}
