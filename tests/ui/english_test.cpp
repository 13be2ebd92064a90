/*
 * Drives the program's windows with English installed and fails when a Cyrillic letter turns up in
 * them. VisibleTexts gathers texts three ways: from widget properties and models, from the
 * accessibility tree, and from an SVG painting of the visible windows. noRussianAfter makes a
 * fresh gathering after a stage and prints what it finds with its place. The long case works one
 * program through training, recognition, undo, saving and measuring, and its later steps need the
 * windows opened by the earlier ones. The other cases check the run's labels, the menu mnemonics
 * and the room for button captions.
 */
#include "bundled_samples.h"
#include "named_child.h"
#include "program_fixture.h"
#include "ui/capacity_window/capacity_window.h"
#include "ui/main_window/noise_dialog.h"
#include "ui/main_window/update_seed_question.h"
#include "ui/memory_test/memory_test_window.h"
#include "ui/plots/plot_picture.h"
#include "ui/program/language.h"
#include "ui/trace_window/trace_window.h"
#include "ui/weights_window/heatmap_picture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>

namespace {

// Every text the windows show or give a screen reader, each with where it stands.
class VisibleTexts {
public:
    // Properties are read from hidden widgets too, since allWidgets lists them all. The
    // accessibility tree and the painting are taken from visible top-level windows, whose children
    // are reached through them.
    void collectAll()
    {
        for (QWidget* widget : QApplication::allWidgets())
            collect(widget);
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) {
                collectAccessible(QAccessible::queryAccessibleInterface(window), window->objectName(), 0);
                collectPainted(window);
            }
    }

    // A picture's texts, which only its painting holds: the SVG file's text elements.
    void collectPicture(const Picture& picture, const QString& place)
    {
        // The capture cannot run past a '<', so a match stays within one element and two
        // neighbouring texts give two entries.
        static const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
        const QString svg = QString::fromUtf8(pictureSvg(picture));
        for (const QRegularExpressionMatch& match : text.globalMatch(svg))
            add(place + QStringLiteral(" (painted)"), match.captured(1));
    }

    // The texts with a Cyrillic letter, for the failure's message.
    QStringList cyrillic() const
    {
        // The range is the whole basic Cyrillic block, not just the run from А to я: ё, at U+0451,
        // lies outside that run and would be missed.
        static const QRegularExpression letter(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        QStringList found;
        for (const auto& [place, text] : texts_)
            if (text.contains(letter))
                found << place + QStringLiteral(": ") + text;
        return found;
    }

private:
    void add(const QString& place, const QString& text)
    {
        if (!text.isEmpty())
            texts_.emplace_back(place, text);
    }

    // Does not go down to child widgets, because collectAll already passes each of them here. The
    // casts are to base classes, so a push button and a check box both go through QAbstractButton.
    void collect(QWidget* widget)
    {
        const QString place = QString::fromLatin1(widget->metaObject()->className()) + ' ' + widget->objectName();
        for (const QString& text : {widget->windowTitle(), widget->accessibleName(), widget->accessibleDescription(),
                                    widget->toolTip(), widget->statusTip(), widget->whatsThis()})
            add(place, text);
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(place, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(place, button->text());
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            add(place, box->title());
        if (auto* menu = qobject_cast<QMenu*>(widget))
            add(place, menu->title());
        if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(widget))
            add(place, spinBox->specialValueText());
        if (auto* page = qobject_cast<QTextBrowser*>(widget))
            add(place, page->toPlainText());
        if (auto* view = qobject_cast<QAbstractItemView*>(widget))
            collect(view->model(), place);
        // An action that sits in a menu and on a window is gathered twice. That lengthens the
        // failure's message but does not change the result.
        for (QAction* action : widget->actions())
            collect(action);
    }

    void collect(QAction* action)
    {
        // Each language is named in itself in the language menu.
        if (action->objectName() == QLatin1String("actionRussian"))
            return;
        const QString place = QStringLiteral("QAction ") + action->objectName();
        for (const QString& text : {action->text(), action->iconText(), action->statusTip(), action->whatsThis()})
            add(place, text);
    }

    void collect(const QAbstractItemModel* model, const QString& place)
    {
        // A view that was never given a model returns null here.
        if (!model)
            return;
        // Asks for the rows and columns under the root index, which is the whole of a table; the
        // children of a tree's rows would not be visited.
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column)
                for (int role : {Qt::DisplayRole, Qt::ToolTipRole, Qt::AccessibleTextRole})
                    add(place, model->data(model->index(row, column), role).toString());
        // Pairs each orientation with its own count: horizontal sections are columns and vertical
        // ones are rows.
        for (const auto& [orientation, count] :
             {std::pair(Qt::Horizontal, model->columnCount()), std::pair(Qt::Vertical, model->rowCount())})
            for (int section = 0; section < count; ++section)
                add(place, model->headerData(section, orientation, Qt::DisplayRole).toString());
    }

    // The window as it paints itself, plots and keys included, as SVG text.
    void collectPainted(QWidget* window)
    {
        // Wraps the window's own rendering in a Picture, so its painted texts go through the same
        // SVG search as a real picture. The lambda's pointer to the window is used before this
        // call returns.
        collectPicture(
            {window->size(), QString(), QString(), [window](QPainter& painter) { window->render(&painter); }},
            window->objectName());
    }

    // What a screen reader reads, custom interfaces such as the grids' cells included.
    void collectAccessible(QAccessibleInterface* node, const QString& place, int depth)
    {
        // The window itself is depth 0, so nodes at depths 0 to 12 are read and anything deeper is
        // left out. The bound also ends the recursion should a custom interface lead back to
        // itself.
        constexpr int kDeepest = 12;
        if (!node || depth > kDeepest)
            return;
        // Each language is named in itself in the language menu.
        if (node->object() && node->object()->objectName() == QLatin1String("actionRussian"))
            return;
        for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
            add(place + QStringLiteral(" (accessible)"), node->text(kind));
        for (int i = 0; i < node->childCount(); ++i)
            collectAccessible(node->child(i), place, depth + 1);
    }

    // Place and text in the order gathered, duplicates kept.
    std::vector<std::pair<QString, QString>> texts_;
};

// Names the texts it finds in a warning.
bool noRussianAfter(const char* after)
{
    // A new collection for each check: a text seen at an earlier stage does not count against a
    // later one.
    VisibleTexts texts;
    texts.collectAll();
    const QStringList found = texts.cyrillic();
    if (!found.isEmpty())
        qWarning("Russian after %s:\n%s", after, qPrintable(found.join('\n')));
    return found.isEmpty();
}

// Runs the check while a modal dialog is open, then closes it.
bool noRussianWhileModal(const std::function<void()>& open, const char* after)
{
    bool checked = false;
    bool english = false;
    // The timer has to be set before open, which blocks in the dialog's event loop. The zero
    // timeout fires inside that loop, when the dialog is already the active modal widget, and
    // closing the dialog lets open return. If the check never ran, both flags are still false and
    // so is the result.
    QTimer::singleShot(0, [&] {
        english = noRussianAfter(after);
        checked = true;
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    open();
    return checked && english;
}

}  // namespace

class EnglishTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first case, so English is in place before any Program is built.
    void initTestCase() { installTranslations(Language::English); }

    void aRunMeetsNoRussianWord()
    {
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        QVERIFY(noRussianAfter("the start"));
        program.windows()->show<TraceWindow>();
        program.windows()->show<MemoryTestWindow>();
        program.windows()->show<CapacityWindow>();
        program.help()->showHelp();
        auto* worksheets = program.Form1.findChild<QMenu*>(QStringLiteral("menuWorksheets"));
        // The menu never pops up here, so its signal is sent by hand to let it fill its entries.
        // The next line needs at least one action in it.
        emit worksheets->aboutToShow();
        worksheets->actions().constFirst()->trigger();
        program.clickButton("Button4");
        // The readout under the heatmap names the cell chosen.
        auto* weights = namedChild<QTableView>(&program.Form2, "StringGrid1");
        // index takes the row first, so this is row 5, column 3, and the readout must name neuron
        // 3 for the column.
        weights->setCurrentIndex(weights->model()->index(5, 3));
        QVERIFY(namedChild<QLabel>(&program.Form2, "readout")->text().contains(QStringLiteral("neuron 3 (column 3")));
        QVERIFY(noRussianAfter("opening each window"));

        program.clickButton("Button3");
        program.history().takeSample(2);
        program.noise()->add(6, 1);
        QVERIFY(noRussianAfter("training, taking a sample and adding noise"));
        // The caption follows the last of the three actions, the noise, and not the sample taken
        // before it. The '&' is the mnemonic mark, which text() leaves in.
        QCOMPARE(program.Form1.findChild<QAction*>(QStringLiteral("actionUndo"))->text(),
                 QStringLiteral("&Undo adding noise"));
        // The bound ends the loop after kStepLimit + 1 presses even if the run never finishes; the
        // check below then fails instead of the test hanging.
        for (int press = 0; press < hopfield::kStepLimit + 1 && !program.memory.finished(); ++press)
            program.clickButton("Button5");
        QVERIFY(program.memory.finished());
        // One press after the end, which the trace names and the energy plot marks.
        program.clickButton("Button5");
        auto* tracePages = namedChild<QTabWidget>(program.windows()->made<TraceWindow>(), "tracePages");
        // QTabWidget hides the pages behind the current one and hidden widgets are not painted, so
        // each page is brought to the front before its check.
        for (int page = 0; page < tracePages->count(); ++page) {
            tracePages->setCurrentIndex(page);
            QVERIFY(noRussianAfter("recognising to the end, on each page of the trace"));
        }
        program.clickButton("Button6");
        QVERIFY(noRussianAfter("the reset"));

        // An asynchronous run, an edit of a sample and its undo, a save and a load.
        program.Form1.findChild<QAction*>(QStringLiteral("actionAsynchronous"))->trigger();
        program.history().takeSample(0);
        program.clickButton("Button5");
        // The grids are counted from 0 here and from 1 in the captions: matrix(4) is the "sample
        // 5" that the undo text names below.
        program.click(program.matrix(4), 2, 2);
        QVERIFY(noRussianAfter("an asynchronous press and an edit of a sample"));
        auto* undo = program.Form1.findChild<QAction*>(QStringLiteral("actionUndo"));
        QCOMPARE(undo->text(), QStringLiteral("&Undo sample 5 edit"));
        undo->trigger();
        QVERIFY(noRussianAfter("an undo"));
        program.clickButton("Button1");
        QVERIFY(noRussianAfter("a save"));
        program.clickButton("Button2");
        QVERIFY(noRussianAfter("a load"));

        MemoryTestWindow* memoryTest = program.windows()->made<MemoryTestWindow>();
        // Two trials keep the measurement short; the texts are what matters here, not the numbers.
        namedChild<QSpinBox>(memoryTest, "trialsBox")->setValue(2);
        QSignalSpy finished(memoryTest, &MemoryTestWindow::finished);
        namedChild<QPushButton>(memoryTest, "startButton")->click();
        // wait runs the event loop for up to 20 seconds and returns true on a signal that arrives
        // during the wait. One sent before click returned would not satisfy it, so the test relies
        // on the work ending later.
        QVERIFY(finished.wait(20000));
        auto* plotPages = namedChild<QTabWidget>(memoryTest, "plotPages");
        for (int page = 0; page < plotPages->count(); ++page) {
            plotPages->setCurrentIndex(page);
            QVERIFY(noRussianAfter("a memory test, on each of its pages"));
        }

        CapacityWindow* capacity = program.windows()->made<CapacityWindow>();
        auto* capacityPages = namedChild<QTabWidget>(capacity, "capacityTabs");
        // The three pages use the same object names for their trials box and start button, so the
        // lookups below start from the page and not from the window.
        for (const char* name : {"curveTab", "scanTab", "oneStepTab"}) {
            auto* page = namedChild<QWidget>(capacity, name);
            // Made current first, so that the page's own painting is part of the check after the
            // measurement.
            capacityPages->setCurrentWidget(page);
            namedChild<QSpinBox>(page, "trialsBox")->setValue(2);
            // The page is held as a plain QWidget, which has no finished member to point to, so
            // the signal is named by its string.
            QSignalSpy measured(page, SIGNAL(finished()));
            namedChild<QPushButton>(page, "startButton")->click();
            QVERIFY(measured.wait(20000));
            QVERIFY2(noRussianAfter("a measure of the capacity"), name);
        }

        // Searches the picture made by heatmapPicture directly, in a collection of its own, apart
        // from what the window paints.
        VisibleTexts heatmap;
        heatmap.collectPicture(heatmapPicture(program.memory.weights(), 8, QApplication::font()), "heatmap");
        QVERIFY2(heatmap.cyrillic().isEmpty(), qPrintable(heatmap.cyrillic().join('\n')));

        // The about box is checked by a plain call after showAbout returns. The two dialogs after
        // it block until they are closed, so their checks have to run from inside, through
        // noRussianWhileModal.
        program.help()->showAbout();
        QVERIFY(noRussianAfter("the about box"));
        QVERIFY(noRussianWhileModal([&] { program.noise()->ask(); }, "the noise dialog"));
        QVERIFY(noRussianWhileModal([&] { askForUpdateSeed(program.Form1, program.document); },
                                    "the update seed's dialog"));
    }

    void theRunLinesAreEnglish()
    {
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        program.history().takeSample(0);
        program.noise()->add(10, 3);
        program.clickButton("Button5");
        QCOMPARE(program.label("Label5")->text(), QStringLiteral("Step - 1"));
        while (!program.memory.finished())
            program.clickButton("Button5");
        // Built after the loop because the pattern holds the final step count. After 3 steps
        // "Cycle, iteration - 3" matches and "Cycle, iteration - 2" does not; "Not recognised"
        // carries no number. The anchors make the whole label count, so extra words fail.
        static const QRegularExpression result(
            QStringLiteral("^(Exact match|Cycle), iteration - %1$|^Not recognised$").arg(program.memory.stepCounter()));
        QVERIFY2(result.match(program.label("Label4")->text()).hasMatch(), qPrintable(program.label("Label4")->text()));
    }

    // Within a menu, and along each menu bar, every mnemonic chooses one item.
    void theMnemonicsOfAMenuDiffer()
    {
        Program program;
        QVERIFY(program.start());
        program.clickButton("Button4");
        // The casts give the braced list a single element type, which the loop needs.
        for (QWidget* window : {static_cast<QWidget*>(&program.Form1), static_cast<QWidget*>(&program.Form2)})
            for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) {
                // The bar's own entries form one set and each menu's entries another, so a letter
                // may serve again in a different menu. findChildren is recursive, so submenus
                // under the bar get sets of their own.
                QList<QList<QAction*>> menus{bar->actions()};
                for (const QMenu* menu : bar->findChildren<QMenu*>())
                    menus << menu->actions();
                for (const QList<QAction*>& actions : menus) {
                    QHash<QChar, QString> taken;
                    for (const QAction* action : actions) {
                        const qsizetype mark = action->text().indexOf('&');
                        // Skips captions without a mark and those that end in one, where no letter
                        // follows to be read.
                        if (mark < 0 || mark + 1 >= action->text().size())
                            continue;
                        // Lower case, because a mnemonic is pressed without regard to case:
                        // "&Undo" and "&undo" would clash on the same key.
                        const QChar key = action->text().at(mark + 1).toLower();
                        QVERIFY2(!taken.contains(key), qPrintable(taken.value(key) + " and " + action->text()));
                        taken.insert(key, action->text());
                    }
                }
            }
    }

    // A caption fits its button, and a button grown for it covers no other control.
    void everyCaptionFitsItsButton()
    {
        Program program;
        QVERIFY(program.start());
        const QWidget* client = program.Form1.widget();
        // A widget's geometry is relative to its parent, so the client's direct children are the
        // ones whose rectangles can be compared with one another.
        const QList<QWidget*> controls = client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QPushButton* button : client->findChildren<QPushButton*>()) {
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            // The '&' is dropped because it marks the mnemonic and is not drawn. text() returns a
            // copy, so the button keeps its caption.
            const int textWidth = button->fontMetrics().horizontalAdvance(button->text().remove('&'));
            // The margin counts on both sides: a caption 50 pixels wide with a margin of 4 needs a
            // button at least 58 wide.
            QVERIFY2(textWidth + 2 * margin <= button->width(), qPrintable(button->text()));
            QVERIFY2(client->rect().contains(button->geometry()), qPrintable(button->text()));
            for (const QWidget* other : controls)
                if (other != button && other->isVisible())
                    QVERIFY2(!button->geometry().intersects(other->geometry()),
                             qPrintable(button->text() + QStringLiteral(" covers ") + other->objectName()));
        }
    }
};

QTEST_MAIN(EnglishTest)
#include "english_test.moc"
