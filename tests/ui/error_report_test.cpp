#include "program_fixture.h"
#include "ui/error_report.h"

#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <memory>

// The box that reports an error: the text as it stands, the program's name as its title, and a size the screen takes.
class ErrorReportTest : public QObject {
    Q_OBJECT

private slots:
    void theReportShowsTheFilesCharactersAsTheyStand()
    {
        Program program;
        Program::writeFile(sampleFileWithFirstRow({"<b>x</b>", "1", "1", "1", "1", "1", "1", "1"}));
        QVERIFY(program.start());
        const QString expected = QStringLiteral("'<b>x</b>' is not a valid integer value.");
        QCOMPARE(program.reports, QStringList{expected});
        const std::unique_ptr<QMessageBox> box = standardErrorReport(&program.Form1, expected);
        auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(text);
        QCOMPARE(text->textFormat(), Qt::PlainText);
        QCOMPARE(text->text(), expected);
        QCOMPARE(box->icon(), QMessageBox::Critical);
    }

    void theReportTitleIsTheProgramName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "hopfield64"
                               << "hopfield64";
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
