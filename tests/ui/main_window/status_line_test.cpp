/*
 * Checks the line at the foot of the main window, which shows two texts: a message about the last
 * load, save, size change or run, and a mark telling whether the samples wait for training. The
 * tests act through the fixture's buttons and grids, then read both texts back from the status
 * line. Expected paths are built from the current directory, and expected outcomes of a run from
 * samples written before the start. Further tests cover the line's place, its gaps at a larger
 * size and what a screen reader gets.
 */
#include "named_child.h"
#include "program_fixture.h"
#include "ui/main_window/status_line.h"
#include "ui/presentation_size.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

namespace {

// The path is worked out at the time of the call, so the current directory must then be the one in
// which the program read or wrote the file.
QString absoluteSampleFile() { return QDir::current().absoluteFilePath(QStringLiteral("ss.txt")); }

QString message(const Program& program) { return program.Form1.statusLine()->message(); }
QString mark(const Program& program) { return program.Form1.statusLine()->samplesMark(); }

}  // namespace

// Each test starts a Program of its own, so message and mark begin from a fresh start and not from
// what an earlier test left.
class StatusLineTest : public QObject {
    Q_OBJECT

private slots:
    void standsUnderTheLayoutWithinTheClientArea()
    {
        Program program;
        QVERIFY(program.start());
        StatusLine* line = program.Form1.statusLine();
        // Geometry is relative to the parent, so the parent is checked before the places are
        // compared.
        QCOMPARE(line->parentWidget(), program.Form1.widget());
        const QRect lastButton = program.button("Button6")->geometry();
        // Button6 takes the rows 320 to 344, which leaves the line the 31 rows from 345 to the end
        // of the 376 pixel layout. The viewport keeps its full size, so the line takes no room
        // from it.
        QVERIFY(line->geometry().top() > lastButton.bottom());
        QVERIFY(program.Form1.widget()->rect().contains(line->geometry()));
        QCOMPARE(program.Form1.viewport()->size(), QSize(848, 376));
    }

    // The gaps around the texts grow with the window as its fonts do.
    void theGapsAroundTheTextsGrowWithThePresentationSize()
    {
        Program program;
        QVERIFY(program.start());
        program.Form1.statusLine()->markSamples(QStringLiteral("сеть не обучена"));
        // Between the texts as they are drawn, inside their labels' margins.
        const auto gaps = [&program] {
            const StatusLine* line = program.Form1.statusLine();
            const auto* message = namedChild<QLabel>(line, "statusMessage");
            const auto* mark = namedChild<QLabel>(line, "samplesMark");
            const QRect text = message->contentsRect().translated(message->pos());
            const QRect marked = mark->contentsRect().translated(mark->pos());
            // Five gaps are measured: left, top, between the texts, right and bottom.
            // QRect::right() and bottom() name the last pixel inside, so the last three come out
            // one pixel too large.
            return QList<int>{text.left(), text.top(), marked.left() - text.right(), line->width() - marked.right(),
                              line->height() - text.bottom()};
        };
        // Pending layout work has to run before measuring, here and again after the size change;
        // otherwise old positions would be read.
        QCoreApplication::processEvents();
        const QList<int> own = gaps();
        program.Form1.findChild<PresentationSize*>()->setPercent(300);
        QCoreApplication::processEvents();
        const QList<int> grown = gaps();
        // The extra pixel in a gap does not grow with the size: 3g + 1 compared with 3(g + 1)
        // gives -2, which the tolerance of 2 just allows.
        for (qsizetype i = 0; i < own.size(); ++i)
            QVERIFY2(std::abs(grown[i] - 3 * own[i]) <= 2,
                     qPrintable(QStringLiteral("gap %1: %2 at 100 %, %3 at 300 %").arg(i).arg(own[i]).arg(grown[i])));
    }

    void aStartSaysWhatItReadAndALoadAndASaveWhereTheyWent()
    {
        Program program;
        Program::writeFile(sampleFileWithFirstRow({"1", "1", "1", "1", "1", "1", "1", "1"}));
        QVERIFY(program.start());
        QCOMPARE(message(program), QStringLiteral("Прочитано: ") + absoluteSampleFile());
        program.click(program.matrix(0), 0, 0, Qt::ShiftModifier);
        // A load and a save name the same file and differ only in the first word, so the message
        // has to change with each of the three steps.
        program.clickButton("Button1");
        QCOMPARE(message(program), QStringLiteral("Сохранено: ") + absoluteSampleFile());
        program.clickButton("Button2");
        QCOMPARE(message(program), QStringLiteral("Прочитано: ") + absoluteSampleFile());
        QVERIFY(program.reports.isEmpty());
    }

    // The report keeps its own text; the line names the folder it looked in.
    void aFailedStartOrSaveNamesTheFolder()
    {
        Program program;
        QVERIFY(program.start());
        QCOMPARE(program.reports, QStringList{QStringLiteral("Cannot open file ss.txt.")});
        const QString folder = QDir::currentPath();
        QCOMPARE(message(program), QStringLiteral("Не прочитано: ss.txt в папке ") + folder);

        // The directory is made only after the start. The first failure thus comes from a missing
        // file, the second from a name already taken by a directory.
        QVERIFY(QDir().mkdir(QStringLiteral("ss.txt")));
        program.clickButton("Button1");
        QCOMPARE(program.reports.last(), QStringLiteral("Cannot create file ss.txt."));
        QCOMPARE(message(program), QStringLiteral("Не сохранено: ss.txt в папке ") + folder);
    }

    // Samples 2 to 8 are the empty grid and sample 1 differs from it in its
    // first row: the empty grid ends a run nearest to sample 2, and sample 2
    // with seven cells of that row filled, or one cell drawn on the empty
    // grid, ends on neither. The line says
    // what the run ended on once it has ended, and whether that was the
    // sample taken; a reset forgets the sample taken.
    void theEndOfARunSaysWhatItRecalledAndWhetherThatWasTheSampleTaken()
    {
        Program program;
        Program::writeFile(sampleFileWithFirstRow({"1", "1", "1", "1", "1", "1", "1", "1"}));
        QVERIFY(program.start());
        const auto runToTheEnd = [&program] {
            // The limit of ten presses makes a run that never settles fail the check below instead
            // of hanging the test.
            for (int press = 0; press < 10 && !program.memory.finished(); ++press)
                program.clickButton("Button5");
            QVERIFY(program.memory.finished());
        };
        // Samples are counted from 0 here and from 1 in the message, so takeSample(1) appears as
        // sample 2. Samples 2 to 8 are alike, and the line names the first of them.
        program.history().takeSample(1);
        program.clickButton("Button5");
        QVERIFY(!program.memory.finished());
        QVERIFY(!message(program).startsWith(QStringLiteral("Итог")));
        runToTheEnd();
        QCOMPARE(message(program), QStringLiteral("Итог: взят образец 2 → вспомнен образец 2: тот."));
        QCOMPARE(program.Form1.Label4->text(), QStringLiteral("Точное совпадение, итерация - 2"));

        program.clickButton("Button6");
        program.history().takeSample(1);
        // Seven cells differ from the sample taken, which the message gives as noise 7. The
        // nearest sample and its distance are left open by comparing only the beginning and the
        // end.
        for (int column = 0; column < 7; ++column)
            program.click(program.matrix(hopfield::kStatePlane), column, 0);
        runToTheEnd();
        QVERIFY2(
            message(program).startsWith(QStringLiteral("Итог: взят образец 2 (шум 7) → ложное состояние, ближе всего "))
                && message(program).endsWith(QStringLiteral(": образец не вспомнен.")),
            qPrintable(message(program)));

        // After the reset no sample counts as taken, so the next message has no part about one and
        // gives only the state reached.
        program.clickButton("Button6");
        program.click(program.matrix(hopfield::kStatePlane), 3, 3);
        runToTheEnd();
        QCOMPARE(message(program), QStringLiteral("Итог: Ложное состояние: на расстоянии 1 от образца 2."));
    }

    void theMarkSaysWhenTheSamplesWaitForATraining()
    {
        Program program;
        QVERIFY(program.start());
        QCOMPARE(mark(program), QStringLiteral("сеть не обучена"));
        program.clickButton("Button3");
        QCOMPARE(mark(program), QString());
        program.click(program.matrix(6), 1, 1);
        QCOMPARE(mark(program), QStringLiteral("образцы изменены — обучите сеть"));
        // Drawing on the input grid and running the network change no sample, so the mark must
        // stay as it was.
        program.click(program.matrix(hopfield::kStatePlane), 1, 1);
        program.clickButton("Button5");
        QCOMPARE(mark(program), QStringLiteral("образцы изменены — обучите сеть"));
        program.clickButton("Button3");
        QCOMPARE(mark(program), QString());
        // The cell was set when the network was last trained. Clearing and setting it again
        // restores the trained samples, and the mark goes away: it depends on the contents, not on
        // whether an edit took place.
        program.click(program.matrix(6), 1, 1, Qt::ShiftModifier);
        program.click(program.matrix(6), 1, 1);
        QCOMPARE(mark(program), QString());
    }

    // A long path keeps its whole text for a screen reader, which hears each change.
    void aScreenReaderReadsTheWholeLine()
    {
        Program program;
        QVERIFY(program.start());
        StatusLine* line = program.Form1.statusLine();
        const QString longMessage = QStringLiteral("Сохранено: /") + QString(300, QLatin1Char('x')) + "/ss.txt";
        line->say(longMessage);
        auto* label = line->findChild<QLabel*>(QStringLiteral("statusMessage"));
        QVERIFY(label);
        // The accessible name must hold the complete message even though the label may not become
        // wider than the form, where a path of 300 characters has no room.
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), longMessage);
        QVERIFY(label->width() <= program.Form1.widget()->width());
        QCOMPARE(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name),
                 QStringLiteral("Строка состояния"));
    }
};

// This makes a test program of its own, separate from the one for the main window. The moc include
// after it is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(StatusLineTest)
#include "status_line_test.moc"
