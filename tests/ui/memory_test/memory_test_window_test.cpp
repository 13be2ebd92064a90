/*
 * Drives the memory test window inside a running program: sets its boxes, starts a measurement,
 * waits for the finished signal and reads the table, bars, status line and copied text. The
 * measurement runs apart from the form's thread, so results are read only after that signal. Two
 * tests repeat the measurement with measureBasins on a memory of their own and compare the counts
 * exactly, which works because the seeds fix the trials. The last tests cancel, close or destroy
 * the program while a measurement is running.
 */
#include "bundled_samples.h"
#include "model/experiments/wilson_interval.h"
#include "named_child.h"
#include "program_fixture.h"
#include "ui/export/table_export.h"
#include "ui/memory_test/census_bars.h"
#include "ui/memory_test/memory_test_window.h"
#include "ui/memory_test/recall_plot.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <numeric>

namespace {

// Reads the text as the table displays it; a cell without data gives an empty string. The row is
// k, the number of flipped cells. Column 0 shows k, columns 1 to 8 the samples, 9 all of them
// together, 10 and 11 the ends of the interval.
QString cellText(const MemoryTestWindow* window, int row, int column)
{
    return namedChild<QTableView>(window, "basinTable")->model()->index(row, column).data().toString();
}

// show() comes first, so that made() has a window to return.
MemoryTestWindow* openedMemoryTest(Program& program)
{
    program.windows()->show<MemoryTestWindow>();
    return program.windows()->made<MemoryTestWindow>();
}

// A measuring long enough to be cancelled, closed or left running.
void startTheLongestMeasuring(MemoryTestWindow* window)
{
    namedChild<QSpinBox>(window, "trialsBox")->setValue(hopfield::kMaxBasinTrials);
    namedChild<QPushButton>(window, "startButton")->click();
}

}  // namespace

// The tests write the bundled samples before calling start(), and the expected figures rest on
// those samples.
class MemoryTestWindowTest : public QObject {
    Q_OBJECT

private slots:
    void measuresTheCurrentSamplesOnDemand()
    {
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        MemoryTestWindow* window = openedMemoryTest(program);
        QCOMPARE(namedChild<QSpinBox>(window, "trialsBox")->value(), 200);
        QCOMPARE(namedChild<QSpinBox>(window, "seedBox")->value(), 64);
        namedChild<QSpinBox>(window, "trialsBox")->setValue(20);
        // The spy is set up before the click, so the signal cannot slip past between the start and
        // the wait.
        QSignalSpy finished(window, &MemoryTestWindow::finished);
        namedChild<QPushButton>(window, "startButton")->click();
        QVERIFY(window->running());
        QVERIFY(!namedChild<QPushButton>(window, "startButton")->isEnabled()
                && namedChild<QPushButton>(window, "cancelButton")->isEnabled());
        QVERIFY(finished.wait(20000));
        QVERIFY(!window->running());
        QCOMPARE(namedChild<QProgressBar>(window, "progress")->value(),
                 namedChild<QProgressBar>(window, "progress")->maximum());
        // With k = 0 nothing is flipped, so each trial starts on the sample itself and the share
        // is 100.0.
        QCOMPARE(cellText(window, 0, 0), QStringLiteral("0"));
        QCOMPARE(cellText(window, 0, 1), QStringLiteral("100.0"));
        // Row 16 is the last one under the window's initial limit of k, so a filled cell there
        // shows that the table was measured to its end.
        QCOMPARE(cellText(window, 16, 9).isEmpty(), false);
        QVERIFY(namedChild<RecallPlot>(window, "plot")
                    ->accessibleDescription()
                    .contains(QStringLiteral("образец 1: 100.0, 100.0")));
        QVERIFY(namedChild<QLabel>(window, "status")->text().startsWith(QStringLiteral("Готово: 20 опытов")));
        // A saved table says how to measure it again, and a spreadsheet
        // computes with it: k a number, the interval's ends a column each.
        const QString csv = namedChild<TableExport>(namedChild<QTableView>(window, "basinTable"), "tableExport")->csv();
        QVERIFY2(csv.startsWith(QStringLiteral("# Процент точных вспоминаний; опытов на клетку: 20; обновление: "
                                               "синхронное; зерно шума: 64; зерно порядка: 64\r\n"
                                               "# Правило Хебба; связи нейронов с собой: 0 (w_ii = 0); температура: "
                                               "нет, нейрон принимает знак своего поля\r\n"
                                               "k,образец 1,образец 2,образец 3,образец 4,образец 5,образец 6,"
                                               "образец 7,образец 8,все,\"все, 95 %: от\",\"все, 95 %: до\"\r\n"
                                               "0,100.0,100.0,")),
                 qPrintable(csv.left(400)));
        // All 8 samples with 20 trials each give 160 recalls out of 160. Wilson's interval still
        // reaches below 100 %: at 95 % its lower end is 160 / (160 + 1.96²), about 97.7.
        const hopfield::ShareInterval all = hopfield::wilsonInterval(8 * 20, 8 * 20);
        QVERIFY2(csv.contains(QStringLiteral(",100.0,%1,100.0\r\n1,").arg(100 * all.low, 0, 'f', 1)),
                 qPrintable(csv.left(400)));

        // Editing a sample makes the finished table out of date, and the status line has to say
        // so.
        program.click(program.matrix(0), 0, 0);
        QVERIFY(namedChild<QLabel>(window, "status")->text().startsWith(QStringLiteral("Образцы изменились")));
    }

    // The test measures under the network's rule and order, and its table says which.
    void aSavedTableNamesTheNetworksRuleAndTemperature()
    {
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        program.Form1.findChild<QAction*>(QStringLiteral("actionRuleCovariance"))->trigger();
        program.Form1.findChild<QAction*>(QStringLiteral("actionSelfConnectionsKeep"))->trigger();
        // The three values are the update mode, the temperature and the threshold. They come back
        // in the saved table as the stochastic update, T = 0.25 and θ = -2.
        program.document.setDynamics({hopfield::UpdateMode::Stochastic, 0.25, -2});
        MemoryTestWindow* window = openedMemoryTest(program);
        // Only the heading lines are checked here, so two trials and k up to 1 are enough.
        namedChild<QSpinBox>(window, "trialsBox")->setValue(2);
        namedChild<QSpinBox>(window, "maxFlipsBox")->setValue(1);
        QSignalSpy finished(window, &MemoryTestWindow::finished);
        namedChild<QPushButton>(window, "startButton")->click();
        QVERIFY(finished.wait(20000));
        const QString csv = namedChild<TableExport>(namedChild<QTableView>(window, "basinTable"), "tableExport")->csv();
        QVERIFY2(csv.contains(QStringLiteral("обновление: стохастическое;")), qPrintable(csv.left(400)));
        QVERIFY2(csv.contains(QStringLiteral("\r\n# Ковариационное правило, порог θ = -2; связи нейронов с собой: "
                                             "оставлены; температура: T = 0.25\r\n")),
                 qPrintable(csv.left(400)));
    }

    // Up to every cell flipped, in the memory's update, as the command line's
    // basins --max-k 64 --census --trials 5 --seed 9 --update async measures it.
    void measuresUpToKAndCountsWhereTheTrialsOfTheChosenSampleEnded()
    {
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        program.Form1.findChild<QAction*>(QStringLiteral("actionAsynchronous"))->trigger();
        MemoryTestWindow* window = openedMemoryTest(program);
        QCOMPARE(namedChild<QSpinBox>(window, "maxFlipsBox")->value(), 16);
        QVERIFY(namedChild<QLabel>(window, "status")->text().contains(QStringLiteral("k = 0 … 16 изменённых")));
        namedChild<QSpinBox>(window, "maxFlipsBox")->setValue(64);
        // Before a measurement the status line describes what would be measured, so it follows the
        // box at once.
        QVERIFY(namedChild<QLabel>(window, "status")->text().contains(QStringLiteral("k = 0 … 64 изменённых")));
        namedChild<QSpinBox>(window, "trialsBox")->setValue(5);
        namedChild<QSpinBox>(window, "seedBox")->setValue(9);
        namedChild<QSpinBox>(window, "orderSeedBox")->setValue(9);
        QSignalSpy finished(window, &MemoryTestWindow::finished);
        window->start();
        QVERIFY(finished.wait(20000));
        QVERIFY(namedChild<QLabel>(window, "status")->text().contains(QStringLiteral("асинхронное обновление")));
        // Once measured, the status line speaks of the table, whatever the box says next.
        namedChild<QSpinBox>(window, "maxFlipsBox")->setValue(3);
        QVERIFY(namedChild<QLabel>(window, "status")->text().contains(QStringLiteral("асинхронное обновление")));

        // A separate memory with the same samples, update and order seed, so that the expected
        // counts owe nothing to the window.
        hopfield::AssociativeMemory script;
        script.loadSamples(hopfield::kSampleFileName);
        script.setUpdateMode(hopfield::UpdateMode::Asynchronous);
        script.setUpdateSeed(9);
        // 5 trials, noise seed 9 and k up to 64, as set in the boxes above. The order seed is not
        // passed here but comes from the memory's own setting.
        const hopfield::BasinTable expected = *hopfield::measureBasins(script, 5, 9, {}, {}, 64);

        // The box counts from 0, so index 2 is the third sample. It is index 2 in the expected
        // census too, but column 3 of the table, where column 0 holds k.
        namedChild<QComboBox>(window, "censusSampleBox")->setCurrentIndex(2);
        const std::vector<hopfield::RecallCensus> bars = namedChild<CensusBars>(window, "censusBars")->bars();
        // k runs from 0 to 64 with both ends included, which makes 65 bars.
        QCOMPARE(bars.size(), std::size_t{65});
        for (std::size_t flips = 0; flips < bars.size(); ++flips) {
            QCOMPARE(bars[flips], expected.census[flips][2]);
            // Each trial ends in exactly one way, so the counts of a bar add up to the 5 trials.
            QCOMPARE(std::accumulate(bars[flips].begin(), bars[flips].end(), 0), 5);
        }
        // Every cell flipped draws the inverse, which is as stable as the letter.
        QCOMPARE(bars[64][static_cast<std::size_t>(hopfield::RecallEnd::Inverse)], 5);

        const QAbstractItemModel* table = namedChild<QTableView>(window, "basinTable")->model();
        QCOMPARE(table->rowCount(), 65);
        QCOMPARE(cellText(window, 0, 3), QStringLiteral("100.0"));
        // Over all samples there are 8 * 5 = 40 trials at k = 0, and all of them succeed.
        const hopfield::ShareInterval all = hopfield::wilsonInterval(8 * 5, 8 * 5);
        QCOMPARE(cellText(window, 0, 10), QString::number(100 * all.low, 'f', 1));
        QCOMPARE(cellText(window, 0, 11), QString::number(100 * all.high, 'f', 1));
        // The tooltip belongs to a single sample's cell, so its interval rests on 5 trials and not
        // on 40.
        const hopfield::ShareInterval one = hopfield::wilsonInterval(expected.recalls(64, 2), 5);
        QCOMPARE(table->index(64, 3).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("95 %: %1–%2").arg(100 * one.low, 0, 'f', 1).arg(100 * one.high, 0, 'f', 1));
    }

    // The window's own update and order seed, whatever the Сеть menu's; its
    // copies say which, as its status line does.
    void measuresWithTheUpdateAndTheSeedsChosenInIt()
    {
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        MemoryTestWindow* window = openedMemoryTest(program);
        auto* update = namedChild<QComboBox>(window, "updateBox");
        QCOMPARE(update->currentText(), QStringLiteral("как в сети"));
        QCOMPARE(namedChild<QSpinBox>(window, "orderSeedBox")->value(), 64);
        // Chosen by its text, so the test does not depend on the order of the entries.
        update->setCurrentIndex(update->findText(QStringLiteral("асинхронное")));
        namedChild<QSpinBox>(window, "trialsBox")->setValue(4);
        namedChild<QSpinBox>(window, "maxFlipsBox")->setValue(20);
        namedChild<QSpinBox>(window, "orderSeedBox")->setValue(5);
        QSignalSpy finished(window, &MemoryTestWindow::finished);
        window->start();
        QVERIFY(finished.wait(20000));
        // The update chosen in the window is for its measurement alone; the network keeps its
        // synchronous one.
        QCOMPARE(program.memory.updateMode(), hopfield::UpdateMode::Synchronous);
        QVERIFY2(namedChild<QLabel>(window, "status")
                     ->text()
                     .endsWith(QStringLiteral("асинхронное обновление, зерно порядка 5.")),
                 qPrintable(namedChild<QLabel>(window, "status")->text()));

        hopfield::AssociativeMemory script;
        script.loadSamples(hopfield::kSampleFileName);
        script.setUpdateMode(hopfield::UpdateMode::Asynchronous);
        // The noise seed 64 is the one the window starts with. The order seed 5 is passed as the
        // last argument this time, and the thread count is given only because it stands before it.
        const hopfield::BasinTable expected
            = *hopfield::measureBasins(script, 4, 64, {}, {}, 20, hopfield::defaultTrialThreads(), 5);
        namedChild<QComboBox>(window, "censusSampleBox")->setCurrentIndex(4);
        auto* census = namedChild<CensusBars>(window, "censusBars");
        const std::vector<hopfield::RecallCensus> bars = census->bars();
        QCOMPARE(bars.size(), std::size_t{21});
        for (std::size_t flips = 0; flips < bars.size(); ++flips)
            QCOMPARE(bars[flips], expected.census[flips][4]);

        // The census copies as the table of its figures.
        census->copy();
        const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        // Two heading lines, one line of column names and 21 rows for k = 0 to 20 make 24.
        // Skipping empty parts drops the piece after a closing line break.
        QCOMPARE(lines.size(), 2 + 1 + 21);
        QCOMPARE(lines.at(0),
                 QStringLiteral("# Чем кончились опыты образца 5; опытов на клетку: 4; обновление: "
                                "асинхронное; зерно шума: 64; зерно порядка: 5"));
        QCOMPARE(lines.at(2),
                 QStringLiteral("k\tобразец\tдругой образец\tинверсия\tинверсия другого\tложное "
                                "состояние\tцикл\tне распознан"));
        // Rebuilds the last row, k = 20, from the expected census: k first, then the number of
        // trials for each way of ending, joined by tabs.
        QStringList last{QStringLiteral("20")};
        for (const int trials : expected.census[20][4])
            last << QString::number(trials);
        QCOMPARE(lines.last(), last.join('\t'));
    }

    void aCancelStopsTheMeasuringAndTheFormWorksMeanwhile()
    {
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        MemoryTestWindow* window = openedMemoryTest(program);
        QSignalSpy finished(window, &MemoryTestWindow::finished);
        startTheLongestMeasuring(window);
        // Lets the event loop run for a moment, so that the press below comes while the
        // measurement is under way.
        QTest::qWait(50);

        // The form's thread is free: a press is handled at once.
        program.Form1.Button5->click();
        QCOMPARE(program.memory.stepCounter(), 1);
        // The press advanced the network by a step and must not have ended the measurement.
        QVERIFY(window->running());

        namedChild<QPushButton>(window, "cancelButton")->click();
        // The cancel button only asks for the stop; the window is at rest once the signal arrives,
        // so its state is checked after the wait.
        QVERIFY(finished.wait(5000));
        QVERIFY(!window->running());
        QVERIFY(namedChild<QPushButton>(window, "startButton")->isEnabled()
                && !namedChild<QPushButton>(window, "cancelButton")->isEnabled());
        QVERIFY(namedChild<QLabel>(window, "status")->text().contains(QStringLiteral("отменена")));
        // A cancelled measurement leaves no partial figures in the table, not even for k = 0.
        QVERIFY(cellText(window, 0, 1).isEmpty());
    }

    void aMeasuringCancelledAndClosedEndsAndCanStartAgain()
    {
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        MemoryTestWindow* window = openedMemoryTest(program);
        QSignalSpy finished(window, &MemoryTestWindow::finished);
        startTheLongestMeasuring(window);
        // The window is closed straight after the cancel, with no event loop in between, so the
        // end of the measurement arrives at a window already closed.
        namedChild<QPushButton>(window, "cancelButton")->click();
        window->close();
        QVERIFY(finished.wait(5000));
        QVERIFY(!window->running());

        // Closing must keep the window object: reopening gives the same one, so the pointer and
        // the spy remain usable for the second measurement.
        QCOMPARE(openedMemoryTest(program), window);
        namedChild<QSpinBox>(window, "trialsBox")->setValue(1);
        namedChild<QPushButton>(window, "startButton")->click();
        // Each wait() needs a new signal, so the one from the cancelled run cannot satisfy it.
        QVERIFY(finished.wait(20000));
        QVERIFY(namedChild<QLabel>(window, "status")->text().startsWith(QStringLiteral("Готово: 1 опытов")));
    }

    void closingTheProgramWhileItMeasuresStopsTheThread()
    {
        // Held by a pointer so that the test can destroy the program at a chosen moment, in the
        // middle of a measurement.
        auto program = std::make_unique<Program>();
        Program::writeFile(bundledSamples());
        QVERIFY(program->start());
        MemoryTestWindow* window = openedMemoryTest(*program);
        startTheLongestMeasuring(window);
        QVERIFY(window->running());
        // The check is that this returns at all: a thread left running would hang or crash the
        // test here. The window goes with the program, so its pointer must not be used afterwards.
        program.reset();
    }
};

QTEST_MAIN(MemoryTestWindowTest)
#include "memory_test_window_test.moc"
