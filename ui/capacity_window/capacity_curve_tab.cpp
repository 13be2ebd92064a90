/*
 * Turns a form of spin boxes and network choices into one CapacitySettings value, runs a
 * measurement with it and hands the rows to two plots. start() reads the form once, refuses
 * settings that would take too long and gives the panel a job; the job's result comes back through
 * finish(), together with the settings it was started with. Until there are rows, a change of N,
 * the bias or the network goes straight to the capacity plot, so that its theory follows the form.
 * The theory toggles act on the plots alone.
 */
#include "ui/capacity_window/capacity_curve_tab.h"

#include "model/experiments/basin_table.h"
#include "ui/capacity_window/capacity_plot.h"
#include "ui/capacity_window/load_overlap_plot.h"
#include "ui/capacity_window/network_choice.h"
#include "ui/capacity_window/theory_toggle.h"
#include "ui/measuring_form.h"
#include "ui/measuring_panel.h"
#include "ui/recall_words.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

using hopfield::CapacityLine;

// The form's first values. CapacityPlot starts from default settings too, so both speak of the
// same N before anything is changed.
const hopfield::CapacitySettings kDefaults;

QString settingsWords(const hopfield::CapacitySettings& settings)
{
    // A free function has no tr(), so the translation context is named by hand. The bias, the
    // rule, the temperature and the threshold are left out of this short form; capacityNote()
    // gives them.
    return QCoreApplication::translate("CapacityCurveTab",
                                       "N = %1, p до %2, %3 опытов, k = %4, зерно %5, %6 обновление")
        .arg(settings.neurons)
        .arg(settings.maxPatterns)
        .arg(settings.trials)
        .arg(settings.flips)
        .arg(settings.seed)
        .arg(recall_words::update(settings.update));
}

}  // namespace

// The noise box starts with the default N as its upper limit, since no more than N cells can be
// changed; neuronsChanged() moves that limit later. The seed box stops at the largest int because
// a QSpinBox holds ints.
CapacityCurveTab::CapacityCurveTab(QWidget* parent)
    : QWidget(parent)
    , neuronsBox_(measuring_form::spinBox(this, hopfield::kMinExperimentNeurons, hopfield::kMaxExperimentNeurons,
                                          kDefaults.neurons))
    , patternsBox_(measuring_form::spinBox(this, 1, hopfield::kMaxCapacityPatterns, kDefaults.maxPatterns))
    , trialsBox_(measuring_form::spinBox(this, 1, hopfield::kMaxBasinTrials, kDefaults.trials))
    , flipsBox_(measuring_form::spinBox(this, 0, kDefaults.neurons, kDefaults.flips))
    , biasBox_(measuring_form::realBox(this, 0.01, 0.99, kDefaults.bias, 2))
    , seedBox_(measuring_form::spinBox(this, 0, std::numeric_limits<int>::max(), static_cast<int>(kDefaults.seed)))
    , network_(new NetworkChoice(this))
    , panel_(new MeasuringPanel(this, tr("&Измерить"), tr("&Отменить"), tr("Ход измерения")))
    , plot_(new CapacityPlot(this))
    , overlapPlot_(new LoadOverlapPlot(this))
{
    measuring_form::name({{neuronsBox_, "neuronsBox"},
                          {patternsBox_, "patternsBox"},
                          {trialsBox_, "trialsBox"},
                          {flipsBox_, "flipsBox"},
                          {biasBox_, "biasBox"},
                          {seedBox_, "seedBox"},
                          {plot_, "capacityPlot"},
                          {overlapPlot_, "loadOverlapPlot"}});
    biasBox_->setSingleStep(0.05);
    neuronsBox_->setToolTip(tr("Нейронов в сети N, от 16 до 1024; у главного окна их 64"));
    patternsBox_->setToolTip(tr("Наибольшее число образцов p"));
    trialsBox_->setToolTip(tr("Наборов случайных образцов на каждое p"));
    flipsBox_->setToolTip(tr("Изменённых клеток k в каждом образце перед его распознаванием"));
    biasBox_->setToolTip(tr("Доля клеток +1 в случайном образце, 0 < a < 1; при 0.5 образцы без смещения"));
    seedBox_->setToolTip(tr("Зерно образцов и шума; им же засеяны случайные порядки"));
    panel_->say(tr("Для p = 1 … P случайных образцов: сколько из них устойчивы и сколько сеть "
                   "вспоминает точно из k изменённых клеток. Нажмите «Измерить»."));

    // The two plots share one place, a tab apart, so that each keeps its
    // room beside the main window's run.
    auto* plots = new QTabWidget(this);
    plots->setObjectName(QStringLiteral("curvePlots"));
    plots->addTab(plot_, tr("&Доли образцов"));
    plots->addTab(overlapPlot_, tr("Пере&крытие от нагрузки"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls());
    layout->addWidget(panel_->status());
    layout->addLayout(theoryToggles());
    layout->addWidget(plots, 1);
    // Qt's own tab order is the order of creation, and the toggles are made after the plots though
    // they stand above them. The order is therefore set from the layout, once it is filled.
    measuring_form::keepTabOrder(*layout);

    // Connected after the boxes have their starting values, so building the page sets off none of
    // these slots.
    connect(panel_, &MeasuringPanel::finished, this, &CapacityCurveTab::finished);
    connect(panel_, &MeasuringPanel::startPressed, this, &CapacityCurveTab::start);
    connect(neuronsBox_, &QSpinBox::valueChanged, this, &CapacityCurveTab::neuronsChanged);
    connect(biasBox_, &QDoubleSpinBox::valueChanged, this, &CapacityCurveTab::showChosenTheory);
    connect(network_, &NetworkChoice::changed, this, &CapacityCurveTab::showChosenTheory);
}

// The settings in rows short enough for the 1024 pixels of a projector's screen.
QLayout* CapacityCurveTab::controls()
{
    auto* rows = new QVBoxLayout;
    rows->addLayout(measuring_form::row({measuring_form::buddyLabel(tr("&N:"), neuronsBox_), neuronsBox_,
                                         measuring_form::buddyLabel(tr("&P до:"), patternsBox_), patternsBox_,
                                         measuring_form::buddyLabel(tr("Оп&ытов:"), trialsBox_), trialsBox_,
                                         measuring_form::buddyLabel(tr("&Шум k:"), flipsBox_), flipsBox_,
                                         measuring_form::buddyLabel(tr("До&ля +1, a:"), biasBox_), biasBox_,
                                         measuring_form::buddyLabel(tr("&Зерно:"), seedBox_), seedBox_}));
    network_->addRows(*rows, *panel_);
    return rows;
}

QLayout* CapacityCurveTab::theoryToggles()
{
    // The starting states given here repeat those of CapacityPlot: prediction_ is false and lines_
    // holds ReplicaCritical and EachPatternExact. Change both places together, or a toggle may
    // disagree with what is drawn.
    QList<QWidget*> toggles{
        new QLabel(tr("Теория:"), this),
        theoryToggle(this, "predictionToggle", tr("теория одного шага"),
                     tr("Доля устойчивых по теории одного шага для правила Хебба: (1 − P_err)^N. Поле нейрона, "
                        "умноженное на его значение, — сигнал N − 1 (N − 1 + p, если связи с собой оставлены) и "
                        "помеха из (p − 1)(N − 1) слагаемых ±1, так что P_err — точный хвост биномиального "
                        "распределения"),
                     false, [this](bool on) { plot_->showPrediction(on); })};
    for (const CapacityLine line : hopfield::kCapacityLines)
        toggles.append(capacityLineToggle(
            this, line, line == CapacityLine::ReplicaCritical || line == CapacityLine::EachPatternExact,
            [this](CapacityLine shown, bool on) { plot_->showLine(shown, on); }));
    toggles.append(theoryToggle(this, "replicaOverlapToggle", tr("m(α) теории реплик"),
                                tr("Перекрытие m(α) теории реплик при T = 0: m = erf(y), где erf(y)/y − "
                                   "(2/√π)·e^(−y²) = √(2α); α_c ≈ 0.138, m ≈ 0.967 там, выше α_c состояния "
                                   "вспоминания нет"),
                                true, [this](bool on) { overlapPlot_->showTheory(on); }));
    return measuring_form::row(toggles);
}

// Both limits move before the theory is shown, because setMaximum() pulls a value above the new
// limit down to it and settings() must read the result. With k = 100, going from N = 1024 to N =
// 64 leaves k = 64. P may reach N once N is above kMaxCapacityPatterns, and its limit never falls
// below that constant.
void CapacityCurveTab::neuronsChanged(int neurons)
{
    patternsBox_->setMaximum(std::max(hopfield::kMaxCapacityPatterns, neurons));
    flipsBox_->setMaximum(neurons);
    showChosenTheory();
}

// Does nothing once the plot has rows: new settings would put another N's marks and labels on
// figures that were not measured with it.
void CapacityCurveTab::showChosenTheory()
{
    // Before a measurement the theory speaks of the network chosen.
    if (plot_->rows().empty())
        plot_->setRows({}, settings());
}

hopfield::CapacitySettings CapacityCurveTab::settings() const
{
    hopfield::CapacitySettings settings;
    settings.neurons = neuronsBox_->value();
    settings.maxPatterns = patternsBox_->value();
    settings.trials = trialsBox_->value();
    settings.flips = flipsBox_->value();
    // The box holds 0 to the largest int, so the cast to unsigned loses nothing.
    settings.seed = static_cast<std::uint32_t>(seedBox_->value());
    settings.bias = biasBox_->value();
    settings.training = network_->training();
    const hopfield::Dynamics dynamics = network_->dynamics();
    settings.update = dynamics.mode;
    settings.temperature = dynamics.temperature;
    settings.threshold = dynamics.threshold;
    return settings;
}

void CapacityCurveTab::start()
{
    // start() is public as well as the button's slot, so a call during a measurement is possible;
    // it is ignored.
    if (running())
        return;
    const hopfield::CapacitySettings chosen = settings();
    // A number of runs equal to the limit is still allowed. On refusal nothing is started and the
    // plots keep what they show.
    if (hopfield::capacityRuns(chosen) > hopfield::kMaxRecognitionRuns) {
        panel_->say(tr("Слишком долго: %1 прогонов сети, можно не больше %2. Уменьшите P или "
                       "число опытов.")
                        .arg(hopfield::capacityRuns(chosen))
                        .arg(hopfield::kMaxRecognitionRuns));
        return;
    }
    // This limit is not applied at N = kNeurons. By the formula in the message the cost grows with
    // the squares of N and, nearly, of P: 100 trials at N = 1024 and P = 100 make about 5.8 ·
    // 10^12 terms and pass, while P = 200 makes about 2.3 · 10^13 and is refused.
    if (chosen.neurons != hopfield::kNeurons
        && hopfield::capacityWeightTerms(chosen) > hopfield::kMaxCapacityWeightTerms) {
        panel_->say(tr("Слишком долго: больше 10^13 слагаемых весов, опыты · N² · 11 · P(P + 1)/2. Уменьшите N, P "
                       "или число опытов."));
        return;
    }
    // Progress is counted in values of p, not in runs, so its total is P. The settings are
    // captured by value: the form may be changed during the measurement without affecting it or
    // the settings that finish() receives.
    panel_->start(chosen.maxPatterns, tr("Идёт измерение: %1…").arg(settingsWords(chosen)),
                  [this, chosen](const std::stop_token& stop, std::atomic<int>& done) {
                      auto rows = hopfield::measureCapacity(chosen, stop,
                                                            [&done](int patterns, int) { done.store(patterns); });
                      // The job itself touches no widget; that is left to finish(), called by the
                      // function returned here. The rows are moved into that function, which keeps
                      // them until it is called, and this page must still exist then.
                      return std::function<void()>([this, rows = std::move(rows), chosen] { finish(rows, chosen); });
                  });
}

void CapacityCurveTab::cancel() { panel_->cancel(); }

bool CapacityCurveTab::running() const { return panel_->running(); }

void CapacityCurveTab::finish(const std::optional<std::vector<hopfield::CapacityRow>>& rows,
                              const hopfield::CapacitySettings& settings)
{
    // No rows means the measurement was cancelled. Returning before the plots are touched keeps
    // the earlier curves and their settings together.
    if (!rows) {
        panel_->cancelled(tr("Измерение отменено; график прежний."));
        return;
    }
    // Both plots get the same rows and settings, so their pictures describe one measurement.
    plot_->setRows(*rows, settings);
    overlapPlot_->setRows(*rows, settings);
    panel_->say(tr("Готово: %1.").arg(settingsWords(settings)));
}
