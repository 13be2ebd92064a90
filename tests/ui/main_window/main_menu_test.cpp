#include "grid_probe.h"
#include "named_child.h"
#include "program_fixture.h"
#include "ui/capacity_window/capacity_window.h"
#include "ui/main_window/main_menu.h"
#include "ui/main_window/noise_dialog.h"
#include "ui/memory_test/memory_test_window.h"
#include "ui/trace_window/trace_window.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace {

QAction* action(const Program& program, const char* name)
{
    return program.Form1.findChild<QAction*>(QLatin1String(name));
}

// Sample 0 holds a bar in row 0; the rest are clear.
QByteArray barSamples() { return sampleFileWithFirstRow({"1", "1", "1", "1", "1", "1", "1", "1"}); }

}  // namespace

class MainMenuTest : public QObject {
    Q_OBJECT

private slots:
    void eachCommandOfAButtonRunsTheButtonOnce_data()
    {
        QTest::addColumn<QString>("actionName");
        QTest::addColumn<QString>("buttonName");
        QTest::newRow("save") << "actionSave"
                              << "Button1";
        QTest::newRow("load") << "actionLoad"
                              << "Button2";
        QTest::newRow("train") << "actionTrain"
                               << "Button3";
        QTest::newRow("show weights") << "actionShowWeights"
                                      << "Button4";
        QTest::newRow("recognise") << "actionRecognise"
                                   << "Button5";
        QTest::newRow("reset") << "actionReset"
                               << "Button6";
    }

    void eachCommandOfAButtonRunsTheButtonOnce()
    {
        QFETCH(QString, actionName);
        QFETCH(QString, buttonName);
        Program program;
        Program::writeFile(barSamples());
        QVERIFY(program.start());
        auto* button = program.Form1.findChild<QPushButton*>(buttonName);
        QSignalSpy clicks(button, &QPushButton::clicked);
        action(program, actionName.toLatin1().constData())->trigger();
        QCOMPARE(clicks.size(), 1);
        QVERIFY(program.reports.isEmpty());
    }

    void shortcutsReachTheOperations()
    {
        Program program;
        Program::writeFile(barSamples());
        QVERIFY(program.start());
        program.Form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.Form1));
        QTest::keyClick(&program.Form1, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(program.memory.stepCounter(), 1);
        QCOMPARE(program.Form1.Label5->text(), QStringLiteral("Шаг - 1"));

        QTest::keyClick(&program.Form1, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(program.memory.inputPicture(), program.memory.sample(0));
        QCOMPARE(shownColour(program.matrix(hopfield::kStatePlane), 4, 0), kMaroon);
        QCOMPARE(shownColour(program.matrix(hopfield::kStatePlane), 4, 1), kWhite);
        QTest::keyClick(&program.Form1, Qt::Key_8, Qt::ControlModifier);
        QCOMPARE(shownColour(program.matrix(hopfield::kStatePlane), 4, 0), kWhite);

        QTest::keyClick(&program.Form1, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!program.Form1.isVisible());
    }

    void noiseFlipsTheAskedCellsAndRemembersItsCountWithTheNextSeed()
    {
        Program program;
        Program::writeFile(barSamples());
        QVERIFY(program.start());
        MainMenu* menu = program.menu();
        QCOMPARE(menu->noiseFlips(), MainMenu::kDefaultNoiseFlips);
        action(program, "actionTakeSample1")->trigger();

        int asked = 0;
        QTimer::singleShot(0, this, [&asked] {
            auto* dialog = qobject_cast<NoiseDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            ++asked;
            QCOMPARE(dialog->flips(), MainMenu::kDefaultNoiseFlips);
            QCOMPARE(dialog->seed(), 1u);
            namedChild<QSpinBox>(dialog, "flipsBox")->setValue(5);
            namedChild<QSpinBox>(dialog, "seedBox")->setValue(9);
            dialog->accept();
        });
        action(program, "actionAddNoise")->trigger();
        QCOMPARE(asked, 1);
        QCOMPARE(hopfield::hammingDistance(program.memory.inputPicture(), program.memory.sample(0)), 5);
        QCOMPARE(menu->noiseFlips(), 5);
        QCOMPARE(menu->nextNoiseSeed(), 10u);

        // The same seed gives the same cells: flipping them again brings the sample back.
        menu->addNoise(5, 9);
        QCOMPARE(program.memory.inputPicture(), program.memory.sample(0));
    }

    void theUpdateIsAChoiceOfTwoAndItsSeedIsShownAndSet()
    {
        Program program;
        QVERIFY(program.start());
        QAction* synchronous = action(program, "actionSynchronous");
        QAction* asynchronous = action(program, "actionAsynchronous");
        QVERIFY(synchronous->isChecked() && !asynchronous->isChecked());
        QCOMPARE(program.memory.updateMode(), hopfield::UpdateMode::Synchronous);
        asynchronous->trigger();
        QCOMPARE(program.memory.updateMode(), hopfield::UpdateMode::Asynchronous);
        QVERIFY(!synchronous->isChecked() && asynchronous->isChecked());
        synchronous->trigger();
        QCOMPARE(program.memory.updateMode(), hopfield::UpdateMode::Synchronous);

        QCOMPARE(action(program, "actionUpdateSeed")->text(), QStringLiteral("&Зерно порядка: 1…"));
        QTimer::singleShot(0, this, [] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->intValue(), 1);
            dialog->setIntValue(7);
            dialog->accept();
        });
        action(program, "actionUpdateSeed")->trigger();
        QCOMPARE(program.memory.updateSeed(), 7u);
        QCOMPARE(action(program, "actionUpdateSeed")->text(), QStringLiteral("&Зерно порядка: 7…"));
    }

    void theNewWindowsAreMadeWhenFirstOpened()
    {
        Program program;
        QVERIFY(program.start());
        MainMenu* menu = program.menu();
        CompanionWindows* windows = program.windows();
        QVERIFY(!windows->traceWindow() && !windows->memoryTestWindow() && !windows->capacityWindow()
                && !menu->aboutBox());

        action(program, "actionTrace")->trigger();
        TraceWindow* trace = windows->traceWindow();
        QVERIFY(trace && QTest::qWaitForWindowExposed(trace));
        QCOMPARE(trace->windowTitle(), QStringLiteral("Ход распознавания"));
        action(program, "actionTrace")->trigger();
        QCOMPARE(windows->traceWindow(), trace);

        action(program, "actionMemoryTest")->trigger();
        QVERIFY(windows->memoryTestWindow() && QTest::qWaitForWindowExposed(windows->memoryTestWindow()));
        QCOMPARE(windows->memoryTestWindow()->windowTitle(), QStringLiteral("Проверка памяти"));
        action(program, "actionCapacity")->trigger();
        QVERIFY(windows->capacityWindow() && QTest::qWaitForWindowExposed(windows->capacityWindow()));
        QCOMPARE(windows->capacityWindow()->windowTitle(), QStringLiteral("Ёмкость сети"));

        action(program, "actionAbout")->trigger();
        QVERIFY(menu->aboutBox() && menu->aboutBox()->isVisible());
        QVERIFY(menu->aboutBox()->text().contains(QStringLiteral("hopfield64 " HOPFIELD_VERSION)));
        QVERIFY(menu->aboutBox()->text().contains(QStringLiteral("MIT")));
        menu->aboutBox()->accept();
    }
};

QTEST_MAIN(MainMenuTest)
#include "main_menu_test.moc"
