/*
 * Checks the two tabs that measure from a typed list: the capacity against N, and the one-step
 * error against p. The templates serve both tabs, which share the names of their buttons, status
 * line and finished signal. The tests fill in a tab's controls, run it, and compare the plotted
 * rows with the core's for the same settings; the copied table and the theory curves are held
 * against fixed texts and figures. Further tests feed lists and sizes that must be refused, then
 * cancel a measurement that was accepted.
 */
#include "model/experiments/capacity_scan.h"
#include "model/experiments/one_step_error.h"
#include "named_child.h"
#include "program_fixture.h"
#include "ui/capacity_window/capacity_scan_plot.h"
#include "ui/capacity_window/capacity_scan_tab.h"
#include "ui/capacity_window/capacity_window.h"
#include "ui/capacity_window/one_step_plot.h"
#include "ui/capacity_window/one_step_tab.h"
#include "ui/export/table_export.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

namespace {

// The tab is looked up by name inside the window, so the window has to be shown first.
template<typename Tab>
Tab* openedTab(Program& program, const char* name)
{
    program.windows()->show<CapacityWindow>();
    return namedChild<Tab>(program.windows()->made<CapacityWindow>(), name);
}

// Works for any tab with running(), a finished signal and a startButton. A refused start fails at
// running() without waiting, and the spy stands before the click so that it hears the end.
template<typename Tab>
bool measured(Tab* tab)
{
    QSignalSpy finished(tab, &Tab::finished);
    namedChild<QPushButton>(tab, "startButton")->click();
    return tab->running() && finished.wait(60000) && !tab->running();
}

// Starts a long measurement and cancels it at once.
template<typename Tab>
bool cancelled(Tab* tab)
{
    // The settings must be heavy enough that the work is still going on at the cancel; a run that
    // ended by itself would not leave the word for cancelled in the status.
    QSignalSpy finished(tab, &Tab::finished);
    namedChild<QPushButton>(tab, "startButton")->click();
    // While a measurement runs, the start button must be off, so that a second one cannot begin
    // over it.
    if (!tab->running() || namedChild<QPushButton>(tab, "startButton")->isEnabled())
        return false;
    namedChild<QPushButton>(tab, "cancelButton")->click();
    return finished.wait(10000) && namedChild<QPushButton>(tab, "startButton")->isEnabled()
        && namedChild<QLabel>(tab, "status")->text().contains(QStringLiteral("отменено"));
}

QStringList curveNames(const QList<PlotCurve>& curves)
{
    QStringList names;
    for (const PlotCurve& curve : curves)
        names << curve.name;
    return names;
}

QStringList copiedTable(const QTableView* table)
{
    // The export object is a child of the table and is found by its type alone. It copies to the
    // clipboard, which is read back as lines without the empty ones.
    table->findChild<TableExport*>()->copy();
    return QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
}

}  // namespace

class ExperimentTabsTest : public QObject {
    Q_OBJECT

private slots:
    // As hopfield64-cli capacity-scan --neurons 16,40 --rule storkey
    // --update async --trials 6 --noise-share 0.25 --recall-share 0.8 --seed 3.
    void theScanMeasuresAsTheCoreDoesAndTablesWhatItPlots()
    {
        Program program;
        QVERIFY(program.start());
        auto* tab = openedTab<CapacityScanTab>(program, "scanTab");
        // The space after the comma is accepted as part of the list.
        namedChild<QLineEdit>(tab, "neuronsEdit")->setText(QStringLiteral("16, 40"));
        namedChild<QSpinBox>(tab, "trialsBox")->setValue(6);
        namedChild<QDoubleSpinBox>(tab, "noiseShareBox")->setValue(0.25);
        namedChild<QDoubleSpinBox>(tab, "recallShareBox")->setValue(0.8);
        namedChild<QSpinBox>(tab, "seedBox")->setValue(3);
        namedChild<QComboBox>(tab, "ruleBox")->setCurrentIndex(1);
        namedChild<QComboBox>(tab, "updateBox")->setCurrentIndex(1);
        QVERIFY(measured(tab));
        // The progress counts the sizes N that are done, not the trials.
        QCOMPARE(namedChild<QProgressBar>(tab, "progress")->value(), 2);

        hopfield::CapacityScanSettings settings;
        settings.neurons = {16, 40};
        settings.training.rule = hopfield::LearningRule::Storkey;
        settings.dynamics.mode = hopfield::UpdateMode::Asynchronous;
        settings.trials = 6;
        settings.noiseShare = 0.25;
        settings.recallShare = 0.8;
        settings.seed = 3;
        const std::vector<hopfield::CapacityScanRow> expected = *hopfield::measureCapacityScan(settings);
        auto* plot = namedChild<CapacityScanPlot>(tab, "scanPlot");
        QVERIFY(plot->rows() == expected);
        QCOMPARE(plot->curves().front().points.size(), 2);
        // A point is N against the measured capacity, in the order of the list.
        QCOMPARE(plot->curves().front().points.back(), QPointF(40, expected.back().capacity));

        const QStringList lines = copiedTable(namedChild<QTableView>(tab, "scanTable"));
        // Two lines on the settings, one of headings and a row for each N.
        QCOMPARE(lines.size(), 2 + 1 + 2);
        QCOMPARE(lines.at(0),
                 QStringLiteral("# Ёмкость от N: последнее p перед первым, при котором меньше 80 % "
                                "образцов вспоминаются точно из 25 % изменённых клеток; опытов: 6; "
                                "обновление: асинхронное; зерно образцов, шума и порядка: 3"));
        QVERIFY2(lines.at(1).startsWith(QStringLiteral("# Правило Сторки")), qPrintable(lines.at(1)));
        QCOMPARE(lines.at(2), QStringLiteral("N\tёмкость p\tN / (2 ln N)\tN / √(2 ln N)"));
        // At 40: 40 / 7.378 = 5.42 and 40 / 2.716 = 14.73.
        QCOMPARE(lines.at(4), QStringLiteral("40\t%1\t5.42\t14.73").arg(expected.back().capacity));

        QCOMPARE(curveNames(plot->curves()), (QStringList{"измерено", "N / (2 ln N)", "N / √(2 ln N)"}));
        // Both theories are shown at first, so each click on a toggle hides one.
        namedChild<QCheckBox>(tab, "eachPatternToggle")->click();
        QCOMPARE(curveNames(plot->curves()), (QStringList{"измерено", "N / √(2 ln N)"}));
        // The theory is drawn just over the measured sizes, from 16 to 40.
        QCOMPARE(plot->curves().back().points.front().x(), 16.0);
        QCOMPARE(plot->curves().back().points.back().x(), 40.0);
        namedChild<QCheckBox>(tab, "storkeyToggle")->click();
        QCOMPARE(curveNames(plot->curves()), QStringList{"измерено"});
    }

    // The bad lists are an empty one, a size too large, a gap between commas, a size too small and
    // a word. Each must be refused within the click and be named in the status.
    void theScanRefusesAListItCannotMeasureAndCancels()
    {
        Program program;
        QVERIFY(program.start());
        auto* tab = openedTab<CapacityScanTab>(program, "scanTab");
        for (const char* list : {"", "16,2000", "16,,32", "8", "sixteen"}) {
            namedChild<QLineEdit>(tab, "neuronsEdit")->setText(QLatin1String(list));
            namedChild<QPushButton>(tab, "startButton")->click();
            QVERIFY2(!tab->running(), list);
            QVERIFY(namedChild<QLabel>(tab, "status")->text().startsWith(QStringLiteral("Список N")));
        }
        // One size, but a large one with the most trials, gives a measurement that is accepted and
        // lasts until the cancel.
        namedChild<QLineEdit>(tab, "neuronsEdit")->setText(QStringLiteral("1024"));
        namedChild<QSpinBox>(tab, "trialsBox")->setValue(hopfield::kMaxOneStepTrials);
        QVERIFY(cancelled(tab));
        // A cancelled scan leaves no rows, not even partial ones.
        QVERIFY(namedChild<CapacityScanPlot>(tab, "scanPlot")->rows().empty());
    }

    // The exact column is the Chalmers exercise's table at N = 120 with
    // self-connections zeroed: 0.0005, 0.0115 and 0.0558 at p = 12, 24, 48.
    void theOneStepErrorMeasuresAsTheCoreDoesBesideTheExactChance()
    {
        Program program;
        QVERIFY(program.start());
        auto* tab = openedTab<OneStepTab>(program, "oneStepTab");
        namedChild<QLineEdit>(tab, "patternsEdit")->setText(QStringLiteral("12,24,48"));
        namedChild<QSpinBox>(tab, "trialsBox")->setValue(20);
        namedChild<QSpinBox>(tab, "seedBox")->setValue(5);
        QVERIFY(measured(tab));
        QCOMPARE(namedChild<QProgressBar>(tab, "progress")->value(), 3);

        hopfield::OneStepSettings settings;
        // The test does not set the tab's own N, so this has to equal the tab's default.
        settings.neurons = 120;
        settings.patterns = {12, 24, 48};
        settings.trials = 20;
        settings.seed = 5;
        const std::vector<hopfield::OneStepRow> expected = *hopfield::measureOneStepError(settings);
        // The same seed must give the same rows exactly, not just similar shares.
        QVERIFY(namedChild<OneStepPlot>(tab, "oneStepPlot")->rows() == expected);

        const QStringList lines = copiedTable(namedChild<QTableView>(tab, "oneStepTable"));
        QCOMPARE(lines.size(), 2 + 1 + 3);
        QCOMPARE(lines.at(0),
                 QStringLiteral("# Ошибка за один шаг: доля нейронов, которые один синхронный шаг от "
                                "запомненного образца переворачивает; нейронов N: 120; опытов: 20; "
                                "зерно: 5"));
        QCOMPARE(lines.at(1), QStringLiteral("# Правило Хебба; связи нейронов с собой: 0 (w_ii = 0)"));
        QCOMPARE(lines.at(2), QStringLiteral("p\tдоля ошибок\t95 %: от\t95 %: до\tточная\tнормальная"));
        for (const auto& [line, exact] : {std::pair{3, "0.0005"}, std::pair{4, "0.0115"}, std::pair{5, "0.0558"}})
            QCOMPARE(lines.at(line).split('\t').at(4), QLatin1String(exact));
    }

    // Runs no measurement: the theories are drawn from the tab's settings alone, and the measured
    // curve keeps its place in the list.
    void theOneStepTogglesShowAndHideTheTheory()
    {
        Program program;
        QVERIFY(program.start());
        auto* tab = openedTab<OneStepTab>(program, "oneStepTab");
        auto* plot = namedChild<OneStepPlot>(tab, "oneStepPlot");
        QCOMPARE(curveNames(plot->curves()),
                 (QStringList{"измерено", "точная, биномиальная", "½(1 − erf(√(N / 2p)))"}));
        // With the default N = 120 the exact curve reaches p = 120.
        QCOMPARE(plot->curves().at(1).points.back().x(), 120.0);
        namedChild<QCheckBox>(tab, "exactToggle")->click();
        QCOMPARE(curveNames(plot->curves()), (QStringList{"измерено", "½(1 − erf(√(N / 2p)))"}));
        QVERIFY(namedChild<QCheckBox>(tab, "gaussianToggle")->toolTip().contains(QStringLiteral("erf(√(N / 2p))")));
        namedChild<QCheckBox>(tab, "gaussianToggle")->click();
        QCOMPARE(curveNames(plot->curves()), QStringList{"измерено"});
    }

    // Tells two refusals apart by their status: a list that cannot be used, and a good list that
    // would take too long.
    void theOneStepErrorRefusesWhatItCannotMeasureAndCancels()
    {
        Program program;
        QVERIFY(program.start());
        auto* tab = openedTab<OneStepTab>(program, "oneStepTab");
        for (const char* list : {"", "0", "12,3000", "a,b"}) {
            namedChild<QLineEdit>(tab, "patternsEdit")->setText(QLatin1String(list));
            namedChild<QPushButton>(tab, "startButton")->click();
            QVERIFY2(!tab->running(), list);
            QVERIFY(namedChild<QLabel>(tab, "status")->text().startsWith(QStringLiteral("Список p")));
        }
        namedChild<QSpinBox>(tab, "neuronsBox")->setValue(1024);
        // 2048 passes as a list where 3000 did not, so the refusal below is for the length of the
        // work.
        namedChild<QLineEdit>(tab, "patternsEdit")->setText(QStringLiteral("2048"));
        namedChild<QSpinBox>(tab, "trialsBox")->setValue(hopfield::kMaxOneStepTrials);
        namedChild<QPushButton>(tab, "startButton")->click();
        QVERIFY(!tab->running());
        QVERIFY(namedChild<QLabel>(tab, "status")->text().startsWith(QStringLiteral("Слишком долго")));
        // Fewer trials with the same N and p bring the work under the limit, yet leave enough of
        // it to cancel.
        namedChild<QSpinBox>(tab, "trialsBox")->setValue(200);
        QVERIFY(cancelled(tab));
        QVERIFY(namedChild<OneStepPlot>(tab, "oneStepPlot")->rows().empty());
    }
};

// Widgets need the QApplication that this main creates.
QTEST_MAIN(ExperimentTabsTest)
#include "experiment_tabs_test.moc"
