/*
 * Starts the whole program for each case and looks at its windows through Qt's accessibility
 * interfaces, as a screen reader would. The pattern grids, the table of weights and the menu bar
 * are each checked for role, name and place in the tree. Names that depend on values are compared
 * with a sample file written before the start, or with the program's own memory after a click.
 */
#include "program_fixture.h"

#include <QAccessible>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// Qt's cache owns the interface returned, so callers must not delete it.
QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// Takes row before column, as cellAt does, while the program's click and cell take column before
// row.
QString cellName(QObject* grid, int row, int column)
{
    return accessible(grid)->tableInterface()->cellAt(row, column)->text(QAccessible::Name);
}

}  // namespace

// What a screen reader finds: every grid a named table of named cells.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void everyPatternGridIsANamedTableOfSixtyFourCells_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("name");
        // Object names count from 0 and spoken names from 1: Matrix0 is sample 1.
        for (int plane = 0; plane < hopfield::kSamplePlanes; ++plane)
            QTest::addRow("Matrix%d", plane)
                << QStringLiteral("Matrix%1").arg(plane) << QStringLiteral("Образец %1").arg(plane + 1);
        QTest::newRow("Matrix9") << "Matrix9"
                                 << "Введите символ";
        QTest::newRow("StringGrid1") << "StringGrid1"
                                     << "Результат";
    }

    void everyPatternGridIsANamedTableOfSixtyFourCells()
    {
        QFETCH(QString, objectName);
        QFETCH(QString, name);
        Program program;
        // QVERIFY and QCOMPARE leave the test function when they fail, so the lines after them may
        // rely on what was checked.
        QVERIFY(program.start());
        auto* grid = program.Form1.findChild<PatternGrid*>(objectName);
        QVERIFY(grid);
        QAccessibleInterface* table = accessible(grid);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), name);
        QVERIFY(!table->text(QAccessible::Description).isEmpty());
        QCOMPARE(table->childCount(), 64);
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), 8);
        QCOMPARE(cells->columnCount(), 8);
        QAccessibleInterface* cell = cells->cellAt(4, 2);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->parent(), table);
        // Children are numbered row by row, so row 4, column 2 is child 34.
        QCOMPARE(table->indexOfChild(cell), 4 * 8 + 2);
        QCOMPARE(cell->tableCellInterface()->rowIndex(), 4);
        QCOMPARE(cell->tableCellInterface()->columnIndex(), 2);
        // Both rect and childAt use screen coordinates, so the centre of a cell must lead back to
        // that same cell.
        QCOMPARE(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
        QVERIFY(table->parent());
    }

    void aCellsNameSaysItsRowColumnAndState()
    {
        Program program;
        // Has to be written before start, which loads it. The 5 in the third column is neither set
        // nor clear and needs a wording of its own.
        Program::writeFile(sampleFileWithFirstRow({"1", "-1", "5", "1", "1", "1", "1", "1"}));
        QVERIFY(program.start());
        PatternGrid* sample = program.matrix(0);
        QCOMPARE(cellName(sample, 0, 0), QStringLiteral("строка 1, столбец 1: закрашена"));
        QCOMPARE(cellName(sample, 0, 1), QStringLiteral("строка 1, столбец 2: пусто"));
        QCOMPARE(cellName(sample, 0, 2), QStringLiteral("строка 1, столбец 3: другое значение"));
        QCOMPARE(cellName(sample, 7, 6), QStringLiteral("строка 8, столбец 7: пусто"));

        PatternGrid* input = program.matrix(9);
        QCOMPARE(cellName(input, 2, 4), QStringLiteral("строка 3, столбец 5: пусто"));
        // Column 4, row 2: the cell that the name calls row 3, column 5.
        program.click(input, 4, 2);
        QCOMPARE(cellName(input, 2, 4), QStringLiteral("строка 3, столбец 5: закрашена"));

        QCOMPARE(cellName(program.Form1.StringGrid1, 5, 5), QStringLiteral("строка 6, столбец 6: пусто"));
        program.Form1.Button5->click();
        // Read after the click, so the check holds whichever state the network settles on for this
        // cell. What matters is that the name agrees with the state plane.
        const bool set = program.cell(hopfield::kStatePlane, 4, 2) == hopfield::kSet;
        QCOMPARE(cellName(program.Form1.StringGrid1, 2, 4),
                 QStringLiteral("строка 3, столбец 5: ") + (set ? "закрашена" : "пусто"));
    }

    void theCurrentCellIsTheFocusedOne()
    {
        Program program;
        QVERIFY(program.start());
        program.Form1.activateWindow();
        // A widget has keyboard focus only in an active window, so the checks below need this
        // wait.
        QVERIFY(QTest::qWaitForWindowActive(&program.Form1));
        PatternGrid* input = program.matrix(9);
        QAccessibleInterface* table = accessible(input);
        // A grid without focus reports no focused cell, even though it has a current one.
        QVERIFY(!table->focusChild());
        input->setFocus();
        // Moves from row 0 to row 1; the name checked at the end shows that the cell reached is
        // set as well.
        QTest::keyClick(input, Qt::Key_Down);
        QAccessibleInterface* current = table->tableInterface()->cellAt(1, 0);
        QCOMPARE(table->focusChild(), current);
        QVERIFY(current->state().focused);
        QVERIFY(!table->tableInterface()->cellAt(0, 0)->state().focused);
        QCOMPARE(current->text(QAccessible::Name), QStringLiteral("строка 2, столбец 1: закрашена"));
    }

    void theWeightsGridIsATableHeadedByNeuronNumbers()
    {
        Program program;
        Program::writeFile(sampleFileWithFirstRow({"1", "1", "1", "1", "-1", "-1", "-1", "-1"}));
        QVERIFY(program.start());
        program.Form1.Button4->click();
        QTableView* weights = program.Form2.StringGrid1;
        QAccessibleInterface* table = accessible(weights);
        QCOMPARE(table->role(), QAccessible::Table);
        QVERIFY(!table->text(QAccessible::Name).isEmpty());
        QCOMPARE(table->tableInterface()->rowCount(), 64);
        QCOMPARE(table->tableInterface()->columnCount(), 64);
        // Column i, row j shows w(i, j): here w(3, 10).
        QAccessibleInterface* cell = table->tableInterface()->cellAt(10, 3);
        QCOMPARE(cell->text(QAccessible::Name), QString::number(program.memory.weights().at(3, 10)));
        const QList<QAccessibleInterface*> columnHeaders = cell->tableCellInterface()->columnHeaderCells();
        const QList<QAccessibleInterface*> rowHeaders = cell->tableCellInterface()->rowHeaderCells();
        // The calls to first below need a list that is not empty.
        QCOMPARE(columnHeaders.size(), 1);
        QCOMPARE(rowHeaders.size(), 1);
        // Both header texts are copied out here because the loop below deletes the interfaces they
        // come from.
        const QString columnHeader = columnHeaders.first()->text(QAccessible::Name);
        const QString rowHeader = rowHeaders.first()->text(QAccessible::Name);
        // Qt 6.4 makes header cells anew for each call and keeps no hold of
        // them; only its cache may delete an interface.
        for (QAccessibleInterface* header : columnHeaders + rowHeaders)
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
        // The weight alone might equal that of the cell with row and column swapped; the headers
        // tell the two apart.
        QCOMPARE(columnHeader, QStringLiteral("3"));
        QCOMPARE(rowHeader, QStringLiteral("10"));
    }

    // A scroll area alone would name only its viewport and scroll bars.
    void theMenuBarIsTheWindowsFirstChildWithItsMenusAndShortcuts()
    {
        Program program;
        QVERIFY(program.start());
        QAccessibleInterface* window = accessible(&program.Form1);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Form1"));
        // The order of the window's children is fixed: the menu bar is child 0 and the client area
        // child 1.
        QAccessibleInterface* bar = window->child(0);
        QVERIFY(bar);
        QCOMPARE(bar->role(), QAccessible::MenuBar);
        QCOMPARE(bar->parent()->object(), &program.Form1);
        QCOMPARE(window->indexOfChild(bar), 0);
        QStringList menus;
        for (int index = 0; index < bar->childCount(); ++index)
            menus << bar->child(index)->text(QAccessible::Name);
        QCOMPARE(menus, (QStringList{"Файл", "Сеть", "Правка", "Вид", "Справка"}));

        // A menu's title is an item of the bar, and the popup with its entries is that item's only
        // child looked at here. Child 1 of the popup is its second entry.
        QAccessibleInterface* network = bar->child(1)->child(0);
        // Tests for null first, since child gives null for an index it does not have.
        QVERIFY(network && network->role() == QAccessible::PopupMenu);
        QAccessibleInterface* recognise = network->child(1);
        QCOMPARE(recognise->text(QAccessible::Name), QStringLiteral("Распознать"));
        QCOMPARE(recognise->text(QAccessible::Accelerator), QStringLiteral("Ctrl+R"));
        // The grids are still there, under the client area.
        QAccessibleInterface* client = window->child(1);
        QCOMPARE(client->object(), program.Form1.viewport());
        QVERIFY(client->child(0)->childCount() > 0);
    }
};

// Makes the application object and runs the private slots as tests. Q_OBJECT in a .cpp file needs
// the moc file included after the class, or the program does not link.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
