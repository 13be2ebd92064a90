#include "files/program_settings.h"
#include "program_fixture.h"
#include "ui/main_window/help_window.h"
#include "ui/main_window/status_line.h"
#include "ui/memory_test/memory_test_window.h"
#include "ui/plots/plot_widget.h"
#include "ui/presentation_size.h"
#include "ui/trace_window/trace_model.h"
#include "ui/trace_window/trace_window.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

// Whether a child is fully inside the part of a scrolling window that is shown.
bool shownIn(const QAbstractScrollArea& window, const QWidget* child, const QRect& rect)
{
    // The rectangle is in the child's coordinates and only its origin moves, as mapping does not
    // scale. The child must be a descendant of the window's viewport for mapTo() to work.
    const QRect inViewport(child->mapTo(window.viewport(), rect.topLeft()), rect.size());
    return window.viewport()->rect().contains(inViewport);
}

// The input grid, the result grid and "Распознать" on the screen.
QRect essentialRunOf(const Program& program)
{
    QRect run;
    for (const QWidget* part :
         {static_cast<QWidget*>(program.matrix(hopfield::kStatePlane)),
          static_cast<QWidget*>(program.Form1.StringGrid1), static_cast<QWidget*>(program.Form1.Button5)})
        run |= QRect(part->mapToGlobal(QPoint()), part->size());
    return run;
}

// Five of the table's rows and the whole plot with its axis titles show,
// the table below the plots or on a tab of its own.
void checkTheMemoryTestReads(QWidget& window)
{
    auto* table = window.findChild<QTableView*>(QStringLiteral("basinTable"));
    auto* plots = window.findChild<QTabWidget*>(QStringLiteral("plotPages"));
    auto* plot = window.findChild<QWidget*>(QStringLiteral("plot"));
    if (plots->indexOf(table) >= 0)
        plots->setCurrentWidget(table);
    QApplication::processEvents();
    QVERIFY(table->isVisible());
    QVERIFY(table->viewport()->height() >= 5 * table->verticalHeader()->defaultSectionSize());
    plots->setCurrentWidget(plot);
    QApplication::processEvents();
    QVERIFY(plot->width() >= plot->minimumWidth() && plot->height() >= plot->minimumHeight());
    QVERIFY(window.rect().contains(QRect(plot->mapTo(&window, QPoint()), plot->size())));
}

// Each page of the capacity window shows its plots whole, its tables with
// five rows (below the plots or on a tab of their own) and every control of
// its rows whole, none over another.
void checkTheCapacityWindowReads(QWidget& window)
{
    auto* pages = window.findChild<QTabWidget*>(QStringLiteral("capacityTabs"));
    const auto inWindow = [&window](const QWidget* part) {
        return window.rect().contains(QRect(part->mapTo(&window, QPoint()), part->size()));
    };
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        QApplication::processEvents();
        QWidget* shown = pages->currentWidget();
        for (QTableView* table : shown->findChildren<QTableView*>()) {
            for (auto* tabs = qobject_cast<QTabWidget*>(table->parentWidget()->parentWidget()); tabs; tabs = nullptr)
                tabs->setCurrentWidget(table);
            QApplication::processEvents();
            QVERIFY2(table->isVisible() && inWindow(table), qPrintable(table->objectName()));
            QVERIFY(table->viewport()->height() >= 5 * table->verticalHeader()->defaultSectionSize());
        }
        for (PlotWidget* plot : shown->findChildren<PlotWidget*>()) {
            if (auto* tabs = qobject_cast<QTabWidget*>(plot->parentWidget()->parentWidget()))
                tabs->setCurrentWidget(plot);
            QApplication::processEvents();
            QVERIFY2(inWindow(plot), qPrintable(plot->objectName()));
            QVERIFY(plot->width() >= plot->minimumWidth() && plot->height() >= plot->minimumHeight());
        }
        QList<QRect> controls;
        const auto rowControl = [](const QWidget* control) {
            return qobject_cast<const QAbstractSpinBox*>(control) || qobject_cast<const QComboBox*>(control)
                || qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QLineEdit*>(control)
                || qobject_cast<const QProgressBar*>(control);
        };
        for (QWidget* control : shown->findChildren<QWidget*>()) {
            // The parts of a control and of a tab bar are the control's own affair.
            const QWidget* parent = control->parentWidget();
            if (!rowControl(control) || !control->isVisible() || rowControl(parent)
                || qobject_cast<const QTabBar*>(parent))
                continue;
            const QRect place(control->mapTo(&window, QPoint()), control->size());
            QVERIFY2(inWindow(control), qPrintable(control->objectName()));
            for (const QRect& other : std::as_const(controls))
                QVERIFY2(!other.intersects(place), qPrintable(control->objectName()));
            controls.append(place);
        }
    }
}

}  // namespace

// Both windows on the screen the test runs on: the screen's size comes from
// the platform's configuration, so the same tests run on several screens.
class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void theMainWindowKeepsItsLayoutWhereItFitsAndIsOnTheScreen()
    {
        Program program;
        QVERIFY(program.start());
        const QRect available = program.Form1.screen()->availableGeometry();
        QVERIFY(available.contains(program.Form1.frameGeometry()));
        const int menuBar = program.Form1.menuBarHeight();
        // Position and size are judged apart. With a menu bar of 20 pixels the layout is 864 x 435
        // and ends at x = 277 + 864 = 1141: on a work area 1024 wide and 700 high it cannot keep
        // its place, yet it must still have its full size.
        const QRect layout(QPoint(277, 213), QSize(864, 415 + menuBar));
        if (available.contains(layout)) {
            QCOMPARE(program.Form1.pos(), QPoint(277, 213));
        }
        if (available.width() >= layout.width() && available.height() >= layout.height()) {
            QCOMPARE(program.Form1.size(), QSize(TForm1::kClientWidth, TForm1::kClientHeight + menuBar));
        }
    }

    void everyButtonCanBeTabbedToAndIsThenShown()
    {
        Program program;
        QVERIFY(program.start());
        program.Form1.activateWindow();
        // Key presses go to the application's focus widget, which is null while none of its
        // windows is active, so the test waits for activation first.
        QVERIFY(QTest::qWaitForWindowActive(&program.Form1));
        const QRect screen = program.Form1.screen()->geometry();
        for (QPushButton* button : program.Form1.findChildren<QPushButton*>()) {
            // Goes on from wherever the focus was left by the button before, and asks for the
            // focus widget anew at each press because Tab moves it. The bound of 20 ends the loop
            // for a button that Tab does not reach, and the check below then names it.
            for (int presses = 0; presses < 20 && !button->hasFocus(); ++presses)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(button->hasFocus(), qPrintable(button->objectName()));
            // Having the focus is not enough: on a small screen the window must also have scrolled
            // the button fully into view.
            QVERIFY2(shownIn(program.Form1, button, button->rect()), qPrintable(button->objectName()));
            QVERIFY(screen.contains(QRect(button->mapToGlobal(QPoint()), button->size())));
        }
    }

    void theWeightsWindowFillsTheAreaAndScrollsToItsLastCellOnlyWhenItMust()
    {
        Program program;
        QVERIFY(program.start());
        program.Form1.Button4->click();
        QVERIFY(QTest::qWaitForWindowExposed(&program.Form2));
        const QRect available = program.Form2.screen()->availableGeometry();
        QVERIFY(available.contains(program.Form2.frameGeometry()));

        // The grid needs 1155 x 899. A work area of 1280 x 1000 holds it and no scroll bar may
        // show; one of 1280 x 768 is too low, so at least one must.
        const bool fits = available.height() >= TForm2::kGridHeight && available.width() >= TForm2::kGridWidth;
        QCOMPARE(program.Form2.verticalScrollBar()->isVisible() || program.Form2.horizontalScrollBar()->isVisible(),
                 !fits);
        // Where the grid fits, the bars have no range and this moves nothing, so the check of the
        // last cell serves both cases.
        program.Form2.verticalScrollBar()->setValue(program.Form2.verticalScrollBar()->maximum());
        program.Form2.horizontalScrollBar()->setValue(program.Form2.horizontalScrollBar()->maximum());
        QTableView* grid = program.Form2.StringGrid1;
        // visualRect() answers in coordinates of the grid's viewport, so that viewport, not the
        // grid with its frame, is the child passed on below.
        const QRect lastCell = grid->visualRect(grid->model()->index(hopfield::kNeurons - 1, hopfield::kNeurons - 1));
        QVERIFY(shownIn(program.Form2, grid->viewport(), lastCell));
    }

    // The input grid, the result grid and "Распознать" stay in view; where
    // the user moved a window, it comes back.
    void theCompanionWindowsLeaveTheRunInViewAndComeBackWhereTheyWere()
    {
        Program program;
        QVERIFY(program.start());
        const QRect available = program.Form1.screen()->availableGeometry();
        CompanionWindows* windows = program.windows();
        windows->show<TraceWindow>();
        windows->show<MemoryTestWindow>();
        QWidget* trace = windows->made<TraceWindow>();
        QWidget* memoryTest = windows->made<MemoryTestWindow>();
        for (QWidget* window : {trace, memoryTest, static_cast<QWidget*>(&program.Form1)}) {
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QVERIFY(available.contains(window->frameGeometry()));
        }
        // Where the main window stands now: it may have made room.
        const QRect run = essentialRunOf(program);
        QVERIFY(!trace->frameGeometry().intersects(run));
        // Screens 600 high leave the memory test no room beside the run.
        if (available.height() > 600)
            QVERIFY(!memoryTest->frameGeometry().intersects(run));

        const QRect moved = trace->geometry().translated(0, trace->y() > available.center().y() ? -20 : 20);
        trace->setGeometry(moved);
        trace->close();
        windows->show<TraceWindow>();
        QVERIFY(QTest::qWaitForWindowExposed(trace));
        QCOMPARE(trace->geometry(), moved);
    }

    // Each window opened alone beside the main window leaves its run in
    // view, the main window making room where it must, and the main window
    // is back as it was once the window closes; the memory test and the
    // capacity window still read there.
    void eachWindowLeavesTheRunInViewAndTheMainWindowComesBack_data()
    {
        QTest::addColumn<int>("window");
        QTest::newRow("trace") << 0;
        QTest::newRow("memory test") << 1;
        QTest::newRow("capacity") << 2;
    }

    void eachWindowLeavesTheRunInViewAndTheMainWindowComesBack()
    {
        QFETCH(int, window);
        Program program;
        QVERIFY(program.start());
        const QRect available = program.Form1.screen()->availableGeometry();
        const QRect before = program.Form1.geometry();
        CompanionWindows* windows = program.windows();
        windows->show(static_cast<std::size_t>(window));
        QWidget* opened = windows->windows()[static_cast<std::size_t>(window)].made.get();
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        QVERIFY(available.contains(opened->frameGeometry()));
        QVERIFY(available.contains(program.Form1.frameGeometry()));
        const QRect run = essentialRunOf(program)
            | QRect(program.Form1.Label4->mapToGlobal(QPoint()), program.Form1.Label4->size());
        // Shown in the main window, not scrolled away under its edges.
        QVERIFY(program.Form1.viewport()->rect().contains(
            QRect(program.Form1.viewport()->mapFromGlobal(run.topLeft()), run.size())));
        // Screens 600 high leave no room beside the run. The form says when a
        // window covers the run's lines at their longest too.
        if (available.height() > 600) {
            QVERIFY(!opened->frameGeometry().intersects(run));
            QVERIFY(!program.Form1.statusLine()->message().contains(opened->windowTitle()));
        }
        if (window == 1)
            checkTheMemoryTestReads(*opened);
        if (window == 2 && available.height() > 600)
            checkTheCapacityWindowReads(*opened);

        opened->close();
        QCOMPARE(program.Form1.geometry(), before);
    }

    // At every presentation size each window leaves the run in view, or,
    // where the screen has no room for both at that size, the status line
    // says that the window covers part of it and how to make room.
    void atEverySizeAWindowLeavesTheRunInViewOrTheFormSaysItDoesNot_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("percent");
        for (const int percent : hopfield::kPresentationSizes)
            for (const auto& [window, name] : {std::pair(0, "trace"), {1, "memory test"}, {2, "capacity"}})
                QTest::addRow("%s, %d %%", name, percent) << window << percent;
    }

    void atEverySizeAWindowLeavesTheRunInViewOrTheFormSaysItDoesNot()
    {
        QFETCH(int, window);
        QFETCH(int, percent);
        Program program;
        QVERIFY(program.start());
        program.Form1.findChild<PresentationSize*>()->setPercent(percent);
        QApplication::processEvents();
        program.windows()->show(static_cast<std::size_t>(window));
        QWidget* opened = program.windows()->windows()[static_cast<std::size_t>(window)].made.get();
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        const QString said = program.Form1.statusLine()->message();
        const bool says = said.contains(opened->windowTitle()) && said.contains(QStringLiteral("Ctrl+−"));
        if (opened->frameGeometry().intersects(essentialRunOf(program)))
            QVERIFY(says);
        // Said only of a window over the run's lines at least.
        if (says)
            QVERIFY(opened->frameGeometry().intersects(program.Form1.frameGeometry()));
    }

    // Beside the form where the screen has room, and never over the run.
    void theHelpOpensBesideTheForm()
    {
        Program program;
        QVERIFY(program.start());
        const QRect run = essentialRunOf(program);
        program.help()->showHelp();
        QWidget* help = program.help()->helpWindow();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        const QRect available = program.Form1.screen()->availableGeometry();
        QVERIFY(available.contains(help->frameGeometry()));
        QVERIFY(!help->frameGeometry().intersects(run));
        // 1024 x 768 leaves no room beside the form.
        if (available.height() >= 768 && available.width() > 1024)
            QVERIFY(!help->frameGeometry().intersects(program.Form1.frameGeometry()));
    }

    void theTracesFiguresAreNeverCutOff()
    {
        Program program;
        QVERIFY(program.start());
        program.history().takeSample(0);
        program.noise()->add(20, 7);
        program.Form1.Button5->click();
        program.windows()->show<TraceWindow>();
        QWidget* trace = program.windows()->made<TraceWindow>();
        QVERIFY(QTest::qWaitForWindowExposed(trace));
        auto* table = trace->findChild<QTableView*>(QStringLiteral("traceTable"));
        QHeaderView* header = table->horizontalHeader();
        for (const int column : {TraceModel::Energy, TraceModel::ChangedCells, TraceModel::Distance})
            QVERIFY(header->sectionSize(column) >= header->sectionSizeHint(column));
        const int last = header->count() - 1;
        QVERIFY(header->sectionViewportPosition(last) + header->sectionSize(last) <= table->viewport()->width());
    }
};

// Supplies main() with a QApplication. The moc file is included below because a class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
