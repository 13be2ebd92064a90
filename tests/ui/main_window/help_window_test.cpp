/*
 * Runs the whole program and checks that its help page agrees with the live windows and menus. The
 * helpers read the page's document back into plain data: table rows, headings, captions without
 * mnemonic marks. The tests compare that data with the actions, menus and window captions found at
 * run time, so a key added without its line on the page fails here. The last test sends keys to
 * the page itself and looks for their effect on the form, the font and the memory.
 */
#include "program_fixture.h"
#include "ui/capacity_window/capacity_window.h"
#include "ui/main_window/help_window.h"
#include "ui/memory_test/memory_test_window.h"
#include "ui/presentation_size.h"
#include "ui/trace_window/trace_window.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>

namespace {

// A row of the table of keys as plain text. A default one, with empty strings, also serves as the
// answer when a lookup finds nothing.
struct PageRow {
    QString keys;
    QString command;
    QString where;
};

// Selects from the cell's first cursor position to its last and returns the selection. Qt
// separates paragraphs in such text with U+2029, not with a newline.
QString cellText(const QTextTable& table, int row, int column)
{
    QTextCursor cursor = table.cellAt(row, column).firstCursorPosition();
    cursor.setPosition(table.cellAt(row, column).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// The rows of the page's last table, the table of keys, under its header row.
QList<PageRow> keyTableOf(const QTextBrowser& page)
{
    // Each block inside a table overwrites the pointer, so after the walk it holds the last table
    // met; blocks outside a table give null and leave it alone.
    QTextTable* last = nullptr;
    for (QTextBlock block = page.document()->begin(); block.isValid(); block = block.next())
        if (QTextTable* table = QTextCursor(block).currentTable())
            last = table;
    // A page without a table, or whose last table has other than three columns, gives an empty
    // list, which the caller must check before trusting a search in it.
    if (!last || last->columns() != 3)
        return {};
    QList<PageRow> rows;
    for (int row = 1; row < last->rows(); ++row)
        rows.append({cellText(*last, row, 0), cellText(*last, row, 1), cellText(*last, row, 2)});
    return rows;
}

QStringList headingsOf(const QTextBrowser& page)
{
    QStringList headings;
    for (QTextBlock block = page.document()->begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0)
            headings << block.text();
    return headings;
}

// Action and menu texts carry & before the mnemonic letter, while the page is compared without it.
// A doubled && would lose both signs.
QString withoutMark(QString text)
{
    text.remove(QLatin1Char('&'));
    return text;
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The page is read before any window beside the form is made: the keys
    // of those windows' tables and plots are on it all the same.
    void everyActionWithAKeyIsOnThePageWithItsKeys()
    {
        Program program;
        QVERIFY(program.start());
        program.help()->showHelp();
        HelpWindow* help = program.help()->helpWindow();
        const QList<PageRow> before = keyTableOf(*help->page());
        QVERIFY(!before.isEmpty());

        // These windows bring actions that did not exist when the rows were read, so the loop
        // below also checks keys the page had to know in advance.
        program.windows()->show<TraceWindow>();
        program.windows()->show<MemoryTestWindow>();
        program.windows()->show<CapacityWindow>();
        program.Form2.showWeights();
        for (const QWidget* window : QApplication::topLevelWidgets())
            for (const QAction* action : window->findChildren<QAction*>())
                for (const QKeySequence& key : action->shortcuts()) {
                    const QString keys = key.toString(QKeySequence::NativeText);
                    const QString command = withoutMark(action->text());
                    // One row may list several keys: "Ctrl++, Ctrl+=" splits into "Ctrl++" and
                    // "Ctrl+=". Whole keys are compared, and the command must stand in the same
                    // row, since windows may reuse a key.
                    const bool listed = std::any_of(before.begin(), before.end(), [&](const PageRow& row) {
                        return row.keys.split(QStringLiteral(", ")).contains(keys) && row.command == command;
                    });
                    QVERIFY2(listed, qPrintable(keys + QStringLiteral(" ") + command));
                }

        // An empty command matches the first row with these keys; naming one picks between rows
        // that share a key.
        const auto rowOf = [](const QList<PageRow>& rows, const QString& keys, const QString& command = {}) {
            const auto found = std::find_if(rows.begin(), rows.end(), [&](const PageRow& row) {
                return row.keys == keys && (command.isEmpty() || row.command == command);
            });
            return found == rows.end() ? PageRow() : *found;
        };
        QCOMPARE(rowOf(before, QStringLiteral("Ctrl+Shift+K")).command, QStringLiteral("Ёмкость сети"));
        QCOMPARE(rowOf(before, QStringLiteral("Ctrl+Shift+K")).where, QStringLiteral("Вид"));
        QCOMPARE(rowOf(before, QStringLiteral("Ctrl+Shift+O")).command, QStringLiteral("Открыть образцы…"));
        QCOMPARE(rowOf(before, QStringLiteral("Ctrl++, Ctrl+=")).command, QStringLiteral("Крупнее"));
        // The weights window's own Ctrl+1 beside the main window's.
        QCOMPARE(rowOf(before, QStringLiteral("Ctrl+2"), QStringLiteral("Тепловая карта")).where,
                 QStringLiteral("Веса обученной сети → Вид"));

        // Shown again, the page names the windows made since where Esc closes them.
        program.help()->showHelp();
        const QString escape = rowOf(keyTableOf(*help->page()), QStringLiteral("Esc")).where;
        for (const char* window :
             {"Веса обученной сети", "Ход распознавания", "Проверка памяти", "Ёмкость сети", "Как пользоваться"})
            QVERIFY2(escape.contains(QString::fromUtf8(window)), window);
    }

    // Each menu of the form and each window has a section of its own.
    void everyMenuAndWindowHasAHeading()
    {
        Program program;
        QVERIFY(program.start());
        program.help()->showHelp();
        const QStringList headings = headingsOf(*program.help()->helpWindow()->page());
        QStringList wanted;
        for (const QAction* menu : program.Form1.menuBar()->actions())
            wanted << withoutMark(menu->text());
        for (const auto& window : program.windows()->windows())
            wanted << withoutMark(window.caption);
        // This menu is fetched by its object name because the loop over the menu bar takes only
        // the bar's own entries.
        wanted << withoutMark(program.Form1.findChild<QMenu*>(QStringLiteral("menuWorksheets"))->title());
        wanted << program.Form2.windowTitle() << program.help()->helpWindow()->windowTitle()
               << QStringLiteral("Главное окно") << QStringLiteral("Клавиши");
        for (const QString& heading : std::as_const(wanted))
            QVERIFY2(headings.contains(heading), qPrintable(heading));
    }

    // Ctrl++ on the page enlarges every window, the page too; the form's
    // other keys work there as well.
    void theFormsKeysWorkOnThePage()
    {
        Program program;
        QVERIFY(program.start());
        program.help()->showHelp();
        HelpWindow* help = program.help()->helpWindow();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        help->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        // QFontInfo gives the pixel size in use, whichever unit the font was set in.
        const int font = QFontInfo(help->page()->font()).pixelSize();
        QTest::keyClick(help->page(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(program.Form1.findChild<PresentationSize*>()->percent(), 125);
        QVERIFY(QFontInfo(help->page()->font()).pixelSize() > font);
        QTest::keyClick(help->page(), Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(program.memory.state(), program.memory.sample(0));
    }
};

// The class is declared in a .cpp file, so the moc output included below is needed for its
// Q_OBJECT code to be built.
QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
