/*
 * Runs the measurement of capacity over a list of network sizes, from form to plot and table.
 * settings() turns the form into a settings value, start() gives a copy of it to the panel's job,
 * and the job returns a function that calls finish() with the result. The plot is the one holder
 * of the results, and the table reads them from it. The settings travel with the rows through the
 * whole run, so what is shown describes the run and not the form as it stands afterwards.
 */
#include "ui/capacity_window/capacity_scan_tab.h"

#include "ui/capacity_window/capacity_scan_plot.h"
#include "ui/capacity_window/figures_table.h"
#include "ui/capacity_window/network_choice.h"
#include "ui/capacity_window/number_list.h"
#include "ui/capacity_window/theory_toggle.h"
#include "ui/low_room_table.h"
#include "ui/measuring_form.h"
#include "ui/measuring_panel.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <limits>
#include <utility>

namespace {

using hopfield::CapacityLine;

// The boxes start from the model's own default settings, apart from the list of N, which has its
// own text below.
const hopfield::CapacityScanSettings kDefaults;
// Under a second on a laptop's cores.
const QString kDefaultNeurons = QStringLiteral("16,32,64,128,256");

}  // namespace

// Members are initialised in the order the class declares them, and table_ dereferences plot_, so
// plot_ must stay declared ahead of it. The seed box holds an int, so the form offers seeds from 0
// to the largest int.
CapacityScanTab::CapacityScanTab(QWidget* parent)
    : QWidget(parent)
    , neuronsEdit_(new QLineEdit(kDefaultNeurons, this))
    , trialsBox_(measuring_form::spinBox(this, 1, hopfield::kMaxOneStepTrials, kDefaults.trials))
    , noiseShareBox_(measuring_form::realBox(this, 0, 1, kDefaults.noiseShare, 2))
    , recallShareBox_(measuring_form::realBox(this, 0.01, 1, kDefaults.recallShare, 2))
    , seedBox_(measuring_form::spinBox(this, 0, std::numeric_limits<int>::max(), static_cast<int>(kDefaults.seed)))
    , network_(new NetworkChoice(this))
    , panel_(new MeasuringPanel(this, tr("&Измерить"), tr("&Отменить"), tr("Ход измерения")))
    , plot_(new CapacityScanPlot(this))
    , table_(new FiguresTable(*plot_, tr("ёмкость-от-N"), this))
{
    measuring_form::name({{neuronsEdit_, "neuronsEdit"},
                          {trialsBox_, "trialsBox"},
                          {noiseShareBox_, "noiseShareBox"},
                          {recallShareBox_, "recallShareBox"},
                          {seedBox_, "seedBox"},
                          {plot_, "scanPlot"},
                          {table_, "scanTable"}});
    // Room for a list such as a course gives.
    neuronsEdit_->setMinimumWidth(
        neuronsEdit_->fontMetrics().horizontalAdvance(QStringLiteral("16,32,64,128,256,512,1024")));
    neuronsEdit_->setToolTip(tr("Размеры сети через запятую, каждый от 16 до 1024"));
    trialsBox_->setToolTip(tr("Наборов случайных образцов на каждые N и p"));
    noiseShareBox_->setToolTip(tr("Доля клеток образца, изменённых перед распознаванием, округлённая до клетки"));
    recallShareBox_->setToolTip(tr("Ёмкость — последнее p, при котором не меньше этой доли образцов "
                                   "вспоминается точно"));
    seedBox_->setToolTip(tr("Зерно образцов, шума и порядков"));
    panel_->say(tr("Для каждого N списка p растёт от 1, пока из изменённых клеток точно вспоминается не "
                   "меньше заданной доли образцов; ёмкость — последнее такое p. Нажмите «Измерить»."));
    // Gives the plot a range of N without any rows, so the theory lines show before the first
    // measurement. It runs after the boxes, the network choice and the panel exist, because
    // settings() reads the first two and may write to the third. Should the list be refused, the
    // defaults stand in.
    std::optional<hopfield::CapacityScanSettings> shown = settings();
    plot_->setRows({}, shown.value_or(kDefaults));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls());
    layout->addWidget(panel_->status());
    layout->addLayout(theoryToggles());
    auto* plots = new QTabWidget(this);
    plots->setObjectName(QStringLiteral("scanPlots"));
    plots->addTab(plot_, tr("Гра&фик"));
    layout->addWidget(plots, 1);
    measuring_form::keepTabOrder(*layout);
    new LowRoomTable(*plots, *layout, *table_, tr("Т&аблица"));

    connect(panel_, &MeasuringPanel::finished, this, &CapacityScanTab::finished);
    connect(panel_, &MeasuringPanel::startPressed, this, &CapacityScanTab::start);
}

// The returned layout has no parent until the constructor adds it to the tab's own layout. The
// network's rows go below the first row and bring the panel's command buttons with them.
QLayout* CapacityScanTab::controls()
{
    auto* rows = new QVBoxLayout;
    rows->addLayout(
        measuring_form::row({measuring_form::buddyLabel(tr("&N через запятую:"), neuronsEdit_), neuronsEdit_,
                             measuring_form::buddyLabel(tr("Оп&ытов:"), trialsBox_), trialsBox_,
                             measuring_form::buddyLabel(tr("&Шум, доля:"), noiseShareBox_), noiseShareBox_,
                             measuring_form::buddyLabel(tr("Вспо&мнены, доля:"), recallShareBox_), recallShareBox_,
                             measuring_form::buddyLabel(tr("&Зерно:"), seedBox_), seedBox_}));
    network_->addRows(*rows, *panel_);
    return rows;
}

// The toggles start switched on to match the plot, whose set of lines initially holds the same
// two. A change to one starting state needs the same change to the other.
QLayout* CapacityScanTab::theoryToggles()
{
    QList<QWidget*> toggles{new QLabel(tr("Теория:"), this)};
    for (const CapacityLine line : {CapacityLine::EachPatternExact, CapacityLine::Storkey})
        toggles.append(
            capacityLineToggle(this, line, true, [this](CapacityLine shown, bool on) { plot_->showLine(shown, on); }));
    return measuring_form::row(toggles);
}

std::optional<hopfield::CapacityScanSettings> CapacityScanTab::settings()
{
    // Only the list of N is free text and can fail. The other values come from boxes whose ranges
    // already bound them.
    const std::optional<std::vector<int>> neurons
        = numberList(neuronsEdit_->text(), hopfield::kMinExperimentNeurons, hopfield::kMaxExperimentNeurons);
    if (!neurons) {
        panel_->say(tr("Список N — целые числа от %1 до %2 через запятую.")
                        .arg(hopfield::kMinExperimentNeurons)
                        .arg(hopfield::kMaxExperimentNeurons));
        return std::nullopt;
    }
    hopfield::CapacityScanSettings settings;
    settings.neurons = *neurons;
    settings.training = network_->training();
    settings.dynamics = network_->dynamics();
    settings.trials = trialsBox_->value();
    settings.noiseShare = noiseShareBox_->value();
    settings.recallShare = recallShareBox_->value();
    // The seed box starts at 0, so the conversion to unsigned never meets a negative number.
    settings.seed = static_cast<std::uint32_t>(seedBox_->value());
    return settings;
}

void CapacityScanTab::start()
{
    // Checked before the form is read, so pressing start during a run cannot replace the progress
    // message with a complaint about the list.
    if (running())
        return;
    const std::optional<hopfield::CapacityScanSettings> chosen = settings();
    if (!chosen)
        return;
    // Progress is counted in sizes, not trials: the list 16,32,64,128,256 makes five steps. The
    // job captures the settings by value, so later edits of the form do not reach a run under way.
    panel_->start(static_cast<int>(chosen->neurons.size()),
                  tr("Идёт измерение: N = %1, %2 опытов…").arg(neuronsEdit_->text()).arg(chosen->trials),
                  [this, chosen = *chosen](const std::stop_token& stop, std::atomic<int>& done) {
                      // The callback stores how many sizes are done and ignores its second
                      // argument. The measuring touches no widget and leaves that to the function
                      // returned below.
                      auto rows
                          = hopfield::measureCapacityScan(chosen, stop, [&done](int sizes, int) { done.store(sizes); });
                      // Carries the rows and their settings to finish(), moving the rows to spare
                      // a copy.
                      return std::function<void()>([this, rows = std::move(rows), chosen] { finish(rows, chosen); });
                  });
}

bool CapacityScanTab::running() const { return panel_->running(); }

void CapacityScanTab::finish(const std::optional<std::vector<hopfield::CapacityScanRow>>& rows,
                             const hopfield::CapacityScanSettings& settings)
{
    // No rows means the run was cancelled. Returning here leaves the plot and the table with the
    // previous results, as the message says.
    if (!rows) {
        panel_->cancelled(tr("Измерение отменено; график прежний."));
        return;
    }
    // The plot must take the rows before the table follows, since follow() copies the figures the
    // plot has at that moment.
    plot_->setRows(*rows, settings);
    table_->follow();
    QStringList sizes;
    // The list is rebuilt from the settings of the run, so the message names the sizes measured
    // whatever the line edit holds by now.
    for (const int neurons : settings.neurons)
        sizes << QString::number(neurons);
    panel_->say(tr("Готово: N = %1, %2 опытов.").arg(sizes.join(QLatin1Char(','))).arg(settings.trials));
}
