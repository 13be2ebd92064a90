/*
 * Runs the whole program through its worksheet menu and page and checks what each step's button
 * leaves behind. A typical test builds a Program, opens a worksheet, clicks the page's step
 * buttons and then reads the program's memory, windows and undo history. For the bundled
 * worksheets the expected state comes from a second parse of the same file, which mismatchAfter
 * walks action by action. The other tests fix the first lesson, the spacing at a larger
 * presentation size, how files in the working folder join the menu, and the wording of refusals.
 */
#include "model/worksheets/worksheet_file.h"
#include "named_child.h"
#include "program_fixture.h"
#include "samples/builtin_sets.h"
#include "samples/random_samples.h"
#include "ui/capacity_window/capacity_window.h"
#include "ui/main_window/worksheet_menu.h"
#include "ui/main_window/worksheet_page.h"
#include "ui/memory_test/memory_test_window.h"
#include "ui/presentation_size.h"
#include "ui/trace_window/trace_window.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTest>

namespace {

using namespace hopfield;

// Adds one for each cell where the planes differ, since the comparison yields 0 or 1. Equal planes
// give 0, and the largest result is kSide * kSide.
int distance(const Plane& a, const Plane& b)
{
    int cells = 0;
    for (int column = 0; column < kSide; ++column)
        for (int row = 0; row < kSide; ++row)
            cells += a[column][row] != b[column][row];
    return cells;
}

// Compares the samples in order, counted from 0, and stops at the first that differs. A single
// changed cell in one sample is enough for false.
bool samplesAre(const AssociativeMemory& memory, const SamplePlanes& samples)
{
    for (int sample = 0; sample < kSamplePlanes; ++sample)
        if (memory.sample(sample) != samples[sample])
            return false;
    return true;
}

// Whether the window a step opened is on the screen.
bool isOpen(Program& program, WorksheetWindow window)
{
    // A pointer left null counts as not open. Form2 is a member of Program, so its address is
    // never null and visibility alone decides for the weights window.
    const QWidget* shown = nullptr;
    switch (window) {
    case WorksheetWindow::Weights: shown = &program.Form2; break;
    case WorksheetWindow::Trace: shown = program.windows()->made<TraceWindow>(); break;
    case WorksheetWindow::MemoryTest: shown = program.windows()->made<MemoryTestWindow>(); break;
    case WorksheetWindow::Capacity: shown = program.windows()->made<CapacityWindow>(); break;
    }
    return shown && shown->isVisible();
}

// What the memory and the windows show after a step, against what each of
// its actions asks for, read from the file apart from the window.
QString mismatchAfter(Program& program, const WorksheetStep& step)
{
    // The result is empty when everything agrees, otherwise the words for the first disagreement
    // met, so the caller needs only isEmpty().
    const AssociativeMemory& memory = program.memory;
    // Stays empty when the step takes no sample. The drawing is then not compared at all, even if
    // the step adds noise, because there is no known plane to measure from.
    std::optional<int> taken;
    // Cells expected to differ from the taken sample. Several noises add up: 5 and then 3 expect a
    // distance of 8, which holds only if the second flips none of the first one's cells back.
    int noise = 0;
    // The memory is read after the whole step has run, so each action is held against the final
    // state. A step that set the same setting to two different values would be reported at the
    // first of them.
    for (const WorksheetAction& action : step.actions) {
        if (const auto* take = std::get_if<TakeSample>(&action)) {
            // Worksheets count samples from 1 and the memory from 0, so "take 2" becomes index 1.
            // Taking a sample replaces the drawing, which is why noise counted before it is
            // dropped: noise 5, take 1, noise 8 expects 8.
            taken = take->sample - 1;
            noise = 0;
        } else if (const auto* added = std::get_if<AddNoise>(&action))
            noise += added->flips;
        else if (std::holds_alternative<ClearRun>(action) && memory.stepCounter() != 0)
            return QStringLiteral("the run was not cleared");
        else if (std::holds_alternative<TrainNetwork>(action)
                 && (!memory.weights().trained() || memory.samplesChangedSinceTraining()
                     || memory.weights().training() != memory.training()))
            return QStringLiteral("the network was not trained");
        else if (const auto* update = std::get_if<SetUpdate>(&action)) {
            // The temperature is compared only for the stochastic update; under another mode a
            // different temperature is not reported.
            if (memory.dynamics().mode != update->mode
                || (update->mode == UpdateMode::Stochastic && memory.dynamics().temperature != update->temperature))
                return QStringLiteral("another update");
        } else if (const auto* seed = std::get_if<SetUpdateSeed>(&action)) {
            if (memory.updateSeed() != seed->seed)
                return QStringLiteral("another order seed");
        } else if (const auto* rule = std::get_if<SetRule>(&action)) {
            if (memory.training().rule != rule->rule)
                return QStringLiteral("another rule");
        } else if (const auto* self = std::get_if<SetSelfConnections>(&action)) {
            if (memory.training().selfConnections != self->selfConnections)
                return QStringLiteral("other self-connections");
        } else if (const auto* set = std::get_if<UseBuiltinSet>(&action)) {
            // The set is built afresh for the comparison, so a sample changed by the program since
            // it was put in would show up here.
            if (!samplesAre(memory, builtinSamples(*builtinSetNamed(set->name))))
                return QStringLiteral("not the built-in set");
        } else if (const auto* random = std::get_if<UseRandomSet>(&action)) {
            // Share and seed together must give the same planes each time, otherwise this
            // comparison with a second drawing of the set could not hold.
            if (!samplesAre(memory, randomSamples(random->share, random->seed)))
                return QStringLiteral("not the random set");
        } else if (const auto* open = std::get_if<OpenWindow>(&action)) {
            if (!isOpen(program, open->window))
                return QStringLiteral("the window is not open");
        }
    }
    // The drawing is the sample taken with exactly the cells of noise added.
    if (taken && distance(memory.state(), memory.sample(*taken)) != noise)
        return QStringLiteral("the drawing is %1 cells from sample %2, not %3")
            .arg(distance(memory.state(), memory.sample(*taken)))
            .arg(*taken + 1)
            .arg(noise);
    return {};
}

// entryList gives bare names, so the folder is put back in front of each to make a path that both
// the menu and contentOf can open.
QStringList builtinWorksheets()
{
    QStringList files;
    for (const QString& name : QDir(QString::fromLatin1(WorksheetMenu::kBuiltinFolder)).entryList(QDir::Files))
        files << QString::fromLatin1(WorksheetMenu::kBuiltinFolder) + QLatin1Char('/') + name;
    return files;
}

// Returns the bytes undecoded, because the parser takes the raw text and does its own check of the
// encoding.
QByteArray contentOf(const QString& fileName)
{
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// A relative name lands in the current folder, and an existing file is overwritten. The file is
// closed on return, so its content is complete before the menu looks for it. A failed QVERIFY here
// marks the test as failed but leaves only this helper, not its caller.
void writeFile(const QString& fileName, const QString& content)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content.toUtf8());
}

}  // namespace

// The tests that need the program build one each, so samples, drawing and undo history do not
// carry over from one test or data row to the next.
class WorksheetsTest : public QObject {
    Q_OBJECT

private slots:
    // Every worksheet of either language, from the bundled samples: each
    // step's button, pressed in turn, leaves what the step's actions name.
    void eachStepsButtonSetsTheProgramUpAsItsWorksheetSays_data()
    {
        QTest::addColumn<QString>("file");
        // One row for each file, named by its path, so that a failure tells which worksheet it
        // came from.
        for (const QString& file : builtinWorksheets())
            QTest::newRow(qPrintable(file)) << file;
    }

    void eachStepsButtonSetsTheProgramUpAsItsWorksheetSays()
    {
        QFETCH(QString, file);
        Program program;
        QVERIFY(program.start());
        auto* menu = program.Form1.findChild<WorksheetMenu*>();
        // The page is fetched only after open(), which is what brings it up for this file.
        menu->open(file);
        WorksheetPage* window = menu->window();
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        // Parsed a second time from the file itself, so the page is compared with the worksheet's
        // text and not with its own reading of it.
        const Worksheet sheet = parseWorksheet(contentOf(file).toStdString(), file.toStdString());
        QCOMPARE(window->windowTitle(), QStringLiteral("Упражнение: ") + QString::fromStdString(sheet.title));
        // Only the end is compared, which leaves room for words of the label's own before the
        // question.
        QVERIFY(window->question()->text().endsWith(QString::fromStdString(sheet.question)));
        // Checked before the loop, since indexing the buttons by step number needs at least as
        // many buttons as steps.
        QCOMPARE(window->stepButtons().size(), qsizetype(sheet.steps.size()));
        // All steps run on the same program, so each starts from what the previous ones left, as
        // it does for a reader pressing the buttons in turn.
        for (std::size_t step = 0; step < sheet.steps.size(); ++step) {
            QPushButton* button = window->stepButtons()[qsizetype(step)];
            QCOMPARE(button->accessibleName(), QStringLiteral("Подготовить шаг %1").arg(step + 1));
            QTest::mouseClick(button, Qt::LeftButton);
            const QString mismatch = mismatchAfter(program, sheet.steps[step]);
            QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("step %1: ").arg(step + 1) + mismatch));
        }
        // Every change of the samples and the drawing is a step that Правка takes back.
        QVERIFY(program.history().stack().canUndo());
    }

    // The first step of the first lesson, as its text says: the letters
    // trained by Hebb's rule; then sample 1 with 8 cells of noise and the trace.
    void theFirstLessonStartsFromTheLettersAndSampleOne()
    {
        Program program;
        QVERIFY(program.start());
        // Replaces the samples with random ones first, so that finding the letters later shows
        // that the step itself put them there.
        program.history().replaceSet(QStringLiteral("t"), hopfield::randomSamples(0.5, 9));
        auto* menu = program.Form1.findChild<WorksheetMenu*>();
        auto* list = program.Form1.findChild<QMenu*>(QStringLiteral("menuWorksheets"));
        // Emitted by hand because the menu is never popped up here; its entries are read only
        // after this signal.
        emit list->aboutToShow();
        QCOMPARE(list->actions().first()->text(), QStringLiteral("&1 Вспоминание и энергия"));
        list->actions().first()->trigger();
        WorksheetPage* window = menu->window();
        QTest::mouseClick(window->stepButtons()[0], Qt::LeftButton);
        QVERIFY(samplesAre(program.memory, builtinSamples(*builtinSetNamed("letters"))));
        QCOMPARE(program.memory.training().rule, LearningRule::Hebb);
        QCOMPARE(program.memory.dynamics().mode, UpdateMode::Asynchronous);
        QTest::mouseClick(window->stepButtons()[1], Qt::LeftButton);
        QCOMPARE(distance(program.memory.state(), program.memory.sample(0)), 8);
        QVERIFY(program.windows()->made<TraceWindow>()->isVisible());
        // Отменить takes the noise back, then the sample, as after the menu's own commands.
        program.history().stack().undo();
        QCOMPARE(program.memory.state(), program.memory.sample(0));
    }

    // The room between the steps and the question grows with the window's size, as its texts do.
    void theQuestionsRoomGrowsWithThePresentationSize()
    {
        Program program;
        QVERIFY(program.start());
        auto* list = program.Form1.findChild<QMenu*>(QStringLiteral("menuWorksheets"));
        emit list->aboutToShow();
        list->actions().first()->trigger();
        WorksheetPage* window = program.Form1.findChild<WorksheetMenu*>()->window();
        // Pending events are handled first, because a layout change waits in the event queue and
        // the geometry read before it would be the old one.
        const auto room = [window] {
            QCoreApplication::processEvents();
            const QWidget* steps = window->stepButtons().front()->parentWidget();
            return namedChild<QLabel>(window, "worksheetQuestion")->geometry().top() - steps->geometry().bottom();
        };
        const int own = room();
        program.Form1.findChild<PresentationSize*>()->setPercent(300);
        // At 300 % the room should be three times as large, give or take 3 pixels for rounding.
        // With 12 pixels at first, anything from 33 to 39 passes.
        QVERIFY2(std::abs(room() - 3 * own) <= 3,
                 qPrintable(QStringLiteral("%1 at 100 %, %2 at 300 %").arg(own).arg(room())));
    }

    // A teacher's files in the sample file's folder join the menu; one that
    // is refused is listed by its name, reported with its file and line when
    // chosen, and changes nothing.
    void aTeachersWorksheetsJoinTheMenuAndABrokenOneChangesNothing()
    {
        Program program;
        QVERIFY(program.start());
        // The files are written before aboutToShow is emitted, so they are in the folder by the
        // time the entries are read.
        writeFile(QStringLiteral("mine.worksheet"),
                  QStringLiteral("title: Мой урок\nstep: Образец 2\ndo: take 2\nquestion: Что видно?\n"));
        writeFile(QStringLiteral("broken.worksheet"),
                  QStringLiteral("title: T\nstep: S\n\ndo: take 2; jump\nquestion: Q\n"));
        // A file with another ending must stay out of the menu; if it were listed, the count of
        // eight below would fail.
        writeFile(QStringLiteral("notes.txt"), QStringLiteral("title: not a worksheet\n"));
        auto* list = program.Form1.findChild<QMenu*>(QStringLiteral("menuWorksheets"));
        emit list->aboutToShow();
        QStringList captions;
        for (const QAction* action : list->actions())
            if (!action->isSeparator())
                captions << action->text();
        QCOMPARE(captions.size(), 8);
        QCOMPARE(captions[6], QStringLiteral("&7 broken.worksheet (с ошибкой)"));
        QCOMPARE(captions[7], QStringLiteral("&8 Мой урок"));

        auto* menu = program.Form1.findChild<WorksheetMenu*>();
        QStringList reports;
        menu->setErrorReporter([&](const ErrorReport& report) { reports << report.text; });
        const Plane drawing = program.memory.state();
        // The action list still holds the separator that captions leaves out, so the positions
        // differ by one: captions[6] is actions()[7], and captions[7] is actions()[8].
        list->actions()[7]->trigger();
        QCOMPARE(reports,
                 QStringList{QStringLiteral("Упражнение не открыто: %1, строка 4: неизвестное действие «jump».")
                                 .arg(QDir::current().absoluteFilePath(QStringLiteral("broken.worksheet")))});
        QVERIFY(!menu->window());
        QCOMPARE(program.memory.state(), drawing);
        QVERIFY(!program.history().stack().canUndo());

        list->actions()[8]->trigger();
        QVERIFY(menu->window() && menu->window()->isVisible());
        QCOMPARE(menu->window()->windowTitle(), QStringLiteral("Упражнение: Мой урок"));
        QTest::mouseClick(menu->window()->stepButtons()[0], Qt::LeftButton);
        // "take 2" names the second sample, which is index 1 in the memory.
        QCOMPARE(program.memory.state(), program.memory.sample(1));
    }

    // The messages of a refusal, in the window's words.
    void aRefusalSaysWhyInTheWindowsWords_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("said");
        QTest::newRow("bad value") << QStringLiteral("title: T\nstep: S\ndo: take 9\nquestion: Q\n")
                                   << QStringLiteral("x.worksheet, строка 3: неверное или лишнее значение в «take 9».");
        // No line number is expected here, because the fault is a line that is absent and not one
        // that can be pointed at.
        QTest::newRow("missing") << QStringLiteral("title: T\nstep: S\ndo: take 1\n")
                                 << QStringLiteral("x.worksheet: нет строки «question:».");
        QTest::newRow("binary") << QStringLiteral("title: T\n\xff")
                                << QStringLiteral("x.worksheet, строка 2: это не текст в кодировке UTF-8.");
    }

    void aRefusalSaysWhyInTheWindowsWords()
    {
        QFETCH(QString, content);
        QFETCH(QString, said);
        try {
            // toLatin1 turns the last row's character into the single byte 0xFF, which cannot
            // occur in UTF-8. toUtf8 would encode it as two valid bytes and the refusal would not
            // come. The other rows are plain ASCII and pass through unchanged.
            parseWorksheet(content.toLatin1().toStdString(), ":/x.worksheet");
            // Reached only when the parser throws nothing; without it an accepted text would pass
            // the test silently.
            QFAIL("accepted");
        } catch (const WorksheetError& error) {
            // The file name given to the parser comes back whole in the message, so the ":/" is
            // put in front of the row's text.
            QCOMPARE(worksheetErrorReport(error).text, QStringLiteral("Упражнение не открыто: :/") + said);
        }
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so the generated .moc must be included after
// it for the test slots to be found.
QTEST_MAIN(WorksheetsTest)
#include "worksheets_test.moc"
