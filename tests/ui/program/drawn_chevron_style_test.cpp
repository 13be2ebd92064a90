/*
 * Draws the toolbar's extension chevron at several sizes and checks its pixels, then checks that
 * another standard icon still comes through the style.
 */
#include "ui/program/drawn_chevron_style.h"

#include <QImage>
#include <QTest>

class DrawnChevronStyleTest : public QObject {
    Q_OBJECT

private slots:
    // The icon is painted onto a clear pixmap: its corners stay transparent
    // and its strokes are opaque, at every size asked for.
    void drawsTheExtensionChevronOnAClearPixmap()
    {
        DrawnChevronStyle style;
        const QIcon icon = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        for (const int side : {10, 16, 32}) {
            const QImage image = icon.pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(image.size(), QSize(side, side));
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(image.pixel(side - 1, side - 1)), 0);
            // Counts pixels more than half opaque, so faint edge smoothing is left out. At least
            // side / 2 are required: 8 for an icon of 16 x 16, which an empty pixmap would fail.
            int opaque = 0;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    opaque += qAlpha(image.pixel(x, y)) > 128;
            QVERIFY2(opaque >= side / 2, qPrintable(QStringLiteral("%1 opaque pixels").arg(opaque)));
        }
    }

    void leavesTheOtherIconsToTheApplicationsStyle()
    {
        // An icon that the style does not draw must not come back null.
        DrawnChevronStyle style;
        QVERIFY(!style.standardIcon(QStyle::SP_ArrowUp).isNull());
    }
};

QTEST_MAIN(DrawnChevronStyleTest)
#include "drawn_chevron_style_test.moc"
