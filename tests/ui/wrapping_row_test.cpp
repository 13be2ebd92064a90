#include "ui/wrapping_row.h"

#include <QTest>
#include <QWidget>

#include <algorithm>

namespace {

// Six controls 100 x 20 ten pixels apart, the fourth one twice as high.
struct Row {
    QWidget window;
    WrappingRow* row = new WrappingRow;
    QList<QWidget*> controls;

    Row()
    {
        row->setContentsMargins({});
        row->setSpacing(10);
        for (int made = 0; made < 6; ++made) {
            auto* control = new QWidget(&window);
            control->setFixedSize(100, made == 3 ? 40 : 20);
            row->addWidget(control);
            controls.append(control);
        }
        window.setLayout(row);
    }
};

}  // namespace

class WrappingRowTest : public QObject {
    Q_OBJECT

private slots:
    void theControlsGoOnInAnotherLineWhereTheRowIsNarrow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QPoint>>("places");
        QTest::newRow("one line") << 650
                                  << QList<QPoint>{{0, 10}, {110, 10}, {220, 10}, {330, 0}, {440, 10}, {550, 10}};
        // The second line starts below the first's highest control.
        QTest::newRow("one short") << 649 << QList<QPoint>{{0, 10}, {110, 10}, {220, 10}, {330, 0}, {440, 10}, {0, 50}};
        QTest::newRow("two a line") << 210 << QList<QPoint>{{0, 0}, {110, 0}, {0, 40}, {110, 30}, {0, 80}, {110, 80}};
    }

    void theControlsGoOnInAnotherLineWhereTheRowIsNarrow()
    {
        QFETCH(int, width);
        QFETCH(QList<QPoint>, places);
        Row row;
        row.row->setGeometry(QRect(0, 0, width, row.row->heightForWidth(width)));
        for (qsizetype at = 0; at < places.size(); ++at)
            QCOMPARE(row.controls[at]->pos(), places[at]);
        int bottom = 0;
        for (const QWidget* control : std::as_const(row.controls))
            bottom = std::max(bottom, control->geometry().bottom() + 1);
        QCOMPARE(row.row->heightForWidth(width), bottom);
    }

    // Three lines at most, two controls each, however narrow the window may
    // be made; narrower still, a control a line.
    void itIsNeverNarrowerThanThreeLinesAllow()
    {
        Row row;
        QCOMPARE(row.row->sizeHint(), QSize(650, 40));
        QCOMPARE(row.row->minimumSize(), QSize(210, 100));
        QCOMPARE(row.row->heightForWidth(209), 5 * 20 + 40 + 5 * 10);
    }

    // As a progress bar at the end of a row takes what the row leaves.
    void aControlThatStretchesTakesItsLinesSpareWidth()
    {
        Row row;
        QSizePolicy stretching = row.controls[4]->sizePolicy();
        stretching.setHorizontalStretch(1);
        row.controls[4]->setSizePolicy(stretching);
        row.controls[4]->setMinimumWidth(100);
        row.controls[4]->setMaximumWidth(QWIDGETSIZE_MAX);
        row.row->setGeometry(QRect(0, 0, 649, row.row->heightForWidth(649)));
        QCOMPARE(row.controls[4]->geometry(), QRect(440, 10, 209, 20));
        QCOMPARE(row.controls[5]->geometry(), QRect(0, 50, 100, 20));
    }
};

QTEST_MAIN(WrappingRowTest)
#include "wrapping_row_test.moc"
