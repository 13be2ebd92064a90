/*
 * Drives the temperature tab inside a whole running Program and compares what it shows with the
 * same measurement made directly through the hopfield functions. The helpers bring the tab to the
 * front and fill its controls by object name. A test then starts the measuring, lets
 * QSignalSpy::wait run the event loop until finished arrives, and reads the status, table, plot or
 * CSV. Settings that shape the network have to be in place before the start, and the tab lives
 * only as long as its Program.
 */
#include "bundled_samples.h"
#include "named_child.h"
#include "program_fixture.h"
#include "ui/export/table_export.h"
#include "ui/memory_test/memory_test_window.h"
#include "ui/memory_test/temperature_plot.h"
#include "ui/memory_test/temperature_tab.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

// The window is shown first, then fetched with made(), and the tab is made the current page so
// that its controls can take focus as they would for a user. A missing control ends the run inside
// namedChild, so callers need no null check.
TemperatureTab* openedTemperatureTab(Program& program)
{
    program.windows()->show<MemoryTestWindow>();
    auto* window = program.windows()->made<MemoryTestWindow>();
    auto* pages = namedChild<QTabWidget>(window, "testPages");
    auto* tab = namedChild<TemperatureTab>(window, "temperatureTab");
    pages->setCurrentWidget(tab);
    return tab;
}

// The values go through the spin boxes, which clamp them to their ranges, so a number beyond a
// box's maximum would silently become a smaller one. The sample and the seed are left as they are.
void choose(TemperatureTab* tab, const QString& temperatures, int sweeps, int runs)
{
    namedChild<QLineEdit>(tab, "temperaturesEdit")->setText(temperatures);
    namedChild<QSpinBox>(tab, "sweepsBox")->setValue(sweeps);
    namedChild<QSpinBox>(tab, "runsBox")->setValue(runs);
}

QString statusOf(const TemperatureTab* tab) { return namedChild<QLabel>(tab, "temperatureStatus")->text(); }

}  // namespace

class TemperatureTabTest : public QObject {
    Q_OBJECT

private slots:
    // The tab measures under the network's rule what the command line's
    // temperature --from-sample 3 --temperatures 0.3,1.2 --sweeps 5 --runs 4
    // --seed 7 --rule storkey --self-connections keep gives, and says so.
    void measuresTheChosenSampleUnderTheNetworksRuleAsTheCommandLineDoes()
    {
        Program program;
        // The samples are written before the start. The direct measurement below loads its own
        // from hopfield::kSampleFileName, and the figures can agree only if both sides hold the
        // same patterns.
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        program.Form1.findChild<QAction*>(QStringLiteral("actionRuleStorkey"))->trigger();
        program.Form1.findChild<QAction*>(QStringLiteral("actionSelfConnectionsKeep"))->trigger();
        TemperatureTab* tab = openedTemperatureTab(program);
        // The defaults are read before choose() overwrites them. The minimum of 2 runs matters
        // because a spread between runs cannot be estimated from a single one.
        QCOMPARE(namedChild<QSpinBox>(tab, "sweepsBox")->value(), 20);
        QCOMPARE(namedChild<QSpinBox>(tab, "runsBox")->value(), 100);
        QCOMPARE(namedChild<QSpinBox>(tab, "runsBox")->minimum(), 2);
        QCOMPARE(namedChild<QSpinBox>(tab, "temperatureSeedBox")->value(), 1);
        // The box counts from 0, so index 2 is the sample the status calls 3, and the direct
        // measurement is given 2 as well.
        namedChild<QComboBox>(tab, "temperatureSampleBox")->setCurrentIndex(2);
        // The blanks around the list are deliberate: they must neither spoil a number nor add a
        // temperature to the two.
        choose(tab, QStringLiteral(" 0.3,1.2 "), 5, 4);
        namedChild<QSpinBox>(tab, "temperatureSeedBox")->setValue(7);
        // The spy is connected before the click so that no emission can pass unseen.
        QSignalSpy finished(tab, &TemperatureTab::finished);
        namedChild<QPushButton>(tab, "temperatureStartButton")->click();
        // Nothing has given the event loop a turn since the click, so the tab must report itself
        // running and swap its two buttons within the click itself.
        QVERIFY(tab->running());
        QVERIFY(!namedChild<QPushButton>(tab, "temperatureStartButton")->isEnabled()
                && namedChild<QPushButton>(tab, "temperatureCancelButton")->isEnabled());
        QVERIFY(finished.wait(20000));
        auto* progress = namedChild<QProgressBar>(tab, "temperatureProgress");
        // The maximum matches the two temperatures, not the 5 sweeps or 4 runs.
        QCOMPARE(progress->maximum(), 2);
        QCOMPARE(progress->value(), 2);
        QCOMPARE(statusOf(tab),
                 QStringLiteral("Готово: образец 3, температур 2, проходов S = 5, запусков R = 4, зерно 7."));

        // A second memory, apart from the program's, gets the same rule, self-connections, sample
        // index, temperatures, sweeps, runs and seed. The shared seed 7 is what lets random runs
        // be compared figure by figure.
        hopfield::AssociativeMemory script;
        script.setTraining({hopfield::LearningRule::Storkey, hopfield::SelfConnections::Keep});
        script.loadSamples(hopfield::kSampleFileName);
        const std::vector<hopfield::TemperaturePoint> expected
            = *hopfield::measureTemperatureCurve(script, {2, {0.3, 1.2}, 5, 4, 7});
        const QAbstractItemModel* table = namedChild<QTableView>(tab, "temperatureTable")->model();
        QCOMPARE(table->rowCount(), 2);
        for (int row = 0; row < 2; ++row) {
            const hopfield::TemperaturePoint& point = expected[static_cast<std::size_t>(row)];
            QCOMPARE(table->index(row, 0).data().toString(), row == 0 ? QStringLiteral("0.3") : QStringLiteral("1.2"));
            // Both sides are compared as text with three decimals, so the format here has to
            // change together with the table's.
            QCOMPARE(table->index(row, 1).data().toString(), QString::number(point.overlap.mean, 'f', 3));
            QCOMPARE(table->index(row, 2).data().toString(), QString::number(point.overlap.low, 'f', 3));
            QCOMPARE(table->index(row, 3).data().toString(), QString::number(point.overlap.high, 'f', 3));
        }
        // The two runs of four differ at T = 1.2, so the interval has a width.
        QVERIFY(expected[1].overlap.low < expected[1].overlap.high);

        // A copy names what would measure it again, the plot's as the table's.
        const QString note = QStringLiteral(
            "# Перекрытие m с образцом 3 при температурах T; обновление: стохастическое, нейроны по одному в "
            "случайном порядке; проходов S: 5; запусков R: 4; зерно: 7\r\n"
            "# Правило Сторки; связи нейронов с собой: оставлены\r\n"
            "T,перекрытие m,\"m, 95 %: от\",\"m, 95 %: до\"\r\n0.3,");
        const QString csv
            = namedChild<TableExport>(namedChild<QTableView>(tab, "temperatureTable"), "tableExport")->csv();
        // Only the start is compared: the two note lines, the column titles, quoted where they
        // hold a comma, and the first temperature. The measured figures were already checked in
        // the table.
        QVERIFY2(csv.startsWith(note), qPrintable(csv));
        auto* plot = namedChild<TemperaturePlot>(tab, "temperaturePlot");
        // Two temperatures give three rows, as one stands ahead of them: row 2 here is row 1 of
        // the table, T = 1.2.
        QCOMPARE(plot->figures().size(), 3);
        QCOMPARE(plot->figures().at(2),
                 (QStringList{QStringLiteral("1.2"), table->index(1, 1).data().toString(),
                              table->index(1, 2).data().toString(), table->index(1, 3).data().toString()}));
        QVERIFY(plot->accessibleDescription().contains(
            QStringLiteral("T = 1.2: %1 (").arg(table->index(1, 1).data().toString())));

        // The click lands in the first grid, not in that of the measured sample 3. It must still
        // be reported, since the weights are learnt from the whole set.
        program.click(program.matrix(0), 0, 0);
        QVERIFY(statusOf(tab).startsWith(QStringLiteral("Образцы изменились")));
    }

    // The covariance rule's threshold is the network's, named with the rule.
    void aSavedCurveNamesTheCovarianceThreshold()
    {
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        program.Form1.findChild<QAction*>(QStringLiteral("actionRuleCovariance"))->trigger();
        // The rule comes from the menu but the threshold is set straight on the document; its -3
        // is the θ expected in the note.
        program.document.setDynamics({hopfield::UpdateMode::Synchronous, 0.5, -3});
        TemperatureTab* tab = openedTemperatureTab(program);
        choose(tab, QStringLiteral("0.5"), 2, 2);
        QSignalSpy finished(tab, &TemperatureTab::finished);
        tab->start();
        QVERIFY(finished.wait(20000));
        const QString csv
            = namedChild<TableExport>(namedChild<QTableView>(tab, "temperatureTable"), "tableExport")->csv();
        // The line breaks at both ends pin the whole line, so nothing may be added before or after
        // it.
        QVERIFY2(csv.contains(QStringLiteral("\r\n# Ковариационное правило, порог θ = -3; связи нейронов с собой: 0 "
                                             "(w_ii = 0)\r\n")),
                 qPrintable(csv));

        hopfield::AssociativeMemory script;
        script.setTraining({hopfield::LearningRule::Covariance, hopfield::SelfConnections::Zero});
        script.setDynamics({hopfield::UpdateMode::Synchronous, 0.5, -3});
        script.loadSamples(hopfield::kSampleFileName);
        // Sample 0 and seed 1 are the tab's untouched choices; the temperature, 2 sweeps and 2
        // runs are those passed to choose().
        const hopfield::TemperaturePoint expected
            = hopfield::measureTemperatureCurve(script, {0, {0.5}, 2, 2, 1})->at(0);
        QCOMPARE(namedChild<QTableView>(tab, "temperatureTable")->model()->index(0, 1).data().toString(),
                 QString::number(expected.overlap.mean, 'f', 3));
    }

    void refusesWhatItCannotMeasureAndSaysWhy_data()
    {
        QTest::addColumn<QString>("temperatures");
        QTest::addColumn<int>("sweeps");
        QTest::addColumn<QString>("said");
        // The control at fault takes the focus.
        QTest::addColumn<QString>("focused");
        // Separators alone leave no entry at all, which is told apart from an entry that is not a
        // number.
        QTest::newRow("none") << QStringLiteral(" , ") << 20 << QStringLiteral("Впишите хотя бы одну")
                              << QStringLiteral("temperaturesEdit");
        QTest::newRow("a word") << QStringLiteral("0.5, warm") << 20 << QStringLiteral("«warm» — не число")
                                << QStringLiteral("temperaturesEdit");
        // A blank separates entries as a comma does, and the bound itself is excluded: 0.5 passes
        // and 0 is named.
        QTest::newRow("zero") << QStringLiteral("0.5 0") << 20 << QStringLiteral("«0» — не число больше 0")
                              << QStringLiteral("temperaturesEdit");
        QTest::newRow("negative") << QStringLiteral("-1") << 20 << QStringLiteral("«-1» — не число")
                                  << QStringLiteral("temperaturesEdit");
        QTest::newRow("infinite") << QStringLiteral("inf") << 20 << QStringLiteral("«inf» — не число")
                                  << QStringLiteral("temperaturesEdit");
        QTest::newRow("not a number") << QStringLiteral("nan") << 20 << QStringLiteral("«nan» — не число")
                                      << QStringLiteral("temperaturesEdit");
        // The comma always separates, so this reads as 0 and 5, and the complaint is about the 0.
        QTest::newRow("decimal comma") << QStringLiteral("0,5") << 20 << QStringLiteral("«0» — не число")
                                       << QStringLiteral("temperaturesEdit");
        // One entry over the limit; each is valid by itself, so only their count can be refused.
        QTest::newRow("too many") << QStringLiteral("0.5,").repeated(1001) << 20
                                  << QStringLiteral("Температур не больше 1000") << QStringLiteral("temperaturesEdit");
        // 100000 sweeps × 100 runs × 3 temperatures = 30000000. The 100 comes from the test body,
        // and the row also needs the sweeps box to accept 100000 unclamped.
        QTest::newRow("too long") << QStringLiteral("0.5, 1, 1.5") << 100000
                                  << QStringLiteral("проходов × запусков × температур = 30000000")
                                  << QStringLiteral("sweepsBox");
    }

    void refusesWhatItCannotMeasureAndSaysWhy()
    {
        QFETCH(QString, temperatures);
        QFETCH(int, sweeps);
        QFETCH(QString, said);
        QFETCH(QString, focused);
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        TemperatureTab* tab = openedTemperatureTab(program);
        choose(tab, temperatures, sweeps, 100);
        namedChild<QPushButton>(tab, "temperatureStartButton")->click();
        // The refusal has to come within the click, as no events are processed before this check.
        QVERIFY(!tab->running());
        QVERIFY2(statusOf(tab).contains(said), qPrintable(statusOf(tab)));
        // The window's own focusWidget() is asked because, unlike the application's, it answers
        // even when the window is not active.
        QCOMPARE(tab->window()->focusWidget(), namedChild<QWidget>(tab, focused.toLatin1().constData()));
        QCOMPARE(namedChild<QTableView>(tab, "temperatureTable")->model()->rowCount(), 0);
    }

    // 10 temperatures × 10000 sweeps × 136 runs make 13600000, below the 30000000 refused above,
    // yet enough work that it should still be going when the cancel comes.
    void aCancelStopsTheMeasuringAndTheFormWorksMeanwhile()
    {
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        TemperatureTab* tab = openedTemperatureTab(program);
        // As long as a measuring may be.
        choose(tab, QStringLiteral("0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.1, 1.2, 1.3, 1.4"), 10000, 136);
        QSignalSpy finished(tab, &TemperatureTab::finished);
        namedChild<QPushButton>(tab, "temperatureStartButton")->click();
        QTest::qWait(50);
        // The step is made while the measuring goes on; a counter of 1 shows that the form still
        // answers, and the next check that the step did not end the measuring.
        program.Form1.Button5->click();
        QCOMPARE(program.memory.stepCounter(), 1);
        QVERIFY(tab->running());
        namedChild<QPushButton>(tab, "temperatureCancelButton")->click();
        // A cancelled measuring emits finished too. The 5 seconds are for noticing the cancel, not
        // for completing the work.
        QVERIFY(finished.wait(5000));
        QVERIFY(!tab->running());
        QVERIFY(namedChild<QPushButton>(tab, "temperatureStartButton")->isEnabled()
                && !namedChild<QPushButton>(tab, "temperatureCancelButton")->isEnabled());
        QCOMPARE(statusOf(tab), QStringLiteral("Измерение отменено; кривая прежняя."));
        // The status speaks of keeping the earlier curve; there was none here, so the table stays
        // empty.
        QCOMPARE(namedChild<QTableView>(tab, "temperatureTable")->model()->rowCount(), 0);
    }

    void closingTheProgramWhileItMeasuresStopsTheThread()
    {
        // Held by pointer so that the program can be destroyed at a chosen moment, in the middle
        // of the work.
        auto program = std::make_unique<Program>();
        Program::writeFile(bundledSamples());
        QVERIFY(program->start());
        TemperatureTab* tab = openedTemperatureTab(*program);
        choose(tab, QStringLiteral("0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.1, 1.2, 1.3, 1.4"), 10000, 136);
        tab->start();
        QVERIFY(tab->running());
        // No check follows: returning from here is the result. A thread object destroyed while its
        // thread still runs would bring the process down, and one never told to stop would hold up
        // the closing.
        program.reset();
    }

    // A screen reader names every control, and the keyboard goes through
    // the settings in the order they stand, then to the commands.
    void everyControlIsNamedAndTheKeyboardTakesThemInOrder()
    {
        Program program;
        QVERIFY(program.start());
        TemperatureTab* tab = openedTemperatureTab(program);
        const char* const order[] = {"temperatureSampleBox", "temperaturesEdit",      "sweepsBox", "runsBox",
                                     "temperatureSeedBox",   "temperatureStartButton"};
        QWidget* previous = nullptr;
        for (const char* name : order) {
            auto* control = namedChild<QWidget>(tab, name);
            QVERIFY2(!QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty(), name);
            if (previous) {
                // A spin box's own line edit follows it in the chain.
                QWidget* next = previous->nextInFocusChain();
                // Children of the previous control are passed over until the chain leaves it, so
                // the comparison is between whole controls.
                while (previous->isAncestorOf(next))
                    next = next->nextInFocusChain();
                QCOMPARE(next, control);
            }
            previous = control;
        }
        // These are checked for a name only; their place in the focus chain is not compared.
        for (const char* name :
             {"temperatureCancelButton", "temperatureProgress", "temperaturePlot", "temperatureTable"})
            QVERIFY2(!QAccessible::queryAccessibleInterface(namedChild<QWidget>(tab, name))
                          ->text(QAccessible::Name)
                          .isEmpty(),
                     name);
    }

    // The table's header reads at the window's size as the noise test's does,
    // not at the platform's smaller header font.
    void theTablesHeaderTakesTheWindowsFont()
    {
        Program program;
        QVERIFY(program.start());
        TemperatureTab* tab = openedTemperatureTab(program);
        const QWidget* window = tab->window();
        // The search starts from the window because basinTable is looked for beside this tab's own
        // table. QFontInfo gives the pixel size in use even for a font set in points, where QFont
        // itself would return -1.
        for (const char* name : {"temperatureTable", "basinTable"})
            QCOMPARE(QFontInfo(namedChild<QTableView>(window, name)->horizontalHeader()->font()).pixelSize(),
                     QFontInfo(window->font()).pixelSize());
    }
};

QTEST_MAIN(TemperatureTabTest)
#include "temperature_tab_test.moc"
