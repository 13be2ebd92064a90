/*
 * Checks a memory test window opened from the program's menu, reaching its boxes, buttons, table
 * and plot directly as members. Each test writes the bundled samples, starts a Program, opens the
 * window and starts a measuring that runs while the event loop stays free. One run is left to
 * complete and its figures are read; the others are cancelled, closed or cut off by the end of the
 * program. Results are read after the finished signal, which both a completed and a cancelled run
 * emit.
 */
#include "bundled_samples.h"
#include "program_fixture.h"
#include "ui/main_menu.h"
#include "ui/memory_test_window.h"
#include "ui/recall_plot.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

namespace {

// Asking twice in one Program gives the same window, so its settings can be changed and a new run
// started after a close.
MemoryTestWindow* openedMemoryTest(Program& program)
{
    program.menu()->showMemoryTest();
    return program.menu()->memoryTestWindow();
}

}  // namespace

class MemoryTestWindowTest : public QObject {
    Q_OBJECT

private slots:
    void measuresTheCurrentSamplesOnDemand()
    {
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        MemoryTestWindow* window = openedMemoryTest(program);
        QCOMPARE(window->trialsBox->value(), 200);
        QCOMPARE(window->seedBox->value(), 64);
        // Fewer trials than the default 200 keep the run well within the wait below.
        window->trialsBox->setValue(20);
        QSignalSpy finished(window, &MemoryTestWindow::finished);
        window->startButton->click();
        QVERIFY(window->running());
        QVERIFY(!window->startButton->isEnabled() && window->cancelButton->isEnabled());
        QVERIFY(finished.wait(20000));
        QVERIFY(!window->running());
        QCOMPARE(window->progress->value(), window->progress->maximum());
        // With k = 0 the trial starts from the unchanged sample, so the share is full.
        QCOMPARE(window->table->item(0, 0)->text(), QStringLiteral("100.0"));
        // Row 16 and column 8 are the far corner checked here; text in it shows that the table was
        // filled down to k = 16.
        QCOMPARE(window->table->item(16, 8)->text().isEmpty(), false);
        QVERIFY(window->plot->accessibleDescription().contains(QStringLiteral("образец 1: 100.0, 100.0")));
        QVERIFY(window->status->text().startsWith(QStringLiteral("Готово: 20 опытов")));

        // Changing one cell of a sample after the run must turn the status from a result into a
        // notice that the samples differ.
        program.click(program.matrix(0), 0, 0);
        QVERIFY(window->status->text().startsWith(QStringLiteral("Образцы изменились")));
    }

    void aCancelStopsTheMeasuringAndTheFormWorksMeanwhile()
    {
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        MemoryTestWindow* window = openedMemoryTest(program);
        // The largest number of trials keeps the run alive through the pause and the press on
        // Button5.
        window->trialsBox->setValue(hopfield::kMaxBasinTrials);
        QSignalSpy finished(window, &MemoryTestWindow::finished);
        window->startButton->click();
        QTest::qWait(50);

        // The form's thread is free: a press is handled at once.
        program.Form1.Button5->click();
        QCOMPARE(program.memory.stepCounter(), 1);
        QVERIFY(window->running());

        window->cancelButton->click();
        QVERIFY(finished.wait(5000));
        QVERIFY(!window->running());
        QVERIFY(window->startButton->isEnabled() && !window->cancelButton->isEnabled());
        QVERIFY(window->status->text().contains(QStringLiteral("отменена")));
        // QTableWidget::item returns null for a cell without an item, so the cell must hold an
        // item even after a cancel; only its text is empty.
        QVERIFY(window->table->item(0, 0)->text().isEmpty());
    }

    void aMeasuringCancelledAndClosedEndsAndCanStartAgain()
    {
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        MemoryTestWindow* window = openedMemoryTest(program);
        window->trialsBox->setValue(hopfield::kMaxBasinTrials);
        QSignalSpy finished(window, &MemoryTestWindow::finished);
        window->startButton->click();
        window->cancelButton->click();
        // The window closes before the event loop can deliver the end of the run, which has to
        // arrive all the same.
        window->close();
        QVERIFY(finished.wait(5000));
        QVERIFY(!window->running());

        QCOMPARE(openedMemoryTest(program), window);
        window->trialsBox->setValue(1);
        window->startButton->click();
        // Only a further emission counts here, so this waits for the second, one-trial run.
        QVERIFY(finished.wait(20000));
        QVERIFY(window->status->text().startsWith(QStringLiteral("Готово: 1 опытов")));
    }

    void closingTheProgramWhileItMeasuresStopsTheThread()
    {
        auto program = std::make_unique<Program>();
        Program::writeFile(bundledSamples());
        QVERIFY(program->start());
        MemoryTestWindow* window = openedMemoryTest(*program);
        window->trialsBox->setValue(hopfield::kMaxBasinTrials);
        window->startButton->click();
        QVERIFY(window->running());
        // Destroys the program with the measuring still active; coming back from this call is the
        // whole check.
        program.reset();
    }
};

QTEST_MAIN(MemoryTestWindowTest)
#include "memory_test_window_test.moc"
