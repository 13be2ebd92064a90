#include "bundled_samples.h"
#include "named_child.h"
#include "program_fixture.h"
#include "ui/main_window/status_line.h"
#include "ui/presentation_size.h"
#include "ui/trace_window/distance_bars.h"
#include "ui/trace_window/energy_plot.h"
#include "ui/trace_window/trace_window.h"

#include <QAction>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

// The trace window as the screen the test runs on shows it, at each size
// the main window fits the screen at: after an asynchronous run, which adds
// the update's column, at least five rows of the table, every column of it
// at the windows' own size, and both plots whole.
class TraceOnScreensTest : public QObject {
    Q_OBJECT

private slots:
    void theTableAndThePlotsStandWhole_data()
    {
        QTest::addColumn<int>("percent");
        // Larger, a table beside the plots on 1280 x 720 is narrower than its figures.
        QTest::addColumn<bool>("everyColumn");
        QTest::newRow("100 %") << 100 << true;
        QTest::newRow("150 %") << 150 << false;
        QTest::newRow("200 %") << 200 << false;
    }

    void theTableAndThePlotsStandWhole()
    {
        QFETCH(int, percent);
        QFETCH(bool, everyColumn);
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        program.Form1.findChild<PresentationSize*>()->setPercent(percent);
        // A size the screen cannot hold is chosen all the same, the form scrolling.
        if (program.Form1.findChild<StatusLine*>()->message().contains(QStringLiteral("прокручивается")))
            QSKIP("The main window is larger than this screen at this size.");
        program.Form1.findChild<QAction*>(QStringLiteral("actionAsynchronous"))->trigger();
        program.Form1.Button6->click();
        program.history().takeSample(0);
        program.noise()->add(8, 1);
        while (!program.memory.finished())
            program.Form1.Button5->click();
        program.windows()->show<TraceWindow>();
        auto* window = program.windows()->made<TraceWindow>();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(100);

        const auto* table = namedChild<QTableView>(window, "traceTable");
        const QHeaderView* header = table->horizontalHeader();
        const int viewport = table->viewport()->width();
        for (int column = 0; everyColumn && column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            const QString name = table->model()->headerData(column, Qt::Horizontal).toString();
            QVERIFY2(header->sectionViewportPosition(column) >= 0
                         && header->sectionViewportPosition(column) + header->sectionSize(column) <= viewport,
                     qPrintable(name + " is out of view"));
        }
        const int rows = table->viewport()->height() / table->verticalHeader()->defaultSectionSize();
        QVERIFY2(rows >= 5, qPrintable(QStringLiteral("%1 rows").arg(rows)));
        for (const char* name : {"energyPlot", "distanceBars"}) {
            const QWidget* plot = namedChild<QWidget>(window, name);
            QVERIFY2(plot->visibleRegion().boundingRect() == plot->rect(), name);
        }
    }
};

QTEST_MAIN(TraceOnScreensTest)
#include "trace_on_screens_test.moc"
