/*
 * Checks how a table leaves the program, as tab-separated text on the clipboard and as CSV in a
 * file. A fixture supplies a small table whose cells hold tabs, line breaks, quotes and commas;
 * TableExport is attached to its view and driven by direct calls or by keys. Copying follows the
 * selection, or takes the whole table when there is none, while CSV takes the whole table in
 * either case. The CSV is read back by a small parser written here, so that its quoting is judged
 * by the fields that come out and not just by its text.
 */
#include "ui/export/table_export.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Two rows headed "a" and "b" under the columns "x", "y" and "z"; the cells
// hold what each format must take care of.
class Fixture {
public:
    Fixture()
        : model_(2, 3)
    {
        model_.setHorizontalHeaderLabels({QStringLiteral("x"), QStringLiteral("y, и z?"), QStringLiteral("z")});
        model_.setVerticalHeaderLabels({QStringLiteral("a"), QStringLiteral("b")});
        const QString cells[2][3]
            = {{QStringLiteral("1"), QStringLiteral("с\tтабом"), QStringLiteral("-3")},
               {QStringLiteral("«кавычки» \"q\""), QStringLiteral("две\nстроки"), QStringLiteral("a,b")}};
        // setItem() hands each item over to the model, which deletes it.
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column)
                model_.setItem(row, column, new QStandardItem(cells[row][column]));
        view.setModel(&model_);
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    }

    void select(int row, int column)
    {
        // Select without a clearing flag adds to the selection, so repeated calls build up a
        // scattered one, as Ctrl with clicks would.
        view.selectionModel()->select(model_.index(row, column), QItemSelectionModel::Select);
    }

private:
    // Declared before the view, so it is built first and destroyed last; the view never outlives
    // the model it shows.
    QStandardItemModel model_;

public:
    QTableView view;
};

// Records of RFC 4180 text, each a list of its fields.
QList<QStringList> parsedCsv(const QString& text)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (quoted) {
            // Inside quotes a doubled quote stands for one: "a""b" yields a"b. The index moves
            // past the second quote, which would otherwise be taken as the closing one.
            if (c == '"' && at + 1 < text.size() && text[at + 1] == '"')
                field += text[++at];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record << field;
            // A record ends at CR LF outside quotes; a lone CR or LF is kept as part of the field.
            field.clear();
        } else if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
            record << field;
            records << record;
            record.clear();
            field.clear();
            ++at;
        } else {
            field += c;
        }
    }
    // A record is added only when its CR LF is met, so text after the last line end is dropped and
    // a missing final line end shows up as a missing record.
    return records;
}

}  // namespace

class TableExportTest : public QObject {
    Q_OBJECT

private slots:
    void copiesTheSelectedRowsAndColumnsWithTheirHeaders_data()
    {
        QTest::addColumn<QList<QPoint>>("selected");
        QTest::addColumn<QString>("copied");
        // Points are (column, row).
        QTest::newRow("unselected cells of the rows and columns taken stay empty") << QList<QPoint>{{2, 1}, {0, 0}}
                                                                                   << QStringLiteral("\tx\tz\n"
                                                                                                     "a\t1\t\n"
                                                                                                     "b\t\ta,b\n");
        QTest::newRow("tabs and line breaks become spaces") << QList<QPoint>{{1, 0}, {1, 1}}
                                                            << QStringLiteral("\ty, и z?\n"
                                                                              "a\tс табом\n"
                                                                              "b\tдве строки\n");
    }

    void copiesTheSelectedRowsAndColumnsWithTheirHeaders()
    {
        QFETCH(QList<QPoint>, selected);
        QFETCH(QString, copied);
        Fixture fixture;
        const TableExport table(fixture.view, QStringLiteral("t.csv"));
        // A point holds the column in x and the row in y, so the two are swapped for select().
        for (const QPoint& cell : selected)
            fixture.select(cell.y(), cell.x());
        table.copy();
        QCOMPARE(QApplication::clipboard()->text(), copied);
    }

    void ctrlAAndCtrlCCopyTheWholeTableAndSoDoesACopyOfNothing()
    {
        Fixture fixture;
        new TableExport(fixture.view, QStringLiteral("t.csv"));
        const QString whole = QStringLiteral("\tx\ty, и z?\tz\n"
                                             "a\t1\tс табом\t-3\n"
                                             "b\t«кавычки» \"q\"\tдве строки\ta,b\n");
        fixture.view.show();
        // The key presses below work through shortcuts, which need an active window.
        QVERIFY(QTest::qWaitForWindowActive(&fixture.view));
        fixture.view.setCurrentIndex(fixture.view.model()->index(1, 1));
        QTest::keyClick(&fixture.view, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&fixture.view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), whole);

        // The clipboard already holds the expected text from the first copy, so it is emptied;
        // otherwise a second copy that did nothing would pass.
        QApplication::clipboard()->clear();
        fixture.view.clearSelection();
        QTest::keyClick(&fixture.view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), whole);

        QStringList menu;
        for (const QAction* action : fixture.view.actions())
            menu << action->text();
        QCOMPARE(menu,
                 QStringList({QStringLiteral("&Копировать"), QStringLiteral("Выделить &всё"),
                              QStringLiteral("&Сохранить как…")}));
        QCOMPARE(fixture.view.contextMenuPolicy(), Qt::ActionsContextMenu);
    }

    void savesTheWholeTableAsCsvThatReadsBack()
    {
        Fixture fixture;
        // One cell is selected to show that the CSV does not follow the selection.
        fixture.select(0, 0);
        const TableExport table(fixture.view, QStringLiteral("t.csv"), [] { return QStringLiteral("зерно: 64"); });
        const QString csv = table.csv();
        QVERIFY(csv.startsWith(QStringLiteral("# зерно: 64\r\n,x,\"y, и z?\",z\r\n")));
        QVERIFY(csv.endsWith(QStringLiteral("\r\n")));
        // Dropping everything before the first CR LF removes the note line, which is no record of
        // the table; the other line ends stay in place.
        const QList<QStringList> records = parsedCsv(csv.section(QStringLiteral("\r\n"), 1));
        QCOMPARE(records,
                 QList<QStringList>(
                     {{QString(), QStringLiteral("x"), QStringLiteral("y, и z?"), QStringLiteral("z")},
                      {QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("с\tтабом"), QStringLiteral("-3")},
                      {QStringLiteral("b"), QStringLiteral("«кавычки» \"q\""), QStringLiteral("две\nстроки"),
                       QStringLiteral("a,b")}}));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("таблица.csv"));
        // An empty file is put there first, so the save has to replace an existing one. An empty
        // string returned by saveCsv() means success.
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        QCOMPARE(table.saveCsv(path), QString());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), csv.toUtf8());
        // Hidden files are listed too, so that a temporary file left beside the saved one would be
        // noticed.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("таблица.csv")));
    }

    void aSaveThatCannotBeMadeSaysWhereAndLeavesNothing()
    {
        Fixture fixture;
        const TableExport table(fixture.view, QStringLiteral("t.csv"));
        QTemporaryDir folder;
        // The folder нет does not exist, so the file cannot be created; the save must not create
        // that folder either.
        const QString path = folder.filePath(QStringLiteral("нет/t.csv"));
        const QString failure = table.saveCsv(path);
        QVERIFY2(failure.startsWith(QStringLiteral("Не удалось сохранить файл %1: ").arg(path)), qPrintable(failure));
        QVERIFY(QDir(folder.path()).isEmpty());
    }
};

QTEST_MAIN(TableExportTest)
#include "table_export_test.moc"
