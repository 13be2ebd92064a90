#include "ui/weights_window/Unit2.h"

#include "ui/export/table_export.h"
#include "ui/layout_font.h"
#include "ui/plots/plot_paper.h"
#include "ui/presentation_size.h"
#include "ui/secondary_window.h"
#include "ui/weights_window/colour_scale_legend.h"
#include "ui/weights_window/heatmap_layout.h"
#include "ui/weights_window/heatmap_picture.h"
#include "ui/weights_window/weight_colours.h"
#include "ui/weights_window/weights_grid.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableView>

namespace {

// The largest face size in which a weight such as "-8" still fits a cell
// beside the delegate's indent.
QFont weightsFont()
{
    QFont font = layoutFont(TForm2::kCellHeight);
    for (int size = TForm2::kCellHeight; size > 1; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(QStringLiteral("-8")) <= TForm2::kCellWidth - WeightDelegate::kTextIndent
            && metrics.height() <= TForm2::kCellHeight)
            break;
    }
    return font;
}

void setSectionSize(QHeaderView* header, int size)
{
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultSectionSize(size);
    header->hide();
}

// The key and the readout stand under the grid while it shows colours.
constexpr int kKeyGap = 8;
constexpr int kKeyHeight = 56;
constexpr int kLegendWidth = 360;
// A heatmap cell with its grid line: a smaller one is lost to the eye, and
// the window scrolls rather than show it.
constexpr int kLeastHeatmapPitch = 5;

QString neuronName(int n)
{
    return QCoreApplication::translate("TForm2", "нейрон %1 (столбец %2, строка %3)")
        .arg(n)
        .arg(hopfield::columnOfNeuron(n))
        .arg(hopfield::rowOfNeuron(n));
}

QString untrainedText() { return QCoreApplication::translate("TForm2", "нет, сеть не обучена"); }

QString readoutText(int i, int j, const QString& weight)
{
    return QCoreApplication::translate("TForm2", "w(%1, %2) = %3\n%4 и %5")
        .arg(i)
        .arg(j)
        .arg(weight, neuronName(i), neuronName(j));
}

// The least width in which the widest readout, wrapped as the label wraps
// it, fits the key's height; its longest line where even that does not fit.
// The neurons' numbers have digits of one width.
int readoutWidth(const QFont& font, int height)
{
    const QFontMetrics metrics(font);
    const QString text = readoutText(63, 63, untrainedText());
    constexpr int kUnbounded = 1 << 20;
    const auto heightAt = [&metrics, &text](int width) {
        return metrics.boundingRect(QRect(0, 0, width, kUnbounded), Qt::TextWordWrap, text).height();
    };
    const int longest = metrics.boundingRect(QRect(0, 0, kUnbounded, kUnbounded), 0, text).width();
    if (heightAt(longest) > height)
        return longest;
    int narrowest = 1;
    int widest = longest;
    while (narrowest < widest) {
        const int middle = (narrowest + widest) / 2;
        if (heightAt(middle) <= height)
            widest = middle;
        else
            narrowest = middle + 1;
    }
    return widest;
}

}  // namespace

TForm2::TForm2(const hopfield::WeightMatrix& weights, QWidget* parent)
    : MenuScrollArea(parent)
    , weights_(weights)
    , model_(weights)
{
    prepareWindow(this, tr("Веса обученной сети"));
    setFont(layoutFont(11));
    setFrameShape(QFrame::NoFrame);
    // The window scrolls, but the focus belongs to its controls.
    setFocusPolicy(Qt::NoFocus);

    createViewMenu();
}

// The grid and its key are made when the window is first shown: a run that
// never opens the window does not pay for them at start-up. The texts and
// colours come from the weights either way.
void TForm2::showEvent(QShowEvent* event)
{
    if (!StringGrid1)
        createClient();
    MenuScrollArea::showEvent(event);
}

void TForm2::createClient()
{
    // Made inside the window, so that the grid takes the window's font from the start.
    auto* client = new QWidget(this);
    client->setMinimumSize(kGridWidth, kGridHeight);
    StringGrid1 = new WeightsGrid(client);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setAccessibleName(tr("Веса"));
    StringGrid1->setAccessibleDescription(
        tr("Столбец i, строка j: вес связи нейронов i и j. Заголовки — номера нейронов."));
    StringGrid1->setGeometry(0, 0, kGridWidth, kGridHeight);
    StringGrid1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // At its fixed size the grid shows every cell; only the closing grid line falls outside.
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    StringGrid1->setWordWrap(false);
    setSectionSize(StringGrid1->horizontalHeader(), kCellWidth + 1);
    setSectionSize(StringGrid1->verticalHeader(), kCellHeight + 1);
    StringGrid1->setModel(&model_);
    StringGrid1->setItemDelegate(&delegate_);
    StringGrid1->setFont(weightsFont());
    StringGrid1->setMouseTracking(true);
    connect(StringGrid1, &QTableView::entered, this, &TForm2::showReadout);
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this, &TForm2::showReadout);
    new TableExport(*StringGrid1, tr("веса"));
    auto* savePicture = new QAction(tr("Сохранить &рисунок как…"), StringGrid1);
    connect(savePicture, &QAction::triggered, this, [this] {
        savePictureThroughDialog(this, heatmapPicture(weights_, heatmap_.bound(), plot_paper::readableFont(this)));
    });
    StringGrid1->addAction(savePicture);

    // The key's own places, under the numbers' grid, which the heatmap takes where the room allows.
    legend = new ColourScaleLegend(client);
    legend->setGeometry(0, kGridHeight + kKeyGap, kLegendWidth, kKeyHeight);
    readout = new QLabel(client);
    readout->setObjectName(QStringLiteral("readout"));
    // Made when the window is first shown, perhaps larger already: its font
    // is given at the window's own size, from which it grows with the rest.
    readout->setFont(layoutFont(plot_paper::kReadablePixels));
    readout->setGeometry(kLegendWidth + 2 * kKeyGap, kGridHeight + kKeyGap, kGridWidth - kLegendWidth - 2 * kKeyGap,
                         kKeyHeight);
    readout->setWordWrap(true);
    readout->setTextFormat(Qt::PlainText);
    readout->setText(tr("Наведите указатель на клетку или выберите её стрелками."));
    setWidget(client);
    setWidgetResizable(true);
    legend->setBound(heatmap_.bound());
    showHeatmap(heatmapAction->isChecked());
}

void TForm2::createViewMenu()
{
    QMenu* view = menuBar()->addMenu(tr("&Вид"));
    auto* views = new QActionGroup(this);
    numbersAction = view->addAction(tr("&Числа"));
    numbersAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    heatmapAction = view->addAction(tr("&Тепловая карта"));
    heatmapAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
    for (QAction* action : {numbersAction, heatmapAction}) {
        action->setCheckable(true);
        views->addAction(action);
    }
    numbersAction->setChecked(true);
    connect(heatmapAction, &QAction::toggled, this, &TForm2::showHeatmap);
}

void TForm2::showHeatmap(bool heatmap)
{
    if (!StringGrid1)
        return;
    StringGrid1->setItemDelegate(heatmap ? static_cast<QAbstractItemDelegate*>(&heatmap_) : &delegate_);
    legend->setVisible(heatmap);
    readout->setVisible(heatmap);
    arrange();
    StringGrid1->viewport()->update();
}

void TForm2::arrange()
{
    if (!StringGrid1)
        return;
    if (!heatmapAction->isChecked()) {
        arrangeNumbers();
        return;
    }
    const HeatmapMetrics metrics{
        QSize(presentedPixels(this, kCellWidth + 1), presentedPixels(this, kCellHeight + 1)),
        kLeastHeatmapPitch,
        StringGrid1->frameWidth(),
        presentedPixels(this, kKeyGap),
        presentedPixels(this, kKeyHeight),
        presentedPixels(this, kLegendWidth),
        readoutWidth(readout->font(), presentedPixels(this, kKeyHeight)),
    };
    QSize room = maximumViewportSize();
    HeatmapLayout layout = heatmapLayout(room, metrics);
    // Where it scrolls one way, that scroll bar takes room from the other.
    if (layout.size != room) {
        if (layout.size.height() > room.height())
            room.rwidth() -= verticalScrollBar()->sizeHint().width();
        if (layout.size.width() > room.width())
            room.rheight() -= horizontalScrollBar()->sizeHint().height();
        layout = heatmapLayout(room, metrics);
    }
    StringGrid1->horizontalHeader()->setDefaultSectionSize(layout.pitch.width());
    StringGrid1->verticalHeader()->setDefaultSectionSize(layout.pitch.height());
    StringGrid1->setGeometry(layout.grid);
    legend->setGeometry(layout.legend);
    readout->setGeometry(layout.readout);
    // The client takes the room; where even the least cells do not fit, it is
    // larger and scrolls. Its minimum is this fit's alone, which no change of
    // the presentation size scales, and resized it has the scroll bars shown anew.
    setOwnMinimumSize(widget(), QSize(0, 0));
    widget()->setMinimumSize(layout.size == maximumViewportSize() ? QSize(0, 0) : layout.size);
    widget()->resize(layout.size);
}

// The numbers keep their own cells and grid at every room, as the window's size shows them.
void TForm2::arrangeNumbers()
{
    StringGrid1->horizontalHeader()->setDefaultSectionSize(presentedPixels(this, kCellWidth + 1));
    StringGrid1->verticalHeader()->setDefaultSectionSize(presentedPixels(this, kCellHeight + 1));
    StringGrid1->setGeometry(0, 0, presentedPixels(this, kGridWidth), presentedPixels(this, kGridHeight));
    setOwnMinimumSize(widget(), QSize(kGridWidth, kGridHeight));
}

void TForm2::resizeEvent(QResizeEvent* event)
{
    MenuScrollArea::resizeEvent(event);
    arrange();
}

// A change of the presentation size scales the window's parts from their own
// sizes once its font has changed; the heatmap is fitted anew after that.
void TForm2::changeEvent(QEvent* event)
{
    MenuScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        QMetaObject::invokeMethod(this, &TForm2::arrange, Qt::QueuedConnection);
}

// A window shown again at a size other than its own has its parts scaled
// once it is shown, before this.
bool TForm2::event(QEvent* event)
{
    const bool handled = MenuScrollArea::event(event);
    if (event->type() == QEvent::ShowToParent)
        arrange();
    return handled;
}

void TForm2::showReadout(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int i = index.column();
    const int j = index.row();
    readout->setText(
        readoutText(i, j, weights_.trained() ? QString::fromStdString(weights_.text(i, j)) : untrainedText()));
}

void TForm2::showWeights()
{
    if (!isVisible() || isMinimized()) {
        // Without a window manager the maximised state alone would not place the window.
        if (const QScreen* target = screen())
            setGeometry(target->availableGeometry());
        showMaximized();
    }
    raise();
    activateWindow();
}

void TForm2::weightsChanged()
{
    const double bound = weight_colours::boundOf(weights_);
    heatmap_.setBound(bound);
    if (legend)
        legend->setBound(bound);
    model_.weightsChanged();
}
