#include "program_fixture.h"
#include "ui/presentation_size.h"
#include "ui/weights_window/colour_scale_legend.h"
#include "ui/weights_window/heatmap_layout.h"

#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace {

// The window's own lengths: the numbers' 17 x 13 cells with their grid
// lines, a frame of 2, the key 56 high under a gap of 8, the colour scale
// 360 wide and a readout whose lines need 480 to fit that height.
HeatmapMetrics ownMetrics()
{
    HeatmapMetrics metrics;
    metrics.largestPitch = QSize(18, 14);
    metrics.leastPitch = 5;
    metrics.frame = 2;
    metrics.gap = 8;
    metrics.keyHeight = 56;
    metrics.legendWidth = 360;
    metrics.readoutWidth = 480;
    return metrics;
}

// The same at 300 %; the least cell and the frame do not grow.
HeatmapMetrics threeTimesMetrics()
{
    HeatmapMetrics metrics = ownMetrics();
    metrics.largestPitch = QSize(54, 42);
    metrics.gap = 24;
    metrics.keyHeight = 168;
    metrics.legendWidth = 1080;
    metrics.readoutWidth = 1440;
    return metrics;
}

// The weights window open at the size the screen gives it, in its heatmap.
bool heatmapShown(Program& program)
{
    if (!program.start())
        return false;
    program.clickButton("Button4");
    if (!QTest::qWaitForWindowExposed(&program.Form2))
        return false;
    program.Form2.heatmapAction->trigger();
    QApplication::processEvents();
    return true;
}

bool inside(const QRect& part, const QSize& size) { return QRect(QPoint(0, 0), size).contains(part); }

}  // namespace

class HeatmapFitTest : public QObject {
    Q_OBJECT

private slots:
    // The expected pitches are worked by hand: a grid of 64 cells of pitch p
    // with its frame of 2 is 64 p + 3 long, and the key under it takes
    // 8 + 56 + 8 (twice the row where the readout does not fit beside).
    void cellsAreTheLargestTheRoomHolds_data()
    {
        QTest::addColumn<QSize>("room");
        QTest::addColumn<bool>("threeTimes");
        QTest::addColumn<QSize>("pitch");
        QTest::addColumn<bool>("readoutBeside");
        QTest::addColumn<bool>("scrolls");
        // The four screens' work areas under the menu bar of about 21 pixels, and the pictures' screen.
        QTest::newRow("1920 x 1080") << QSize(1920, 1059) << false << QSize(18, 14) << true << false;
        QTest::newRow("1440 x 1024") << QSize(1440, 1003) << false << QSize(18, 14) << true << false;
        QTest::newRow("1366 x 768") << QSize(1366, 747) << false << QSize(10, 10) << true << false;
        QTest::newRow("1280 x 720") << QSize(1280, 699) << false << QSize(9, 9) << true << false;
        QTest::newRow("1024 x 768") << QSize(1024, 747) << false << QSize(10, 10) << true << false;
        // The numbers' cells only where both sides fit them; otherwise squares no larger than their height.
        QTest::newRow("just the numbers' grid") << QSize(1155, 971) << false << QSize(18, 14) << true << false;
        QTest::newRow("one pixel too low") << QSize(1155, 970) << false << QSize(13, 13) << true << false;
        QTest::newRow("too narrow for 18") << QSize(1100, 1000) << false << QSize(14, 14) << true << false;
        // Narrow and tall: the width decides, the readout goes under the scale.
        QTest::newRow("narrow") << QSize(700, 1500) << false << QSize(10, 10) << false << false;
        QTest::newRow("huge") << QSize(4000, 3000) << false << QSize(18, 14) << true << false;
        // Below the least the cells keep it and the window scrolls.
        QTest::newRow("tiny") << QSize(200, 150) << false << QSize(5, 5) << false << true;
        QTest::newRow("none") << QSize(0, 0) << false << QSize(5, 5) << false << true;
        // At 300 % the key's rows take 3 x 64 each and a gap of 24: 1020 - 2 x 192 - 24 = 612 for the cells.
        QTest::newRow("1920 x 1080 at 300 %") << QSize(1920, 1020) << true << QSize(9, 9) << false << false;
        QTest::newRow("huge at 300 %") << QSize(4000, 3000) << true << QSize(54, 42) << true << false;
    }

    void cellsAreTheLargestTheRoomHolds()
    {
        QFETCH(QSize, room);
        QFETCH(bool, threeTimes);
        QFETCH(QSize, pitch);
        QFETCH(bool, readoutBeside);
        QFETCH(bool, scrolls);
        const HeatmapMetrics metrics = threeTimes ? threeTimesMetrics() : ownMetrics();
        const HeatmapLayout layout = heatmapLayout(room, metrics);
        QCOMPARE(layout.pitch, pitch);
        QCOMPARE(layout.grid, QRect(0, 0, 64 * pitch.width() + 3, 64 * pitch.height() + 3));

        // Everything stands inside the whole, the key under the grid and the
        // readout beside the scale or under it, none over another.
        for (const QRect& part : {layout.grid, layout.legend, layout.readout})
            QVERIFY(inside(part, layout.size));
        QVERIFY(layout.legend.top() > layout.grid.bottom());
        QCOMPARE(layout.legend.height(), metrics.keyHeight);
        QCOMPARE(layout.readout.height(), metrics.keyHeight);
        QCOMPARE(layout.readout.top() == layout.legend.top(), readoutBeside);
        QVERIFY(!layout.readout.intersects(layout.legend));
        QVERIFY(layout.readout.width() >= std::min(metrics.readoutWidth, layout.size.width()));
        QVERIFY(layout.size.height() >= layout.readout.bottom() + 1 + metrics.gap);

        // It is the room itself wherever the least cells fit, and larger only below them.
        QCOMPARE(layout.size != room, scrolls);
        QVERIFY(layout.size.expandedTo(room) == layout.size);
    }

    // The real window on the screen it runs on: every cell and the whole key
    // inside the viewport, no scroll bar; smaller, it fits again, and below
    // the least cells it scrolls to them.
    void theHeatmapFitsTheWindowAndRefits()
    {
        Program program;
        QVERIFY(heatmapShown(program));
        TForm2& form = program.Form2;
        checkFits(form);

        form.resize(700, 500);
        QApplication::processEvents();
        checkFits(form);

        QTableView* grid = form.StringGrid1;
        form.resize(250, 200);
        QApplication::processEvents();
        QCOMPARE(grid->columnWidth(0), 5);
        QCOMPARE(grid->rowHeight(0), 5);
        QVERIFY(form.verticalScrollBar()->isVisible());
        QVERIFY(form.widget()->rect().contains(form.readout->geometry()));

        // Too low alone, it scrolls up and down only: the content leaves room for the scroll bar.
        form.resize(1000, 380);
        QApplication::processEvents();
        QCOMPARE(grid->columnWidth(0), 5);
        QVERIFY(form.verticalScrollBar()->isVisible());
        QVERIFY(!form.horizontalScrollBar()->isVisible());

        // Larger again, it fits without scroll bars.
        form.resize(900, 700);
        QApplication::processEvents();
        checkFits(form);

        // The keyboard's cell is still there to reach and read.
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(grid->currentIndex(), grid->model()->index(63, 63));
        QVERIFY2(form.readout->text().startsWith(QStringLiteral("w(63, 63) = ")), qPrintable(form.readout->text()));

        // The numbers keep their own grid and scroll to it.
        form.numbersAction->trigger();
        QApplication::processEvents();
        QCOMPARE(grid->geometry(), QRect(0, 0, 1155, 899));
        QCOMPARE(grid->columnWidth(0), 18);
        QVERIFY(form.horizontalScrollBar()->isVisible());
    }

    // A presentation size chosen while the heatmap shows fits it anew, its key larger or smaller.
    void aLargerSizeFitsTheHeatmapAnew()
    {
        Program program;
        QVERIFY(heatmapShown(program));
        TForm2& form = program.Form2;
        auto* presentation = program.Form1.findChild<PresentationSize*>();
        presentation->setPercent(150);
        QApplication::processEvents();
        QCOMPARE(form.legend->height(), 84);
        checkFits(form);
        // Too narrow beside the colour scale, the readout goes under it, whole.
        form.resize(770, 700);
        QApplication::processEvents();
        checkFits(form);
        QVERIFY(form.readout->y() > form.legend->geometry().bottom());
        presentation->usual();
        QApplication::processEvents();
        QCOMPARE(form.legend->height(), 56);
    }

private:
    static void checkFits(TForm2& form)
    {
        QVERIFY(!form.horizontalScrollBar()->isVisible());
        QVERIFY(!form.verticalScrollBar()->isVisible());
        const QRect viewport = form.viewport()->rect();
        const QTableView* grid = form.StringGrid1;
        QVERIFY(grid->columnWidth(0) >= 5);
        const QRect cells = grid->viewport()->rect();
        for (int row = 0; row < 64; ++row)
            for (int column = 0; column < 64; ++column) {
                // The cell without its closing grid line, which the last one has under the frame.
                const QRect cell = grid->visualRect(grid->model()->index(row, column)).adjusted(0, 0, -1, -1);
                QVERIFY2(cells.contains(cell), qPrintable(QStringLiteral("cell %1, %2 cut").arg(column).arg(row)));
                const QRect shown(grid->viewport()->mapTo(form.viewport(), cell.topLeft()), cell.size());
                QVERIFY2(viewport.contains(shown),
                         qPrintable(QStringLiteral("cell %1, %2 at %3, %4 outside %5 x %6")
                                        .arg(column)
                                        .arg(row)
                                        .arg(shown.x())
                                        .arg(shown.y())
                                        .arg(viewport.width())
                                        .arg(viewport.height())));
            }
        for (const QWidget* part :
             {static_cast<const QWidget*>(form.legend), static_cast<const QWidget*>(form.readout)}) {
            QVERIFY(part->isVisible());
            const QRect shown(part->mapTo(form.viewport(), QPoint(0, 0)), part->size());
            QVERIFY2(viewport.contains(shown), part->metaObject()->className());
        }
        // The readout's lines, wrapped at its width, all show.
        QVERIFY(form.readout->heightForWidth(form.readout->width()) <= form.readout->height());
    }
};

QTEST_MAIN(HeatmapFitTest)
#include "heatmap_fit_test.moc"
