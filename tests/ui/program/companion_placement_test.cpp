#include "ui/program/companion_placement.h"
#include "ui/screen_fit.h"

#include <QTest>

namespace {

// The main window as it stands on a screen: at its layout's place where that
// fits, moved onto the screen where not; 415 high and a menu bar.
QRect formOn(const QRect& available) { return fittedFrame(QRect(277, 213, 864, 440), available); }

// The client area starts under the frame's title and the menu bar.
QRect inClient(const QRect& form, const QRect& rect) { return rect.translated(form.topLeft() + QPoint(8, 56)); }

// The input grid, the result grid and "Распознать".
QRect essentialOf(const QRect& form) { return inClient(form, QRect(QPoint(81, 160), QPoint(368, 288))); }
// That with the step line, the result line at its longest and "Очистить".
QRect runOf(const QRect& form) { return inClient(form, QRect(QPoint(80, 160), QPoint(701, 344))); }

enum class Clear { Form, Run, Essential };

}  // namespace

Q_DECLARE_METATYPE(Clear)

class CompanionPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void aCompanionLeavesWhatMattersInView_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QSize>("least");
        // The most of the main window that the companion keeps clear of.
        QTest::addColumn<Clear>("clear");
        const QSize trace(776, 699);
        const QSize traceLeast(486, 333);
        const QSize memoryTest(916, 899);
        const QSize memoryTestLeast(492, 489);
        QTest::newRow("trace, 1920 x 1080") << QRect(0, 0, 1920, 1040) << trace << traceLeast << Clear::Form;
        QTest::newRow("trace, 1366 x 768") << QRect(0, 0, 1366, 736) << trace << traceLeast << Clear::Run;
        QTest::newRow("trace, 1024 x 768") << QRect(0, 0, 1024, 768) << trace << traceLeast << Clear::Run;
        // 1920 x 1080 at scale 2.
        QTest::newRow("trace, 960 x 540") << QRect(0, 0, 960, 540) << trace << traceLeast << Clear::Essential;
        // The help's column of 36 characters by 12 lines goes beside the form on every classroom screen.
        const QSize help(560, 600);
        const QSize helpLeast(252, 204);
        QTest::newRow("help, 1920 x 1080") << QRect(0, 0, 1920, 1040) << help << helpLeast << Clear::Form;
        QTest::newRow("help, 1366 x 768") << QRect(0, 0, 1366, 736) << help << helpLeast << Clear::Form;
        QTest::newRow("help, 1280 x 720") << QRect(0, 0, 1280, 688) << help << helpLeast << Clear::Form;
        QTest::newRow("help, 1024 x 768") << QRect(0, 0, 1024, 768) << help << helpLeast << Clear::Form;
        QTest::newRow("help, 1024 x 600") << QRect(0, 0, 1024, 600) << help << helpLeast << Clear::Run;
        QTest::newRow("memory test, 1920 x 1080")
            << QRect(0, 0, 1920, 1040) << memoryTest << memoryTestLeast << Clear::Form;
        QTest::newRow("memory test, 1366 x 768, panel at the top")
            << QRect(0, 32, 1366, 736) << memoryTest << memoryTestLeast << Clear::Essential;
        // The main window is moved to the right edge of that screen.
        QTest::newRow("memory test, a second screen to the left")
            << QRect(-1920, 0, 1920, 1080) << memoryTest << memoryTestLeast << Clear::Form;
    }

    void aCompanionLeavesWhatMattersInView()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, wanted);
        QFETCH(QSize, least);
        QFETCH(Clear, clear);
        const QRect form = formOn(available);
        const QRect frame = companionFrame(available, {form, runOf(form), essentialOf(form)}, wanted, least);

        QVERIFY(available.contains(frame));
        QVERIFY(frame.width() >= least.width() && frame.height() >= least.height());
        QVERIFY(frame.width() * frame.height() <= wanted.width() * wanted.height());
        QVERIFY(!frame.intersects(essentialOf(form)));
        QCOMPARE(!frame.intersects(runOf(form)), clear != Clear::Essential);
        QCOMPARE(!frame.intersects(form), clear == Clear::Form);
        // Beside the form, a gap away, or above or below it where its sides have no room.
        if (clear == Clear::Form)
            QVERIFY(frame.left() == form.right() + 1 + kCompanionGap || frame.right() + 1 + kCompanionGap == form.left()
                    || frame.bottom() + 1 + kCompanionGap == form.top()
                    || frame.top() == form.bottom() + 1 + kCompanionGap);
    }

    // Above the run on 1366 x 768: as wide as the area wanted allows, where the window's layout can turn.
    void aLowRoomMakesAWindowThatKeepsItsAreaWider()
    {
        const QRect available(0, 0, 1366, 736);
        const QRect form = formOn(available);
        const QList<QRect> keepClear{form, runOf(form)};
        QCOMPARE(companionFrame(available, keepClear, {776, 699}, {486, 333}, LowRoom::KeepArea),
                 QRect(78, 0, 1288, 421));
        QCOMPARE(companionFrame(available, keepClear, {776, 699}, {486, 333}, LowRoom::Shrink),
                 QRect(365, 0, 776, 421));
    }

    // Above the input grid it covers only their top rows.
    void withNoRoomAnywhereTheCompanionTakesItsLeastSizeWhereItCoversLeast()
    {
        const QRect available(0, 0, 640, 480);
        const QRect form = formOn(available);
        QCOMPARE(companionFrame(available, {form, essentialOf(form)}, {776, 699}, {486, 333}), QRect(89, 0, 486, 333));
    }

    // Where a window has no room beside the run, the main window moves to the
    // screen's left edge or down (shrinking from below, where it scrolls), so
    // that the window takes its least size beside the run without covering
    // it; the memory test on 1024 x 768 is too large even so, a lower window
    // would not be. A window whose rows go on in further lines needs more
    // height the narrower it is: beside the run at the left edge it would be
    // cut, above the run it reads. The least sizes are those of the windows
    // at 100 % with their frames.
    void theMainWindowMakesRoomBesideItsRun_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("least");
        // The least height at each width from the first point's on, for a
        // window whose rows go on in further lines: a height holds from its width up.
        QTest::addColumn<QList<QSize>>("heightSteps");
        // How the main window moves: not at all (no room), to the left edge, or down.
        QTest::addColumn<QString>("move");
        const QSize memoryTest(554, 634);
        const QSize wideAndLow(817, 561);
        const QSize wrapping(520, 500);
        const QList<QSize> wrappingSteps{{520, 780}, {700, 540}};
        QTest::newRow("memory test, 1024 x 768") << QRect(0, 0, 1024, 768) << memoryTest << QList<QSize>() << "none";
        QTest::newRow("memory test, 1280 x 720") << QRect(0, 0, 1280, 720) << memoryTest << QList<QSize>() << "left";
        QTest::newRow("memory test, 1366 x 768") << QRect(0, 0, 1366, 768) << memoryTest << QList<QSize>() << "left";
        QTest::newRow("wide and low, 1024 x 768") << QRect(0, 0, 1024, 768) << wideAndLow << QList<QSize>() << "down";
        QTest::newRow("wide and low, 1280 x 720") << QRect(0, 0, 1280, 720) << wideAndLow << QList<QSize>() << "none";
        QTest::newRow("wide and low, 1366 x 768, panel at the top")
            << QRect(0, 32, 1366, 736) << wideAndLow << QList<QSize>() << "down";
        QTest::newRow("rows in further lines, 1366 x 768")
            << QRect(0, 0, 1366, 768) << wrapping << wrappingSteps << "down";
        // Taken at its least height whatever its width, it would go beside the run too narrow to read.
        QTest::newRow("rows in further lines, heights not told")
            << QRect(0, 0, 1366, 768) << wrapping << QList<QSize>() << "left";
    }

    void theMainWindowMakesRoomBesideItsRun()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, least);
        QFETCH(QList<QSize>, heightSteps);
        QFETCH(QString, move);
        const LeastHeightAt heightAt = heightSteps.isEmpty() ? LeastHeightAt() : [heightSteps](int width) {
            int height = heightSteps.constFirst().height();
            for (const QSize& step : heightSteps)
                if (width >= step.width())
                    height = step.height();
            return height;
        };
        const QRect form = formOn(available);
        // The run with room below it for the scroll bar and the frame's lower edge.
        const QRect run = inClient(form, QRect(QPoint(80, 160), QPoint(701, 300))).adjusted(0, 0, 0, 23);
        const QSize wanted = least * 3 / 2;
        // Beside the main window where it stands, the window would cover the run.
        QVERIFY(companionFrame(available, {form, run}, wanted, least, LowRoom::Shrink, heightAt).intersects(run));

        const auto shared = formMakingRoom(available, form, run, {}, wanted, least, LowRoom::Shrink, heightAt);
        QCOMPARE(shared.has_value(), move != QLatin1String("none"));
        if (!shared)
            return;
        const QPoint moved = shared->form.topLeft() - form.topLeft();
        QCOMPARE(moved.x() == 0, move == QLatin1String("down"));
        QCOMPARE(moved.y() == 0, move == QLatin1String("left"));
        const QRect movedRun = run.translated(moved);
        QVERIFY(available.contains(shared->form) && available.contains(shared->companion));
        QVERIFY(shared->form.contains(movedRun));
        QVERIFY(!shared->companion.intersects(movedRun));
        QVERIFY(shared->companion.width() >= least.width());
        QVERIFY(shared->companion.height() >= (heightAt ? heightAt(shared->companion.width()) : least.height()));
        if (move == QLatin1String("down"))
            QCOMPARE(movedRun.bottom(), available.bottom());
    }

    // A move that would slide the run under a window already open is not made.
    void theRunNeverMovesUnderAWindowAlreadyOpen()
    {
        const QRect available(0, 0, 1366, 768);
        const QRect form = formOn(available);
        const QRect run = inClient(form, QRect(QPoint(80, 160), QPoint(701, 300))).adjusted(0, 0, 0, 23);
        const QRect traceAbove(0, 0, 1366, 384);
        const QRect traceLow(0, 600, 1366, 168);
        QVERIFY(formMakingRoom(available, form, run, {traceAbove}, {1200, 900}, {554, 600}, LowRoom::Shrink));
        QVERIFY(!formMakingRoom(available, form, run, {traceLow}, {1200, 900}, {817, 561}, LowRoom::Shrink));
    }

    void aRememberedPlaceIsUsedOnlyOnAScreenThereIsNow_data()
    {
        QTest::addColumn<QRect>("remembered");
        QTest::addColumn<QRect>("used");
        QTest::newRow("where it was") << QRect(900, 100, 700, 600) << QRect(900, 100, 700, 600);
        QTest::newRow("half off the right edge") << QRect(1500, 100, 700, 600) << QRect(1220, 100, 700, 600);
        QTest::newRow("on the second screen") << QRect(-1000, 50, 700, 600) << QRect(-1000, 50, 700, 600);
        QTest::newRow("larger than its screen") << QRect(-1200, 0, 1400, 1100) << QRect(-1280, 0, 1280, 1024);
        QTest::newRow("on a screen that is gone") << QRect(2500, 100, 700, 600) << QRect();
        QTest::newRow("above every screen") << QRect(100, -900, 700, 600) << QRect();
        QTest::newRow("nothing remembered") << QRect() << QRect();
    }

    void aRememberedPlaceIsUsedOnlyOnAScreenThereIsNow()
    {
        QFETCH(QRect, remembered);
        QFETCH(QRect, used);
        const QList<QRect> screens{QRect(0, 0, 1920, 1040), QRect(-1280, 0, 1280, 1024)};
        QCOMPARE(rememberedFrame(remembered, screens).value_or(QRect()), used);
    }
};

QTEST_MAIN(CompanionPlacementTest)
#include "companion_placement_test.moc"
