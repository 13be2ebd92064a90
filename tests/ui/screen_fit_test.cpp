/*
 * Checks fittedFrame(), which places a window rectangle inside the available area of a screen. The
 * table starts from one fixed layout and varies the area; a separate test starts from a rectangle
 * that lies left of and above it.
 */
#include "ui/screen_fit.h"

#include <QTest>

// Where the main window's outer rectangle, laid out at 277, 213 and 864 x 415,
// goes on the screens of common desktops and laptops.
class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void aWindowIsMovedAndShrunkOnlyAsFarAsTheScreenNeeds_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("fitted");
        const QRect layout(277, 213, 864, 415);
        QTest::newRow("1920 x 1080, top bar") << QRect(0, 27, 1920, 1053) << layout;
        QTest::newRow("1280 x 1024") << QRect(0, 0, 1280, 1024) << layout;
        // 125 % leaves 1093 x 614 logical pixels; the task bar takes 32 of them.
        QTest::newRow("1366 x 768 at 125 %, task bar") << QRect(0, 0, 1093, 582) << QRect(229, 167, 864, 415);
        // The layout would end at x = 277 + 864 = 1141, so it moves left to 1024 - 864 = 160. The
        // area ends at y = 24 + 576 = 600, so the top moves up to 600 - 415 = 185.
        QTest::newRow("1024 x 600, top bar") << QRect(0, 24, 1024, 576) << QRect(160, 185, 864, 415);
        // 864 does not fit into 800, so the width shrinks; the height fits and only moves.
        QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << QRect(0, 185, 800, 415);
        QTest::newRow("640 x 360") << QRect(0, 0, 640, 360) << QRect(0, 0, 640, 360);
        QTest::newRow("a second screen to the right") << QRect(1920, 0, 1024, 600) << QRect(1920, 185, 864, 415);
        QTest::newRow("a second screen above") << QRect(0, -1080, 1920, 1080) << QRect(277, -415, 864, 415);
    }

    void aWindowIsMovedAndShrunkOnlyAsFarAsTheScreenNeeds()
    {
        QFETCH(QRect, available);
        QFETCH(QRect, fitted);
        QCOMPARE(fittedFrame(QRect(277, 213, 864, 415), available), fitted);
    }

    void aWindowLeftOrAboveTheAreaComesBackIntoIt()
    {
        QCOMPARE(fittedFrame(QRect(-300, -50, 400, 300), QRect(0, 0, 1024, 600)), QRect(0, 0, 400, 300));
    }
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
