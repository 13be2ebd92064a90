/*
 * Drives the main window through real Qt events and checks what a user would see: geometry, fonts,
 * cell colours, labels, reports and the saved sample file. Each test builds its own Program, puts
 * a sample file in place if it needs one, and only then calls start(), because the start already
 * reads that file, reports a failure and trains. After that, clicks, keys, wheel turns and buttons
 * go in, and the outcome is read back from the stored cells, the painted grids and the network's
 * weights. Checking both the stored value and the shown colour catches a grid that drifts apart
 * from the data behind it.
 */
#include "files/program_settings.h"
#include "grid_probe.h"
#include "plus_samples.h"
#include "program_fixture.h"
#include "support/non_regular_files.h"
#include "ui/main_window/help_window.h"
#include "ui/main_window/program_help.h"
#include "ui/main_window/status_line.h"
#include "ui/program/companion_windows.h"
#include "ui/stored_settings.h"
#include "ui/trace_window/trace_window.h"

#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <filesystem>

namespace {

// Tests compare the complete list of reports with this text, so the wording, the full stop and the
// number of reports all matter.
const QString kCannotOpen = QStringLiteral("Cannot open file ss.txt.");

}  // namespace

// Qt Test runs the private slots as test cases, and a slot ending in _data fills the rows for the
// slot of the same name. The class has no fields, so tests pass nothing to each other through it.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheWindowAsLaidOut()
    {
        Program program;
        QVERIFY(program.start());
        QCOMPARE(program.Form1.windowTitle(), QStringLiteral("Form1"));
        // The menu bar stands above the client area of the layout.
        QVERIFY(program.Form1.menuBarHeight() > 0);
        // The menu bar's height depends on the style and font, so it is added to the laid-out 376
        // pixels instead of being a fixed number. The viewport below starts at that height and
        // keeps the full 848 x 376.
        QCOMPARE(program.Form1.size(), QSize(848, 376 + program.Form1.menuBarHeight()));
        QCOMPARE(program.Form1.pos(), QPoint(277, 213));
        QCOMPARE(program.Form1.viewport()->geometry(), QRect(0, program.Form1.menuBarHeight(), 848, 376));
        QCOMPARE(program.Form1.widget()->size(), QSize(848, 376));
    }

    // The names are the object names that findChild looks up, so renaming a component in the form
    // breaks its row here.
    void placesTheComponents_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("Button1") << "Button1" << QRect(736, 32, 105, 25) << "Сохранить в файл";
        QTest::newRow("Button2") << "Button2" << QRect(736, 64, 105, 25) << "Прочитать с файла";
        QTest::newRow("Button3") << "Button3" << QRect(736, 96, 105, 25) << "Обучить сеть";
        QTest::newRow("Button4") << "Button4" << QRect(736, 128, 105, 25) << "Показать веса";
        QTest::newRow("Button5") << "Button5" << QRect(81, 264, 105, 25) << "Распознать";
        QTest::newRow("Button6") << "Button6" << QRect(80, 320, 105, 25) << "Очистить";
        QTest::newRow("StringGrid1") << "StringGrid1" << QRect(278, 162, 91, 91) << QString();
        // The sample grids stand edge to edge, each 91 pixels wide: Matrix0 starts at x = 0,
        // Matrix1 at 91 and Matrix7 at 7 * 91 = 637.
        for (int plane = 0; plane < hopfield::kSamplePlanes; ++plane)
            QTest::addRow("Matrix%d", plane)
                << QStringLiteral("Matrix%1").arg(plane) << QRect(91 * plane, 30, 91, 91) << QString();
        QTest::newRow("Matrix9") << "Matrix9" << QRect(91, 160, 91, 91) << QString();
    }

    void placesTheComponents()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        Program program;
        QVERIFY(program.start());
        auto* component = program.Form1.findChild<QWidget*>(name);
        QVERIFY(component);
        QCOMPARE(component->geometry(), geometry);
        // Only buttons have a text to compare. The grid rows carry an empty string, which is never
        // looked at because the cast gives null for them.
        if (auto* asButton = qobject_cast<QPushButton*>(component)) {
            QCOMPARE(asButton->text(), text);
            QCOMPARE(asButton->font().pixelSize(), 11);
        }
    }

    // Four steps up is twice the size: every place, size and font of the
    // form doubles and its grids keep eight equal cells; a window opened
    // then and the help page come at that size too; the usual size gives
    // back the form as laid out, and the size is kept for the next start.
    void theWholeProgramIsShownLargerAndBackAtItsOwnSize()
    {
        Program program;
        QVERIFY(program.start());
        const auto action = [&program](const char* name) { return program.Form1.findChild<QAction*>(name); };
        // The usual size is also the smallest one, so a fresh start offers no step down.
        QVERIFY(!action("actionSmaller")->isEnabled());
        for (int step = 0; step < 4; ++step)
            action("actionLarger")->trigger();
        // Each number is twice the laid-out one: (81, 264, 105, 25) becomes (162, 528, 210, 50),
        // and the 11 pixel font becomes 22.
        QCOMPARE(program.button("Button5")->geometry(), QRect(162, 528, 210, 50));
        QCOMPARE(program.label("Label4")->font().pixelSize(), 48);
        QCOMPARE(program.button("Button5")->font().pixelSize(), 22);
        auto* result = program.Form1.findChild<PatternGrid*>(QStringLiteral("StringGrid1"));
        QCOMPARE(result->geometry(), QRect(556, 324, 182, 182));
        QCOMPARE(program.matrix(7)->geometry(), QRect(1274, 60, 182, 182));
        for (int cell = 0; cell < hopfield::kSide; ++cell) {
            // Eight cells cannot share the width evenly in whole pixels, so a cell may be one
            // pixel off 21.
            QVERIFY2(qAbs(result->cellRect(cell, 0).width() - 21) <= 1, qPrintable(QString::number(cell)));
            // Multiplying before dividing spreads the remainder over the grid. The cells start at
            // 0, 22, 44, 67, 89, 111, 134 and 156, whereas a fixed pitch of 22 would put the last
            // one at 154 and leave a gap at the edge.
            QCOMPARE(result->cellRect(cell, cell).topLeft(),
                     result->cellRect(0, 0).topLeft() + QPoint(1, 1) * (cell * 179 / 8));
        }
        QCOMPARE(result->cellRect(7, 7).right(), result->contentsRect().right());
        // A click in the last cell shows that the mouse position is turned into a cell with the
        // enlarged geometry, not with the laid-out one.
        program.click(program.matrix(hopfield::kStatePlane), 7, 7);
        QCOMPARE(program.cell(hopfield::kStatePlane, 7, 7), 1);

        // The menu is reached as the parent of its action. Its font is measured with QFontInfo,
        // which gives the pixel size really in use even where the font itself was set in points.
        const auto* viewMenu = qobject_cast<QMenu*>(action("actionLarger")->parent());
        const int largeMenu = QFontInfo(viewMenu->font()).pixelSize();
        program.help()->showHelp();
        const QWidget* help = program.help()->helpWindow();
        // The large sizes are kept as plain numbers, because the same windows are measured again
        // after the change back and would by then give only the small values.
        const int largeHelp = QFontInfo(help->font()).pixelSize();
        auto* trace = program.windows()->show<TraceWindow>();
        const int largeTrace = QFontInfo(trace->font()).pixelSize();
        // The weights window makes its grid as it is first shown.
        program.Form2.showWeights();
        const auto* weights = program.Form2.findChild<QWidget*>(QStringLiteral("StringGrid1"));
        const int largeWeights = weights->font().pixelSize();
        const QSize largeGrid = weights->size();

        action("actionUsualSize")->trigger();
        // The weights window, filling its screen still, lays its grid out anew once its font has changed.
        QApplication::processEvents();
        QCOMPARE(program.button("Button5")->geometry(), QRect(81, 264, 105, 25));
        QCOMPARE(result->geometry(), QRect(278, 162, 91, 91));
        QCOMPARE(program.label("Label4")->font().pixelSize(), 24);
        // Comparing the large size with twice the usual one avoids fixed numbers for windows whose
        // fonts are not laid down in the layout.
        QCOMPARE(largeHelp, 2 * QFontInfo(help->font()).pixelSize());
        QCOMPARE(largeMenu, 2 * QFontInfo(viewMenu->font()).pixelSize());
        QCOMPARE(largeTrace, 2 * QFontInfo(trace->font()).pixelSize());
        QCOMPARE(largeWeights, 2 * weights->font().pixelSize());
        QCOMPARE(largeGrid, 2 * weights->size());
        QVERIFY(!action("actionUsualSize")->isEnabled());
        // Four steps lead from 100 to 200 %, so the remaining steps up to 300 % are at most three
        // and on average wider than 25 points. Triggering a disabled action does nothing, so a
        // spare step would do no harm.
        for (int step = 0; step < 7; ++step)
            action("actionLarger")->trigger();
        QVERIFY(!action("actionLarger")->isEnabled());
        // The size is read from the stored settings, not from the window, since that is where the
        // next start finds it.
        QCOMPARE(hopfield::savedPresentationSize(readStoredSettings()), 300);
    }

    // On the tests' screen of 1280 x 1024 the form fits up to 150 %.
    void theStatusLineSaysTheSizeAndWhetherTheFormFitsItsScreen()
    {
        Program program;
        QVERIFY(program.start());
        QAction* larger = program.Form1.findChild<QAction*>("actionLarger");
        larger->trigger();
        larger->trigger();
        // At 150 % the form is 848 * 1.5 = 1272 pixels wide and fits into 1280. The next step
        // makes it 848 * 1.75 = 1484, so the message gains the part about scrolling.
        QCOMPARE(program.Form1.statusLine()->message(), QStringLiteral("Размер окон: 150 %."));
        larger->trigger();
        QVERIFY2(program.Form1.statusLine()->message().startsWith(
                     QStringLiteral("Размер окон: 175 %; главное окно больше экрана и прокручивается")),
                 qPrintable(program.Form1.statusLine()->message()));
    }

    // Each number stands out on its first cell, white on maroon, black on white, and differs
    // from every other; the input and result grids carry none.
    void theSampleGridsCarryTheirNumbersInTheFirstCellsCorner()
    {
        Program program;
        QVERIFY(program.start());
        // Only the rectangle where the grid puts its number is cut from the picture, so the rest
        // of the grid cannot influence the comparisons.
        const auto numberOf = [](PatternGrid* grid) { return grid->grab().toImage().copy(grid->numberRect()); };
        QList<QImage> numbers;
        // Both backgrounds are tried, as the number has to change its own colour with the cell: a
        // set cell is maroon and a clear one white.
        for (const auto& [first, colour] : {std::pair(hopfield::kSet, kMaroon), std::pair(hopfield::kClear, kWhite)}) {
            for (int plane = 0; plane < hopfield::kSamplePlanes; ++plane) {
                program.history().editSampleCell(plane, 0, 0, first == hopfield::kSet, false, false);
                PatternGrid* grid = program.matrix(plane);
                const QImage number = numberOf(grid);
                // One pixel whose lightness differs from the cell's colour by more than half the
                // range is enough. A number drawn in a colour close to its background would leave
                // this false.
                bool standsOut = false;
                for (int x = 0; x < number.width(); ++x)
                    for (int y = 0; y < number.height(); ++y)
                        standsOut
                            = standsOut || std::abs(number.pixelColor(x, y).lightnessF() - colour.lightnessF()) > 0.5;
                QVERIFY2(standsOut, qPrintable(QString::number(plane)));
                // The pictures must differ pairwise on the same background, so two grids showing
                // the same number fail here. The list is emptied before the second colour because
                // pictures on different backgrounds would differ anyway.
                QVERIFY(!numbers.contains(number));
                numbers.append(number);
                // The number must not hide the state of its cell: the colour read from the first
                // cell is still that of the cell.
                QCOMPARE(shownColour(grid, 0, 0), colour);
            }
            numbers.clear();
        }
        // Without a number the corner is one flat colour, so each pixel has to equal the first.
        for (PatternGrid* grid : {program.matrix(hopfield::kStatePlane), program.Form1.StringGrid1}) {
            const QImage corner = numberOf(grid);
            for (int x = 0; x < corner.width(); ++x)
                for (int y = 0; y < corner.height(); ++y)
                    QCOMPARE(corner.pixelColor(x, y), corner.pixelColor(0, 0));
        }
    }

    void everyButtonAndGridSaysWhatItDoes()
    {
        Program program;
        QVERIFY(program.start());
        const QList<QWidget*> controls = program.Form1.findChildren<QWidget*>();
        int described = 0;
        for (QWidget* control : controls)
            if (qobject_cast<QPushButton*>(control) || qobject_cast<PatternGrid*>(control)) {
                QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->objectName()));
                ++described;
            }
        // The count keeps the loop from passing because it found too little: six buttons, and ten
        // grids made up of eight samples, the input and the result.
        QCOMPARE(described, 6 + 10);
        QVERIFY(program.matrix(0)->toolTip().contains(QStringLiteral("Shift")));
    }

    // Places are given as points, not rectangles, so a label's size is left out of the comparison.
    // Label4 starts empty and gets its text when a run ends.
    void labelsTakeTheirOwnFontsAndColours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");
        const QColor black(0, 0, 0);
        QTest::newRow("Label1") << "Label1" << QPoint(344, 0) << "Образцы:" << 24 << false << kMaroon;
        QTest::newRow("Label2") << "Label2" << QPoint(40, 128) << "Введите символ" << 24 << false << kMaroon;
        QTest::newRow("Label3") << "Label3" << QPoint(224, 192) << "=>" << 29 << true << black;
        QTest::newRow("Label4") << "Label4" << QPoint(312, 272) << "" << 24 << false << kMaroon;
        QTest::newRow("Label5") << "Label5" << QPoint(216, 264) << "Шаг - 0" << 19 << false << black;
    }

    void labelsTakeTheirOwnFontsAndColours()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);
        Program program;
        QVERIFY(program.start());
        auto* shown = program.Form1.findChild<QLabel*>(name);
        QVERIFY(shown);
        QCOMPARE(shown->pos(), place);
        QCOMPARE(shown->text(), text);
        QCOMPARE(shown->font().pixelSize(), pixelSize);
        QCOMPARE(shown->font().bold(), bold);
        QCOMPARE(shown->palette().color(QPalette::WindowText), colour);
        // The font asked for and the font found may differ, so QFontInfo is used to ask for the
        // family that is really drawn.
        QVERIFY(QFontInfo(shown->font()).family().contains(QLatin1String("Sans")));
    }

    void tabbingFollowsTheLayoutOrder()
    {
        Program program;
        QVERIFY(program.start());
        const QStringList expected
            = {"Button1", "Button2", "Button3", "Button4", "Button5", "StringGrid1", "Button6", "Matrix0",
               "Matrix1", "Matrix2", "Matrix3", "Matrix4", "Matrix5", "Matrix6",     "Matrix7", "Matrix9"};
        QStringList order;
        QWidget* widget = program.button("Button1");
        // The focus chain is a ring that also holds widgets the Tab key skips. The walk starts at
        // Button1, notes those that accept Tab, and ends when it comes round to Button1 again.
        do {
            if (widget->focusPolicy() & Qt::TabFocus)
                order << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != program.button("Button1"));
        QCOMPARE(order, expected);
    }

    void aStartWithoutSampleFileReportsOnceAndLeavesEverythingClear()
    {
        Program program;
        QVERIFY(program.start());
        QCOMPARE(program.reports, QStringList{kCannotOpen});
        // The first and last sample planes and the input plane stand for the rest. A failed load
        // must leave them clear, not zero or half filled.
        for (int plane : {0, 7, hopfield::kStatePlane})
            for (int column = 0; column < hopfield::kSide; ++column)
                for (int row = 0; row < hopfield::kSide; ++row)
                    QCOMPARE(program.cell(plane, column, row), hopfield::kClear);
        QVERIFY(!program.memory.weights().trained());

        // Painting must not try to read the file again. A resize, a repaint and a short wait for
        // pending events would bring a second report if it did.
        program.Form1.resize(900, 500);
        program.Form1.repaint();
        QTest::qWait(20);
        QCOMPARE(program.reports.size(), 1);
    }

    void aStartWithAShortFileReportsWithoutFullStopAndSkipsTraining()
    {
        Program program;
        QByteArray lines;
        // Lines are counted from 0, so 63 lines fill the indexes 0 to 62 and the first one missing
        // is 63. A complete file has 64, eight rows for each of eight samples.
        for (int line = 0; line < 63; ++line)
            lines += "1,1,1,1,1,1,1,1\r\n";
        Program::writeFile(lines);
        QVERIFY(program.start());
        QCOMPARE(program.reports, QStringList{QStringLiteral("List index out of bounds (63)")});
        QVERIFY(!program.memory.weights().trained());
    }

    void aStartWithASampleFileLoadsPaintsAndTrains()
    {
        Program program;
        // The row mixes spellings of numbers. "+1", "01" and "x1" count as 1, and "$FFFFFFFF" is
        // -1 when taken as a signed 32-bit number.
        Program::writeFile(sampleFileWithFirstRow({"1", "+1", "0", "5", "-1", "$FFFFFFFF", "01", "x1"}));
        QVERIFY(program.start());
        QVERIFY(program.reports.isEmpty());
        QVERIFY(program.memory.weights().trained());
        PatternGrid* grid = program.matrix(0);
        // The colour follows the value, not the text: 1 is maroon, -1 is white, and other numbers
        // such as 0 and 5 are grey.
        const std::array<QColor, hopfield::kSide> colours
            = {kMaroon, kMaroon, kGrey, kGrey, kWhite, kWhite, kMaroon, kMaroon};
        for (int column = 0; column < hopfield::kSide; ++column)
            QCOMPARE(shownColour(grid, column, 0), colours[column]);
        // A value that is neither set nor clear is kept as read; the 5 is not rounded to one of
        // the two.
        QCOMPARE(program.cell(0, 3, 0), 5);
        QCOMPARE(shownColour(grid, 0, 1), kWhite);
        QCOMPARE(shownColour(program.matrix(7), 7, 7), kWhite);
    }

    // A plain click sets and a click with Shift clears. Doing either twice leaves the same result,
    // which is what lets a drag cross a cell again without undoing it.
    void anEditSetsOrClearsButNeverToggles()
    {
        Program program;
        QVERIFY(program.start());
        PatternGrid* grid = program.matrix(2);
        program.click(grid, 4, 4);
        program.click(grid, 4, 4);
        QCOMPARE(program.cell(2, 4, 4), hopfield::kSet);
        QCOMPARE(shownColour(grid, 4, 4), kMaroon);
        program.click(grid, 4, 4, Qt::ShiftModifier);
        QCOMPARE(program.cell(2, 4, 4), hopfield::kClear);
        QCOMPARE(shownColour(grid, 4, 4), kWhite);
        program.click(grid, 4, 4, Qt::ShiftModifier);
        QCOMPARE(program.cell(2, 4, 4), hopfield::kClear);
    }

    void anEditChangesOneCellOfItsPlaneTextAndPicture()
    {
        Program program;
        QVERIFY(program.start());
        PatternGrid* grid = program.matrix(4);
        const QImage before = grid->grab().toImage();
        program.click(grid, 2, 6);
        const QImage after = grid->grab().toImage();
        const QRect cell = grid->cellRect(2, 6);
        // The comparison works in both directions: each pixel inside the cell must change and none
        // outside may. A focus frame or a highlight drawn elsewhere in the grid would fail it.
        for (int x = 0; x < before.width(); ++x)
            for (int y = 0; y < before.height(); ++y)
                QCOMPARE(after.pixel(x, y) != before.pixel(x, y), cell.contains(x, y));
        // The loop asks for "not set" and not for "clear", so it makes no claim about which unset
        // value a plane holds.
        for (int plane = 0; plane < hopfield::kPlaneCount; ++plane)
            for (int column = 0; column < hopfield::kSide; ++column)
                for (int row = 0; row < hopfield::kSide; ++row)
                    if (plane != 4 || column != 2 || row != 6)
                        QVERIFY(program.cell(plane, column, row) != hopfield::kSet);
        QCOMPARE(program.cell(4, 2, 6), hopfield::kSet);

        // The saved line of Matrix4, row 6, holds the edit's text "1" in column 2.
        program.clickButton("Button1");
        // The list still holds just the report from the start, which shows that the save added
        // none.
        QCOMPARE(program.reports, QStringList{kCannotOpen});
        const QList<QByteArray> lines = Program::readFile().split('\n');
        QCOMPARE(lines.at(4 * 8 + 6), QByteArray("-1,-1,1,-1,-1,-1,-1,-1\r"));
        QCOMPARE(lines.at(4 * 8 + 5), QByteArray("-1,-1,-1,-1,-1,-1,-1,-1\r"));
    }

    void shiftHeldDuringADragClearsTheCellsFromThen()
    {
        Program program;
        QVERIFY(program.start());
        PatternGrid* grid = program.matrix(1);
        // Row 2 is filled first, so that the clearing part of the drag has something to clear.
        for (int column = 0; column < hopfield::kSide; ++column)
            program.click(grid, column, 2);
        QTest::mousePress(grid, Qt::LeftButton, {}, cellCentre(grid, 0, 3));
        for (int column = 1; column <= 3; ++column)
            dragTo(grid, cellCentre(grid, column, 3));
        // Shift goes down in the middle of the drag, with the button still held. From here on the
        // cells passed are cleared, while those set earlier in row 3 stay set.
        for (int column = 0; column <= 5; ++column)
            dragTo(grid, cellCentre(grid, column, 2), Qt::ShiftModifier);
        QTest::mouseRelease(grid, Qt::LeftButton, Qt::ShiftModifier, cellCentre(grid, 5, 2));
        for (int column = 0; column <= 3; ++column)
            QCOMPARE(program.cell(1, column, 3), hopfield::kSet);
        // The drag ended in column 5, so columns 6 and 7 keep the maroon from the clicks at the
        // beginning.
        for (int column = 0; column <= 7; ++column)
            QCOMPARE(shownColour(grid, column, 2), column <= 5 ? kWhite : kMaroon);
    }

    void keysAndTheWheelEditTheCellTheyReach()
    {
        Program program;
        QVERIFY(program.start());
        PatternGrid* grid = program.matrix(0);
        grid->setFocus();
        // The current cell starts at column 0, row 0. A key moves first and then edits the cell it
        // arrives at, so Right sets column 1 and not column 0.
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(program.cell(0, 1, 0), hopfield::kSet);
        QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(program.cell(0, 2, 0), hopfield::kClear);
        QCOMPARE(shownColour(grid, 2, 0), kWhite);
        QCOMPARE(shownColour(grid, 1, 0), kMaroon);
        // Qt Test's Shift release still carries Shift; the key is up from here on.
        QTest::keyRelease(grid, Qt::Key_Shift);
        // A turn of -1 moves one row down from the current cell, from (2, 0) to (2, 1), and sets
        // the cell there.
        turnWheel(grid, -1);
        QCOMPARE(program.cell(0, 2, 1), hopfield::kSet);
        QCOMPARE(shownColour(grid, 2, 1), kMaroon);
    }

    void theWheelEditsTheFocusedGridWhereverThePointerIs_data()
    {
        QTest::addColumn<QString>("underPointer");
        QTest::newRow("another grid") << "Matrix3";
        QTest::newRow("a button") << "Button1";
        QTest::newRow("a heading") << "Label2";
    }

    void theWheelEditsTheFocusedGridWhereverThePointerIs()
    {
        QFETCH(QString, underPointer);
        Program program;
        QVERIFY(program.start());
        program.Form1.activateWindow();
        // A widget has the focus only while its window is active, so the test waits for that
        // before it sets the focus and turns the wheel.
        QVERIFY(QTest::qWaitForWindowActive(&program.Form1));
        PatternGrid* focused = program.matrix(0);
        focused->setFocus();
        // The wheel event goes to the widget under the pointer, yet the edit has to land in the
        // focused grid: row 1 of Matrix0. Matrix3, one of the widgets tried, must stay clear.
        turnWheel(program.Form1.findChild<QWidget*>(underPointer), -1);
        QCOMPARE(program.cell(0, 0, 1), hopfield::kSet);
        QVERIFY(focused->hasFocus());
        for (int column = 0; column < hopfield::kSide; ++column)
            for (int row = 0; row < hopfield::kSide; ++row)
                QCOMPARE(program.cell(3, column, row), hopfield::kClear);
    }

    void theResultGridEditsNothing()
    {
        Program program;
        QVERIFY(program.start());
        // Clicking and pressing Down would reach the cells (3, 3) and (3, 4) in a grid that can be
        // edited. Both are checked in each plane, in case the result grid passed its edits on to
        // another one.
        const QImage before = program.Form1.StringGrid1->grab().toImage();
        program.click(program.Form1.StringGrid1, 3, 3);
        QTest::keyClick(program.Form1.StringGrid1, Qt::Key_Down);
        QCOMPARE(program.Form1.StringGrid1->grab().toImage(), before);
        for (int plane = 0; plane < hopfield::kPlaneCount; ++plane)
            QVERIFY(program.cell(plane, 3, 3) != hopfield::kSet && program.cell(plane, 3, 4) != hopfield::kSet);
    }

    void aRepaintOrResizeKeepsUnsavedSampleEdits()
    {
        Program program;
        Program::writeFile(plusSamples());
        QVERIFY(program.start());
        PatternGrid* grid = program.matrix(3);
        // One edit clears a cell and the other sets one, so falling back to the file's samples
        // would show in either direction.
        program.click(grid, 3, 3, Qt::ShiftModifier);
        program.click(grid, 0, 0);
        program.Form1.resize(1000, 600);
        program.Form1.repaint();
        program.Form1.resize(848, 376);
        QTest::qWait(20);
        QCOMPARE(shownColour(grid, 3, 3), kWhite);
        QCOMPARE(shownColour(grid, 0, 0), kMaroon);
        QCOMPARE(program.cell(3, 3, 3), hopfield::kClear);
        QCOMPARE(program.cell(3, 0, 0), hopfield::kSet);
        QVERIFY(program.reports.isEmpty());
    }

    void loadingDiscardsEditsAndAFailedLoadChangesNothing()
    {
        Program program;
        Program::writeFile(plusSamples());
        QVERIFY(program.start());
        PatternGrid* grid = program.matrix(5);
        program.click(grid, 0, 0);
        // Button2 reads the file again, and the cell set by hand goes back to the clear value in
        // the file.
        program.clickButton("Button2");
        QCOMPARE(program.cell(5, 0, 0), hopfield::kClear);
        QCOMPARE(shownColour(grid, 0, 0), kWhite);

        program.click(grid, 0, 0);
        // With the file gone the load fails. The cells and the picture must both keep the edit, so
        // a load may not change anything before it has succeeded.
        QVERIFY(QFile::remove(QString::fromLatin1(hopfield::kSampleFileName)));
        program.clickButton("Button2");
        QCOMPARE(program.reports, QStringList{kCannotOpen});
        QCOMPARE(program.cell(5, 0, 0), hopfield::kSet);
        QCOMPARE(shownColour(grid, 0, 0), kMaroon);
    }

    void savingAfterAStartWithoutFileWritesEveryCellClear()
    {
        Program program;
        QVERIFY(program.start());
        program.clickButton("Button1");
        QByteArray expected;
        // Clear cells are written as -1, with Windows line ends, even though no file was ever
        // read.
        for (int line = 0; line < hopfield::kSampleFileLines; ++line)
            expected += "-1,-1,-1,-1,-1,-1,-1,-1\r\n";
        QCOMPARE(Program::readFile(), expected);
    }

    void aFailedSaveIsReported()
    {
        Program program;
        // A directory under the file's name makes creating the file fail. It is there before the
        // start, so reports from the start are dropped before the save is tried.
        QVERIFY(QDir().mkdir(QString::fromLatin1(hopfield::kSampleFileName)));
        QVERIFY(program.start());
        program.reports.clear();
        program.clickButton("Button1");
        QCOMPARE(program.reports, QStringList{QStringLiteral("Cannot create file ss.txt.")});
    }

    // Opening or reading a FIFO would wait for a writer that never comes,
    // with the window frozen.
    void aFifoForSampleFileIsRefusedAtOnce()
    {
        Program program;
        QVERIFY(hopfield::testing_support::makeFifo(hopfield::kSampleFileName));
        QVERIFY(program.start());
        program.clickButton("Button2");
        program.clickButton("Button1");
        // The reports come in the order of the attempts: the start, the load by Button2 and the
        // save by Button1.
        QCOMPARE(program.reports,
                 (QStringList{kCannotOpen, kCannotOpen, QStringLiteral("Cannot create file ss.txt.")}));
        // The save must leave the FIFO where it is and not replace it with an ordinary file.
        QVERIFY(std::filesystem::is_fifo(hopfield::kSampleFileName));
    }

    void trainingLearnsTheEditedSamples()
    {
        Program program;
        QVERIFY(program.start());
        program.click(program.matrix(0), 0, 0);
        // Editing a sample does not train by itself, so the weight is still 0 until Button3 is
        // pressed.
        QCOMPARE(program.memory.weights().at(0, 1), 0);
        program.clickButton("Button3");
        // Each sample adds the product of its two cells. In sample 0 one is set and the other
        // clear, giving -1; in the other seven both are clear, giving 1 each, so the weight is 7 -
        // 1 = 6.
        QCOMPARE(program.memory.weights().at(0, 1), 6);
    }

    void anUntrainedNetworkTurnsEveryCellSet()
    {
        Program program;
        QVERIFY(program.start());
        program.clickButton("Button5");
        QCOMPARE(program.label("Label5")->text(), QStringLiteral("Шаг - 1"));
        QCOMPARE(program.label("Label4")->text(), QString());
        // Zero weights give each cell a sum of zero, and such a sum counts as set. The result
        // therefore turns maroon all over, and Label4 stays empty because it differs from the
        // clear input.
        for (int column = 0; column < hopfield::kSide; ++column)
            for (int row = 0; row < hopfield::kSide; ++row)
                QCOMPARE(shownColour(program.Form1.StringGrid1, column, row), kMaroon);
        // A run paints only the result grid. The input grid, neither drawn on nor reset yet, still
        // shows the palette's base colour.
        QCOMPARE(shownColour(program.matrix(9), 0, 0), program.matrix(9)->palette().color(QPalette::Base));
    }

    void aDrawnFixedPointIsRecognisedOnTheSecondStepAfterAReset()
    {
        Program program;
        Program::writeFile(plusSamples());
        QVERIFY(program.start());
        PatternGrid* input = program.matrix(9);
        program.clickButton("Button6");
        // A reset leaves a single space in Label5, not an empty text and not the step 0 shown at
        // the start.
        QCOMPARE(program.label("Label5")->text(), QStringLiteral(" "));
        for (const QPoint& cell : kPlus)
            program.click(input, cell.x(), cell.y());
        // One stray cell: the network mends it.
        program.click(input, 7, 7);
        QCOMPARE(program.cell(hopfield::kStatePlane, 7, 7), hopfield::kSet);

        // The first step already removes the stray cell, but the state has changed in doing so,
        // and no match is announced yet. The input grid keeps the cell as it was drawn.
        program.clickButton("Button5");
        QCOMPARE(program.label("Label5")->text(), QStringLiteral("Шаг - 1"));
        QCOMPARE(program.label("Label4")->text(), QString());
        PatternGrid* result = program.Form1.StringGrid1;
        QCOMPARE(shownColour(result, 3, 3), kMaroon);
        QCOMPARE(shownColour(result, 7, 7), kWhite);
        QCOMPARE(shownColour(input, 7, 7), kMaroon);

        // The second step gives the same state as the first, and that is what ends the run as an
        // exact match at iteration 2.
        program.clickButton("Button5");
        QCOMPARE(program.label("Label4")->text(), QStringLiteral("Точное совпадение, итерация - 2"));
        QCOMPARE(program.label("Label5")->text(), QStringLiteral("Шаг - 2"));
        // The label was empty when laid out, so it has to grow with its text or the message would
        // be cut off.
        QVERIFY(program.label("Label4")->width()
                >= QFontMetrics(program.label("Label4")->font()).horizontalAdvance(program.label("Label4")->text()));
        // Pressing the button after the end must not count a further step.
        program.clickButton("Button5");
        QCOMPARE(program.label("Label5")->text(), QStringLiteral("Шаг - 2"));

        program.clickButton("Button6");
        QCOMPARE(program.label("Label4")->text(), QString());
        QCOMPARE(program.label("Label5")->text(), QStringLiteral(" "));
        for (const QPoint& cell : kPlus) {
            QCOMPARE(shownColour(input, cell.x(), cell.y()), kWhite);
            QCOMPARE(shownColour(result, cell.x(), cell.y()), kWhite);
        }
    }
};

// QTEST_MAIN supplies a main() that creates the application and runs the class. The generated moc
// file is included after it because the Q_OBJECT class is defined in a source file, not in a
// header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
