/*
 * Reads the settings of a curve from the controls, checks them, has the panel measure the curve
 * and shows it as a plot and a table. start() goes through chosenSettings() and
 * chosenTemperatures(), either of which can stop it with a message. The job given to the panel
 * works on copies and returns a call to finish(), which hands one result to both the plot and the
 * table's model. samplesChangedSinceStart_ carries a change of samples during a run over to its
 * end, where the hint to measure again follows the closing message.
 */
#include "ui/memory_test/temperature_tab.h"

#include "model/experiments/basin_table.h"
#include "ui/export/table_export.h"
#include "ui/measuring_form.h"
#include "ui/measuring_panel.h"
#include "ui/memory_test/temperature_plot.h"
#include "ui/recall_words.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <utility>

namespace {

// From where the memory of a few patterns holds to where it has melted, on the textbook's scale.
const QString kDefaultTemperatures
    = QStringLiteral("0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.1, 1.2, 1.3, 1.4, 1.5");

}  // namespace

// The tab keeps a reference to the memory, which must outlive it, and start() reads its state at
// that moment. The seed box begins at 0 and ends at the largest int, so the cast to an unsigned
// seed in chosenSettings() never meets a negative number.
TemperatureTab::TemperatureTab(const hopfield::AssociativeMemory& memory, QWidget* parent)
    : QWidget(parent)
    , sampleBox_(new QComboBox(this))
    , temperaturesEdit_(new QLineEdit(kDefaultTemperatures, this))
    , sweepsBox_(measuring_form::spinBox(this, 1, hopfield::kMaxTemperatureSweeps, hopfield::kDefaultTemperatureSweeps))
    , runsBox_(measuring_form::spinBox(this, 2, hopfield::kMaxBasinTrials, hopfield::kDefaultTemperatureRuns))
    , seedBox_(measuring_form::spinBox(this, 0, std::numeric_limits<int>::max(),
                                       static_cast<int>(hopfield::TemperatureSettings{}.seed)))
    , panel_(new MeasuringPanel(this, tr("Измерить &кривую"), tr("Прерв&ать"), tr("Ход измерения при температурах"),
                                QStringLiteral("temperature")))
    , plot_(new TemperaturePlot(this))
    , table_(new QTableView(this))
    , memory_(memory)
{
    setObjectName(QStringLiteral("temperatureTab"));
    measuring_form::name({{sampleBox_, "temperatureSampleBox"},
                          {temperaturesEdit_, "temperaturesEdit"},
                          {sweepsBox_, "sweepsBox"},
                          {runsBox_, "runsBox"},
                          {seedBox_, "temperatureSeedBox"},
                          {plot_, "temperaturePlot"},
                          {table_, "temperatureTable"}});
    // The items stand in the order of the samples, because chosenSettings() takes the box's index
    // as the sample's number.
    for (int sample = 0; sample < hopfield::kSamplePlanes; ++sample)
        sampleBox_->addItem(recall_words::sample(sample));
    temperaturesEdit_->setAccessibleDescription(tr("Температуры T больше 0 через запятую, с точкой в дробях"));
    temperaturesEdit_->setToolTip(temperaturesEdit_->accessibleDescription());
    // The list shows from its start.
    temperaturesEdit_->setCursorPosition(0);
    panel_->say(tr("Для выбранного образца при каждой температуре T: R запусков из образца по S проходов "
                   "стохастического обновления, среднее перекрытие m с образцом и его 95 %-й интервал. "
                   "Нажмите «Измерить кривую»."));

    table_->setAccessibleName(tr("Перекрытие m при каждой температуре T"));
    table_->setModel(&model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A saved or copied table says how it was measured, so that the figures can be measured again.
    new TableExport(*table_, tr("перекрытие-при-температурах"),
                    [this] { return model_.result() ? temperatureNote(*model_.result()) : QString(); });

    // The table under the plot, as on the noise's page, so that the window
    // keeps its width beside the main window's run.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(settingsRows());
    layout->addWidget(panel_->status());
    // The plot takes two parts of the spare height and the table one.
    layout->addWidget(plot_, 2);
    layout->addWidget(table_, 1);

    connect(panel_, &MeasuringPanel::finished, this, &TemperatureTab::finished);
    connect(panel_, &MeasuringPanel::startPressed, this, &TemperatureTab::start);
}

// The sample and the temperatures on one line, how long to measure on the
// next, the seed with the commands and the progress on a third, each going
// on in a further line where the window is narrow, so that the window fits
// beside the main window's run.
QLayout* TemperatureTab::settingsRows()
{
    // The temperatures' list takes what its line leaves, as the progress does.
    QSizePolicy stretching = temperaturesEdit_->sizePolicy();
    stretching.setHorizontalStretch(1);
    temperaturesEdit_->setSizePolicy(stretching);
    auto* rows = new QVBoxLayout;
    rows->addLayout(
        measuring_form::row({measuring_form::buddyLabel(tr("О&бразец:"), sampleBox_), sampleBox_,
                             measuring_form::buddyLabel(tr("Температ&уры T:"), temperaturesEdit_), temperaturesEdit_}));
    rows->addLayout(measuring_form::row({measuring_form::buddyLabel(tr("&Число проходов S:"), sweepsBox_), sweepsBox_,
                                         measuring_form::buddyLabel(tr("Запу&сков R:"), runsBox_), runsBox_}));
    rows->addLayout(measuring_form::row(QList<QWidget*>{measuring_form::buddyLabel(tr("З&ерно:"), seedBox_), seedBox_}
                                        + panel_->commands()));
    // The keyboard goes through them as they stand, then to the plot and the table.
    QWidget* const order[] = {sampleBox_, temperaturesEdit_, sweepsBox_, runsBox_, seedBox_, panel_->startButton()};
    // Each call links a control behind the one before it, so the pairs must be set from first to
    // last for the chain to hold.
    for (std::size_t next = 1; next < std::size(order); ++next)
        QWidget::setTabOrder(order[next - 1], order[next]);
    return rows;
}

// Gives the temperatures in the order typed, with repeats kept. The first entry that fails ends
// the reading, and nothing of the list is used.
std::optional<std::vector<double>> TemperatureTab::chosenTemperatures()
{
    // A run of commas, semicolons and spaces counts as one separator. A comma is never a decimal
    // sign: "0,5" splits into 0 and 5 and is refused for its 0, which is why the messages ask for
    // a point.
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    const QStringList texts = temperaturesEdit_->text().split(separators, Qt::SkipEmptyParts);
    if (texts.isEmpty()) {
        panel_->say(tr("Впишите хотя бы одну температуру T больше 0, например 0.1, 0.5, 1."));
        temperaturesEdit_->setFocus();
        return std::nullopt;
    }
    if (texts.size() > hopfield::kMaxTemperatures) {
        panel_->say(tr("Температур не больше %1.").arg(hopfield::kMaxTemperatures));
        temperaturesEdit_->setFocus();
        return std::nullopt;
    }
    std::vector<double> temperatures;
    for (const QString& text : texts) {
        bool number = false;
        const double temperature = text.toDouble(&number);
        if (!number || !std::isfinite(temperature) || temperature <= 0) {
            panel_->say(tr("Температура «%1» — не число больше 0: впишите числа через запятую, с точкой в "
                           "дробях (0.5).")
                            .arg(text));
            temperaturesEdit_->setFocus();
            return std::nullopt;
        }
        temperatures.push_back(temperature);
    }
    return temperatures;
}

std::optional<hopfield::TemperatureSettings> TemperatureTab::chosenSettings()
{
    std::optional<std::vector<double>> temperatures = chosenTemperatures();
    if (!temperatures)
        return std::nullopt;
    // Starting from 1LL makes the whole product long long, so that the boxes' int values cannot
    // overflow it. With 10 sweeps, 100 runs and the 15 default temperatures it is 10 × 100 × 15 =
    // 15000.
    const long long sweeps
        = 1LL * sweepsBox_->value() * runsBox_->value() * static_cast<long long>(temperatures->size());
    if (sweeps > hopfield::kMaxRecognitionRuns) {
        panel_->say(tr("Слишком долгое измерение: проходов × запусков × температур = %1, можно не больше %2.")
                        .arg(sweeps)
                        .arg(hopfield::kMaxRecognitionRuns));
        sweepsBox_->setFocus();
        return std::nullopt;
    }
    // The values follow the order of the fields in TemperatureSettings. The list is moved only
    // here, after its size has been used for the limit above.
    return hopfield::TemperatureSettings{sampleBox_->currentIndex(), std::move(*temperatures), sweepsBox_->value(),
                                         runsBox_->value(), static_cast<std::uint32_t>(seedBox_->value())};
}

QString TemperatureTab::settingsWords(const hopfield::TemperatureSettings& settings) const
{
    return tr("образец %1, температур %2, проходов S = %3, запусков R = %4, зерно %5")
        .arg(settings.sample + 1)
        .arg(settings.temperatures.size())
        .arg(settings.sweeps)
        .arg(settings.runs)
        .arg(settings.seed);
}

// Nothing is changed until the settings have passed, so a refused start leaves the curve shown and
// the flag for changed samples as they were.
void TemperatureTab::start()
{
    if (running())
        return;
    std::optional<hopfield::TemperatureSettings> settings = chosenSettings();
    if (!settings)
        return;
    // The thread works on a copy: the window goes on changing the memory meanwhile.
    TemperatureResult made{
        *settings, memory_.training(), hopfield::thresholdUnder(memory_.training().rule, memory_.dynamics()), {}};
    // Cleared before the job starts, so that a change of samples from here on is counted against
    // this run.
    samplesChangedSinceStart_ = false;
    // Progress is counted in finished temperatures, out of as many as the list holds. The settings
    // were copied into made, not moved, so they are still whole for the count and the words here.
    // The job is mutable because it fills made and then moves it out, so it can serve one run
    // only.
    panel_->start(
        static_cast<int>(settings->temperatures.size()), tr("Идёт измерение: %1…").arg(settingsWords(*settings)),
        [this, memory = memory_, made = std::move(made)](const std::stop_token& stop, std::atomic<int>& done) mutable {
            // No points means that the measuring was stopped: the result then stays empty, and
            // finish() takes that as cancelled. Otherwise the points join the settings, rule and
            // threshold they were measured under.
            std::optional<std::vector<hopfield::TemperaturePoint>> points = hopfield::measureTemperatureCurve(
                memory, made.settings, stop, [&done](int temperatures, int) { done.store(temperatures); });
            std::optional<TemperatureResult> result;
            if (points) {
                made.points = std::move(*points);
                result = std::move(made);
            }
            // finish() changes widgets, which Qt allows only on the window's thread, so the job
            // does not call it but returns the call for the panel to make.
            return std::function<void()>([this, result = std::move(result)] { finish(result); });
        });
}

void TemperatureTab::cancel() { panel_->cancel(); }

bool TemperatureTab::running() const { return panel_->running(); }

// During a run only the flag is set, so that the status line goes on telling of the measuring;
// finish() then gives the hint.
void TemperatureTab::samplesChanged()
{
    samplesChangedSinceStart_ = true;
    if (!running())
        showSamplesChanged();
}

void TemperatureTab::showSamplesChanged()
{
    panel_->say(tr("Образцы изменились: нажмите «Измерить кривую», чтобы пересчитать."));
}

// An empty result means a cancelled run: neither the plot nor the model is touched, so the earlier
// curve stays with its own note for export.
void TemperatureTab::finish(const std::optional<TemperatureResult>& result)
{
    if (result) {
        plot_->setResult(*result);
        model_.setResult(*result);
        panel_->say(tr("Готово: %1.").arg(settingsWords(result->settings)));
    } else {
        panel_->cancelled(tr("Измерение отменено; кривая прежняя."));
    }
    // Comes after the messages above, so that the hint is the last thing said: a curve just
    // finished was measured on the samples as they were at the start.
    if (samplesChangedSinceStart_)
        showSamplesChanged();
}
