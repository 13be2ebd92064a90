/*
 * Runs the program through its main menu, its shortcuts and its dialogs, and checks the results in
 * the memory, the form's widgets and the files on disk. Each test makes a fresh Program, often
 * after writing a sample file whose first row alone is set, then triggers actions found by object
 * name or sends keys to the active window. Modal dialogs block the trigger that opens them, so
 * their answers are queued beforehand with a zero timer that fires inside the dialog's own event
 * loop. Companion windows are reached through CompanionWindows, which makes them at the first
 * opening.
 */
#include "grid_probe.h"
#include "named_child.h"
#include "program_fixture.h"
#include "ui/capacity_window/capacity_window.h"
#include "ui/main_window/help_window.h"
#include "ui/main_window/main_menu.h"
#include "ui/main_window/noise_dialog.h"
#include "ui/main_window/status_line.h"
#include "ui/memory_test/memory_test_window.h"
#include "ui/trace_window/trace_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QHash>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <initializer_list>

namespace {

// Searches the form's whole tree of children by object name and gives null when there is no match.
// Callers mostly use the result at once, so the names here must follow those set in the form.
QAction* action(const Program& program, const QByteArray& name)
{
    return program.Form1.findChild<QAction*>(QLatin1String(name));
}

// Sample 0 holds a bar in row 0; the rest are clear.
QByteArray barSamples() { return sampleFileWithFirstRow({"1", "1", "1", "1", "1", "1", "1", "1"}); }

}  // namespace

// QTest runs the private slots as tests, except the one ending in _data, which supplies the rows
// for the slot of the same name.
class MainMenuTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a menu action with the button it must press, by object name. The test runs
    // once per row, with its own Program, so no command sees the effects of another.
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
        // The file is in place before the program starts, so the load command has something to
        // read and no report is expected from it.
        Program::writeFile(barSamples());
        QVERIFY(program.start());
        auto* button = program.Form1.findChild<QPushButton*>(buttonName);
        // The spy has to listen before the trigger. A count of exactly 1 catches both an action
        // that is not connected and one that is connected twice.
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
        // Qt delivers a window's shortcuts only while that window is active, so the test waits for
        // activation before sending keys.
        program.Form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.Form1));
        QTest::keyClick(&program.Form1, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(program.memory.stepCounter(), 1);
        QCOMPARE(program.Form1.Label5->text(), QStringLiteral("Шаг - 1"));

        // Sample 0 is the bar in row 0, so in column 4 the cell of row 0 is maroon and the one of
        // row 1 is white.
        QTest::keyClick(&program.Form1, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(program.memory.inputPicture(), program.memory.sample(0));
        QCOMPARE(shownColour(program.matrix(hopfield::kStatePlane), 4, 0), kMaroon);
        QCOMPARE(shownColour(program.matrix(hopfield::kStatePlane), 4, 1), kWhite);
        // Ctrl+8 takes sample 7, which is clear. The same cell turning white shows that the
        // picture was replaced and not merged with the bar.
        QTest::keyClick(&program.Form1, Qt::Key_8, Qt::ControlModifier);
        QCOMPARE(shownColour(program.matrix(hopfield::kStatePlane), 4, 0), kWhite);

        QTest::keyClick(&program.Form1, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!program.Form1.isVisible());
    }

    // Cells of 4 pixels inside a frame of 1 at the larger size.
    void eachTakeSampleCommandShowsItsSampleAsItNowStands()
    {
        Program program;
        Program::writeFile(barSamples());
        QVERIFY(program.start());
        // Reads the colour at the middle of one cell of the icon. The 34 pixels are 8 cells of 4
        // with a frame of 1 on each side; column 7, row 0 is read at x = 1 + 28 + 2 = 31 and y = 1
        // + 0 + 2 = 3. The action is numbered from 1, the sample from 0.
        const auto shown = [&program](int sample, int column, int row) {
            const QIcon icon = action(program, QByteArray("actionTakeSample" + QByteArray::number(sample + 1)))->icon();
            return icon.pixmap(QSize(34, 34), 1.0).toImage().pixelColor(1 + 4 * column + 2, 1 + 4 * row + 2);
        };
        QCOMPARE(shown(0, 7, 0), kMaroon);
        QCOMPARE(shown(0, 7, 1), kWhite);
        QCOMPARE(shown(1, 7, 0), kWhite);
        // The icon must follow both ways a sample changes: a click on its matrix sets the cell,
        // and Button2 reads the file again, where that sample is clear.
        program.click(program.matrix(1), 7, 0);
        QCOMPARE(shown(1, 7, 0), kMaroon);
        program.Form1.Button2->click();
        QCOMPARE(shown(1, 7, 0), kWhite);
    }

    // In the weights window its own Ctrl+1 and Ctrl+2 switch the view, and F10 opens its own menu.
    void theCompanionWindowsTakeUpTheFormsShortcutsAndCloseOnEscape()
    {
        Program program;
        Program::writeFile(barSamples());
        QVERIFY(program.start());
        // show() comes first because made() only hands out a window that already exists.
        program.windows()->show<TraceWindow>();
        TraceWindow* trace = program.windows()->made<TraceWindow>();
        QVERIFY(QTest::qWaitForWindowActive(trace));
        QTest::keyClick(trace, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(program.Form1.Label5->text(), QStringLiteral("Шаг - 1"));
        // After the reset the step label holds a single space, not an empty string, so the
        // comparison must keep it.
        QTest::keyClick(trace, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(program.Form1.Label5->text(), QStringLiteral(" "));
        QTest::keyClick(trace, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(program.memory.inputPicture(), program.memory.sample(0));
        QTest::keyClick(trace, Qt::Key_Escape);
        QVERIFY(!trace->isVisible());

        program.windows()->show<MemoryTestWindow>();
        MemoryTestWindow* memoryTest = program.windows()->made<MemoryTestWindow>();
        QVERIFY(QTest::qWaitForWindowActive(memoryTest));
        // The spy is on the form's own button: Ctrl+T pressed in the memory test window has to
        // train through the same click as a user's.
        QSignalSpy trainings(program.Form1.Button3, &QPushButton::clicked);
        QTest::keyClick(memoryTest, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(trainings.size(), 1);
        // This window leaves F10 to the form, which becomes active with the first entry of its
        // menu bar selected.
        QTest::keyClick(memoryTest, Qt::Key_F10);
        QVERIFY(QTest::qWaitForWindowActive(&program.Form1));
        QCOMPARE(program.Form1.menuBar()->activeAction(), program.Form1.menuBar()->actions().constFirst());
        // The menu bar lets go of its active entry first, so that the window shown next can become
        // active and receive the Escape.
        program.Form1.menuBar()->setActiveAction(nullptr);
        program.windows()->show<MemoryTestWindow>();
        QVERIFY(QTest::qWaitForWindowActive(memoryTest));
        QTest::keyClick(memoryTest, Qt::Key_Escape);
        QVERIFY(!memoryTest->isVisible());

        program.Form1.Button4->click();
        QVERIFY(QTest::qWaitForWindowActive(&program.Form2));
        // Ctrl+2 belongs to the weights window and chooses the heat map. Ctrl+3 is not one of its
        // own keys, so it reaches the form and takes sample 2.
        QTest::keyClick(&program.Form2, Qt::Key_2, Qt::ControlModifier);
        QVERIFY(program.Form2.heatmapAction->isChecked());
        QTest::keyClick(&program.Form2, Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(program.memory.inputPicture(), program.memory.sample(2));
        QTest::keyClick(&program.Form2, Qt::Key_R, Qt::ControlModifier);
        // The count is 1 and not 2 because Ctrl+L cleared the step made earlier from the trace
        // window.
        QCOMPARE(program.Form1.Label5->text(), QStringLiteral("Шаг - 1"));
        QTest::keyClick(&program.Form2, Qt::Key_Escape);
        QVERIFY(!program.Form2.isVisible());
    }

    void noiseFlipsTheAskedCellsAndRemembersItsCountWithTheNextSeed()
    {
        Program program;
        Program::writeFile(barSamples());
        QVERIFY(program.start());
        NoiseCommand* noise = program.noise();
        QCOMPARE(noise->flips(), NoiseCommand::kDefaultFlips);
        // The input starts as an exact copy of sample 0, so the distance measured afterwards
        // counts only the cells the noise flipped.
        action(program, "actionTakeSample1")->trigger();

        int asked = 0;
        // Queued before the trigger, which returns only once the dialog is closed. The timer fires
        // in the dialog's event loop, fills in the boxes and accepts; without it the trigger would
        // wait for a user.
        QTimer::singleShot(0, this, [&asked] {
            auto* dialog = qobject_cast<NoiseDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            ++asked;
            QCOMPARE(dialog->flips(), NoiseCommand::kDefaultFlips);
            QCOMPARE(dialog->seed(), 1u);
            namedChild<QSpinBox>(dialog, "flipsBox")->setValue(5);
            namedChild<QSpinBox>(dialog, "seedBox")->setValue(9);
            dialog->accept();
        });
        action(program, "actionAddNoise")->trigger();
        // The checks inside the timer's function run only if it is called, and a failed one leaves
        // just that function. The counter shows that it got past finding the dialog.
        QCOMPARE(asked, 1);
        // A distance of 5 means five different cells changed, since flipping one cell twice would
        // undo itself. The count is kept for the next opening, and the seed used, 9, moves on to
        // 10.
        QCOMPARE(hopfield::hammingDistance(program.memory.inputPicture(), program.memory.sample(0)), 5);
        QCOMPARE(noise->flips(), 5);
        QCOMPARE(noise->nextSeed(), 10u);

        // The same seed gives the same cells: flipping them again brings the sample back.
        noise->add(5, 9);
        QCOMPARE(program.memory.inputPicture(), program.memory.sample(0));
    }

    void samplesGoToAChosenFileAndComeBackFromItBesideSsTxt()
    {
        Program program;
        Program::writeFile(barSamples());
        QVERIFY(program.start());
        QVERIFY(action(program, "actionOpenSamples") && action(program, "actionSaveSamplesAs"));
        // The folder is removed with its contents when the test ends, so the saved files do not
        // outlive it.
        QTemporaryDir folder;
        const QString chosen = folder.filePath(QStringLiteral("буквы.txt"));
        program.click(program.matrix(2), 3, 3);
        program.sampleFiles().saveSamplesAs(chosen);
        QFile saved(chosen);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The chosen file must hold the samples as they stand in memory, with the clicked cell,
        // while the program's default file keeps the bytes written at the start.
        QCOMPARE(saved.readAll(), QByteArray::fromStdString(hopfield::formatSampleFile(program.memory.sampleTexts())));
        QCOMPARE(Program::readFile(), barSamples());

        // Button2 reads the default file, where the cell is clear. The cell found set after the
        // next step can then come only from the chosen file.
        program.clickButton("Button2");
        QCOMPARE(program.cell(2, 3, 3), hopfield::kClear);
        program.sampleFiles().openSamples(chosen);
        QCOMPARE(program.cell(2, 3, 3), hopfield::kSet);
        QCOMPARE(shownColour(program.matrix(2), 3, 3), kMaroon);
        QVERIFY(program.reports.isEmpty());

        // Failures are reported as the buttons' are, and change nothing.
        const QString missing = folder.filePath(QStringLiteral("нет.txt"));
        const QString unreachable = folder.filePath(QStringLiteral("нет/буквы.txt"));
        // The first path names a missing file in a folder that exists; the second lies in a folder
        // that does not exist, so the file cannot be created there. One report is expected from
        // each, in this order.
        program.sampleFiles().openSamples(missing);
        program.sampleFiles().saveSamplesAs(unreachable);
        QCOMPARE(program.reports,
                 QStringList({QStringLiteral("Cannot open file %1.").arg(missing),
                              QStringLiteral("Cannot create file %1.").arg(unreachable)}));
        QCOMPARE(program.cell(2, 3, 3), hopfield::kSet);
    }

    // A name typed without a suffix is saved with the filter's, and the open
    // dialog lists every file at first, whatever its name. The keys work on
    // every desktop, with or without a standard Save As of its own.
    void aFileOfSamplesSavedWithoutASuffixTakesTxtAndOpensAgain()
    {
        Program program;
        Program::writeFile(barSamples());
        QVERIFY(program.start());
        QCOMPARE(action(program, "actionSaveSamplesAs")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        QCOMPARE(action(program, "actionOpenSamples")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+O")));
        QTemporaryDir folder;
        program.click(program.matrix(2), 3, 3);
        // Arms the answer to the next file dialog. The path and the two pointers are copied into
        // the timer's function, so the variables pointed at must outlive the dialog. The filters
        // are noted before anything is chosen, to record what the user would see at first. The
        // accept goes through invokeMethod because QFileDialog declares it protected.
        const auto answer = [this](const QString& path, QStringList* filters, QString* shown) {
            QTimer::singleShot(0, this, [=] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                *filters = dialog->nameFilters();
                *shown = dialog->selectedNameFilter();
                dialog->selectFile(path);
                // As Enter in the name's line would.
                QMetaObject::invokeMethod(dialog, "accept");
            });
        };
        QStringList filters;
        QString shown;
        answer(folder.filePath(QStringLiteral("shapes")), &filters, &shown);
        action(program, "actionSaveSamplesAs")->trigger();
        QCOMPARE(shown, QStringLiteral("Образцы (*.txt)"));
        // The typed name "shapes" must end up as "shapes.txt", with no second file under the bare
        // name.
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("shapes.txt"))));
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("shapes"))));

        // A file saved before, without a suffix, is listed too.
        QVERIFY(QFile::copy(folder.filePath(QStringLiteral("shapes.txt")), folder.filePath(QStringLiteral("old"))));
        // Clears the cell by reading the default file again, so that only opening "old" can set
        // it.
        program.clickButton("Button2");
        QCOMPARE(program.cell(2, 3, 3), hopfield::kClear);
        answer(folder.filePath(QStringLiteral("old")), &filters, &shown);
        action(program, "actionOpenSamples")->trigger();
        QCOMPARE(filters, QStringList({QStringLiteral("Образцы (*.txt)"), QStringLiteral("Все файлы (*)")}));
        QCOMPARE(shown, QStringLiteral("Все файлы (*)"));
        QCOMPARE(program.cell(2, 3, 3), hopfield::kSet);
        QVERIFY(program.reports.isEmpty());
    }

    // The dialog is made once; each opening offers the noise last added and
    // the next seed, whatever a cancelled opening was left holding.
    void theNoiseDialogIsKeptAndOffersTheLastNoiseAdded()
    {
        Program program;
        QVERIFY(program.start());
        NoiseCommand* noise = program.noise();
        QVERIFY(!noise->dialog());
        // Arms the reply, then triggers the action, which returns when the dialog has closed.
        // After each call the command's state can therefore be checked at once.
        const auto answer = [this, &program](int flips, int seed, bool accept) {
            QTimer::singleShot(0, this, [=] {
                auto* dialog = qobject_cast<NoiseDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                namedChild<QSpinBox>(dialog, "flipsBox")->setValue(flips);
                namedChild<QSpinBox>(dialog, "seedBox")->setValue(seed);
                // Focused in the seed box, as a user who tabbed there leaves it.
                namedChild<QSpinBox>(dialog, "seedBox")->setFocus();
                accept ? dialog->accept() : dialog->reject();
            });
            action(program, "actionAddNoise")->trigger();
        };
        // Accepting 12 flips with seed 30 stores 12 and offers seed 31 next.
        answer(12, 30, true);
        NoiseDialog* dialog = noise->dialog();
        QVERIFY(dialog);
        QCOMPARE(std::pair(noise->flips(), noise->nextSeed()), std::pair(12, 31u));

        // The cancelled 40 and 77 must not reach the command, though they stay in the boxes of the
        // kept dialog until it is opened again.
        answer(40, 77, false);
        QCOMPARE(noise->dialog(), dialog);
        QCOMPARE(std::pair(noise->flips(), noise->nextSeed()), std::pair(12, 31u));

        // Both variables start at values that fail, so a dialog that never opened would not pass.
        // The reading is done while the dialog is open and before the reject, when it shows what
        // this opening offers.
        bool offered = false;
        QWidget* focused = nullptr;
        QTimer::singleShot(0, this, [dialog, &offered, &focused] {
            offered = QApplication::activeModalWidget() == dialog && dialog->flips() == 12 && dialog->seed() == 31u;
            focused = dialog->focusWidget();
            dialog->reject();
        });
        action(program, "actionAddNoise")->trigger();
        QCOMPARE(noise->dialog(), dialog);
        QVERIFY(offered);
        // The last opening left the focus in the seed box, so finding it in the flips box shows
        // that opening the dialog sets it anew.
        QCOMPARE(focused, namedChild<QSpinBox>(dialog, "flipsBox"));
    }

    void theUpdateIsAChoiceOfTwoAndItsSeedIsShownAndSet()
    {
        Program program;
        QVERIFY(program.start());
        QAction* synchronous = action(program, "actionSynchronous");
        QAction* asynchronous = action(program, "actionAsynchronous");
        QVERIFY(synchronous->isChecked() && !asynchronous->isChecked());
        QCOMPARE(program.memory.updateMode(), hopfield::UpdateMode::Synchronous);
        // Choosing one order must move the check mark as well as the mode; the way back is tried
        // too, since each action has to release the other.
        asynchronous->trigger();
        QCOMPARE(program.memory.updateMode(), hopfield::UpdateMode::Asynchronous);
        QVERIFY(!synchronous->isChecked() && asynchronous->isChecked());
        synchronous->trigger();
        QCOMPARE(program.memory.updateMode(), hopfield::UpdateMode::Synchronous);

        // The command's text carries the seed in use, so it has to be rewritten when the seed
        // changes: 1 at the start, 7 after the dialog is accepted.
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

    // A new rule waits for the next training, and the status line says so.
    void theRuleAndSelfConnectionsAreChosenAndWaitForTheTraining()
    {
        Program program;
        QVERIFY(program.start());
        QVERIFY(action(program, "actionRuleHebb")->isChecked());
        QVERIFY(action(program, "actionSelfConnectionsZero")->isChecked());
        // The threshold cannot be set under the Hebb rule; choosing covariance below enables it.
        QVERIFY(!action(program, "actionThreshold")->isEnabled());
        // Training first gives weights made by the old rule, so the test can tell the rule that is
        // chosen from the rule the weights were made with.
        action(program, "actionTrain")->trigger();

        action(program, "actionRuleStorkey")->trigger();
        action(program, "actionSelfConnectionsKeep")->trigger();
        const hopfield::Training storkey{hopfield::LearningRule::Storkey, hopfield::SelfConnections::Keep};
        // The chosen training changes at once, but the weights stay those of the last training:
        // realWeights() is still false and turns true only after actionTrain has run with Storkey.
        QCOMPARE(program.memory.training(), storkey);
        QVERIFY(!program.memory.weights().realWeights());
        QCOMPARE(program.Form1.statusLine()->samplesMark(), QStringLiteral("правило изменено — обучите сеть"));
        action(program, "actionTrain")->trigger();
        QCOMPARE(program.memory.weights().training(), storkey);
        QVERIFY(program.memory.weights().realWeights());
        // The mark is empty again once the weights match the chosen rule.
        QCOMPARE(program.Form1.statusLine()->samplesMark(), QString());

        action(program, "actionRuleCovariance")->trigger();
        QVERIFY(action(program, "actionThreshold")->isEnabled());
        QTimer::singleShot(0, this, [] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->setDoubleValue(-20);
            dialog->accept();
        });
        action(program, "actionThreshold")->trigger();
        // Unlike the rule, the threshold is in the dynamics as soon as the dialog is accepted,
        // with no training in between. The menu text shows it without decimals, as -20.
        QCOMPARE(program.memory.dynamics().threshold, -20.0);
        QCOMPARE(action(program, "actionThreshold")->text(), QStringLiteral("Поро&г θ: -20…"));
    }

    // The stochastic order asks its temperature; a cancel keeps the order in use.
    void theOrdersIncludeTheSequentialAndTheStochasticAtATemperature()
    {
        Program program;
        QVERIFY(program.start());
        // Starts from an order other than the default one, so that a cancel falling back to
        // synchronous would be noticed.
        action(program, "actionSequential")->trigger();
        QCOMPARE(program.memory.updateMode(), hopfield::UpdateMode::Sequential);

        QTimer::singleShot(0, this, [] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->reject();
        });
        action(program, "actionStochastic")->trigger();
        QCOMPARE(program.memory.updateMode(), hopfield::UpdateMode::Sequential);
        // Triggering a checkable action moves its mark before the temperature is known, so a
        // cancel has to put the mark back along with the mode.
        QVERIFY(action(program, "actionSequential")->isChecked());
        QVERIFY(!action(program, "actionStochastic")->isChecked());

        QTimer::singleShot(0, this, [] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // The cancelled dialog left no temperature behind, so the default is still offered.
            QCOMPARE(dialog->doubleValue(), hopfield::kDefaultTemperature);
            dialog->setDoubleValue(0.25);
            dialog->accept();
        });
        action(program, "actionStochastic")->trigger();
        QCOMPARE(program.memory.dynamics().mode, hopfield::UpdateMode::Stochastic);
        QCOMPARE(program.memory.dynamics().temperature, 0.25);
        QVERIFY(action(program, "actionStochastic")->isChecked());
    }

    void theNewWindowsAreMadeWhenFirstOpened()
    {
        Program program;
        QVERIFY(program.start());
        ProgramHelp* help = program.help();
        CompanionWindows* windows = program.windows();
        // made() gives null until a window is first shown, and the about box is likewise absent
        // until asked for.
        QVERIFY(!windows->made<TraceWindow>() && !windows->made<MemoryTestWindow>() && !windows->made<CapacityWindow>()
                && !help->aboutBox());

        action(program, "actionTrace")->trigger();
        TraceWindow* trace = windows->made<TraceWindow>();
        QVERIFY(trace && QTest::qWaitForWindowExposed(trace));
        QCOMPARE(trace->windowTitle(), QStringLiteral("Ход распознавания"));
        // A second opening must bring back the same window, not make another.
        action(program, "actionTrace")->trigger();
        QCOMPARE(windows->made<TraceWindow>(), trace);

        action(program, "actionMemoryTest")->trigger();
        QVERIFY(windows->made<MemoryTestWindow>() && QTest::qWaitForWindowExposed(windows->made<MemoryTestWindow>()));
        QCOMPARE(windows->made<MemoryTestWindow>()->windowTitle(), QStringLiteral("Проверка памяти"));
        action(program, "actionCapacity")->trigger();
        QVERIFY(windows->made<CapacityWindow>() && QTest::qWaitForWindowExposed(windows->made<CapacityWindow>()));
        QCOMPARE(windows->made<CapacityWindow>()->windowTitle(), QStringLiteral("Ёмкость сети"));

        action(program, "actionAbout")->trigger();
        QVERIFY(help->aboutBox() && help->aboutBox()->isVisible());
        // The version and the homepage are macros holding string literals, which the compiler
        // joins to their neighbours. The homepage has to be the last line of the text.
        QVERIFY(help->aboutBox()->text().contains(QStringLiteral("hopfield64 " HOPFIELD_VERSION)));
        QVERIFY(help->aboutBox()->text().contains(QStringLiteral("MIT")));
        QVERIFY(help->aboutBox()->text().endsWith(QStringLiteral("\n" HOPFIELD_HOMEPAGE)));
        help->aboutBox()->accept();
    }

    // Within each companion window, the buttons, the labels and the tabs each
    // answer Alt with a letter of their own; the controls on a page of tabs
    // answer only while their page shows, so two pages may share a letter.
    void theMnemonicsOfACompanionWindowDiffer()
    {
        Program program;
        QVERIFY(program.start());
        // The weights window belongs to the program from the start, but is opened here by its
        // button like the others before its texts are read.
        program.clickButton("Button4");
        CompanionWindows* windows = program.windows();
        windows->show<TraceWindow>();
        windows->show<MemoryTestWindow>();
        windows->show<CapacityWindow>();
        // The page of tabs a widget stands on, or none.
        const auto pageOf = [](const QWidget* widget) -> const QWidget* {
            // QTabWidget keeps its pages in a QStackedWidget of its own, so a page is the widget
            // whose parent is such a stack and whose grandparent is the tab widget. Climbing from
            // the inside finds the nearest page; null means the widget is outside any tabs.
            for (const QWidget* inner = widget; inner && inner->parentWidget(); inner = inner->parentWidget())
                if (qobject_cast<const QStackedWidget*>(inner->parentWidget())
                    && qobject_cast<const QTabWidget*>(inner->parentWidget()->parentWidget()))
                    return inner;
            return nullptr;
        };
        for (QWidget* window :
             std::initializer_list<QWidget*>{&program.Form2, windows->made<TraceWindow>(),
                                             windows->made<MemoryTestWindow>(), windows->made<CapacityWindow>()}) {
            QHash<const QWidget*, QStringList> texts;
            for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
                texts[pageOf(button)] << button->text();
            // A label answers Alt only through its buddy, so labels without one are left out.
            for (const QLabel* label : window->findChildren<QLabel*>())
                if (label->buddy())
                    texts[pageOf(label)] << label->text();
            // Tab titles go under the null key with the controls outside the pages, because they
            // can be reached whichever page is showing.
            for (const QTabBar* tabs : window->findChildren<QTabBar*>())
                for (int tab = 0; tab < tabs->count(); ++tab)
                    texts[nullptr] << tabs->tabText(tab);
            for (auto page = texts.cbegin(); page != texts.cend(); ++page) {
                QHash<QChar, QString> taken;
                // A page's letters must differ from each other and from those outside the tabs, so
                // the two lists are checked together; two pages are never compared.
                const QStringList shown = page.key() ? page.value() + texts.value(nullptr) : page.value();
                for (const QString& text : shown) {
                    // The letter after the first & is the mnemonic: "&Save" gives s. Texts without
                    // a mark, or ending in one, have no letter to check.
                    const qsizetype mark = text.indexOf('&');
                    if (mark < 0 || mark + 1 >= text.size())
                        continue;
                    // Alt does not tell capitals from small letters, so both are compared as small
                    // ones.
                    const QChar key = text.at(mark + 1).toLower();
                    QVERIFY2(!taken.contains(key),
                             qPrintable(window->windowTitle() + ": " + taken.value(key) + " and " + text));
                    taken.insert(key, text);
                }
            }
        }
    }

    void f1OpensTheHelpPageAndEscClosesIt()
    {
        Program program;
        QVERIFY(program.start());
        // The about box has no key, which leaves F1 to the help page.
        QVERIFY(action(program, "actionAbout")->shortcut().isEmpty());
        program.Form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program.Form1));
        QTest::keyClick(&program.Form1, Qt::Key_F1);
        HelpWindow* help = program.help()->helpWindow();
        QVERIFY(help && QTest::qWaitForWindowExposed(help));
        QCOMPARE(help->windowTitle(), QStringLiteral("Как пользоваться"));
        // The topics are looked for in the plain text, so their formatting and their place on the
        // page may change freely.
        const QString page = help->page()->toPlainText();
        for (const char* topic : {"Shift", "Сохранить в файл", "Очистить", "Урок", "Ctrl+Z", "Ctrl+Shift+R"})
            QVERIFY2(page.contains(QString::fromUtf8(topic)), topic);

        help->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        // The key goes to the text browser, not to its window, as when a user is reading. It must
        // close the help alone and leave the form showing.
        QTest::keyClick(help->page(), Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        QVERIFY(program.Form1.isVisible());
    }
};

// QTEST_MAIN makes the QApplication that widgets need before any test runs.
QTEST_MAIN(MainMenuTest)
#include "main_menu_test.moc"
