/*
 * Drives the program by clicks, keys and document calls, and checks what the trace window tells of
 * a run: the table of events, the energy, distance and overlap plots, the picture of the neurons'
 * fields, the cycle's pictures and the closing line. A typical test resets, draws a sample with
 * seeded noise, presses until the memory has finished, and compares texts with values from the
 * memory or counted separately. Rows are mostly read from the table's end, so a step that adds a
 * row shifts what later checks look at. The last test works on the model alone, without windows.
 */
#include "bundled_samples.h"
#include "grid_probe.h"
#include "model/memory/input_drawings.h"
#include "named_child.h"
#include "network/local_fields.h"
#include "program_fixture.h"
#include "support/planes.h"
#include "support/written_out.h"
#include "ui/main_window/main_menu.h"
#include "ui/trace_window/cycle_pictures.h"
#include "ui/trace_window/distance_bars.h"
#include "ui/trace_window/energy_plot.h"
#include "ui/trace_window/field_view.h"
#include "ui/trace_window/overlap_plot.h"
#include "ui/trace_window/trace_model.h"
#include "ui/trace_window/trace_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <cmath>
#include <vector>

namespace {

// Gives the text of a table cell through the model, so a hidden column can be read too. A negative
// row counts from the end: in a table of 5 rows, -1 is row 4 and -2 is row 3. The table must have
// at least that many rows.
QString cellText(const TraceWindow* window, int row, int column)
{
    const QAbstractItemModel* model = namedChild<QTableView>(window, "traceTable")->model();
    return model->index(row < 0 ? model->rowCount() + row : row, column).data().toString();
}

// The window is shown before it is asked for, the order used throughout these tests. This does not
// wait for it to appear on the screen: a test that sends it keys or measures its widgets has to
// wait for the exposure itself.
TraceWindow* openedTrace(Program& program)
{
    program.windows()->show<TraceWindow>();
    return program.windows()->made<TraceWindow>();
}

// "Очистить", then sample k drawn with noise, as the Правка menu draws it.
void drawNoisySample(Program& program, int sample, int flips, std::uint32_t seed)
{
    // The order matters: the reset ends the earlier run, the sample fills the input, and the noise
    // then flips cells of that sample. Samples count from 0 here and from 1 in the window's texts,
    // so sample 0 is the one called "образец 1".
    program.Form1.Button6->click();
    program.history().takeSample(sample);
    program.noise()->add(flips, seed);
}

// The first neuron whose value in `before` the press kept, or changed.
int firstNeuron(const hopfield::Plane& before, const hopfield::Plane& after, bool changed)
{
    // The inner comparison tells whether the neuron's cell differs between the planes, and
    // comparing that with `changed` lets one loop serve both questions. Planes are indexed by
    // column first, then row. The result is -1 when no neuron qualifies, so a caller has to check
    // it before using it as an index.
    for (int n = 0; n < hopfield::kNeurons; ++n)
        if ((before[hopfield::columnOfNeuron(n)][hopfield::rowOfNeuron(n)]
             != after[hopfield::columnOfNeuron(n)][hopfield::rowOfNeuron(n)])
            == changed)
            return n;
    return -1;
}

}  // namespace

// Each window test makes a Program of its own, so runs, samples and settings do not carry over
// from one test to the next. The expected texts are the Russian ones and are mostly compared
// letter for letter: a change of wording in the window needs the same change here.
class TraceWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Follows one run from the noisy drawing to the recalled sample, then one press beyond the
    // end, and finally copies the table. The later checks build on the rows the earlier steps
    // left, so the steps cannot be reordered freely.
    void followsARunFromANoisyLetterToItsRecall()
    {
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        program.windows()->show<TraceWindow>();
        TraceWindow* window = program.windows()->made<TraceWindow>();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));

        // The noise has a row that counts just the cells it flipped, not those the sample drew
        // before it. With 6 cells flipped and sample 1 still the nearest, the changed cells and
        // the distance are therefore both 6.
        program.Form1.Button6->click();
        program.history().takeSample(0);
        program.noise()->add(6, 3);
        QCOMPARE(cellText(window, -1, TraceModel::Event),
                 QStringLiteral("Правка входа (шум: 6 из 64 клеток, зерно 3)"));
        QCOMPARE(cellText(window, -1, TraceModel::ChangedCells), QStringLiteral("6"));
        QCOMPARE(cellText(window, -1, TraceModel::Nearest), QStringLiteral("образец 1"));
        QCOMPARE(cellText(window, -1, TraceModel::Distance), QStringLiteral("6"));
        // Counted after the drawing has left its rows, so that the growth from here on comes from
        // the presses alone, one row for each.
        const int before = namedChild<QTableView>(window, "traceTable")->model()->rowCount();

        int presses = 0;
        // The limit of 10 ends the loop if the run does not settle; the check for an exact match
        // below then fails instead of the test going on without end.
        while (!program.memory.finished() && presses < 10) {
            program.Form1.Button5->click();
            ++presses;
        }
        QCOMPARE(namedChild<QTableView>(window, "traceTable")->model()->rowCount(), before + presses);
        QCOMPARE(cellText(window, -1, TraceModel::Event), QStringLiteral("Шаг %1: точное совпадение").arg(presses));
        QCOMPARE(cellText(window, -1, TraceModel::Nearest), QStringLiteral("образец 1"));
        QCOMPARE(cellText(window, -1, TraceModel::Distance), QStringLiteral("0"));
        QCOMPARE(cellText(window, -1, TraceModel::Energy), QString::number(program.memory.energy()));
        QCOMPARE(namedChild<QLabel>(window, "outcome")->text(),
                 QStringLiteral("Итог: взят образец 1 (шум 6) → вспомнен образец 1: тот."));

        // The energy of the drawing first, then one point for each press; it fell.
        const QString energies = namedChild<EnergyPlot>(window, "energyPlot")->accessibleDescription();
        QVERIFY2(energies.contains(QStringLiteral("рисунок: ")), qPrintable(energies));
        QVERIFY2(energies.contains(QStringLiteral("%1: %2").arg(presses).arg(program.memory.energy())),
                 qPrintable(energies));
        QVERIFY(namedChild<DistanceBars>(window, "distanceBars")
                    ->accessibleDescription()
                    .contains(QStringLiteral("образец 1: 0;")));

        // One press more: the network runs, the main window's count stays, and the trace says so.
        program.Form1.Button5->click();
        // The extra press adds a row, so the last counted press moves from row -1 to row -2. The
        // main window's count still stands at `presses`, and the plot gives the new point the name
        // "после конца" instead of a step number one higher.
        QCOMPARE(program.Form1.Label5->text(), QStringLiteral("Шаг - %1").arg(presses));
        QCOMPARE(cellText(window, -2, TraceModel::Event), QStringLiteral("Шаг %1: точное совпадение").arg(presses));
        QCOMPARE(cellText(window, -1, TraceModel::Event),
                 QStringLiteral("Нажатие после конца: не считается (точное совпадение)"));
        const QString afterTheEnd = namedChild<EnergyPlot>(window, "energyPlot")->accessibleDescription();
        QVERIFY2(afterTheEnd.endsWith(QStringLiteral("; после конца: %1.").arg(program.memory.energy())),
                 qPrintable(afterTheEnd));
        QVERIFY2(!afterTheEnd.contains(QStringLiteral("шаг %1").arg(presses + 1)), qPrintable(afterTheEnd));

        for (QWidget* plot : {static_cast<QWidget*>(namedChild<EnergyPlot>(window, "energyPlot")),
                              static_cast<QWidget*>(namedChild<DistanceBars>(window, "distanceBars"))}) {
            // Both plots must be reachable with the Tab key, and their context menu is made of the
            // widget's own actions, which is what this policy means in Qt.
            QCOMPARE(plot->focusPolicy(), Qt::TabFocus);
            QCOMPARE(plot->contextMenuPolicy(), Qt::ActionsContextMenu);
        }

        // The whole run goes to a spreadsheet with its headers, after what made it.
        auto* table = namedChild<QTableView>(window, "traceTable");
        // Key events go through the table's own handling: Ctrl+A selects the rows and Ctrl+C puts
        // them on the clipboard as text. Splitting without empty parts drops the piece after a
        // final line break. What remains is two lines starting with "#", one line of headers and
        // one line for each row, hence 2 + rows + 1.
        table->setFocus();
        QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2 + table->model()->rowCount() + 1);
        QVERIFY2(lines.at(0).startsWith(QStringLiteral("# Правило Хебба; связи нейронов с собой: 0 (w_ii = 0); "
                                                       "температура: нет")),
                 qPrintable(lines.at(0)));
        QCOMPARE(lines.at(1), QStringLiteral("# Зерно порядка асинхронного обновления: 1"));
        QCOMPARE(lines.at(2),
                 QStringLiteral("\tСобытие\tЭнергия E\tИзменено клеток\tБлижайший образец\tРасстояние\tОбновление"
                                "\tПравило обучения"));
        // The copied rows are numbered from 1, so the last line bears the number `rows` and the
        // one before it `rows - 1`. These are the press after the end and the last counted press.
        // The update and the rule are copied as well, though
        // eachPressNamesItsRuleOrderAndTemperature finds both columns hidden while the defaults
        // are in use.
        const int rows = table->model()->rowCount();
        QCOMPARE(lines.at(lines.size() - 2),
                 QStringLiteral("%1\tШаг %2: точное совпадение\t%3\t0\tобразец 1\t0\tсинхронное\tХебба; w_ii = 0")
                     .arg(rows - 1)
                     .arg(presses)
                     .arg(program.memory.energy()));
        QVERIFY2(lines.last().startsWith(QStringLiteral("%1\tНажатие после конца: не считается").arg(rows)),
                 qPrintable(lines.last()));
    }

    // The integer energy and fields read 0 under the real rules, whatever the state.
    void aRealRuleShowsItsEnergyAndFields()
    {
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        TraceWindow* window = openedTrace(program);
        // Setting the training only chooses the rule; the click on Button3 trains by it. It has to
        // come before the drawing, because the expected energies and fields are worked out from
        // the weights that the press will use.
        program.document.setTraining({hopfield::LearningRule::Covariance, hopfield::SelfConnections::Keep});
        program.document.setDynamics({hopfield::UpdateMode::Synchronous, 1, -4.5});
        program.Form1.Button3->click();
        drawNoisySample(program, 0, 12, 5);
        // A copy of the drawing, taken before the press replaces the state. The energy of the
        // plot's first point and the fields that the press reads both belong to this state, not to
        // the one that follows.
        const hopfield::Plane start = program.memory.state();
        const QString drawing
            = QString::number(hopfield::testing_support::energyWrittenOut(program.memory, start, -4.5), 'f', 3);
        program.Form1.Button5->click();
        const double energy = hopfield::testing_support::energyWrittenOut(program.memory, program.memory.state(), -4.5);
        // Makes sure the example can tell the two energies apart: were the real energy close to 0,
        // a window showing the integer energy, which is 0 here, could pass unnoticed.
        QVERIFY(std::abs(energy) > 1);
        QCOMPARE(cellText(window, -1, TraceModel::Energy), QString::number(energy, 'f', 3));
        const QString points = namedChild<EnergyPlot>(window, "energyPlot")->accessibleDescription();
        QVERIFY2(
            points.contains(QStringLiteral("рисунок: %1; шаг 1: %2.").arg(drawing, QString::number(energy, 'f', 3))),
            qPrintable(points));

        // The fields the press read, against the threshold: the integer ones would all be 0.
        const QAbstractItemModel* fields = namedChild<FieldView>(window, "fieldView")->model();
        int flipped = 0;
        for (int n = 0; n < hopfield::kNeurons; ++n) {
            const int row = hopfield::rowOfNeuron(n);
            const int column = hopfield::columnOfNeuron(n);
            // Worked out from the weights and the state before the press, apart from the window's
            // own sum. The two may add in a different order, so they are compared within 1e-9 and
            // not for equality.
            const double field = hopfield::testing_support::fieldWrittenOut(program.memory, start, n);
            const QModelIndex cell = fields->index(row, column);
            QVERIFY(std::abs(cell.data(FieldModel::FieldRole).toDouble() - field) < 1e-9);
            // A field equal to the threshold sets the cell: at a threshold of -4.5, a field of
            // -4.5 gives set and -4.6 gives clear. The cell flips when that value differs from the
            // one it had in the drawing.
            const bool flips = (field >= -4.5 ? hopfield::kSet : hopfield::kClear) != start[column][row];
            QCOMPARE(cell.data(FieldModel::FlipsRole).toBool(), flips);
            flipped += flips;
            QVERIFY2(cell.data(Qt::AccessibleTextRole)
                         .toString()
                         .contains(QStringLiteral("h = %1,").arg(QString::number(field, 'f', 3))),
                     qPrintable(cell.data(Qt::AccessibleTextRole).toString()));
        }
        // Without a flipped cell the loop above would have tried just one of the two answers. In a
        // synchronous press the neurons change together from the same state, so the number of
        // cells marked equals the Hamming distance between the states before and after.
        QVERIFY(flipped > 0);
        QCOMPARE(flipped, hopfield::hammingDistance(start, program.memory.state()));
        QVERIFY(namedChild<QLabel>(window, "fieldTitle")->text().contains(QStringLiteral("Порог θ = -4.5")));
    }

    // A letter with 20 cells of noise, which settles on a spurious state:
    // each line is counted in the test, and the first press's mark is the
    // textbook's one-step overlap.
    void theOverlapsFollowTheRunWithTheOneStepPrediction()
    {
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        TraceWindow* window = openedTrace(program);
        auto* plot = namedChild<OverlapPlot>(window, "overlapPlot");
        QVERIFY(plot->figures().isEmpty());
        drawNoisySample(program, 0, 20, 4);
        // The drawing is kept as entry 0, so the index of a state is the number of presses that
        // led to it. The figures have the same rows below their line of headers, which is why the
        // expected size is one more than the number of states.
        std::vector<hopfield::Plane> states{program.memory.state()};
        while (!program.memory.finished()) {
            program.Form1.Button5->click();
            states.push_back(program.memory.state());
        }

        const TableCells cells = plot->figures();
        QCOMPARE(cells.size(), 1 + static_cast<int>(states.size()));
        QCOMPARE(cells.front().mid(0, 3), (QStringList{"нажатие", "образец 1", "образец 2"}));
        // The nearest sample is the one with the largest overlap in absolute value, so a drawing
        // close to a sample's inverse counts as near it too. The comparison is strict: of two
        // equal overlaps the lower number stays.
        int nearest = 0;
        for (int k = 1; k < hopfield::kSamplePlanes; ++k)
            if (std::abs(hopfield::testing_support::overlapCounted(program.memory.sample(k), states[0]))
                > std::abs(hopfield::testing_support::overlapCounted(program.memory.sample(nearest), states[0])))
                nearest = k;
        QCOMPARE(cells.front().last(), QStringLiteral("предсказание для образца %1").arg(nearest + 1));
        for (std::size_t press = 0; press < states.size(); ++press) {
            // Row 0 of the figures holds the headers and column 0 the number of the press. The
            // overlap with sample k after press p is therefore at row p + 1, column k + 1.
            const QStringList& row = cells[static_cast<int>(press) + 1];
            QCOMPARE(row.front(), QString::number(press));
            for (int k = 0; k < hopfield::kSamplePlanes; ++k)
                QCOMPARE(row[k + 1].toDouble(),
                         hopfield::testing_support::overlapCounted(program.memory.sample(k), states[press]));
        }
        // erf(m0 sqrt(N / (2 (p - 1)))) for N = 64 and p = 8 samples.
        const double start = hopfield::testing_support::overlapCounted(program.memory.sample(nearest), states[0]);
        // Here 2 (p - 1) is 14. For instance, 20 flipped cells of 64 leave an overlap of 24 / 64 =
        // 0.375 with the sample itself, for which the formula gives erf(0.375 * 2.138), about
        // 0.743. The prediction holds for the first press, so it stands in that row, and the
        // drawing's row leaves the column empty.
        const double predicted = std::erf(start * std::sqrt(64.0 / 14.0));
        QCOMPARE(cells[2].last(), QString::number(predicted, 'f', 3));
        QVERIFY(cells[1].last().isEmpty());
        QVERIFY2(
            plot->accessibleDescription().contains(QStringLiteral("Предсказание теории для шага 1 от образца %1: %2.")
                                                       .arg(nearest + 1)
                                                       .arg(QString::number(predicted, 'f', 3))),
            qPrintable(plot->accessibleDescription()));
        QVERIFY(plot->toolTip().contains(QStringLiteral("случайными")));

        // A tab away by the keyboard, and copied as a table.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* pages = namedChild<QTabWidget>(window, "tracePages");
        // The tab is chosen by a Cyrillic letter, for which Qt has no named key. The key code is
        // the upper-case letter's Unicode value, and the lower-case text is passed along with it
        // by hand. The window has to be on the screen first, or the shortcut would not reach it.
        const auto ka = static_cast<Qt::Key>(QChar(u'К').unicode());
        QTest::sendKeyEvent(QTest::Click, window, ka, QStringLiteral("к"), Qt::AltModifier);
        QCOMPARE(pages->currentWidget(), plot);
        QCOMPARE(plot->focusPolicy(), Qt::TabFocus);
        plot->copy();
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("нажатие\tобразец 1\tобразец 2")));

        // A reset begins a new run.
        program.Form1.Button6->click();
        // Empty as before the first drawing: the overlaps belong to one run, and the lines of the
        // last one must not stay beside the next.
        QVERIFY(plot->figures().isEmpty());
    }

    // Runs two drawings that do not come from a sample taken in the menu, so the closing line
    // names just the state reached and says nothing of a sample taken. After that it checks that
    // training and an edit of a sample each leave their row.
    void namesASpuriousStateAndFollowsTrainingAndSampleEdits()
    {
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        // The reset comes before the drawing, since it would clear what was drawn. The window is
        // opened after the drawing, yet before the presses whose outcome it is to name.
        program.Form1.Button6->click();
        // The inverse of a letter is a stable state of its own.
        program.document.drawInput(hopfield::testing_support::inverted(program.memory.sample(2)), QString());
        program.windows()->show<TraceWindow>();
        TraceWindow* window = program.windows()->made<TraceWindow>();
        while (!program.memory.finished())
            program.Form1.Button5->click();
        QCOMPARE(namedChild<QLabel>(window, "outcome")->text(), QStringLiteral("Итог: Вспомнена инверсия образца 3."));

        // A drawing found by trial that settles on a mixture of letters.
        const int rows[8][8]
            = {{1, 1, -1, 1, -1, -1, -1, -1}, {1, 1, -1, 1, -1, -1, 1, -1}, {-1, 1, 1, -1, 1, 1, 1, 1},
               {-1, 1, -1, 1, 1, -1, -1, 1},  {-1, 1, 1, -1, -1, 1, -1, 1}, {1, -1, 1, -1, -1, 1, -1, -1},
               {-1, -1, 1, -1, 1, -1, -1, 1}, {-1, -1, 1, -1, 1, 1, -1, -1}};
        hopfield::Plane drawing;
        // The table above is written as the picture looks, row by row, while a plane is indexed by
        // column first. The copy therefore swaps the indices; a plain copy would draw the picture
        // mirrored about its diagonal, which may settle on another state.
        for (int column = 0; column < hopfield::kSide; ++column)
            for (int row = 0; row < hopfield::kSide; ++row)
                drawing[column][row] = rows[row][column];
        program.Form1.Button6->click();
        program.document.drawInput(drawing, QString());
        while (!program.memory.finished())
            program.Form1.Button5->click();
        // The main window calls the end an exact match although the state is not a sample. The
        // trace window tells the difference: the same state is named spurious, 10 cells away from
        // sample 7.
        QCOMPARE(program.Form1.Label4->text(), QStringLiteral("Точное совпадение, итерация - 4"));
        QCOMPARE(namedChild<QLabel>(window, "outcome")->text(),
                 QStringLiteral("Итог: Ложное состояние: на расстоянии 10 от образца 7."));

        program.Form1.Button3->click();
        QCOMPARE(cellText(window, -1, TraceModel::Event), QStringLiteral("Обучение"));
        // A click leaves a row only when it changes the cell, so this counts on the top left cell
        // of the fifth bundled sample being clear.
        program.click(program.matrix(4), 0, 0);
        QCOMPARE(cellText(window, -1, TraceModel::Event), QStringLiteral("Образцы изменены"));
    }

    // Sample 1 of the bundled letters with noise, seeds found by trial.
    void theClosingLineComparesTheSampleTakenWithWhatWasRecalled_data()
    {
        // The rows cover six ways a run can end. They hold for these letters and this noise
        // generator together: a change to a bundled sample or to the way a seed picks cells may
        // turn one ending into another, and new seeds then have to be found.
        QTest::addColumn<int>("flips");
        QTest::addColumn<int>("seed");
        QTest::addColumn<QString>("outcome");
        // With no cells flipped, the closing line leaves out the noise in brackets; the other rows
        // expect it.
        QTest::newRow("no noise") << 0 << 1 << QStringLiteral("взят образец 1 → вспомнен образец 1: тот.");
        QTest::newRow("the right one") << 6 << 3 << QStringLiteral("взят образец 1 (шум 6) → вспомнен образец 1: тот.");
        QTest::newRow("another one") << 28 << 1
                                     << QStringLiteral("взят образец 1 (шум 28) → вспомнен образец 3: не тот.");
        QTest::newRow("an inverse") << 28 << 4
                                    << QStringLiteral(
                                           "взят образец 1 (шум 28) → вспомнена инверсия образца 4: не тот.");
        QTest::newRow("a spurious state") << 20 << 4
                                          << QStringLiteral("взят образец 1 (шум 20) → ложное состояние, ближе всего "
                                                            "образец 1, расстояние 8: образец не вспомнен.");
        QTest::newRow("a cycle") << 28 << 3
                                 << QStringLiteral("взят образец 1 (шум 28) → зацикливание, ближе всего образец 7, "
                                                   "расстояние 12: образец не вспомнен.");
    }

    void theClosingLineComparesTheSampleTakenWithWhatWasRecalled()
    {
        QFETCH(int, flips);
        QFETCH(int, seed);
        QFETCH(QString, outcome);
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        program.windows()->show<TraceWindow>();
        program.Form1.Button6->click();
        program.history().takeSample(0);
        program.noise()->add(flips, static_cast<std::uint32_t>(seed));
        while (!program.memory.finished())
            program.Form1.Button5->click();
        auto* line = namedChild<QLabel>(program.windows()->made<TraceWindow>(), "outcome");
        QCOMPARE(line->text(), QStringLiteral("Итог: ") + outcome);
        // A reset forgets the sample: a drawing by hand is not taken from one.
        program.Form1.Button6->click();
        // The cell is drawn by a click on the state's own grid. The run that follows has no sample
        // to be compared with, so the word "взят" must be gone from the closing line.
        program.click(program.matrix(hopfield::kStatePlane), 0, 0);
        while (!program.memory.finished())
            program.Form1.Button5->click();
        QVERIFY2(!line->text().contains(QStringLiteral("взят")), qPrintable(line->text()));
    }

    // The command line's recall --reset --from-sample 1 --noise 24 --seed 3
    // --update async takes the same road through the memory.
    void namesTheUpdateOfEachPressAndRunsAsTheCommandLine()
    {
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        TraceWindow* window = openedTrace(program);
        program.Form1.findChild<QAction*>(QStringLiteral("actionAsynchronous"))->trigger();
        program.document.setUpdateSeed(3);
        program.Form1.Button6->click();
        program.history().takeSample(0);
        program.noise()->add(24, 3);
        // The row of a drawing names no update, because no press has been made yet; the column is
        // filled in by the presses.
        QCOMPARE(cellText(window, -1, TraceModel::Update), QString());
        while (!program.memory.finished())
            program.Form1.Button5->click();
        QCOMPARE(cellText(window, -1, TraceModel::Update), QStringLiteral("асинхронное"));

        // The same run on a bare memory, with the mode, both seeds, the reset, the drawing and the
        // noise in the same order as above. The sample file is found by its bare name because
        // Program made its own directory the current one.
        hopfield::AssociativeMemory script;
        script.loadSamplesAndTrain(hopfield::kSampleFileName);
        script.setUpdateMode(hopfield::UpdateMode::Asynchronous);
        script.setUpdateSeed(3);
        script.reset();
        hopfield::drawSampleAsInput(script, 0);
        hopfield::addInputNoise(script, 24, 3);
        while (!script.finished())
            script.press();
        QCOMPARE(program.memory.state(), script.state());
        QCOMPARE(program.Form1.Label4->text(), QString::fromStdString(script.resultLine()));
        // Both runs must also have recalled sample 1; otherwise the comparison could be satisfied
        // by two runs that ended on the same wrong state.
        QCOMPARE(program.memory.state(), program.memory.sample(0));

        // The run has ended by now, but a press still adds a row. It must name the order in force
        // at this press, not the one the run was made with.
        program.Form1.findChild<QAction*>(QStringLiteral("actionSynchronous"))->trigger();
        program.Form1.Button5->click();
        QCOMPARE(cellText(window, -1, TraceModel::Update), QStringLiteral("синхронное"));
        QVERIFY(namedChild<QLabel>(window, "fieldTitle")->text().contains(QStringLiteral("синхронное обновление")));
    }

    // The order, the temperature and the rule can change between presses; each row says what made it.
    void eachPressNamesItsRuleOrderAndTemperature()
    {
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        TraceWindow* window = openedTrace(program);
        auto* table = namedChild<QTableView>(window, "traceTable");
        drawNoisySample(program, 0, 6, 3);
        program.Form1.Button5->click();
        // Both columns are hidden while the presses have used nothing but the defaults. The model
        // holds their texts all the same, so cellText can read the rule from the hidden column.
        QVERIFY(table->isColumnHidden(TraceModel::Update));
        QVERIFY(table->isColumnHidden(TraceModel::Rule));
        QCOMPARE(cellText(window, -1, TraceModel::Rule), QStringLiteral("Хебба; w_ii = 0"));

        program.document.setTraining({hopfield::LearningRule::Covariance, hopfield::SelfConnections::Keep});
        program.Form1.Button3->click();
        // The row of the training itself names the new rule, and that is enough to show the
        // column, before a press has used the rule. The threshold is still 0 here and is left out
        // of the text.
        QCOMPARE(cellText(window, -1, TraceModel::Rule), QStringLiteral("ковариационное; w_ii оставлены"));
        QVERIFY(!table->isColumnHidden(TraceModel::Rule));
        // The temperature is named for the stochastic order alone: the sequential press below has
        // 0.8 set as well, and its row does not mention it. The threshold is part of the rule's
        // text whenever it is not 0, here first -20 and then 1.5.
        program.document.setDynamics({hopfield::UpdateMode::Stochastic, 0.8, -20});
        program.Form1.Button5->click();
        program.document.setDynamics({hopfield::UpdateMode::Sequential, 0.8, 1.5});
        program.Form1.Button5->click();
        QCOMPARE(cellText(window, -2, TraceModel::Update), QStringLiteral("стохастическое, T = 0.8"));
        QCOMPARE(cellText(window, -2, TraceModel::Rule), QStringLiteral("ковариационное, θ = -20; w_ii оставлены"));
        QCOMPARE(cellText(window, -1, TraceModel::Update), QStringLiteral("последовательное"));
        QCOMPARE(cellText(window, -1, TraceModel::Rule), QStringLiteral("ковариационное, θ = 1.5; w_ii оставлены"));
        QVERIFY(!table->isColumnHidden(TraceModel::Update));
        // Counting back from the end, the rows are the sequential press, the stochastic one, the
        // training and the first press. That first row must still name what was in force when it
        // was made, not the present settings.
        QCOMPARE(cellText(window, -4, TraceModel::Update), QStringLiteral("синхронное"));
        QCOMPARE(cellText(window, -4, TraceModel::Rule), QStringLiteral("Хебба; w_ii = 0"));

        QVERIFY(QTest::qWaitForWindowExposed(window));
        table->setFocus();
        QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        // The update and the rule are the last two columns of a copied row, so the text sought
        // ends with the line break. The copy has to keep the rows' own values, like the table.
        QVERIFY2(QApplication::clipboard()->text().contains(
                     QStringLiteral("\tстохастическое, T = 0.8\tковариационное, θ = -20; w_ii оставлены\n")),
                 qPrintable(QApplication::clipboard()->text()));
    }

    // At twice the size the field cells and the cycle's pictures are twice as large, and whole.
    void theFieldsAndTheCyclePicturesGrowWithThePresentationSize()
    {
        Program program;
        QVERIFY(program.start());
        // Four steps up lead from the windows' own size to twice that size. If the list of sizes
        // changes, this count has to change with it.
        for (int step = 0; step < 4; ++step)
            program.Form1.findChild<QAction*>(QStringLiteral("actionLarger"))->trigger();
        TraceWindow* window = openedTrace(program);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* fields = namedChild<FieldView>(window, "fieldView");
        // The page has to be the current one, and its layout done, before the sizes of the view
        // mean anything; handling the pending events lets the layout run.
        namedChild<QTabWidget>(window, "tracePages")->setCurrentIndex(2);
        QCoreApplication::processEvents();
        for (QHeaderView* header : {fields->horizontalHeader(), fields->verticalHeader()})
            QCOMPARE(header->sectionSize(hopfield::kSide - 1), 2 * FieldView::kCellSize);
        QVERIFY(fields->viewport()->width() >= hopfield::kSide * 2 * FieldView::kCellSize);
        QVERIFY(fields->viewport()->height() >= hopfield::kSide * 2 * FieldView::kCellSize);

        auto* cycle = namedChild<CyclePictures>(window, "cyclePictures");
        hopfield::Plane set;
        for (auto& column : set)
            column.fill(hopfield::kSet);
        // The states are given directly, without a run. One is wholly set and the other wholly
        // clear, so the colour of a single cell tells which of the two pictures it belongs to.
        cycle->setStates(set, hopfield::testing_support::inverted(set), {});
        const QImage picture = cycle->grab().toImage();
        // The middles of the last cells of the two pictures, at cells of 28 pixels.
        const int cell = 2 * CyclePictures::kCellSize;
        // A picture is 8 cells of 28 pixels and one pixel more at either edge, 226 in all. The
        // middle of its last cell is at 1 + 7 * 28 + 14 = 211. The second picture ends at the
        // right edge of the widget, so its cells are found from there, whatever the gap between
        // the two.
        const int side = hopfield::kSide * cell + 2;
        const int last = 1 + (hopfield::kSide - 1) * cell + cell / 2;
        QCOMPARE(picture.size(), 2 * cycle->sizeHint());
        QCOMPARE(picture.pixelColor(last, last), kMaroon);
        QCOMPARE(picture.pixelColor(picture.width() - side + last, last), kWhite);
    }

    // Checks one neuron that the press flipped and one that it kept, in three places: the model's
    // data, the words a screen reader gets for the cell, and the line of text that follows the
    // cursor.
    void theFieldPictureTellsEachNeuronsFieldAndWhetherItFlips()
    {
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        TraceWindow* window = openedTrace(program);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        program.Form1.Button6->click();
        program.history().takeSample(0);
        program.noise()->add(6, 3);
        // Kept before the press, because the picture shows the fields that the press read, and
        // those come from the drawing and not from its result.
        const hopfield::Plane drawing = program.memory.state();
        program.Form1.Button5->click();
        const hopfield::LocalFields fields = hopfield::localFields(program.memory.weights().values(), drawing);
        const int flipped = firstNeuron(drawing, program.memory.state(), true);
        const int kept = firstNeuron(drawing, program.memory.state(), false);
        QVERIFY(flipped >= 0 && kept >= 0);

        auto* view = namedChild<FieldView>(window, "fieldView");
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->tableInterface()->rowCount(), 8);
        QCOMPARE(table->tableInterface()->columnCount(), 8);
        // Reads the state at the time of the call, so it gives the value after the first press.
        // That fits both wordings, what a flipped cell becomes and what a kept one remains. It
        // must not be used once the second press below has been made.
        const auto cellIsSet = [&program](int n) {
            return program.memory.state()[hopfield::columnOfNeuron(n)][hopfield::rowOfNeuron(n)] == hopfield::kSet;
        };
        for (const int n : {flipped, kept}) {
            const int row = hopfield::rowOfNeuron(n);
            const int column = hopfield::columnOfNeuron(n);
            const QModelIndex index = view->model()->index(row, column);
            QCOMPARE(index.data(FieldModel::FieldRole).toInt(), fields[static_cast<std::size_t>(n)]);
            QCOMPARE(index.data(FieldModel::FlipsRole).toBool(), n == flipped);
            const QString words
                = QStringLiteral("h = %1, %2 %3")
                      .arg(fields[static_cast<std::size_t>(n)])
                      .arg(n == flipped ? QStringLiteral("меняется: станет") : QStringLiteral("остаётся"))
                      .arg(cellIsSet(n) ? QStringLiteral("закрашенной") : QStringLiteral("пустой"));
            QCOMPARE(table->tableInterface()->cellAt(row, column)->text(QAccessible::Name),
                     QStringLiteral("строка %1, столбец %2: %3").arg(row + 1).arg(column + 1).arg(words));

            // The arrow keys walk the cursor from the top left corner to the neuron.
            view->setFocus();
            // The walk starts from a known cell, so the number of keys equals the coordinates: a
            // neuron in row 2, column 3 takes three presses of Right and two of Down. The line
            // under the picture numbers rows and columns from 1.
            view->setCurrentIndex(view->model()->index(0, 0));
            for (int step = 0; step < column; ++step)
                QTest::keyClick(view, Qt::Key_Right);
            for (int step = 0; step < row; ++step)
                QTest::keyClick(view, Qt::Key_Down);
            QCOMPARE(namedChild<QLabel>(window, "fieldLine")->text(),
                     QStringLiteral("Строка %1, столбец %2: %3.").arg(row + 1).arg(column + 1).arg(words));
        }

        // The press chosen in the table, not the latest, is the one shown.
        program.Form1.Button5->click();
        auto* trace = namedChild<QTableView>(window, "traceTable");
        // One index serves the checks before and after the choice, since its data is read anew
        // each time. The latest press did not flip this cell. Choosing the row before the last,
        // which is the first press, must bring back the earlier field and the mark.
        const QModelIndex flippedCell
            = view->model()->index(hopfield::rowOfNeuron(flipped), hopfield::columnOfNeuron(flipped));
        QVERIFY(!flippedCell.data(FieldModel::FlipsRole).toBool());
        trace->setCurrentIndex(trace->model()->index(trace->model()->rowCount() - 2, 0));
        QCOMPARE(flippedCell.data(FieldModel::FieldRole).toInt(), fields[static_cast<std::size_t>(flipped)]);
        QVERIFY(flippedCell.data(FieldModel::FlipsRole).toBool());
    }

    // Sample 1 of the bundled letters, 24 cells flipped with seed 8, runs
    // into a cycle at press 7 between the states of presses 5 and 6, both at
    // E = -2028.
    void aCycleIsNamedWithTheCellsThatAlternate()
    {
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        TraceWindow* window = openedTrace(program);
        drawNoisySample(program, 0, 24, 8);
        // The drawing is not kept here, unlike in the test of the overlaps, so entry 0 is the
        // state after press 1, and presses 5 and 6 are entries 4 and 5.
        std::vector<hopfield::Plane> states;
        while (!program.memory.finished()) {
            program.Form1.Button5->click();
            states.push_back(program.memory.state());
        }
        QCOMPARE(program.Form1.Label4->text(), QStringLiteral("Зацикливание, итерация - 7"));
        // The run ends at press 7, which has the last row, so rows -3 and -2 are those of presses
        // 5 and 6.
        QCOMPARE(cellText(window, -3, TraceModel::Energy), QStringLiteral("-2028"));
        QCOMPARE(cellText(window, -2, TraceModel::Energy), QStringLiteral("-2028"));

        // The cells in which the states of presses 5 and 6 differ, in reading order.
        QStringList cells;
        for (int n = 0; n < hopfield::kNeurons; ++n)
            if (states[4][hopfield::columnOfNeuron(n)][hopfield::rowOfNeuron(n)]
                != states[5][hopfield::columnOfNeuron(n)][hopfield::rowOfNeuron(n)])
                cells << QStringLiteral("строка %1, столбец %2")
                             .arg(hopfield::rowOfNeuron(n) + 1)
                             .arg(hopfield::columnOfNeuron(n) + 1);
        QCOMPARE(cells.size(), 4);
        const QString alternation
            = QStringLiteral("состояние чередуется между двумя картинками; чередующихся клеток: 4 (%1)")
                  .arg(cells.join(QStringLiteral("; ")));
        QCOMPARE(cellText(window, -1, TraceModel::Event), QStringLiteral("Шаг 7: зацикливание — ") + alternation);
        // The press that finds the cycle leaves the state as it was, so its row counts no changed
        // cell. The four cells that alternate are told in the event's text and framed in the
        // picture of the fields instead.
        QCOMPARE(cellText(window, -1, TraceModel::ChangedCells), QStringLiteral("0"));

        auto* line = namedChild<QLabel>(window, "cycleLine");
        auto* pictures = namedChild<CyclePictures>(window, "cyclePictures");
        QVERIFY(!line->isHidden() && !pictures->isHidden());
        QVERIFY2(line->text().startsWith(QStringLiteral("Зацикливание: ") + alternation), qPrintable(line->text()));
        QCOMPARE(pictures->accessibleDescription(), line->text());
        // The picture frames the same cells as flipping.
        const QAbstractItemModel* fields = namedChild<FieldView>(window, "fieldView")->model();
        int framed = 0;
        for (int n = 0; n < hopfield::kNeurons; ++n)
            framed += fields->index(hopfield::rowOfNeuron(n), hopfield::columnOfNeuron(n))
                          .data(FieldModel::FlipsRole)
                          .toBool();
        QCOMPARE(framed, 4);

        // Another press's picture has no cycle to tell of.
        auto* trace = namedChild<QTableView>(window, "traceTable");
        // The row before the last is press 6, which is part of the cycle but not the press that
        // found it. The line and the two pictures belong to the finding press and must go when
        // another one is chosen.
        trace->setCurrentIndex(trace->model()->index(trace->model()->rowCount() - 2, 0));
        QVERIFY(line->isHidden() && pictures->isHidden());
    }

    // A press chosen in an earlier run gives way to the current run's latest,
    // in a synchronous run and in an asynchronous one.
    void theFieldPictureShowsAPressOfTheCurrentRun()
    {
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        TraceWindow* window = openedTrace(program);
        auto* trace = namedChild<QTableView>(window, "traceTable");
        auto* title = namedChild<QLabel>(window, "fieldTitle");
        drawNoisySample(program, 0, 24, 8);
        program.Form1.Button5->click();
        program.Form1.Button5->click();
        // After two presses the row before the last is that of press 1, so the title must name
        // step 1 although step 2 is the latest.
        trace->setCurrentIndex(trace->model()->index(trace->model()->rowCount() - 2, 0));
        QCOMPARE(title->text(), QStringLiteral("Поля нейронов, которые прочитал шаг 1 (синхронное обновление)."));

        for (const char* update : {"actionSynchronous", "actionAsynchronous"}) {
            program.Form1.findChild<QAction*>(QLatin1String(update))->trigger();
            program.Form1.Button6->click();
            program.history().takeSample(1);
            program.noise()->add(24, 9);
            const hopfield::Plane drawing = program.memory.state();
            program.Form1.Button5->click();
            // The new run must have dropped the choice made in the table. Otherwise the picture
            // would go on showing a press of the run before, and the title alone could not tell,
            // since both are called step 1.
            QVERIFY(!trace->currentIndex().isValid());
            QVERIFY2(title->text().startsWith(QStringLiteral("Поля нейронов, которые прочитал шаг 1 (")),
                     qPrintable(title->text()));
            const QModelIndex corner = namedChild<FieldView>(window, "fieldView")->model()->index(0, 0);
            // The expected field of neuron 0 is worked out from the drawing as it stood before the
            // press, in both rounds of the loop.
            QCOMPARE(corner.data(FieldModel::FieldRole).toInt(),
                     hopfield::localFields(program.memory.weights().values(), drawing)[0]);
        }
    }

    // What a run ended on stays as it was said; edits of the samples have rows of their own.
    void theClosingLineIsWrittenOnceAndLaterEditsAddRows()
    {
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        TraceWindow* window = openedTrace(program);
        drawNoisySample(program, 0, 6, 3);
        while (!program.memory.finished())
            program.Form1.Button5->click();
        auto* outcome = namedChild<QLabel>(window, "outcome");
        const QString said = QStringLiteral("Итог: взят образец 1 (шум 6) → вспомнен образец 1: тот.");
        QCOMPARE(outcome->text(), said);

        // Sample 1 made all-clear: the state it recalled is nearest another sample now.
        PatternGrid* sample = program.matrix(0);
        // A click with Shift clears a cell, and one on a clear cell changes nothing, so going over
        // all 64 cells empties the sample whatever it held.
        for (int column = 0; column < hopfield::kSide; ++column)
            for (int row = 0; row < hopfield::kSide; ++row)
                program.click(sample, column, row, Qt::ShiftModifier);
        QCOMPARE(outcome->text(), said);
        QCOMPARE(cellText(window, -1, TraceModel::Event), QStringLiteral("Образцы изменены"));
        // Either part may differ: another sample may have become the nearest, or sample 1 may
        // still be the nearest but no longer at distance 0. Which of them it is depends on the
        // letters, so one is enough.
        QVERIFY(cellText(window, -1, TraceModel::Nearest) != QStringLiteral("образец 1")
                || cellText(window, -1, TraceModel::Distance) != QStringLiteral("0"));
    }

    // A cell that already held the value is no edit; a stroke is one.
    void eachEditOfTheSamplesIsOneRowAndNoChangeNone()
    {
        Program program;
        Program::writeFile(bundledSamples());
        QVERIFY(program.start());
        TraceWindow* window = openedTrace(program);
        auto* trace = namedChild<QTableView>(window, "traceTable");
        const int before = trace->model()->rowCount();
        PatternGrid* grid = program.matrix(4);
        // The kind of click is chosen so that the first one changes the cell: Shift clears a set
        // cell, a plain click sets a clear one. The second click finds the value already there and
        // must add no row, so the two together add one.
        const bool set = program.cell(4, 0, 0) == hopfield::kSet;
        program.click(grid, 0, 0, set ? Qt::ShiftModifier : Qt::NoModifier);
        program.click(grid, 0, 0, set ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(trace->model()->rowCount(), before + 1);

        // An eight-cell stroke over row 7 that starts on a cell a click has
        // just set: a row of its own, not joined to the click's.
        const bool wasClear = program.cell(4, 0, 7) == hopfield::kClear;
        // Leaves the cell set in either case, but adds a row only if it was clear. The stroke is
        // then counted from a fresh number of rows.
        program.click(grid, 0, 7);
        QCOMPARE(trace->model()->rowCount(), before + 1 + (wasClear ? 1 : 0));
        const int beforeStroke = trace->model()->rowCount();
        // The button goes down on a cell that is already set, so the stroke's first change comes
        // during the drag. The row it leaves also depends on at least one of the other seven cells
        // of this row being clear in the sample.
        QTest::mousePress(grid, Qt::LeftButton, {}, cellCentre(grid, 0, 7));
        for (int column = 1; column < hopfield::kSide; ++column)
            dragTo(grid, cellCentre(grid, column, 7));
        QTest::mouseRelease(grid, Qt::LeftButton, {}, cellCentre(grid, 7, 7));
        QCOMPARE(trace->model()->rowCount(), beforeStroke + 1);
        QCOMPARE(cellText(window, -1, TraceModel::Event), QStringLiteral("Образцы изменены"));
        for (int column = 0; column < hopfield::kSide; ++column)
            QCOMPARE(program.cell(4, column, 7), hopfield::kSet);

        // The drawing likewise: a click on a cell that already holds the value adds nothing.
        program.Form1.Button6->click();
        // After the reset the input is clear, so a click with Shift on one of its cells has
        // nothing to change.
        const int afterReset = trace->model()->rowCount();
        program.click(program.matrix(hopfield::kStatePlane), 2, 2, Qt::ShiftModifier);
        QCOMPARE(trace->model()->rowCount(), afterReset);
    }

    // A screen reader keeps its place in the table: rows come and go, the table is never reset.
    void theTableGrowsByRowsAndDropsTheOldest()
    {
        hopfield::AssociativeMemory memory;
        hopfield::RunTrace trace(memory);
        TraceModel model(trace);
        // The spies are connected before the first row is recorded, so their counts cover the
        // whole life of the model.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

        memory.drawInputCell(0, 0, true);
        trace.record(hopfield::TraceEvent::InputDrawn, memory);
        model.traceChanged();
        memory.drawInputCell(1, 0, true);
        trace.record(hopfield::TraceEvent::InputDrawn, memory);
        model.traceChanged();
        // Two drawings in a row share one row: the first inserts it, the second changes its data
        // and brings the count of changed cells to 2. The model gives its signals when
        // traceChanged is called, which follows each record here.
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.index(0, TraceModel::ChangedCells).data().toString(), QStringLiteral("2"));

        // With the drawing's row already there, kMaxRows presses make one row too many. The oldest
        // one, the drawing, is removed once, and press 1 becomes the first row. The six characters
        // compared include the colon, so "Шаг 10" would not pass for step 1.
        for (std::size_t press = 0; press < hopfield::RunTrace::kMaxRows; ++press) {
            trace.record(hopfield::TraceEvent::Press, memory, memory.press().branch);
            model.traceChanged();
        }
        QCOMPARE(model.rowCount(), static_cast<int>(hopfield::RunTrace::kMaxRows));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(model.index(0, TraceModel::Event).data().toString().left(6), QStringLiteral("Шаг 1:"));
        QCOMPARE(resets.size(), 0);
    }
};

QTEST_MAIN(TraceWindowTest)
#include "trace_window_test.moc"
