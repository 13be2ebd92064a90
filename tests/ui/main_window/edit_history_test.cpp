/*
 * Drives the main window through its menu actions, buttons, mouse and keys, and checks which
 * operations become undo steps and what undo and redo give back. Tests that need particular
 * samples write the file before `start()`, which reads it. Results are then checked from several
 * sides: the numeric cell, the text kept for it, the colour on the grid, the menu text and the
 * status line. One test works on an `EditHistory` over a bare document, without a window, to
 * measure the memory its steps hold.
 */
#include "grid_probe.h"
#include "named_child.h"
#include "plus_samples.h"
#include "program_fixture.h"
#include "ui/main_window/edit_history.h"
#include "ui/main_window/status_line.h"
#include "ui/trace_window/trace_window.h"

#include <QAction>
#include <QTableView>
#include <QTest>

namespace {

QAction* action(const Program& program, const char* name) { return namedChild<QAction>(&program.Form1, name); }

// Goes through the menu action instead of the stack, so that the wiring of the window is tested
// along with the step itself.
void undo(const Program& program) { action(program, "actionUndo")->trigger(); }
void redo(const Program& program) { action(program, "actionRedo")->trigger(); }

// Sample 0 holds "+1" across row 0, as a file may write it; the rest are clear.
QByteArray barSamples() { return sampleFileWithFirstRow({"+1", "+1", "+1", "+1", "+1", "+1", "+1", "+1"}); }

// Joins the cells of the last row with '|', so that `startsWith` on the result tests the first
// column and `contains` finds a text in whichever column holds it.
QString lastTraceRow(TraceWindow* window)
{
    const QAbstractItemModel* model = namedChild<QTableView>(window, "traceTable")->model();
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column)
        cells << model->index(model->rowCount() - 1, column).data().toString();
    return cells.join(QLatin1Char('|'));
}

}  // namespace

// Qt Test runs each private slot as a test of its own. Each builds its own document or program, so
// no step or sample carries over from one to the next.
class EditHistoryTest : public QObject {
    Q_OBJECT

private slots:
    void aSampleEditIsUndoneAndRedoneWithItsText()
    {
        Program program;
        Program::writeFile(barSamples());
        QVERIFY(program.start());
        PatternGrid* grid = program.matrix(0);
        QCOMPARE(action(program, "actionUndo")->text(), QStringLiteral("&Отменить"));
        // Loading the file during `start()` is no step: the history begins empty, with the bare
        // menu text.
        QVERIFY(!action(program, "actionUndo")->isEnabled());

        // A click with Shift clears a cell. Plane 0 is called sample 1 in the texts, since planes
        // count from 0 and the user's samples from 1.
        program.click(grid, 2, 0, Qt::ShiftModifier);
        QCOMPARE(action(program, "actionUndo")->text(), QStringLiteral("&Отменить правку образца 1"));
        undo(program);
        QCOMPARE(program.cell(0, 2, 0), hopfield::kSet);
        // The numeric cell alone would not show a lost spelling: "1" and "+1" are both a set cell,
        // but the file said "+1". The indexes are sample, column, row.
        QCOMPARE(program.memory.sampleTexts()[0][2][0], "+1");
        QCOMPARE(shownColour(grid, 2, 0), kMaroon);
        QCOMPARE(program.Form1.statusLine()->message(), QStringLiteral("Отменено: правка образца 1"));
        QCOMPARE(action(program, "actionRedo")->text(), QStringLiteral("&Повторить правку образца 1"));

        redo(program);
        QCOMPARE(program.cell(0, 2, 0), hopfield::kClear);
        QCOMPARE(program.memory.sampleTexts()[0][2][0], "-1");
        QCOMPARE(shownColour(grid, 2, 0), kWhite);
        QCOMPARE(program.Form1.statusLine()->message(), QStringLiteral("Повторено: правка образца 1"));
    }

    // A stroke of the mouse is what a user means to take back, not each of its cells.
    void aDragIsOneStepAndAClickAfterItAnother()
    {
        // The clicks before and after the stroke show that it merges with neither neighbour:
        // click, stroke and click make 3 steps, though the stroke alone covers five cells.
        Program program;
        QVERIFY(program.start());
        PatternGrid* grid = program.matrix(4);
        program.click(grid, 7, 7);
        QTest::mousePress(grid, Qt::LeftButton, {}, cellCentre(grid, 0, 3));
        for (int column = 1; column <= 3; ++column)
            dragTo(grid, cellCentre(grid, column, 3));
        // The release lands one column beyond the last move, and column 4 has to be set as well,
        // as part of the same stroke.
        QTest::mouseRelease(grid, Qt::LeftButton, {}, cellCentre(grid, 4, 3));
        program.click(grid, 0, 5);
        QCOMPARE(program.Form1.editHistory().stack().count(), 3);

        undo(program);
        QCOMPARE(program.cell(4, 0, 5), hopfield::kClear);
        QCOMPARE(program.cell(4, 4, 3), hopfield::kSet);
        undo(program);
        for (int column = 0; column <= 4; ++column)
            QCOMPARE(shownColour(grid, column, 3), kWhite);
        QCOMPARE(program.cell(4, 7, 7), hopfield::kSet);
    }

    void aDrawingComesBackExactlyWhileTheRunHasNotMoved()
    {
        Program program;
        QVERIFY(program.start());
        PatternGrid* input = program.matrix(hopfield::kStatePlane);
        program.clickButton("Button5");
        // Taken after the press and before the drawing, so that the comparison below covers the
        // whole state of the run and not just the one cell.
        const hopfield::RunSnapshot afterPress = program.memory.runSnapshot();
        program.click(input, 6, 1, Qt::ShiftModifier);
        QCOMPARE(action(program, "actionUndo")->text(), QStringLiteral("&Отменить рисование"));

        undo(program);
        QVERIFY(program.memory.runSnapshot() == afterPress);
        // The label still counts the press, so the undo gave back the run as it stood and did not
        // start a new one.
        QCOMPARE(program.Form1.Label5->text(), QStringLiteral("Шаг - 1"));
        // Never drawn before: the grid shows its background again, not white.
        QVERIFY(!input->cell(6, 1));
        redo(program);
        // A cell drawn as clear differs from one never drawn: the first holds `kClear` and shows
        // white, the second holds nothing.
        QCOMPARE(program.cell(hopfield::kStatePlane, 6, 1), hopfield::kClear);
        QCOMPARE(shownColour(input, 6, 1), kWhite);
    }

    // The presses are not undone: the run starts again from the drawing taken back.
    void undoingADrawingAfterPressesStartsTheRunAgainFromIt()
    {
        Program program;
        Program::writeFile(plusSamples());
        QVERIFY(program.start());
        PatternGrid* input = program.matrix(hopfield::kStatePlane);
        program.clickButton("Button6");
        for (const QPoint& cell : kPlus)
            program.click(input, cell.x(), cell.y());
        // The odd cell is a click of its own after the plus, so a single undo takes away this cell
        // and leaves the plus.
        program.click(input, 7, 7);
        program.clickButton("Button5");
        program.clickButton("Button5");
        QCOMPARE(program.Form1.Label4->text(), QStringLiteral("Точное совпадение, итерация - 2"));

        undo(program);
        // The two presses ran from a drawing that no longer holds, so their count, labels and
        // output picture go with it. `Label4` becomes empty, while `Label5` holds a single space.
        QCOMPARE(program.memory.stepCounter(), 0);
        QCOMPARE(program.Form1.Label4->text(), QString());
        QCOMPARE(program.Form1.Label5->text(), QStringLiteral(" "));
        QCOMPARE(shownColour(program.Form1.StringGrid1, 3, 3), kWhite);
        QCOMPARE(shownColour(input, 7, 7), kWhite);
        QCOMPARE(shownColour(input, 3, 3), kMaroon);
        // Here the cell taken back is clear and white, not undrawn as in the test above.
        QCOMPARE(program.cell(hopfield::kStatePlane, 7, 7), hopfield::kClear);
        QCOMPARE(program.cell(hopfield::kStatePlane, 3, 3), hopfield::kSet);

        // Run again: the plus alone is a fixed point at once.
        program.clickButton("Button5");
        program.clickButton("Button5");
        QCOMPARE(program.Form1.Label4->text(), QStringLiteral("Точное совпадение, итерация - 2"));
        // Redo follows the same rule as undo: presses were made since, so the counter returns to 0
        // with the redone drawing.
        redo(program);
        QCOMPARE(program.memory.stepCounter(), 0);
        QCOMPARE(program.cell(hopfield::kStatePlane, 7, 7), hopfield::kSet);
        QCOMPARE(shownColour(input, 7, 7), kMaroon);
    }

    void aSampleTakenAndNoiseAreUndoneInTurn()
    {
        Program program;
        Program::writeFile(barSamples());
        QVERIFY(program.start());
        program.click(program.matrix(hopfield::kStatePlane), 5, 5);
        // Kept before the sample is taken, as the last undo has to lead back to this drawing. The
        // click, the taking and the noise are three separate steps.
        const hopfield::Plane drawn = program.memory.inputPicture();
        program.history().takeSample(0);
        program.noise()->add(6, 3);
        QCOMPARE(action(program, "actionUndo")->text(), QStringLiteral("&Отменить добавление шума"));

        undo(program);
        QCOMPARE(program.memory.inputPicture(), program.memory.sample(0));
        QCOMPARE(action(program, "actionUndo")->text(), QStringLiteral("&Отменить взятие образца 1"));
        undo(program);
        QCOMPARE(program.memory.inputPicture(), drawn);
        // Cell (4, 0) is set in sample 0 but was not in the drawing. Showing the plain background
        // proves that the undo also removed what the taken sample had painted.
        QCOMPARE(shownColour(program.matrix(hopfield::kStatePlane), 4, 0),
                 program.matrix(9)->palette().color(QPalette::Base));
        redo(program);
        redo(program);
        // The redone noise changes six cells again, just as many as were asked for.
        QCOMPARE(hopfield::hammingDistance(program.memory.inputPicture(), program.memory.sample(0)), 6);
    }

    void aLoadIsUndoneWithTheEditsItReplaced()
    {
        Program program;
        Program::writeFile(barSamples());
        QVERIFY(program.start());
        program.click(program.matrix(0), 1, 0, Qt::ShiftModifier);
        program.click(program.matrix(7), 7, 7);
        // Reads the file again over both edits. The load is a step on top of theirs, so its undo
        // has to bring back the two edited samples together.
        program.clickButton("Button2");
        QCOMPARE(program.cell(7, 7, 7), hopfield::kClear);
        QCOMPARE(action(program, "actionUndo")->text(), QStringLiteral("&Отменить чтение с файла"));

        undo(program);
        QCOMPARE(program.cell(0, 1, 0), hopfield::kClear);
        // The edited cell returns with its edited text "-1", while its neighbour keeps the "+1" of
        // the file.
        QCOMPARE(program.memory.sampleTexts()[0][1][0], "-1");
        QCOMPARE(program.memory.sampleTexts()[0][2][0], "+1");
        QCOMPARE(program.cell(7, 7, 7), hopfield::kSet);
        QCOMPARE(shownColour(program.matrix(7), 7, 7), kMaroon);
        redo(program);
        QCOMPARE(program.memory.sampleTexts()[0][1][0], "+1");
        QCOMPARE(shownColour(program.matrix(7), 7, 7), kWhite);
    }

    void aLoadThatChangesNothingOrFailsIsNoStep()
    {
        Program program;
        Program::writeFile(barSamples());
        QVERIFY(program.start());
        // The file still matches the samples in memory, so this load has nothing to undo.
        program.clickButton("Button2");
        QVERIFY(QFile::remove(QString::fromLatin1(hopfield::kSampleFileName)));
        program.clickButton("Button2");
        // A single entry shows that only the second load was reported, the one whose file is gone.
        QCOMPARE(program.reports, QStringList{QStringLiteral("Cannot open file ss.txt.")});
        QCOMPARE(program.Form1.editHistory().stack().count(), 0);
    }

    // Training is run again, not undone; the mark says so.
    void trainingIsNoStepAndAnUndoAfterItMarksTheSamples()
    {
        Program program;
        Program::writeFile(barSamples());
        QVERIFY(program.start());
        program.click(program.matrix(3), 3, 3);
        program.clickButton("Button3");
        // One weight stands for the training: it has to be the same after the undo, although the
        // samples it came from have changed.
        const std::int32_t trained = program.memory.weights().at(0, 1);
        QCOMPARE(program.Form1.statusLine()->samplesMark(), QString());

        undo(program);
        QCOMPARE(program.cell(3, 3, 3), hopfield::kClear);
        QCOMPARE(program.memory.weights().at(0, 1), trained);
        QCOMPARE(program.Form1.statusLine()->samplesMark(), QStringLiteral("образцы изменены — обучите сеть"));
        // The click was the only step, so after one undo none is left; the training added nothing
        // to the stack.
        QVERIFY(!action(program, "actionUndo")->isEnabled());
    }

    void theTraceFollowsAnUndo()
    {
        Program program;
        QVERIFY(program.start());
        action(program, "actionTrace")->trigger();
        TraceWindow* trace = program.windows()->made<TraceWindow>();
        program.click(program.matrix(hopfield::kStatePlane), 2, 2);
        program.click(program.matrix(1), 2, 2);
        program.clickButton("Button3");
        // The sample edit was made last, so it is undone first, even with a training in between;
        // the drawing follows.
        undo(program);
        QVERIFY2(lastTraceRow(trace).startsWith(QStringLiteral("Образцы изменены")), qPrintable(lastTraceRow(trace)));
        undo(program);
        QVERIFY2(lastTraceRow(trace).contains(QStringLiteral("отменено: рисование")), qPrintable(lastTraceRow(trace)));
    }

    // Cell texts with thousands of leading zeros are valid, so that samples can weigh MiB.
    void theStepsKeepToTheirBytesAndTheLatestStaysUndoable()
    {
        MemoryDocument document;
        const hopfield::AssociativeMemory& memory = document.memory();
        EditHistory history(document, nullptr);
        hopfield::LoadedSamples heavy = memory.sampleSnapshot();
        // Each text has 8001 characters, so the 8 * 64 cells of one snapshot hold about 4 MB.
        // Twenty rounds of such loads put the byte limit under real pressure.
        for (hopfield::GridTexts& grid : heavy.texts)
            for (auto& column : grid)
                column.fill(std::string(8000, '0') + "1");
        for (int round = 0; round < 20; ++round) {
            history.editSamples(QStringLiteral("чтение с файла"), [&] { document.replaceSamples(heavy); });
            // Changes a cell so that the next round's load differs from what is in memory; a load
            // that changes nothing would be no step.
            history.editSamples(QStringLiteral("правка"), [&] { document.editSampleCell(0, 0, 0, false); });
            QVERIFY(history.keptBytes() <= EditHistory::kMostBytes);
        }
        QVERIFY(history.keptBytes() > 0);
        // However many older steps the limit has cost, the latest edit can be undone and gives
        // back the full long text.
        history.stack().undo();
        QCOMPARE(memory.sampleTexts()[0][0][0], heavy.texts[0][0][0]);
        history.stack().clear();
        QCOMPARE(history.keptBytes(), std::size_t{0});
    }

    void theShortcutsUndoAndRedo()
    {
        Program program;
        QVERIFY(program.start());
        program.Form1.activateWindow();
        // Qt delivers shortcuts only to the active window, so keys sent earlier could be lost.
        QVERIFY(QTest::qWaitForWindowActive(&program.Form1));
        program.click(program.matrix(5), 0, 0);
        QTest::keyClick(&program.Form1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(program.cell(5, 0, 0), hopfield::kClear);
        QTest::keyClick(&program.Form1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(program.cell(5, 0, 0), hopfield::kSet);
    }
};

// Supplies `main` with a `QApplication`. The .moc file has to be included below because the
// `Q_OBJECT` class is declared in a source file and not in a header.
QTEST_MAIN(EditHistoryTest)
#include "edit_history_test.moc"
