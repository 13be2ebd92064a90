/*
 * Drives a PatternGrid alone in a plain window with synthetic mouse, key and wheel events, and
 * compares the cellSelected emissions they cause with an expected list. The window is built anew
 * before each test function and destroyed after it, so no selection, focus or colour carries over.
 * A typical test brings the grid to a start cell, attaches a QSignalSpy, sends events and turns
 * the recorded arguments into points. The place where the spy is created matters, because earlier
 * emissions are not recorded. Points are (column, row), both running from 0 to 7.
 */
#include "grid_probe.h"

#include <QSignalSpy>
#include <QTest>

#include <vector>

// The grid on its own: which user actions select which cells, and what it shows.
class PatternGridTest : public QObject {
    Q_OBJECT

private:
    using Cells = std::vector<QPoint>;

    // Turns each recorded emission into one point, first argument as column and second as row.
    // Order and repeats are kept, so a comparison also catches a cell that is selected twice or
    // too early.
    static Cells selected(const QSignalSpy& spy)
    {
        Cells cells;
        for (const QList<QVariant>& arguments : spy)
            cells.emplace_back(arguments.at(0).toInt(), arguments.at(1).toInt());
        return cells;
    }

    // The grid and the second widget are children of window_, which owns them; they must not be
    // deleted separately.
    PatternGrid* grid_ = nullptr;
    QWidget* window_ = nullptr;
    QWidget* next_ = nullptr;

private slots:
    void init()
    {
        window_ = new QWidget;
        grid_ = new PatternGrid(window_);
        next_ = new QWidget(window_);
        // StrongFocus lets the widget take the focus by Tab, which tabMovesTheFocusOnly relies on.
        // It is created after the grid, so it also follows the grid in Qt's default tab order.
        next_->setFocusPolicy(Qt::StrongFocus);
        // The grid is 91 pixels wide, so x = 100 keeps this widget clear of it and of the mouse
        // events aimed at it.
        next_->move(100, 0);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        // Key and wheel tests start from a focused grid; without this they would have to click
        // first.
        grid_->setFocus();
    }

    void cleanup()
    {
        // Deleting the parent deletes the grid and its neighbour too. init assigns new pointers
        // before the next test function uses them.
        delete window_;
        window_ = nullptr;
    }

    void measuresNinetyOnePixels()
    {
        // Cells are 10 pixels wide with a pitch of 11, the extra pixel being the grid line. Column
        // 7 therefore starts at 2 + 7 * 11 = 79 and ends before 89, and two more pixels on the far
        // side give 91.
        QCOMPARE(grid_->size(), QSize(91, 91));
        QCOMPARE(grid_->cellRect(0, 0), QRect(2, 2, 10, 10));
        QCOMPARE(grid_->cellRect(7, 7), QRect(79, 79, 10, 10));
    }

    void everyPressSelectsAlsoTheCurrentCell()
    {
        QSignalSpy spy(grid_, &PatternGrid::cellSelected);
        QTest::mouseClick(grid_, Qt::LeftButton, {}, cellCentre(grid_, 0, 0));
        QTest::mouseClick(grid_, Qt::LeftButton, {}, cellCentre(grid_, 0, 0));
        QTest::mouseClick(grid_, Qt::LeftButton, {}, cellCentre(grid_, 5, 3));
        // The repeated {0, 0} is the point here: pressing the cell that is already current emits
        // again. The parentheses around the list keep the macro from splitting it at its commas.
        QCOMPARE(selected(spy), (Cells{{0, 0}, {0, 0}, {5, 3}}));
        QCOMPARE(grid_->currentCell(), QPoint(5, 3));
    }

    void aGridLineBelongsToTheCellLeftOrAbove()
    {
        QSignalSpy spy(grid_, &PatternGrid::cellSelected);
        // x = 12 is the line right of column 0, y = 23 the line below row 1.
        QTest::mouseClick(grid_, Qt::LeftButton, {}, QPoint(12, 23));
        // Column 0 covers x = 2 to 11 and row 1 covers y = 13 to 22, so the pressed point lies
        // just past both, and still counts as cell (0, 1).
        QCOMPARE(selected(spy), (Cells{{0, 1}}));
    }

    void theBorderRightAndMiddlePressesSelectNothing()
    {
        QSignalSpy spy(grid_, &PatternGrid::cellSelected);
        // y = 40 falls within row 3, so it is x = 0, on the outer border, that makes this press
        // miss.
        QTest::mouseClick(grid_, Qt::LeftButton, {}, QPoint(0, 40));
        QTest::mouseClick(grid_, Qt::RightButton, {}, cellCentre(grid_, 3, 3));
        // The focus is moved away first, otherwise the final hasFocus check would hold from init
        // alone. The middle press has to bring it back although it selects no cell.
        next_->setFocus();
        QTest::mouseClick(grid_, Qt::MiddleButton, {}, cellCentre(grid_, 4, 4));
        QVERIFY(spy.isEmpty());
        QVERIFY(grid_->hasFocus());
    }

    void theSecondPressOfADoubleClickSelectsNothing()
    {
        QSignalSpy spy(grid_, &PatternGrid::cellSelected);
        // The window system delivers the second press as a double-click event.
        const QPoint centre = cellCentre(grid_, 2, 2);
        QTest::mouseClick(grid_, Qt::LeftButton, {}, centre);
        QTest::mouseDClick(grid_, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(grid_, Qt::LeftButton, {}, centre);
        // One entry for the whole sequence: the first click selects, while the double-click event
        // and the release after it, over the same cell, add nothing.
        QCOMPARE(selected(spy), (Cells{{2, 2}}));
    }

    void aDragSelectsEachCellEnteredAndTheReleaseCell()
    {
        QSignalSpy spy(grid_, &PatternGrid::cellSelected);
        QTest::mousePress(grid_, Qt::LeftButton, {}, cellCentre(grid_, 1, 1));
        // Two moves are made inside each cell, two pixels left and right of its centre, so ten
        // moves cross five cells. One entry per column shows that moving within a cell does not
        // select it again.
        for (int column = 2; column <= 6; ++column) {
            dragTo(grid_, cellCentre(grid_, column, 1) - QPoint(2, 0));
            dragTo(grid_, cellCentre(grid_, column, 1) + QPoint(2, 0));
        }
        // No move leads to row 2 before the button goes up, so the entry {6, 2} can only come from
        // the release itself.
        QTest::mouseRelease(grid_, Qt::LeftButton, {}, cellCentre(grid_, 6, 2));
        QCOMPARE(selected(spy), (Cells{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {6, 2}}));
        // With the button up, moving selects nothing.
        dragTo(grid_, cellCentre(grid_, 0, 0));
        QCOMPARE(spy.size(), 7);
    }

    void aDragHeldOutsideStepsTowardsThePointerUpToTheEdge()
    {
        QSignalSpy spy(grid_, &PatternGrid::cellSelected);
        QTest::mousePress(grid_, Qt::LeftButton, {}, cellCentre(grid_, 3, 4));
        // The pointer jumps far right of the grid and then rests. The further selections come from
        // the passing of time, one column per step, not from more mouse events.
        dragTo(grid_, QPoint(200, cellCentre(grid_, 3, 4).y()));
        // The press plus columns 4, 5, 6 and 7 make five entries. Polling with a timeout avoids
        // depending on exact timer moments.
        QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 5, 2000);
        // Five more step intervals pass at the edge, so a grid that went on emitting column 7
        // would fail the comparison below.
        QTest::qWait(5 * PatternGrid::kDragStepInterval);
        // y = 40 is at the height of row 3, yet the expected list still ends at {7, 4}: a release
        // outside the grid selects nothing more here.
        QTest::mouseRelease(grid_, Qt::LeftButton, {}, QPoint(200, 40));
        QCOMPARE(selected(spy), (Cells{{3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}}));
    }

    void aDragHeldBeyondACornerStepsDiagonally()
    {
        QSignalSpy spy(grid_, &PatternGrid::cellSelected);
        QTest::mousePress(grid_, Qt::LeftButton, {}, cellCentre(grid_, 2, 1));
        dragTo(grid_, QPoint(-30, -30));
        QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 3, 2000);
        QTest::qWait(4 * PatternGrid::kDragStepInterval);
        QTest::mouseRelease(grid_, Qt::LeftButton, {}, QPoint(-30, -30));
        // Each axis stops at its own edge. From (2, 1) the first step changes both to (1, 0); the
        // second can only lower the column, giving (0, 0), and after that nothing is left to
        // change.
        QCOMPARE(selected(spy), (Cells{{2, 1}, {1, 0}, {0, 0}}));
    }

    // Qt Test runs the function of the same name without _data once per row, with init and cleanup
    // around each run.
    void navigationKeysSelectTheCellTheyMoveTo_data()
    {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("target");
        // The columns hold int, and a row value must have exactly its column's type, hence the
        // conversions of keys and modifiers here and in the rows.
        const int none = Qt::NoModifier;
        const int control = Qt::ControlModifier;
        QTest::newRow("right") << QPoint(0, 0) << int(Qt::Key_Right) << none << QPoint(1, 0);
        QTest::newRow("left") << QPoint(3, 3) << int(Qt::Key_Left) << none << QPoint(2, 3);
        QTest::newRow("up") << QPoint(3, 3) << int(Qt::Key_Up) << none << QPoint(3, 2);
        QTest::newRow("down") << QPoint(3, 3) << int(Qt::Key_Down) << none << QPoint(3, 4);
        QTest::newRow("home") << QPoint(3, 3) << int(Qt::Key_Home) << none << QPoint(0, 3);
        QTest::newRow("end") << QPoint(3, 3) << int(Qt::Key_End) << none << QPoint(7, 3);
        QTest::newRow("page up") << QPoint(3, 3) << int(Qt::Key_PageUp) << none << QPoint(3, 0);
        QTest::newRow("page down") << QPoint(3, 3) << int(Qt::Key_PageDown) << none << QPoint(3, 7);
        QTest::newRow("ctrl+home") << QPoint(3, 3) << int(Qt::Key_Home) << control << QPoint(0, 0);
        QTest::newRow("ctrl+end") << QPoint(3, 3) << int(Qt::Key_End) << control << QPoint(7, 7);
        // With Control an arrow goes to the end of its row or column instead of one cell on, so
        // from (3, 3) Left gives (0, 3), the same as plain Home.
        QTest::newRow("ctrl+left") << QPoint(3, 3) << int(Qt::Key_Left) << control << QPoint(0, 3);
        QTest::newRow("ctrl+right") << QPoint(3, 3) << int(Qt::Key_Right) << control << QPoint(7, 3);
        QTest::newRow("ctrl+up") << QPoint(3, 3) << int(Qt::Key_Up) << control << QPoint(3, 0);
        QTest::newRow("ctrl+down") << QPoint(3, 3) << int(Qt::Key_Down) << control << QPoint(3, 7);
        QTest::newRow("ctrl+page down") << QPoint(3, 3) << int(Qt::Key_PageDown) << control << QPoint(3, 7);
        // Shift does not alter the move: (1, 0) goes to (2, 0) as with a plain Right.
        QTest::newRow("shift+right") << QPoint(1, 0) << int(Qt::Key_Right) << int(Qt::ShiftModifier) << QPoint(2, 0);
    }

    void navigationKeysSelectTheCellTheyMoveTo()
    {
        QFETCH(QPoint, start);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QPoint, target);
        QTest::mouseClick(grid_, Qt::LeftButton, {}, cellCentre(grid_, start.x(), start.y()));
        // Created after the click, so that the selection of the start cell is not counted among
        // the key's results.
        QSignalSpy spy(grid_, &PatternGrid::cellSelected);
        QTest::keyClick(grid_, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(selected(spy), (Cells{target}));
    }

    // Two groups share one check: moves that are already at their edge, and keys that are no
    // navigation at all. Both have to leave the spy empty, in contrast to a press on the current
    // cell, which does emit.
    void keysThatStayOrEditTextSelectNothing_data()
    {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<int>("key");
        QTest::newRow("left at column 0") << QPoint(0, 4) << int(Qt::Key_Left);
        QTest::newRow("right at column 7") << QPoint(7, 4) << int(Qt::Key_Right);
        QTest::newRow("up at row 0") << QPoint(4, 0) << int(Qt::Key_Up);
        QTest::newRow("down at row 7") << QPoint(4, 7) << int(Qt::Key_Down);
        QTest::newRow("home at column 0") << QPoint(0, 4) << int(Qt::Key_Home);
        QTest::newRow("page down at row 7") << QPoint(4, 7) << int(Qt::Key_PageDown);
        QTest::newRow("enter") << QPoint(4, 4) << int(Qt::Key_Return);
        QTest::newRow("F2") << QPoint(4, 4) << int(Qt::Key_F2);
        QTest::newRow("typed character") << QPoint(4, 4) << int(Qt::Key_A);
    }

    void keysThatStayOrEditTextSelectNothing()
    {
        QFETCH(QPoint, start);
        QFETCH(int, key);
        QTest::mouseClick(grid_, Qt::LeftButton, {}, cellCentre(grid_, start.x(), start.y()));
        QSignalSpy spy(grid_, &PatternGrid::cellSelected);
        QTest::keyClick(grid_, Qt::Key(key));
        QVERIFY(spy.isEmpty());
    }

    void tabMovesTheFocusOnly()
    {
        QSignalSpy spy(grid_, &PatternGrid::cellSelected);
        // Tab has to leave the grid for the next widget rather than step to another cell.
        QTest::keyClick(grid_, Qt::Key_Tab);
        QVERIFY(spy.isEmpty());
        QVERIFY(next_->hasFocus());
    }

    void eachWheelNotchSelectsTheNeighbouringRow()
    {
        QTest::mouseClick(grid_, Qt::LeftButton, {}, cellCentre(grid_, 2, 5));
        QSignalSpy spy(grid_, &PatternGrid::cellSelected);
        turnWheel(grid_, -1);
        // From row 6 two notches down would pass the last row; only the selection of row 7 is
        // recorded. Negative counts move down, positive ones up.
        turnWheel(grid_, -2);
        turnWheel(grid_, 1);
        QCOMPARE(selected(spy), (Cells{{2, 6}, {2, 7}, {2, 6}}));
    }

    void theWheelStopsAtTheFirstAndLastRow()
    {
        QTest::mouseClick(grid_, Qt::LeftButton, {}, cellCentre(grid_, 1, 7));
        QSignalSpy spy(grid_, &PatternGrid::cellSelected);
        turnWheel(grid_, -1);
        QTest::mouseClick(grid_, Qt::LeftButton, {}, cellCentre(grid_, 1, 0));
        turnWheel(grid_, 1);
        // The single entry is the click that moves to row 0. The notch down at row 7 before it and
        // the notch up at row 0 after it add nothing.
        QCOMPARE(selected(spy), (Cells{{1, 0}}));
    }

    void anUnfocusedGridLeavesTheWheelAndTheFocus()
    {
        next_->setFocus();
        QSignalSpy spy(grid_, &PatternGrid::cellSelected);
        turnWheel(grid_, -1);
        // Turning the wheel over the grid must not pull the focus to it.
        QVERIFY(next_->hasFocus());
        QVERIFY(spy.isEmpty());
    }

    void showsTheBackgroundUntilACellHasAValueAndKeepsItsColours()
    {
        const QColor background = grid_->palette().color(QPalette::Base);
        QCOMPARE(shownColour(grid_, 4, 4), background);
        grid_->setCell(4, 4, hopfield::kSet);
        // Zero is a value with a colour of its own, grey, and differs from a cell that was never
        // given one, such as (3, 4), which keeps the background.
        grid_->setCell(5, 4, 0);
        grid_->setCell(6, 4, hopfield::kClear);
        QCOMPARE(shownColour(grid_, 4, 4), kMaroon);
        QCOMPARE(shownColour(grid_, 5, 4), kGrey);
        QCOMPARE(shownColour(grid_, 6, 4), kWhite);
        QCOMPARE(shownColour(grid_, 3, 4), background);
        // A second painting must draw from stored values, so the colour has to survive it.
        grid_->repaint();
        QCOMPARE(shownColour(grid_, 4, 4), kMaroon);
    }
};

QTEST_MAIN(PatternGridTest)
#include "pattern_grid_test.moc"
