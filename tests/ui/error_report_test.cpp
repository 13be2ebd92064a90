/*
 * Runs the program on damaged content or with writing made to fail, checks what it reports, and
 * then builds the error box from the same strings to inspect its widgets. The program side gathers
 * messages and details in two lists, so a test compares those first and hands the pair on to
 * standardErrorReport(). The other tests need no running program: they press keys in a shown box,
 * derive a title from a file name and shorten an overlong text.
 */
#include "program_fixture.h"
#include "support/file_size_limit.h"
#include "ui/error_report.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTextEdit>

#include <memory>

// The box that reports an error: the text as it stands, the program's name as its title, and a size the screen takes.
class ErrorReportTest : public QObject {
    Q_OBJECT

private slots:
    void theReportShowsTheFilesCharactersAsTheyStand()
    {
        Program program;
        // The file must be written before start(), which reads it and reports the bad first cell.
        // That cell holds markup because a label left to detect its own format would show a bold x
        // instead of the characters.
        Program::writeFile(sampleFileWithFirstRow({"<b>x</b>", "1", "1", "1", "1", "1", "1", "1"}));
        QVERIFY(program.start());
        const QString expected = QStringLiteral("'<b>x</b>' is not a valid integer value.");
        QCOMPARE(program.reports, QStringList{expected});
        const std::unique_ptr<QMessageBox> box = standardErrorReport(&program.Form1, {expected, {}});
        auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(text);
        QCOMPARE(text->textFormat(), Qt::PlainText);
        QCOMPARE(text->text(), expected);
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QVERIFY(box->detailedText().isEmpty());
        // Empty details bring no details button, so one button is left to close the box.
        QCOMPARE(box->buttons().size(), 1);
    }

    // The report's text stays the program's own message; the details say
    // where and why, as the file holds it.
    void theDetailsSayWhereAndWhy_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("saving");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("details");
        const QByteArray line = "-1,-1,-1,-1,-1,-1,-1,-1\r\n";
        QTest::newRow("NUL byte in line 5") << line.repeated(4) + QByteArray("-1,\0-1\r\n", 8) + line.repeated(59)
                                            << false << "List index out of bounds (5)"
                                            << "File: %1\nReason: a NUL byte in line 5 ends the content";
        // D0 B4 is д in UTF-8, while FF cannot occur there. The message shows the three bytes read
        // as Windows-1251, which gives Рґя; the details decode what they can and write the bad
        // byte as an escape.
        QTest::newRow("not UTF-8 in line 7")
            << line.repeated(6) + "\xD0\xB4\xFF,-1,-1,-1,-1,-1,-1,-1\r\n" + line.repeated(57) << false
            << QStringLiteral("'Рґя' is not a valid integer value.") << "File: %1\nLine: 7\nText: 'д\\xff'";
        // A file size limit fails the write as a full disk would, with its own reason.
        QTest::newRow("failed save") << QByteArray() << true << "Stream write error."
                                     << "File: %1\nReason: File too large";
    }

    void theDetailsSayWhereAndWhy()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, saving);
        QFETCH(QString, text);
        QFETCH(QString, details);
        Program program;
        Program::writeFile(content);
        QVERIFY(program.start());
        // Bad content is already reported during start(), so both lists are emptied to leave just
        // what the press below adds.
        program.reports.clear();
        program.details.clear();
        if (saving) {
            // The object is named so that it lasts to the end of the block and covers the click;
            // an unnamed temporary would be gone before it.
            const hopfield::testing_support::FullDisk full;
            program.clickButton("Button1");
        } else {
            program.clickButton("Button2");
        }
        QCOMPARE(program.reports, QStringList{text});
        const QString path = QDir::current().filePath(QString::fromLatin1(hopfield::kSampleFileName));
        QCOMPARE(program.details, QStringList{details.arg(path)});

        const std::unique_ptr<QMessageBox> box
            = standardErrorReport(&program.Form1, {program.reports.front(), program.details.front()});
        QCOMPARE(box->text(), text);
        QCOMPARE(box->detailedText(), details.arg(path));
    }

    // The box is read and closed from the keyboard: Return and Esc both
    // close it with OK, not through the details button, and the details are
    // read as a text of their own.
    void aReportWithDetailsIsUsableByKeyboardAndReadable()
    {
        // Either key closes the box, so each one gets a new box.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            const std::unique_ptr<QMessageBox> box = standardErrorReport(nullptr, {"Stream write error.", "Reason: x"});
            box->show();
            QVERIFY(QTest::qWaitForWindowExposed(box.get()));
            QTest::keyClick(box.get(), key);
            QVERIFY(!box->isVisible());
            QCOMPARE(box->clickedButton(), box->button(QMessageBox::Ok));
        }

        const std::unique_ptr<QMessageBox> box = standardErrorReport(nullptr, {"Stream write error.", "Reason: x"});
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QAbstractButton* detailsButton = nullptr;
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QMessageBox::ActionRole)
                detailsButton = button;
        QVERIFY(detailsButton);
        // The policy is masked because a button may also take focus by click or wheel; what
        // matters here is that Tab can reach it.
        QCOMPARE(detailsButton->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        detailsButton->setFocus();
        // The text below is hidden until the details button is pressed, and Space does that from
        // the keyboard.
        QTest::keyClick(detailsButton, Qt::Key_Space);
        auto* detailsText = box->findChild<QTextEdit*>();
        QVERIFY(detailsText && detailsText->isVisible());
        QCOMPARE(detailsText->toPlainText(), QStringLiteral("Reason: x"));
        // This is the interface a screen reader asks, so the details must be found as its value
        // and not just be drawn.
        QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(detailsText);
        QVERIFY(readable);
        QCOMPARE(readable->text(QAccessible::Value), QStringLiteral("Reason: x"));
    }

    void theReportTitleIsTheProgramName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "hopfield64"
                               << "hopfield64";
        // A name in capitals keeps just its first one, and the cut comes at the first full stop:
        // Hop.field.bin gives Hop, not Hop.field. A name in lower case gets no capital.
        QTest::newRow("upper case with suffix") << "HOPFIELD64.EXE"
                                                << "Hopfield64";
        QTest::newRow("two full stops") << "Hop.field.bin"
                                        << "Hop";
    }

    void theReportTitleIsTheProgramName()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, title);
        QCOMPARE(titleFromFileName(fileName), title);
    }

    void aReportTooLongForTheScreenKeepsItsStartAndEnd()
    {
        const QString ordinary = QStringLiteral("'x' is not a valid integer value.");
        QCOMPARE(shownInReport(ordinary), ordinary);

        // One quote, a million sevens and the 31 characters of the ending make 1,000,032
        // characters. The result must have exactly 1000, counting the ellipsis that stands for the
        // part cut from the middle.
        const QString huge = QLatin1Char('\'') + QString(1'000'000, QLatin1Char('7'))
            + QStringLiteral("' is not a valid integer value.");
        const QString shown = shownInReport(huge);
        QCOMPARE(shown.size(), 1000);
        QVERIFY(shown.startsWith(QStringLiteral("'777")));
        QVERIFY(shown.endsWith(QStringLiteral("7777' is not a valid integer value.")));
        QVERIFY(shown.contains(QChar(0x2026)));
    }
};

QTEST_MAIN(ErrorReportTest)
#include "error_report_test.moc"
