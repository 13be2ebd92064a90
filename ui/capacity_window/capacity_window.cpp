#include "ui/capacity_window/capacity_window.h"

#include "model/experiments/basin_table.h"
#include "ui/capacity_window/capacity_plot.h"
#include "ui/measuring_form.h"
#include "ui/measuring_panel.h"
#include "ui/plots/plot_paper.h"
#include "ui/recall_words.h"
#include "ui/secondary_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <limits>
#include <utility>

namespace {

const hopfield::CapacitySettings kDefaults;

QString settingsWords(const hopfield::CapacitySettings& settings)
{
    return QCoreApplication::translate("CapacityWindow", "p до %1, %2 опытов, k = %3, зерно %4, %5 обновление")
        .arg(settings.maxPatterns)
        .arg(settings.trials)
        .arg(settings.flips)
        .arg(settings.seed)
        .arg(recall_words::update(settings.update));
}

}  // namespace

CapacityWindow::CapacityWindow(const hopfield::AssociativeMemory& memory, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , patternsBox_(measuring_form::spinBox(this, 1, hopfield::kMaxCapacityPatterns, kDefaults.maxPatterns))
    , trialsBox_(measuring_form::spinBox(this, 1, hopfield::kMaxBasinTrials, kDefaults.trials))
    , flipsBox_(measuring_form::spinBox(this, 0, hopfield::kNeurons, kDefaults.flips))
    , seedBox_(measuring_form::spinBox(this, 0, std::numeric_limits<int>::max(), static_cast<int>(kDefaults.seed)))
    , updateBox_(new QComboBox(this))
    , panel_(new MeasuringPanel(this, tr("&Измерить"), tr("&Отменить"), tr("Ход измерения")))
    , plot_(new CapacityPlot(this))
    , overlapKindBox_(new QComboBox(this))
    , overlapTable_(new QTableView(this))
    , memory_(memory)
{
    // The name keeps its place between starts apart from the other windows'.
    setObjectName(QStringLiteral("capacityWindow"));
    prepareWindow(this, tr("Ёмкость сети"));
    setFont(plot_paper::readableFont(this));
    measuring_form::name({{patternsBox_, "patternsBox"},
                          {trialsBox_, "trialsBox"},
                          {flipsBox_, "flipsBox"},
                          {seedBox_, "seedBox"},
                          {updateBox_, "updateBox"},
                          {plot_, "capacityPlot"},
                          {overlapKindBox_, "overlapKindBox"},
                          {overlapTable_, "overlapTable"}});

    panel_->say(tr("Для p = 1 … P случайных образцов: сколько из них устойчивы и сколько сеть "
                   "вспоминает точно из k изменённых клеток. Нажмите «Измерить»."));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls());
    layout->addWidget(panel_->status());
    layout->addWidget(plot_, 3);
    layout->addLayout(overlapSection(), 2);
    resize(1000, 900);

    connect(panel_, &MeasuringPanel::finished, this, &CapacityWindow::finished);
    connect(panel_, &MeasuringPanel::startPressed, this, &CapacityWindow::start);
    samplesChanged();
}

// The settings in one row and the commands in another, so that the window
// fits the 1024 pixels of a projector's screen.
QLayout* CapacityWindow::controls()
{
    for (const hopfield::UpdateMode mode : {hopfield::UpdateMode::Synchronous, hopfield::UpdateMode::Asynchronous})
        updateBox_->addItem(recall_words::update(mode));
    auto* settings = new QHBoxLayout;
    for (QWidget* control :
         std::initializer_list<QWidget*>{measuring_form::buddyLabel(tr("&P до:"), patternsBox_), patternsBox_,
                                         measuring_form::buddyLabel(tr("Оп&ытов:"), trialsBox_), trialsBox_,
                                         measuring_form::buddyLabel(tr("&Шум k:"), flipsBox_), flipsBox_,
                                         measuring_form::buddyLabel(tr("&Зерно:"), seedBox_), seedBox_,
                                         measuring_form::buddyLabel(tr("О&бновление:"), updateBox_), updateBox_})
        settings->addWidget(control);
    settings->addStretch();
    auto* rows = new QVBoxLayout;
    rows->addLayout(settings);
    auto* commands = new QHBoxLayout;
    panel_->addCommands(*commands);
    rows->addLayout(commands);
    return rows;
}

QLayout* CapacityWindow::overlapSection()
{
    overlapKindBox_->addItem(tr("перекрытия: сумма x_a · x_b по клеткам"));
    overlapKindBox_->addItem(tr("расстояния Хэмминга"));
    connect(overlapKindBox_, &QComboBox::currentIndexChanged, this,
            [this](int kind) { overlaps_.showDistances(kind == 1); });
    overlapTable_->setAccessibleName(tr("Ваши образцы попарно"));
    overlapTable_->setModel(&overlaps_);
    overlapTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    overlapTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* chooser = new QHBoxLayout;
    chooser->addWidget(measuring_form::buddyLabel(tr("Ваши образцы попарно, &показать:"), overlapKindBox_));
    chooser->addWidget(overlapKindBox_);
    chooser->addStretch();
    auto* section = new QVBoxLayout;
    section->addLayout(chooser);
    section->addWidget(overlapTable_, 1);
    section->addWidget(new QLabel(tr("Чем ближе перекрытие к ±64, тем сильнее образцы мешают друг "
                                     "другу: сеть путает их или их инверсии."),
                                  this));
    return section;
}

hopfield::CapacitySettings CapacityWindow::settings() const
{
    hopfield::CapacitySettings settings;
    settings.maxPatterns = patternsBox_->value();
    settings.trials = trialsBox_->value();
    settings.flips = flipsBox_->value();
    settings.seed = static_cast<std::uint32_t>(seedBox_->value());
    settings.update
        = updateBox_->currentIndex() == 1 ? hopfield::UpdateMode::Asynchronous : hopfield::UpdateMode::Synchronous;
    return settings;
}

void CapacityWindow::start()
{
    if (running())
        return;
    const hopfield::CapacitySettings chosen = settings();
    if (hopfield::capacityRuns(chosen) > hopfield::kMaxRecognitionRuns) {
        panel_->say(tr("Слишком долго: %1 прогонов сети, можно не больше %2. Уменьшите P или "
                       "число опытов.")
                        .arg(hopfield::capacityRuns(chosen))
                        .arg(hopfield::kMaxRecognitionRuns));
        return;
    }
    panel_->start(chosen.maxPatterns, tr("Идёт измерение: %1…").arg(settingsWords(chosen)),
                  [this, chosen](const std::stop_token& stop, std::atomic<int>& done) {
                      auto rows = hopfield::measureCapacity(chosen, stop,
                                                            [&done](int patterns, int) { done.store(patterns); });
                      return std::function<void()>([this, rows = std::move(rows), chosen] { finish(rows, chosen); });
                  });
}

void CapacityWindow::cancel() { panel_->cancel(); }

bool CapacityWindow::running() const { return panel_->running(); }

void CapacityWindow::finish(const std::optional<std::vector<hopfield::CapacityRow>>& rows,
                            const hopfield::CapacitySettings& settings)
{
    if (!rows) {
        panel_->cancelled(tr("Измерение отменено; график прежний."));
        return;
    }
    plot_->setRows(*rows, settings);
    panel_->say(tr("Готово: %1.").arg(settingsWords(settings)));
}

void CapacityWindow::samplesChanged() { overlaps_.setOverlaps(hopfield::sampleOverlaps(memory_.planes())); }
