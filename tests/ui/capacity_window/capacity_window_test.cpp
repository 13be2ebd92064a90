/*
 * Drives the capacity window through its named controls and checks what it shows against the
 * core's functions, the command line and fixed figures. Each test starts a Program of its own,
 * opens the window and sets the page's boxes. A measurement runs in the background: a click starts
 * it and the finished signal ends it, so results are read from the plots, the status line or the
 * clipboard only after that signal. The tests of refusals read the status at once, since a refused
 * start leaves nothing running.
 */
#include "bundled_samples.h"
#include "model/experiments/basin_table.h"
#include "named_child.h"
#include "network/sample_overlaps.h"
#include "program_fixture.h"
#include "ui/capacity_window/capacity_plot.h"
#include "ui/capacity_window/capacity_window.h"
#include "ui/capacity_window/load_overlap_plot.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <cmath>

// ThreadSanitizer's runtime aborts in its own fork handler when a process
// whose threads have run starts another, so that build compares the window
// with the core alone; the other builds run the command line too.
#if defined(__SANITIZE_THREAD__)
#define HOPFIELD_STARTS_NO_PROCESS
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define HOPFIELD_STARTS_NO_PROCESS
#endif
#endif

namespace {

// Shows the window first, then asks the same windows object for it; the helpers below look their
// controls up from this pointer.
CapacityWindow* openedCapacity(Program& program)
{
    program.windows()->show<CapacityWindow>();
    return program.windows()->made<CapacityWindow>();
}

// The capacity curve's page, whose controls share their names with the other pages'.
QWidget* curvePage(const CapacityWindow* window) { return namedChild<QWidget>(window, "curveTab"); }

// QSpinBox quietly clamps a value to its range, so one out of range would measure something other
// than the test asked for.
void setBox(const CapacityWindow* window, const char* name, int value)
{
    namedChild<QSpinBox>(curvePage(window), name)->setValue(value);
}

void setReal(const CapacityWindow* window, const char* name, double value)
{
    namedChild<QDoubleSpinBox>(curvePage(window), name)->setValue(value);
}

// The index counts the entries in the order the box lists them. The comparison with the core casts
// the same numbers to its enums, so entries and enumerators must keep one order.
void choose(const CapacityWindow* window, const char* name, int index)
{
    namedChild<QComboBox>(curvePage(window), name)->setCurrentIndex(index);
}

// Starts a measurement and waits up to a minute for its end. The spy is made before the click, and
// running() is checked before the wait, so that a refused start gives false at once instead of
// after the whole minute.
bool measured(CapacityWindow* window)
{
    QSignalSpy finished(window, &CapacityWindow::finished);
    namedChild<QPushButton>(curvePage(window), "startButton")->click();
    return window->running() && finished.wait(60000) && !window->running();
}

// A network other than the default, chosen through the page's controls.
struct Chosen {
    int neurons;
    // An index of ruleBox and a LearningRule at once: 1 is Storkey, 3 covariance.
    int rule;
    // 1 keeps the self-connections, as --self-connections keep does.
    int selfConnections;
    // The share of +1 cells in the random patterns; 0.5 is even odds.
    double bias;
    // An index of updateBox and an UpdateMode at once: 1 is asynchronous, 2 sequential, 3
    // stochastic.
    int update;
    double temperature;
    double threshold;
};

// Sets the network alone. The numbers of patterns, trials and flips and the seed stay as the page
// has them, for each test to choose.
void chooseNetwork(const CapacityWindow* window, const Chosen& chosen)
{
    setBox(window, "neuronsBox", chosen.neurons);
    choose(window, "ruleBox", chosen.rule);
    choose(window, "selfConnectionsBox", chosen.selfConnections);
    setReal(window, "biasBox", chosen.bias);
    choose(window, "updateBox", chosen.update);
    setReal(window, "temperatureBox", chosen.temperature);
    setReal(window, "thresholdBox", chosen.threshold);
}

#ifndef HOPFIELD_STARTS_NO_PROCESS
// The command line's capacity --json for the same settings: the shares of
// fixed points and of recalls, a pair for each p.
QList<std::pair<double, double>> commandLineShares(const QStringList& arguments)
{
    QProcess cli;
    cli.start(QStringLiteral(HOPFIELD_CLI),
              QStringList{QStringLiteral("capacity"), QStringLiteral("--json")} + arguments);
    // A command that cannot start, outlasts the minute or exits with an error gives an empty list,
    // which the caller's check of the size then catches.
    if (!cli.waitForFinished(60000) || cli.exitCode() != 0)
        return {};
    QList<std::pair<double, double>> shares;
    // Each line is a JSON object of its own, one for each p; the newline that ends the output
    // leaves an empty last piece, which is skipped.
    for (const QByteArray& line : cli.readAllStandardOutput().split('\n'))
        if (!line.isEmpty()) {
            const QJsonObject row = QJsonDocument::fromJson(line).object();
            // A missing key reads as 0 here, not as an error, so the names must match those that
            // the command line writes.
            shares.append({row.value("stable").toDouble(), row.value("recalled").toDouble()});
        }
    return shares;
}
#endif

}  // namespace

// Lets a Chosen travel in a QVariant, as a test's data column needs. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Chosen)

class CapacityWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The page's settings reach the measurement whole: its rows are the
    // core's for the same settings and those of hopfield64-cli capacity
    // with the same options, under the default network and others. The
    // other networks' figures differ whenever one of their settings does:
    // at N = 20 the Storkey rule recalls 80, 90, 60 and 75 % at T = 0.5 (100,
    // 100, 93.3 and 100 at T = 0.3, 100, 100, 100 and 95 at even odds).
    void measuresAsTheCoreAndTheCommandLineDo_data()
    {
        // Qt Test runs the test once for each row, and QFETCH finds the columns by these names, so
        // both must change together.
        QTest::addColumn<Chosen>("chosen");
        QTest::addColumn<QStringList>("options");
        // Only the update is passed as an option, so the command line's other defaults must equal
        // the numbers in this row.
        QTest::newRow("the default network") << Chosen{64, 0, 0, 0.5, 1, 0.5, 0} << QStringList{"--update", "async"};
        QTest::newRow("Storkey at N = 20, stochastic")
            << Chosen{20, 1, 1, 0.6, 3, 0.5, 0}
            << QStringList{"--neurons", "20",  "--rule",   "storkey",    "--self-connections", "keep",
                           "--bias",    "0.6", "--update", "stochastic", "--temperature",      "0.5"};
        // N, the self-connections and the temperature are left to the command line's defaults
        // here, so the row's 64, 0 and 0.5 have to agree with them where they count.
        QTest::newRow("covariance with a threshold, sequential")
            << Chosen{64, 3, 0, 0.8, 2, 0.5, -5}
            << QStringList{"--rule", "covariance", "--threshold", "-5", "--bias", "0.8", "--update", "sequential"};
    }
    void measuresAsTheCoreAndTheCommandLineDo()
    {
        QFETCH(Chosen, chosen);
        QFETCH(QStringList, options);
        Program program;
        QVERIFY(program.start());
        CapacityWindow* window = openedCapacity(program);
        chooseNetwork(window, chosen);
        setBox(window, "patternsBox", 4);
        setBox(window, "trialsBox", 5);
        setBox(window, "flipsBox", 3);
        setBox(window, "seedBox", 2);
        QVERIFY(measured(window));
        // The progress counts the values of p that are done: 4 of 4 here, whatever the number of
        // trials.
        QCOMPARE(namedChild<QProgressBar>(curvePage(window), "progress")->value(), 4);

        hopfield::CapacitySettings settings;
        settings.neurons = chosen.neurons;
        settings.maxPatterns = 4;
        settings.trials = 5;
        settings.flips = 3;
        settings.seed = 2;
        settings.bias = chosen.bias;
        // These casts hold only while the boxes list their entries in the order of the
        // enumerators.
        settings.training = {static_cast<hopfield::LearningRule>(chosen.rule),
                             static_cast<hopfield::SelfConnections>(chosen.selfConnections)};
        settings.update = static_cast<hopfield::UpdateMode>(chosen.update);
        settings.temperature = chosen.temperature;
        settings.threshold = chosen.threshold;
        const std::vector<hopfield::CapacityRow> expected = *hopfield::measureCapacity(settings);
        const std::vector<hopfield::CapacityRow>& rows
            = namedChild<CapacityPlot>(curvePage(window), "capacityPlot")->rows();
        // The rows must be equal, not just close: with the same seed the window has to draw the
        // same patterns and noise as the core.
        QVERIFY(rows == expected);

#ifndef HOPFIELD_STARTS_NO_PROCESS
        // What the page and the core call flips is the option --noise here.
        const QList<std::pair<double, double>> shares = commandLineShares(
            options + QStringList{"--patterns", "4", "--trials", "5", "--noise", "3", "--seed", "2"});
        // The size comes first: on a mismatch the test ends here, before the loop indexes the
        // list.
        QCOMPARE(shares.size(), 4);
        for (std::size_t p = 0; p < rows.size(); ++p) {
            // QCOMPARE allows doubles a tiny relative difference, so the trip through JSON text
            // does no harm.
            QCOMPARE(shares[static_cast<qsizetype>(p)].first, rows[p].stableShare());
            QCOMPARE(shares[static_cast<qsizetype>(p)].second, rows[p].recalledShare());
        }
#endif
    }

    // At the defaults 217 of the 2000 patterns stored at p = 20 are fixed
    // points, 10.85 %: 10.9, as hopfield64-cli capacity prints it, where
    // printf's nearest double gives 10.8. The copy is a table under what made it.
    void theCurveCopiesAsATableOfItsFiguresRoundedAsTheCommandLineRounds()
    {
        Program program;
        QVERIFY(program.start());
        CapacityWindow* window = openedCapacity(program);
        // Nothing is set before the start, so the figures below hold for the page's defaults and
        // change with any of them.
        QVERIFY(measured(window));
        QCOMPARE(namedChild<QLabel>(curvePage(window), "status")->text(),
                 QStringLiteral("Готово: N = 64, p до 20, 100 опытов, k = 6, зерно 1, синхронное обновление."));
        auto* plot = namedChild<CapacityPlot>(curvePage(window), "capacityPlot");
        // Rows start at p = 1, so index 19 is p = 20; over 100 trials that stores 20 * 100 = 2000
        // patterns.
        QCOMPARE(plot->rows().at(19).stable, 217);
        QCOMPARE(plot->rows().at(19).stored, 2000);
        plot->copy();
        const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        // Two lines on the settings, one of headings and 20 rows. The newline at the end adds no
        // line, as empty parts are skipped.
        QCOMPARE(lines.size(), 2 + 1 + 20);
        QCOMPARE(lines.at(0),
                 QStringLiteral("# Ёмкость сети; нейронов N: 64; опытов: 100; шум k: 6; доля +1 в образцах a: 0.5; "
                                "обновление: синхронное; зерно образцов и шума: 1; зерно порядка: 1"));
        QVERIFY2(lines.at(1).startsWith(QStringLiteral("# Правило Хебба")), qPrintable(lines.at(1)));
        QCOMPARE(lines.at(2),
                 QStringLiteral("p\tустойчивы, %\tвспомнены, %\tвспомнены, 95 %: от\tвспомнены, 95 %: до"));
        // After the three lines at the top, row 19 is p = 20. The interval is not symmetric about
        // 2.4: it reaches 0.6 down and 0.8 up.
        QCOMPARE(lines.at(3 + 19), QStringLiteral("20\t10.9\t2.4\t1.8\t3.2"));
    }

    // Both plots' copies name every setting that made them.
    void theCopiesNameTheNetworkTheBiasAndTheSeeds()
    {
        Program program;
        QVERIFY(program.start());
        CapacityWindow* window = openedCapacity(program);
        // Each value differs from the default network's in the table of rows above, so a caption
        // that showed a default instead of the chosen setting would fail.
        chooseNetwork(window, {80, 3, 1, 0.7, 3, 0.25, -4});
        setBox(window, "patternsBox", 2);
        setBox(window, "trialsBox", 3);
        QVERIFY(measured(window));
        for (const char* name : {"capacityPlot", "loadOverlapPlot"}) {
            // Both plots are looked up by their common base PlotWidget, whose copy() is all that
            // is needed here.
            namedChild<PlotWidget>(curvePage(window), name)->copy();
            const QStringList lines = QApplication::clipboard()->text().split('\n');
            QCOMPARE(lines.at(0),
                     QStringLiteral("# Ёмкость сети; нейронов N: 80; опытов: 3; шум k: 6; доля +1 в "
                                    "образцах a: 0.7; обновление: стохастическое; зерно образцов и "
                                    "шума: 1; зерно порядка: 1"));
            // The second line describes the network: the threshold stands beside the rule, and the
            // temperature appears because the update is stochastic.
            QCOMPARE(lines.at(1),
                     QStringLiteral("# Ковариационное правило, порог θ = -4; связи нейронов с собой: "
                                    "оставлены; температура: T = 0.25"));
        }
    }

    // The marks follow the toggles and the N chosen before a measurement,
    // the N measured after it; the one-step theory is Hebb's only.
    void theTogglesShowAndHideTheTheory()
    {
        Program program;
        QVERIFY(program.start());
        CapacityWindow* window = openedCapacity(program);
        auto* plot = namedChild<CapacityPlot>(curvePage(window), "capacityPlot");
        // Rounds the marks to two decimals, so that they can be compared with short literals:
        // 0.138 * 64 = 8.832 becomes 8.83.
        const auto markValues = [plot] {
            QList<double> values;
            for (const PlotMark& mark : plot->marks())
                values.append(std::round(mark.value * 100) / 100);
            return values;
        };
        const auto curveNames = [](const QList<PlotCurve>& curves) {
            QStringList names;
            for (const PlotCurve& curve : curves)
                names << curve.name;
            return names;
        };
        // At N = 64 the second mark is 64 / (2 ln 64) = 64 / 8.318 = 7.69. Both marks are there
        // before any measurement.
        QCOMPARE(markValues(), (QList<double>{8.83, 7.69}));
        QCOMPARE(plot->marks().at(0).label, QStringLiteral("0.138 · 64 ≈ 8.8"));
        QCOMPARE(curveNames(plot->curves()), (QStringList{"устойчивы", "вспомнены из k = 6"}));

        // This mark is shown at first, so the click takes 8.83 away; the four clicks below turn
        // their theories on.
        namedChild<QCheckBox>(curvePage(window), "replicaCriticalToggle")->click();
        for (const char* toggle : {"allPatternsToggle", "storkeyToggle", "projectionToggle", "predictionToggle"})
            namedChild<QCheckBox>(curvePage(window), toggle)->click();
        // With ln 64 = 4.159 the new marks are 64 / (4 * 4.159) = 3.85, 64 / √8.318 = 22.19 and N
        // itself. The prediction toggle adds a curve, not a mark.
        QCOMPARE(markValues(), (QList<double>{7.69, 3.85, 22.19, 64}));
        QVERIFY(namedChild<QCheckBox>(curvePage(window), "storkeyToggle")
                    ->toolTip()
                    .contains(QStringLiteral("N / √(2 ln N)")));
        QCOMPARE(curveNames(plot->curves()).last(), QStringLiteral("устойчивы по теории одного шага"));
        // The theory's curve has as many points as there are neurons, so it grows to 128 with the
        // box below.
        QCOMPARE(plot->curves().last().points.size(), 64);

        // Nothing has been measured yet, so the marks move with the box at once: 128 / (2 * 4.852)
        // = 13.2.
        setBox(window, "neuronsBox", 128);
        QCOMPARE(plot->marks().at(0).label, QStringLiteral("128 / (2 ln 128) ≈ 13.2"));
        QCOMPARE(plot->curves().last().points.size(), 128);
        choose(window, "ruleBox", 1);
        // The prediction toggle is still on; the choice of Storkey's rule alone removes the curve.
        QCOMPARE(curveNames(plot->curves()).size(), 2);
        setBox(window, "patternsBox", 2);
        setBox(window, "trialsBox", 2);
        QVERIFY(measured(window));
        QCOMPARE(curveNames(plot->curves()), (QStringList{"устойчивы", "вспомнены из k = 6"}));
        // Now there are measured rows for N = 128, and the marks must go on describing those
        // rather than the box.
        setBox(window, "neuronsBox", 64);
        QCOMPARE(plot->marks().at(0).label, QStringLiteral("128 / (2 ln 128) ≈ 13.2"));

        auto* overlaps = namedChild<LoadOverlapPlot>(curvePage(window), "loadOverlapPlot");
        // The measured overlap and the replica theory's; the click leaves the measured one.
        QCOMPARE(overlaps->curves().size(), 2);
        namedChild<QCheckBox>(curvePage(window), "replicaOverlapToggle")->click();
        QCOMPARE(overlaps->curves().size(), 1);
    }

    // One pattern comes back from 6 flipped cells, m = 1 at the load 1 / N,
    // and 24 patterns of 64 cells, beyond alpha_c, end far from theirs.
    void theOverlapPlotShowsTheMeanOverlapAgainstTheLoad()
    {
        Program program;
        QVERIFY(program.start());
        CapacityWindow* window = openedCapacity(program);
        setBox(window, "patternsBox", 24);
        setBox(window, "trialsBox", 20);
        QVERIFY(measured(window));
        // The measured curve comes first in the list, ahead of any theory.
        const QList<QPointF> measuredPoints
            = namedChild<LoadOverlapPlot>(curvePage(window), "loadOverlapPlot")->curves().front().points;
        QCOMPARE(measuredPoints.size(), 24);
        QCOMPARE(measuredPoints.front(), QPointF(1.0 / 64, 1.0));
        // The load is 24 / 64 = 0.375, far above the 0.138 of the critical mark.
        QCOMPARE(measuredPoints.back().x(), 24.0 / 64);
        // m is twice the share of equal cells less 1, so 0.9 means about 3.2 of 64 cells wrong on
        // average: 1 - 2 * 3.2 / 64.
        QVERIFY(measuredPoints.back().y() < 0.9);
    }

    // Goes from two refused starts, each with its own limit, to one that is accepted and then
    // cancelled. The order matters at the end, where the plot must still be empty because no
    // measurement has been completed.
    void aCancelStopsTheMeasuringAndTooLongAMeasuringIsRefused()
    {
        Program program;
        QVERIFY(program.start());
        CapacityWindow* window = openedCapacity(program);
        setBox(window, "patternsBox", 64);
        setBox(window, "trialsBox", hopfield::kMaxBasinTrials);
        namedChild<QPushButton>(curvePage(window), "startButton")->click();
        // A refusal is settled within the click itself, so no wait is needed before looking at the
        // status.
        QVERIFY(!window->running());
        QVERIFY(namedChild<QLabel>(curvePage(window), "status")->text().startsWith(QStringLiteral("Слишком долго")));

        // Under the cap on runs, over the weight terms' (10^13) that a network
        // beside 64 neurons is refused beyond.
        setBox(window, "neuronsBox", 1024);
        setBox(window, "patternsBox", 300);
        // Each p stores p * trials patterns, here 300 * 301 / 2 * 100 = 4,515,000 in all. That is
        // fewer than the accepted start below has, so it is the size of the network that gets this
        // one refused.
        setBox(window, "trialsBox", 100);
        namedChild<QPushButton>(curvePage(window), "startButton")->click();
        QVERIFY(!window->running());
        QVERIFY(namedChild<QLabel>(curvePage(window), "status")->text().contains(QStringLiteral("10^13")));
        // Back to the small network, whose measurement is not refused for its weight terms.
        setBox(window, "neuronsBox", 64);
        setBox(window, "patternsBox", 64);

        // 64 * 65 / 2 * 6000 = 12,480,000 patterns: few enough to be accepted, and enough work to
        // be still running when the cancel comes.
        setBox(window, "trialsBox", 6000);
        // Made after the refusals and before the click, so that it hears the accepted start's end.
        QSignalSpy finished(window, &CapacityWindow::finished);
        namedChild<QPushButton>(curvePage(window), "startButton")->click();
        QVERIFY(window->running());
        QVERIFY(!namedChild<QPushButton>(curvePage(window), "startButton")->isEnabled());
        // The main window must go on working during a measurement: a click there takes its step at
        // once.
        program.Form1.Button5->click();
        QCOMPARE(program.memory.stepCounter(), 1);
        namedChild<QPushButton>(curvePage(window), "cancelButton")->click();
        // The cancel only asks the measurement to stop; the buttons change back and the status is
        // written by the time finished comes, well before a full run's end.
        QVERIFY(finished.wait(5000));
        QVERIFY(namedChild<QPushButton>(curvePage(window), "startButton")->isEnabled()
                && !namedChild<QPushButton>(curvePage(window), "cancelButton")->isEnabled());
        QVERIFY(namedChild<QLabel>(curvePage(window), "status")->text().contains(QStringLiteral("отменено")));
        // What was measured up to the cancel is dropped, not shown as a shorter curve.
        QVERIFY(namedChild<CapacityPlot>(curvePage(window), "capacityPlot")->rows().empty());
    }

    // The keyboard goes through the page as it reads, row by row.
    void theKeyboardGoesThroughTheControlsInTheirRows()
    {
        Program program;
        QVERIFY(program.start());
        CapacityWindow* window = openedCapacity(program);
        QStringList order;
        QWidget* control = namedChild<QWidget>(curvePage(window), "neuronsBox");
        // The focus chain is a ring, so the walk is bounded by a count of steps. It also passes
        // widgets that Tab does not stop at and Qt's inner ones, such as a spin box's line edit,
        // whose names begin with qt_; those are left out.
        for (int step = 0; step < 40 && control; ++step, control = control->nextInFocusChain())
            if (control->focusPolicy() & Qt::TabFocus && !control->objectName().isEmpty()
                && !control->objectName().startsWith(QLatin1String("qt_")))
                order << control->objectName();
        const QStringList expected{
            "neuronsBox",     "patternsBox", "trialsBox",          "flipsBox",         "biasBox",
            "seedBox",        "ruleBox",     "selfConnectionsBox", "thresholdBox",     "updateBox",
            "temperatureBox", "startButton", "cancelButton",       "predictionToggle", "replicaCriticalToggle"};
        // Only the start of the order is fixed; controls after the listed ones may change freely.
        QCOMPARE(order.mid(0, expected.size()), expected);
    }

    // Checks the table of the samples against the core in both its kinds, overlaps and distances,
    // and again after a click on a cell of a sample.
    void theOverlapsOfTheSamplesFollowTheirEdits()
    {
        Program program;
        // The file is written before the program starts, so that it comes up with these samples.
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        CapacityWindow* window = openedCapacity(program);
        const QAbstractItemModel* table = namedChild<QTableView>(window, "overlapTable")->model();
        // Computes the expected figures anew from the memory at each call, so the same check
        // serves before and after an edit.
        const auto shows = [&](bool distances) {
            const hopfield::SampleOverlaps expected = hopfield::sampleOverlaps(program.memory.planes());
            for (int a = 0; a < hopfield::kSamplePlanes; ++a)
                for (int b = 0; b < hopfield::kSamplePlanes; ++b) {
                    const auto ia = static_cast<std::size_t>(a);
                    const auto ib = static_cast<std::size_t>(b);
                    const QString text = table->index(a, b).data().toString();
                    if (text != QString::number(distances ? expected.distance[ia][ib] : expected.overlap[ia][ib]))
                        return false;
                }
            return true;
        };
        QVERIFY(shows(false));
        // A sample agrees with itself in all 64 cells, so the overlap is the plain sum 64, not a
        // share. The distance counts differing cells and is 0 on the diagonal.
        QCOMPARE(table->index(0, 0).data().toString(), QStringLiteral("64"));
        namedChild<QComboBox>(window, "overlapKindBox")->setCurrentIndex(1);
        QVERIFY(shows(true));
        QCOMPARE(table->index(0, 0).data().toString(), QStringLiteral("0"));
        const QString before = table->index(0, 1).data().toString();
        // The click needs Shift to clear a set cell and no modifier to set a clear one; chosen
        // this way it changes the cell whatever the sample holds.
        const bool set = program.cell(0, 0, 0) == hopfield::kSet;
        program.click(program.matrix(0), 0, 0, set ? Qt::ShiftModifier : Qt::NoModifier);
        // One changed cell moves the distance to another sample by exactly 1, up or down, so the
        // text cannot stay the same.
        QVERIFY(table->index(0, 1).data().toString() != before);
        QVERIFY(shows(true));
    }
};

// Supplies main with a QApplication, which widgets and the clipboard need. The moc file is
// included below because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(CapacityWindowTest)
#include "capacity_window_test.moc"
