/*
 * Carries a one-step measurement from the form to the plot and the table. settings() reads and
 * checks the form, start() hands the panel a task with a copy of those settings, and the task
 * measures and returns a closure that calls finish(), which updates the plot and then the table.
 * The theory toggles act on the plot directly and need no measurement. A start refused for its
 * settings, or a cancelled run, leaves the plot as it was and puts the reason on the status line.
 */
#include "ui/capacity_window/one_step_tab.h"

#include "ui/capacity_window/figures_table.h"
#include "ui/capacity_window/network_choice.h"
#include "ui/capacity_window/number_list.h"
#include "ui/capacity_window/one_step_plot.h"
#include "ui/capacity_window/theory_toggle.h"
#include "ui/low_room_table.h"
#include "ui/measuring_form.h"
#include "ui/measuring_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <limits>
#include <utility>

namespace {

const hopfield::OneStepSettings kDefaults;
// The Chalmers exercise's loads at its N = 120.
const QString kDefaultPatterns = QStringLiteral("12,24,48,70,100,120");

}  // namespace

// Members are initialised in the order the header declares them, so plot_ has to stay declared
// before table_, which is built on *plot_.
OneStepTab::OneStepTab(QWidget* parent)
    : QWidget(parent)
    , neuronsBox_(measuring_form::spinBox(this, hopfield::kMinExperimentNeurons, hopfield::kMaxExperimentNeurons,
                                          kDefaults.neurons))
    , patternsEdit_(new QLineEdit(kDefaultPatterns, this))
    , trialsBox_(measuring_form::spinBox(this, 2, hopfield::kMaxOneStepTrials, kDefaults.trials))
    , selfConnectionsBox_(selfConnectionsBox(this))
    , seedBox_(measuring_form::spinBox(this, 0, std::numeric_limits<int>::max(), static_cast<int>(kDefaults.seed)))
    , panel_(new MeasuringPanel(this, tr("&Измерить"), tr("&Отменить"), tr("Ход измерения")))
    , plot_(new OneStepPlot(this))
    , table_(new FiguresTable(*plot_, tr("ошибка-за-один-шаг"), this))
{
    measuring_form::name({{neuronsBox_, "neuronsBox"},
                          {patternsEdit_, "patternsEdit"},
                          {trialsBox_, "trialsBox"},
                          {seedBox_, "seedBox"},
                          {plot_, "oneStepPlot"},
                          {table_, "oneStepTable"}});
    neuronsBox_->setToolTip(tr("Нейронов в сети N, от 16 до 1024"));
    // Room for a list such as a course gives.
    patternsEdit_->setMinimumWidth(
        patternsEdit_->fontMetrics().horizontalAdvance(QStringLiteral("16,32,64,128,256,512,1024")));
    patternsEdit_->setToolTip(
        tr("Числа образцов p через запятую, каждое от 1 до %1").arg(hopfield::kMaxOneStepPatterns));
    trialsBox_->setToolTip(tr("Наборов случайных образцов на каждое p, по правилу Хебба"));
    seedBox_->setToolTip(tr("Зерно образцов"));
    panel_->say(tr("Для каждого p списка: какую долю нейронов один синхронный шаг от запомненного образца "
                   "переворачивает. Нажмите «Измерить»."));
    // With no rows yet the plot still gets the form's settings, so that the theory for its list of
    // p can be drawn before the first measurement. If settings() refuses the form, its message
    // replaces the prompt just set.
    std::optional<hopfield::OneStepSettings> shown = settings();
    plot_->setRows({}, shown.value_or(kDefaults));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(
        measuring_form::row({measuring_form::buddyLabel(tr("&N:"), neuronsBox_), neuronsBox_,
                             measuring_form::buddyLabel(tr("&p через запятую:"), patternsEdit_), patternsEdit_,
                             measuring_form::buddyLabel(tr("Оп&ытов:"), trialsBox_), trialsBox_,
                             measuring_form::buddyLabel(tr("С&вязь с собой:"), selfConnectionsBox_),
                             selfConnectionsBox_, measuring_form::buddyLabel(tr("&Зерно:"), seedBox_), seedBox_}));
    layout->addLayout(measuring_form::row(panel_->commands()));
    layout->addWidget(panel_->status());
    layout->addLayout(theoryToggles());
    auto* plots = new QTabWidget(this);
    plots->setObjectName(QStringLiteral("oneStepPlots"));
    plots->addTab(plot_, tr("Кривы&е"));
    layout->addWidget(plots, 1);
    measuring_form::keepTabOrder(*layout);
    new LowRoomTable(*plots, *layout, *table_, tr("&Числа"));

    connect(panel_, &MeasuringPanel::finished, this, &OneStepTab::finished);
    connect(panel_, &MeasuringPanel::startPressed, this, &OneStepTab::start);
}

QLayout* OneStepTab::theoryToggles()
{
    // The callback runs once while the toggle is being made, so plot_ has to exist before this
    // method is called. As an example of the formula, N = 120 and p = 12 give 11 · 119 = 1309
    // terms and a bound of −119, or −131 with self-connections kept.
    QCheckBox* exact = theoryToggle(
        this, "exactToggle", tr("точная, биномиальная"),
        tr("P_err — вероятность, что сумма (p − 1)(N − 1) слагаемых ±1 меньше −(N − 1) (−(N − 1 + p), если "
           "связи с собой оставлены); поле 0 даёт +1, так что ничья переворачивает половину нейронов"),
        true, [this](bool on) { plot_->showExact(on); });
    QCheckBox* gaussian = theoryToggle(this, "gaussianToggle", tr("гауссово приближение"),
                                       tr("Помеха как нормальная величина: P_err ≈ ½(1 − erf(√(N / 2p)))"), true,
                                       [this](bool on) { plot_->showGaussian(on); });
    return measuring_form::row({new QLabel(tr("Теория:"), this), exact, gaussian});
}

std::optional<hopfield::OneStepSettings> OneStepTab::settings()
{
    const std::optional<std::vector<int>> patterns
        = numberList(patternsEdit_->text(), 1, hopfield::kMaxOneStepPatterns);
    if (!patterns) {
        panel_->say(tr("Список p — целые числа от 1 до %1 через запятую.").arg(hopfield::kMaxOneStepPatterns));
        return std::nullopt;
    }
    hopfield::OneStepSettings settings;
    settings.neurons = neuronsBox_->value();
    settings.patterns = *patterns;
    settings.trials = trialsBox_->value();
    settings.selfConnections = selfConnectionsOf(*selfConnectionsBox_);
    // The box starts at 0, so the cast to unsigned cannot wrap.
    settings.seed = static_cast<std::uint32_t>(seedBox_->value());
    // Checked last, because it needs the settings filled in: values that each lie within their own
    // range can still make too long a run together.
    if (hopfield::oneStepTerms(settings) > hopfield::kMaxOneStepTerms) {
        panel_->say(tr("Слишком долго: больше 10¹² слагаемых полей. Уменьшите p, N или число опытов."));
        return std::nullopt;
    }
    return settings;
}

void OneStepTab::start()
{
    // Comes before settings(), which could otherwise overwrite the status of the running
    // measurement with a refusal.
    if (running())
        return;
    const std::optional<hopfield::OneStepSettings> chosen = settings();
    if (!chosen)
        return;
    // Progress is counted in values of p, not in trials: the default list of six gives a total of
    // six. The settings are captured by value because the task outlives this call and the form may
    // be edited meanwhile.
    panel_->start(static_cast<int>(chosen->patterns.size()),
                  tr("Идёт измерение: N = %1, p = %2, %3 опытов…")
                      .arg(chosen->neurons)
                      .arg(patternsEdit_->text())
                      .arg(chosen->trials),
                  [this, chosen = *chosen](const std::stop_token& stop, std::atomic<int>& done) {
                      auto rows
                          = hopfield::measureOneStepError(chosen, stop, [&done](int loads, int) { done.store(loads); });
                      // The task touches no widget itself: the call to finish() is returned for
                      // the panel to make, with the rows moved in beside the settings they were
                      // measured with.
                      return std::function<void()>([this, rows = std::move(rows), chosen] { finish(rows, chosen); });
                  });
}

bool OneStepTab::running() const { return panel_->running(); }

void OneStepTab::finish(const std::optional<std::vector<hopfield::OneStepRow>>& rows,
                        const hopfield::OneStepSettings& settings)
{
    // An empty optional stands for a cancelled run.
    if (!rows) {
        panel_->cancelled(tr("Измерение отменено; график прежний."));
        return;
    }
    // The plot comes first because the table follows it. The settings are those of the run, not
    // what the form says by now.
    plot_->setRows(*rows, settings);
    table_->follow();
    panel_->say(tr("Готово: N = %1, %2 опытов.").arg(settings.neurons).arg(settings.trials));
}
