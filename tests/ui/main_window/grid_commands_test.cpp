/*
 * Checks the commands that change a whole grid at once: the edit menu, a grid's context menu, copy
 * and paste, dropped images and the sets that replace all samples. A typical test writes a known
 * file, starts the program, gives a grid the focus, triggers an action, and then compares the
 * picture, the number of steps and the undo text. Menus and dialogs block the call that opens
 * them, so a handler has to be armed first, to run inside their event loop and close them.
 */
#include "named_child.h"
#include "program_fixture.h"
#include "samples/builtin_sets.h"
#include "samples/picture_text.h"
#include "samples/random_samples.h"
#include "ui/main_window/edit_history.h"
#include "ui/main_window/grid_commands.h"
#include "ui/main_window/image_dialog.h"
#include "ui/main_window/random_set_dialog.h"
#include "ui/main_window/status_line.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <initializer_list>

namespace {

QAction* action(const Program& program, const char* name) { return namedChild<QAction>(&program.Form1, name); }

// Sample 1 holds "+1" across row 0 and a set cell at column 0, row 7, as a
// file may write them; the rest are clear.
QByteArray cornerSamples()
{
    // Indexed by sample, column and row. The two spellings of a set cell, "+1" and "1", let the
    // tests see whether an undo gives back the texts of the file or merely equal numbers.
    hopfield::SampleTexts texts = hopfield::clearedSampleTexts();
    for (auto& column : texts[0])
        column[0] = "+1";
    texts[0][0][7] = "1";
    return QByteArray::fromStdString(hopfield::formatSampleFile(texts));
}

// The picture of `cornerSamples`, with '#' for set and '.' for clear. The lone corner cell makes
// it lopsided, so each of the four shifts gives a different result; a full row alone would look
// the same after a shift to the left or right.
constexpr std::string_view kBar = "########\n"
                                  "........\n"
                                  "........\n"
                                  "........\n"
                                  "........\n"
                                  "........\n"
                                  "........\n"
                                  "#.......\n";

hopfield::Plane picture(std::string_view text) { return hopfield::planeFromPicture(text).value(); }

// Joins without line breaks, as the test strips them from the picture it compares: eight rows of
// eight give 64 characters.
QString rows(std::initializer_list<const char*> lines)
{
    QString joined;
    for (const char* line : lines)
        joined += QLatin1String(line);
    return joined;
}

// The text names the latest step, so comparing it shows both that a step was made and which
// command made it.
QString undoText(const Program& program) { return action(program, "actionUndo")->text(); }

// Runs `choose` on the popup menu or dialog that the next event loop opens.
void onNextModal(const std::function<void()>& choose) { QTimer::singleShot(0, choose); }

// Runs `choose` on the dialog of type Dialog once it is open, however many
// events away; a dialog that never opens fails the test at its QTRY.
template<typename Dialog>
void whenDialogOpens(const std::function<void(Dialog*)>& choose, int tries = 200)
{
    // Looks every 10 ms and arms itself again while another widget or none is modal, so 200 tries
    // last about two seconds. The captures are copies because the timer fires after this call has
    // returned.
    QTimer::singleShot(10, [choose, tries] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget()))
            choose(dialog);
        else if (tries > 0)
            whenDialogOpens<Dialog>(choose, tries - 1);
    });
}

}  // namespace

// Each slot runs as a separate test with a program of its own. The slot ending in `_data` is no
// test: Qt Test calls it to fill the table for the slot of the same name.
class GridCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // The Правка entries act on the grid with the focus; each is one step
    // whose undo gives back the drawing and the file's own texts.
    void eachCommandUnderEditIsOneStepOnTheFocusedGrid_data()
    {
        // Each row gives the plane to focus, the action to trigger, the undo text expected, and
        // the picture expected afterwards as 64 characters, row by row.
        QTest::addColumn<int>("plane");
        QTest::addColumn<QString>("actionName");
        QTest::addColumn<QString>("undo");
        QTest::addColumn<QString>("after");
        // The input drawing is a plane too, with its own index; the 0 in the other rows is the
        // first sample.
        const int input = hopfield::kStatePlane;
        QTest::newRow("clear sample") << 0 << "actionGridClear"
                                      << "&Отменить стирание образца 1"
                                      << QString::fromLatin1(std::string(64, '.').c_str());
        QTest::newRow("fill sample") << 0 << "actionGridFill"
                                     << "&Отменить заливку образца 1"
                                     << QString::fromLatin1(std::string(64, '#').c_str());
        // Every cell flips: the full top row becomes clear, and the corner is the only clear cell
        // left below it.
        QTest::newRow("invert sample") << 0 << "actionGridInvert"
                                       << "&Отменить инверсию образца 1"
                                       << rows({"........", "########", "########", "########", "########", "########",
                                                "########", ".#######"});
        // Shifts wrap around. Row 0 leaves at the top and returns as row 7, and the corner moves
        // from row 7 to row 6, hence 48 dots before its '#'.
        QTest::newRow("shift sample up") << 0 << "actionGridShiftUp"
                                         << "&Отменить сдвиг образца 1 вверх"
                                         << "................................................#.......########";
        // The full row wraps onto itself, so the corner's move from column 0 to column 1 is what
        // shows the direction.
        QTest::newRow("shift sample right")
            << 0 << "actionGridShiftRight"
            << "&Отменить сдвиг образца 1 вправо"
            << rows({"########", "........", "........", "........", "........", "........", "........", ".#......"});
        QTest::newRow("fill drawing") << input << "actionGridFill"
                                      << "&Отменить заливку рисунка"
                                      << QString::fromLatin1(std::string(64, '#').c_str());
        // The corner leaves column 0 on the left and returns in column 7, the very last character.
        QTest::newRow("shift drawing left") << input << "actionGridShiftLeft"
                                            << "&Отменить сдвиг рисунка влево"
                                            << "########.......................................................#";
        // Row 7 wraps round to the top, so the corner comes first and the full row follows as row
        // 1.
        QTest::newRow("shift drawing down") << input << "actionGridShiftDown"
                                            << "&Отменить сдвиг рисунка вниз"
                                            << "#.......########................................................";
    }

    void eachCommandUnderEditIsOneStepOnTheFocusedGrid()
    {
        QFETCH(int, plane);
        QFETCH(QString, actionName);
        QFETCH(QString, undo);
        QFETCH(QString, after);
        Program program;
        Program::writeFile(cornerSamples());
        QVERIFY(program.start());
        // Puts the same picture in the input as in sample 0, so that one starting picture serves
        // the rows for either plane.
        program.history().takeSample(0);
        const hopfield::SampleTexts texts = program.memory.sampleTexts();
        const hopfield::Plane before
            = plane == hopfield::kStatePlane ? program.memory.inputPicture() : program.memory.sample(plane);
        QCOMPARE(before, picture(kBar));
        program.matrix(plane)->setFocus();
        // Taking the sample was a step already, so the command is measured against this count and
        // not against zero.
        const int steps = program.history().stack().count();

        action(program, actionName.toLatin1().constData())->trigger();
        const hopfield::Plane edited
            = plane == hopfield::kStatePlane ? program.memory.inputPicture() : program.memory.sample(plane);
        std::string shown = hopfield::pictureText(edited);
        std::erase(shown, '\n');
        QCOMPARE(QString::fromStdString(shown), after);
        QCOMPARE(program.history().stack().count(), steps + 1);
        QCOMPARE(undoText(program), undo);
        // Only a change to the samples makes the training out of date; a command on the input
        // drawing does not.
        if (plane != hopfield::kStatePlane)
            QCOMPARE(program.Form1.statusLine()->samplesMark(), QStringLiteral("образцы изменены — обучите сеть"));

        action(program, "actionUndo")->trigger();
        QCOMPARE(plane == hopfield::kStatePlane ? program.memory.inputPicture() : program.memory.sample(plane), before);
        // Compares the texts of all samples, so an undo that wrote "1" where the file had "+1"
        // would fail here.
        QCOMPARE(program.memory.sampleTexts(), texts);
    }

    // The context menu names no keys and acts on its own grid, wherever the focus is.
    void theContextMenuOfAGridActsOnThatGrid()
    {
        Program program;
        Program::writeFile(cornerSamples());
        QVERIFY(program.start());
        // The focus is put on another grid on purpose: a menu that followed the focus would fill
        // the input instead of sample 5.
        program.matrix(hopfield::kStatePlane)->setFocus();
        QMenu* shown = nullptr;
        // Armed before the signal, because the menu runs its own event loop and the emit returns
        // only once it is closed. That also keeps the reference to `shown` valid while the handler
        // runs.
        onNextModal([&shown] {
            shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(shown);
            for (QAction* entry : shown->actions())
                QVERIFY2(entry->shortcut().isEmpty(), qPrintable(entry->text()));
            shown->actions().at(1)->trigger();  // "Залить всё"
            // Triggering an entry from code does not close the menu, and its event loop would go
            // on running.
            shown->close();
        });
        emit program.matrix(4)->customContextMenuRequested(QPoint(5, 5));
        // Still null if the handler never found a menu, in which case the checks inside it proved
        // nothing.
        QVERIFY(shown);
        QCOMPARE(program.memory.sample(4),
                 picture(std::string(8, '#') + "\n" + std::string(8, '#') + "\n" + std::string(8, '#') + "\n"
                         + std::string(8, '#') + "\n" + std::string(8, '#') + "\n" + std::string(8, '#') + "\n"
                         + std::string(8, '#') + "\n" + std::string(8, '#') + "\n"));
        QCOMPARE(undoText(program), QStringLiteral("&Отменить заливку образца 5"));
    }

    // A copy is the picture text the command line reads, and pastes back as a drawing.
    void aCopyPastesIntoAnotherGridAndAnythingElseIsRefused()
    {
        Program program;
        Program::writeFile(cornerSamples());
        QVERIFY(program.start());
        program.matrix(0)->setFocus();
        action(program, "actionGridCopy")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString::fromLatin1(kBar.data(), kBar.size()));
        // The copy offers an image beside the text, for programs that take pictures only.
        QVERIFY(!QApplication::clipboard()->image().isNull());
        program.matrix(6)->setFocus();
        action(program, "actionGridPaste")->trigger();
        QCOMPARE(program.memory.sample(6), picture(kBar));
        // The source cell was spelled "+1". What is pasted is a picture, so the new sample gets
        // the plain "1" and not the spelling of the file.
        QCOMPARE(program.memory.sampleTexts()[6][0][0], "1");
        QCOMPARE(undoText(program), QStringLiteral("&Отменить вставку в образец 7"));

        const int steps = program.history().stack().count();
        // The first line alone would do as a row. The text as a whole is no picture, and it has to
        // be refused without a partial paste or a step.
        QApplication::clipboard()->setText(QStringLiteral("#.#.#.#.\nno picture"));
        action(program, "actionGridPaste")->trigger();
        QCOMPARE(program.history().stack().count(), steps);
        QCOMPARE(program.memory.sample(6), picture(kBar));
        QVERIFY(program.Form1.statusLine()->message().startsWith(QStringLiteral("В буфере обмена нет рисунка")));

        // An image from another program goes through the threshold dialog as an image file does.
        QImage left(80, 80, QImage::Format_RGB32);
        left.fill(Qt::white);
        // The 80 pixels cover 8 cells of 10 each, so black from x = 0 to 29 fills columns 0, 1 and
        // 2.
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 30; ++x)
                left.setPixel(x, y, qRgb(0, 0, 0));
        // Replaces the whole clipboard, so the text refused above is gone and only the image can
        // be pasted.
        QApplication::clipboard()->setImage(left);
        // Accepts the dialog as it opens, with its default threshold and no inversion. It has to
        // be armed first, as the paste returns only after the dialog has closed.
        whenDialogOpens<ImageDialog>([](ImageDialog* dialog) { dialog->accept(); });
        action(program, "actionGridPaste")->trigger();
        std::string threeColumns;
        for (int row = 0; row < 8; ++row)
            threeColumns += "###.....\n";
        QCOMPARE(program.memory.sample(6), picture(threeColumns));
        QCOMPARE(undoText(program), QStringLiteral("&Отменить образец 7 из изображения"));
    }

    // "Поместить рисунок сюда" stores the input's drawing as the sample; on the input it does nothing.
    void theDrawingIsPutInTheFocusedSample()
    {
        Program program;
        Program::writeFile(cornerSamples());
        QVERIFY(program.start());
        // Sets a single cell and leaves the others undrawn, so the test also covers how undrawn
        // cells are stored in a sample.
        program.click(program.matrix(hopfield::kStatePlane), 3, 4);
        program.matrix(hopfield::kStatePlane)->setFocus();
        // The entry follows the focus: disabled while the input has it, since the drawing would be
        // put onto itself, and enabled as soon as a sample has it.
        QVERIFY(!action(program, "actionPutDrawingHere")->isEnabled());
        program.matrix(2)->setFocus();
        QVERIFY(action(program, "actionPutDrawingHere")->isEnabled());
        action(program, "actionPutDrawingHere")->trigger();
        // The grid shows a cell never drawn as clear, and the sample holds it so.
        QCOMPARE(program.memory.sample(2), hopfield::asDrawing(program.memory.inputPicture()));
        QCOMPARE(program.cell(2, 3, 4), hopfield::kSet);
        QCOMPARE(undoText(program), QStringLiteral("&Отменить помещение рисунка в образец 3"));
        action(program, "actionUndo")->trigger();
        QCOMPARE(program.cell(2, 3, 4), hopfield::kClear);
    }

    // The dialog previews the drawing; its threshold and invert choice make
    // what is drawn, as one step; a file dropped on a grid opens it too.
    void anImageBecomesTheSampleItIsDroppedOn()
    {
        Program program;
        Program::writeFile(cornerSamples());
        QVERIFY(program.start());
        QImage image(80, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 30; ++x)
                image.setPixel(x, y, qRgb(0, 0, 0));
        QVERIFY(image.save(QStringLiteral("left.png")));
        whenDialogOpens<ImageDialog>([](ImageDialog* dialog) {
            // Inversion is switched on so that the result can't be mistaken for the default:
            // without it columns 0 to 2 would be set, with it columns 3 to 7 are.
            namedChild<QCheckBox>(dialog, "invertBox")->setChecked(true);
            QVERIFY(!namedChild<QLabel>(dialog, "imagePreview")->accessibleDescription().isEmpty());
            dialog->accept();
        });
        auto* data = new QMimeData;
        // A drop carries file URLs, so the relative name used for saving is made absolute first.
        data->setUrls({QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("left.png")))});
        const QPoint centre = program.matrix(5)->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        // Comes before the drop, as in a real drag: the grid has to accept the data on entry to be
        // offered the drop.
        QApplication::sendEvent(program.matrix(5), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(program.matrix(5), &drop);
        // The dialog need not have opened when the drop event returns, so this keeps the event
        // loop running until the step appears. Its default limit of five seconds is longer than
        // the two that the handler waits for the dialog.
        QTRY_COMPARE(undoText(program), QStringLiteral("&Отменить образец 6 из изображения"));
        // Columns 0 to 2 are dark (column 2 mostly), so inverted the light five are set.
        for (int column = 0; column < 8; ++column)
            QCOMPARE(program.cell(5, column, 4), column < 3 ? hopfield::kClear : hopfield::kSet);
        // The drag and drop events only borrow the data and never delete it, so it stays the
        // test's to free.
        delete data;
    }

    void aFileThatIsNoImageChangesNothing()
    {
        Program program;
        Program::writeFile(cornerSamples());
        QVERIFY(program.start());
        // The name ends in .png but the content is plain text, so the refusal has to come from
        // reading the file and not from its extension.
        QFile text(QStringLiteral("notes.png"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not an image\n");
        text.close();
        const hopfield::Plane before = program.memory.inputPicture();

        // Called directly, since a file dialog or a drop would add nothing to the case. The input
        // is the target here, where the tests above use samples.
        program.Form1.findChild<GridCommands*>()->drawFromImage(hopfield::kStatePlane, QStringLiteral("notes.png"));

        QCOMPARE(program.memory.inputPicture(), before);
        QCOMPARE(program.history().stack().count(), 0);
        QCOMPARE(program.Form1.statusLine()->message(),
                 QStringLiteral("notes.png — не изображение (нужен PNG, JPEG, BMP, GIF или SVG); ничего не изменено"));
    }

    // Each set replaces all eight samples in one step and waits for a training.
    void theSetsOfTheFileMenuAreOneStepEach()
    {
        Program program;
        Program::writeFile(cornerSamples());
        QVERIFY(program.start());
        // The texts as loaded, to which the three undos at the end have to lead back.
        const hopfield::SampleTexts texts = program.memory.sampleTexts();

        action(program, "actionBuiltinSet_digits")->trigger();
        QCOMPARE(program.memory.samples(), hopfield::builtinSamples(*hopfield::builtinSetNamed("digits")));
        QCOMPARE(undoText(program), QStringLiteral("&Отменить набор «Цифры 0–7»"));
        QCOMPARE(program.Form1.statusLine()->samplesMark(), QStringLiteral("образцы изменены — обучите сеть"));

        // Armed before the action, whose dialog blocks until it is accepted. The fixed share and
        // seed make the random set repeatable, so it can be compared with one made directly.
        onNextModal([] {
            auto* dialog = qobject_cast<RandomSetDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            namedChild<QDoubleSpinBox>(dialog, "shareBox")->setValue(0.25);
            namedChild<QSpinBox>(dialog, "seedBox")->setValue(7);
            dialog->accept();
        });
        action(program, "actionRandomSet")->trigger();
        // The same set as "hopfield64-cli samples --random 0.25 --seed 7" writes.
        QCOMPARE(program.memory.samples(), hopfield::randomSamples(0.25, 7));

        action(program, "actionNewSet")->trigger();
        for (int sample = 0; sample < hopfield::kSamplePlanes; ++sample)
            for (const auto& column : program.memory.sample(sample))
                for (const std::int32_t cell : column)
                    QCOMPARE(cell, hopfield::kClear);
        // The samples are clear already, so a second new set changes nothing and adds no step: the
        // count stays at 3 for the digits, the random set and the first new set.
        action(program, "actionNewSet")->trigger();
        QCOMPARE(program.history().stack().count(), 3);

        for (int step = 0; step < 3; ++step)
            action(program, "actionUndo")->trigger();
        // Equal texts, and not just equal cells, show that every set kept the samples it replaced
        // in the spelling of the file.
        QCOMPARE(program.memory.sampleTexts(), texts);
    }
};

// The widgets, the clipboard and the popup menus all need the `QApplication` that this `main`
// creates.
QTEST_MAIN(GridCommandsTest)
#include "grid_commands_test.moc"
