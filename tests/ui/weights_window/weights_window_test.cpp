/*
 * Runs the whole program and checks the window that shows the 64 x 64 trained weights, as numbers
 * and as a heatmap. Each test builds its own Program, starts it, trains with Button3 or from a
 * sample file read at start-up, and opens Form2 with Button4. A sample file has to be written
 * before start(). The results are then read in two ways: as texts from the grid's model, and as
 * pixels of its painted viewport, which are compared with a plain table view or with the colours
 * of the scale.
 */
#include "program_fixture.h"
#include "ui/export/table_export.h"
#include "ui/weights_window/colour_scale_legend.h"
#include "ui/weights_window/heatmap_delegate.h"
#include "ui/weights_window/heatmap_picture.h"
#include "ui/weights_window/weight_colours.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// Takes the column first, while QAbstractItemModel::index() takes the row first. So
// shownText(grid, i, j) reads w(i, j), with neuron i across and neuron j down.
QString shownText(const QTableView* grid, int column, int row)
{
    return grid->model()->index(row, column).data().toString();
}

// A plain QTableView laid out as the weights grid, on the grid's model,
// delegate and selection, which paints cell by cell.
std::unique_ptr<QTableView> cellByCellCopyOf(QTableView* grid)
{
    // The copy is a child of the grid's parent, so the grid's geometry holds for it unchanged and
    // stackUnder() finds a sibling. The caller's pointer must go before that parent does, or the
    // parent would delete the copy first.
    auto copy = std::make_unique<QTableView>(grid->parentWidget());
    copy->setGeometry(grid->geometry());
    copy->setFrameStyle(grid->frameStyle());
    copy->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    copy->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    copy->setFont(grid->font());
    // A style's minimum section size can be larger than these small cells, so it is lowered to 1
    // before the sizes are set.
    for (QHeaderView* header : {copy->horizontalHeader(), copy->verticalHeader()}) {
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->hide();
    }
    // Column 0 and row 0 stand for all the others, which relies on the grid's cells being of one
    // size.
    copy->horizontalHeader()->setDefaultSectionSize(grid->columnWidth(0));
    copy->verticalHeader()->setDefaultSectionSize(grid->rowHeight(0));
    copy->setModel(grid->model());
    // Has to follow setModel(), which gives the view a new selection model of its own. Sharing the
    // grid's selection model shares the current cell too.
    copy->setSelectionModel(grid->selectionModel());
    // A view does not own its delegate, so both views can use the same one. The copy does not
    // follow when the grid gets another delegate: the caller has to set it again.
    copy->setItemDelegate(grid->itemDelegate());
    // Shown, under the grid, so that it can take the focus.
    copy->show();
    copy->stackUnder(grid);
    return copy;
}

// The viewport as painted on an image of the format: the delegate copies the
// pictures it keeps of the cells into place.
QImage paintedOnImage(QTableView* view, QImage::Format format = QImage::Format_RGB32)
{
    // The image starts uninitialised. That does no harm, as render() by default draws the widget's
    // background before its contents.
    QImage image(view->viewport()->size(), format);
    view->viewport()->render(&image);
    return image;
}

// The viewport as recorded and then played back onto an image: the delegate
// draws every text itself.
QImage paintedTextByText(QTableView* view)
{
    QPicture picture;
    view->viewport()->render(&picture);
    QImage image(view->viewport()->size(), QImage::Format_RGB32);
    // Playing a picture back writes only what was recorded, so a pixel the view left out shows as
    // black and not as random memory.
    image.fill(Qt::black);
    QPainter painter(&image);
    picture.play(&painter);
    return image;
}

// The weights window open, trained at start-up on samples whose first row
// begins with three set cells.
bool openedOnThreeSetCellsInARow(Program& program)
{
    // Written before start(), because the training at start-up uses this file.
    Program::writeFile(sampleFileWithFirstRow({"1", "1", "1", "-1", "-1", "-1", "-1", "-1"}));
    if (!program.start())
        return false;
    program.clickButton("Button4");
    // The result is returned and not checked here: a failing QVERIFY leaves only the function it
    // stands in, so a test calling this would run on.
    return QTest::qWaitForWindowExposed(&program.Form2);
}

}  // namespace

class WeightsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void isCreatedHiddenAndEmptyBeforeAnyTraining()
    {
        Program program;
        QVERIFY(program.start());
        QVERIFY(!program.Form2.isVisible());
        program.clickButton("Button4");
        QVERIFY(QTest::qWaitForWindowExposed(&program.Form2));
        const QTableView* grid = program.Form2.StringGrid1;
        QCOMPARE(grid->model()->columnCount(), 64);
        QCOMPARE(grid->model()->rowCount(), 64);
        // Before any training a cell has no text at all, which differs from the "0" of a trained
        // weight.
        for (int column = 0; column < 64; ++column)
            for (int row = 0; row < 64; ++row)
                QCOMPARE(shownText(grid, column, row), QString());
    }

    void showsTheGridAsLaidOut()
    {
        Program program;
        QVERIFY(program.start());
        program.clickButton("Button4");
        QVERIFY(QTest::qWaitForWindowExposed(&program.Form2));
        QCOMPARE(program.Form2.windowTitle(), QStringLiteral("Веса обученной сети"));
        QTableView* grid = program.Form2.StringGrid1;
        QCOMPARE(grid->objectName(), QStringLiteral("StringGrid1"));
        QCOMPARE(grid->geometry(), QRect(0, 0, 1155, 899));
        QVERIFY(grid->horizontalHeader()->isHidden() && grid->verticalHeader()->isHidden());
        // 17 x 13 cells, each with its closing 1-pixel line.
        QCOMPARE(grid->columnWidth(5), 18);
        QCOMPARE(grid->rowHeight(5), 14);
        // The frame takes 2 pixels on each side: 1155 - 4 = 1151 and 899 - 4 = 895. Headers or
        // scroll bars taking room would make the viewport smaller.
        QCOMPARE(grid->viewport()->size(), QSize(1151, 895));
        // 64 columns of 18 pixels make 1152, one more than the viewport's width, so at most the
        // closing line of the last column falls outside it.
        QVERIFY(grid->visualRect(grid->model()->index(63, 63)).right() <= 1151);
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(grid->selectionMode(), QAbstractItemView::ContiguousSelection);
        const QFontMetrics metrics(grid->font());
        // The text has to fit the 17 x 13 pixels left inside the cell's lines.
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("-8")) < 17);
        QVERIFY(metrics.height() <= 13);
        // The window has to cover the available area, not merely fit in it, so it is the frame
        // that contains the area.
        QVERIFY(program.Form2.frameGeometry().contains(program.Form2.screen()->availableGeometry()));
    }

    void showsTheTrainedWeightsSymmetricWithAZeroDiagonal()
    {
        Program program;
        Program::writeFile(sampleFileWithFirstRow({"1", "1", "1", "-1", "-1", "-1", "-1", "-1"}));
        QVERIFY(program.start());
        // Trained at start-up while hidden, the window shows the weights when opened.
        program.clickButton("Button4");
        const QTableView* grid = program.Form2.StringGrid1;
        for (int i = 0; i < 64; ++i) {
            QCOMPARE(shownText(grid, i, i), QStringLiteral("0"));
            for (int j = 0; j < 64; ++j)
                QCOMPARE(shownText(grid, i, j), shownText(grid, j, i));
        }
        // Neurons 0 and 1 agree in all eight samples, which gives 8. Neuron 3 differs from neuron
        // 0 in the first sample only, so one product is -1 and the sum is 7 - 1 = 6.
        QCOMPARE(shownText(grid, 0, 1), QStringLiteral("8"));
        QCOMPARE(shownText(grid, 0, 3), QStringLiteral("6"));

        // A copy names the neurons of its columns and rows, which the grid does not show.
        grid->selectionModel()->select(QItemSelection(grid->model()->index(2, 0), grid->model()->index(3, 1)),
                                       QItemSelectionModel::Select);
        // The selection covers rows 2 and 3 in columns 0 and 1. The copied text therefore starts
        // with an empty corner and the column numbers, and each further line starts with its row's
        // number.
        grid->findChild<TableExport*>()->copy();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("\t0\t1\n2\t8\t8\n3\t6\t6\n"));
    }

    // Real weights each with its own three digits, and the heatmap's ends at the largest |w|.
    void showsTheRealWeightsOfAnotherRuleScaledToTheLargest()
    {
        Program program;
        Program::writeFile(sampleFileWithFirstRow({"1", "1", "1", "-1", "-1", "-1", "-1", "-1"}));
        QVERIFY(program.start());
        // Choosing the rule comes before Button3, so that the training uses it in place of the
        // integer weights learned at start-up.
        program.Form1.findChild<QAction*>(QStringLiteral("actionRuleStorkey"))->trigger();
        program.clickButton("Button3");
        program.clickButton("Button4");
        QVERIFY(QTest::qWaitForWindowExposed(&program.Form2));
        TForm2& form = program.Form2;
        const hopfield::WeightMatrix& weights = program.memory.weights();
        QVERIFY(weights.realWeights());

        double largest = 0;
        int strongI = 0;
        int strongJ = 0;
        QSet<QString> texts;
        for (int i = 0; i < 64; ++i) {
            for (int j = 0; j < 64; ++j) {
                const double w = weights.value(i, j);
                QCOMPARE(shownText(form.StringGrid1, i, j), i == j ? QStringLiteral("0") : QString::number(w, 'g', 3));
                texts.insert(shownText(form.StringGrid1, i, j));
                // With equal magnitudes the first cell found is kept. Its own sign then decides
                // which end of the scale is expected below.
                if (std::abs(w) > largest) {
                    largest = std::abs(w);
                    strongI = i;
                    strongJ = j;
                }
            }
        }
        // The diagonal puts "0" in the set, so more than two texts means at least two different
        // ones off the diagonal.
        QVERIFY2(texts.size() > 2, "each weight its own text, not the integers' all-zero grid");

        form.heatmapAction->trigger();
        QVERIFY2(form.legend->accessibleDescription().contains(QString::number(largest, 'g', 3)),
                 qPrintable(form.legend->accessibleDescription()));
        const QPoint strongest
            = form.StringGrid1->visualRect(form.StringGrid1->model()->index(strongJ, strongI)).center();
        // The scale ends at the largest |w|, so this cell's share is exactly 1 or -1, whatever the
        // weight itself is.
        const double end = weights.value(strongI, strongJ) < 0 ? -1 : 1;
        QCOMPARE(form.StringGrid1->viewport()->grab().toImage().pixelColor(strongest), weight_colours::atShare(end));
    }

    void anOpenWindowShowsANewTrainingAtOnce()
    {
        Program program;
        QVERIFY(program.start());
        program.clickButton("Button4");
        QVERIFY(QTest::qWaitForWindowExposed(&program.Form2));
        QSignalSpy changes(program.Form2.StringGrid1->model(), &QAbstractItemModel::dataChanged);
        program.clickButton("Button3");
        // One signal has to cover the whole training, not one for each of the 4096 cells.
        QCOMPARE(changes.size(), 1);
        for (int i = 0; i < 64; ++i)
            for (int j = 0; j < 64; ++j)
                QCOMPARE(shownText(program.Form2.StringGrid1, i, j),
                         i == j ? QStringLiteral("0") : QStringLiteral("8"));

        // Changing one cell of the first sample turns one of the eight products for w(0, 1)
        // negative, so 8 becomes 6 after the next training.
        program.click(program.matrix(0), 0, 0);
        program.clickButton("Button3");
        QCOMPARE(shownText(program.Form2.StringGrid1, 0, 1), QStringLiteral("6"));
        QVERIFY(program.Form2.isVisible());
    }

    void showingAgainKeepsOneWindowAndItsTexts()
    {
        Program program;
        QVERIFY(program.start());
        program.clickButton("Button3");
        program.clickButton("Button4");
        QVERIFY(QTest::qWaitForWindowExposed(&program.Form2));
        program.clickButton("Button4");
        QVERIFY(program.Form2.isVisible());

        program.Form2.close();
        QVERIFY(!program.Form2.isVisible());
        QVERIFY(program.Form1.isVisible());
        program.clickButton("Button4");
        QVERIFY(QTest::qWaitForWindowExposed(&program.Form2));
        // No training came between closing and reopening, so these texts show that closing the
        // window keeps the weights.
        QCOMPARE(shownText(program.Form2.StringGrid1, 10, 20), QStringLiteral("8"));
        QCOMPARE(shownText(program.Form2.StringGrid1, 20, 20), QStringLiteral("0"));
    }

    // The grid paints in one pass, from pictures of its cells, what QTableView
    // paints cell by cell, drawing the texts: in both views, with a selection
    // and the keyboard's cell, and for the weights of a training.
    void paintsWhatATableViewPaintsCellByCell()
    {
        Program program;
        QVERIFY(openedOnThreeSetCellsInARow(program));
        TForm2& form = program.Form2;
        QTableView* grid = form.StringGrid1;
        const std::unique_ptr<QTableView> copy = cellByCellCopyOf(grid);
        const QAbstractItemModel* cells = grid->model();
        grid->selectionModel()->select(QItemSelection(cells->index(2, 3), cells->index(5, 9)),
                                       QItemSelectionModel::Select);
        grid->setCurrentIndex(cells->index(4, 1));
        for (const bool heatmap : {false, true}) {
            (heatmap ? form.heatmapAction : form.numbersAction)->trigger();
            // Switching the view changes the grid's delegate, and the copy would go on painting
            // the former view without this.
            copy->setItemDelegate(grid->itemDelegate());
            for (const bool focused : {false, true}) {
                // Only one widget has the focus at a time, so each view is brought into the wanted
                // state just before it is painted. The returned value tells whether that worked,
                // as a view cannot take the focus in an inactive window.
                const auto withFocus = [focused](QTableView* view) {
                    if (focused)
                        view->setFocus();
                    else
                        view->clearFocus();
                    return view->hasFocus() == focused;
                };
                QVERIFY(withFocus(copy.get()));
                const QImage cellByCell = paintedOnImage(copy.get());
                QCOMPARE(paintedTextByText(copy.get()), cellByCell);
                QVERIFY(withFocus(grid));
                QCOMPARE(paintedOnImage(grid), cellByCell);
            }
        }
        program.click(program.matrix(0), 0, 0);
        program.clickButton("Button3");
        form.numbersAction->trigger();
        copy->setItemDelegate(grid->itemDelegate());
        // The reference is drawn text by text because both views share the delegate: pictures it
        // kept from the former weights would appear in both and the comparison would still pass.
        QCOMPARE(paintedOnImage(grid), paintedTextByText(copy.get()));
    }

    void theHeatmapIsOneSwitchAwayAndNamesTheCellUnderThePointer()
    {
        Program program;
        QVERIFY(openedOnThreeSetCellsInARow(program));
        TForm2& form = program.Form2;
        QVERIFY(form.numbersAction->isChecked());
        QVERIFY(form.legend->isHidden() && form.readout->isHidden());

        form.heatmapAction->trigger();
        QVERIFY(form.heatmapAction->isChecked() && !form.numbersAction->isChecked());
        QVERIFY(qobject_cast<HeatmapDelegate*>(form.StringGrid1->itemDelegate()));
        QVERIFY(!form.legend->isHidden() && !form.readout->isHidden());
        // The legend and the readout must not move or shrink the grid when they appear.
        QCOMPARE(form.StringGrid1->geometry(), QRect(0, 0, 1155, 899));
        const auto cellCentre = [&form](int column, int row) {
            return form.StringGrid1->visualRect(form.StringGrid1->model()->index(row, column)).center();
        };
        const QImage picture = form.StringGrid1->viewport()->grab().toImage();
        QCOMPARE(picture.pixelColor(cellCentre(0, 1)), weight_colours::of(8, 8));
        QCOMPARE(picture.pixelColor(cellCentre(0, 3)), weight_colours::of(6, 8));
        QVERIFY(form.legend->accessibleDescription().contains(QStringLiteral("вес 8")));

        // The picture to keep has the same colours, 8 pixels a weight, the first weight 6 being w(3, 0).
        const Picture kept = heatmapPicture(program.memory.weights(), 8, form.font());
        QVERIFY(kept.description.contains(QStringLiteral("красный 8")));
        // Scaled to the picture's nominal size, so that 8 pixels a weight holds whatever
        // resolution it was drawn at.
        const QImage image = pictureImage(kept).scaled(kept.size);
        // A negative x means not found yet and keeps both loops running. The scan goes row by row,
        // so the first hit is the top left pixel of w(3, 0), and going back 3 * 8 = 24 pixels
        // gives the corner of w(0, 0).
        QPoint corner(-1, -1);
        for (int y = 0; y < image.height() && corner.x() < 0; ++y)
            for (int x = 0; x < image.width() && corner.x() < 0; ++x)
                if (image.pixelColor(x, y) == weight_colours::of(6, 8))
                    corner = QPoint(x - 3 * 8, y);
        QVERIFY(corner.x() >= 0);
        const auto colourOf
            = [&image, corner](int i, int j) { return image.pixelColor(corner + QPoint(i * 8 + 4, j * 8 + 4)); };
        // Each colour is read at the middle of its 8-pixel square: w(1, 0) lies 12 pixels right of
        // the corner and 4 below it.
        QCOMPARE(colourOf(0, 0), weight_colours::of(0, 8));
        QCOMPARE(colourOf(1, 0), weight_colours::of(8, 8));
        QCOMPARE(colourOf(0, 5), weight_colours::of(6, 8));
        QCOMPARE(colourOf(20, 10), weight_colours::of(8, 8));

        QTest::mouseMove(form.StringGrid1->viewport(), cellCentre(3, 0));
        QVERIFY2(
            form.readout->text().startsWith(QStringLiteral("w(3, 0) = 6\nнейрон 3 (столбец 3, строка 0) и нейрон 0")),
            qPrintable(form.readout->text()));
        form.StringGrid1->setFocus();
        // The readout follows the keyboard's cell as well as the pointer. Row 9, column 5 is w(5,
        // 9), and with eight neurons to a row neuron 9 = 1 * 8 + 1 is in column 1, row 1.
        form.StringGrid1->setCurrentIndex(form.StringGrid1->model()->index(9, 5));
        QVERIFY2(
            form.readout->text().startsWith(QStringLiteral("w(5, 9) = 8\nнейрон 5 (столбец 5, строка 0) и нейрон 9 "
                                                           "(столбец 1, строка 1)")),
            qPrintable(form.readout->text()));

        // The key goes to the form while the grid has the focus, so the switch back has to work as
        // a shortcut of the window.
        QTest::keyClick(&form, Qt::Key_1, Qt::ControlModifier);
        QVERIFY(form.numbersAction->isChecked());
        QVERIFY(!qobject_cast<HeatmapDelegate*>(form.StringGrid1->itemDelegate()));
        QVERIFY(form.legend->isHidden());
    }
};

// Makes the QApplication that widgets need and runs the private slots as tests. The .moc file is
// included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(WeightsWindowTest)
#include "weights_window_test.moc"
