#include "ui/Unit2.h"

#include "ui/designed_font.h"
#include "ui/light_palette.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QShowEvent>
#include <QTableView>

namespace {

// The largest face size in which a weight such as "-8" still fits a cell
// beside the delegate's indent.
QFont weightsFont()
{
    QFont font = designedFont(TForm2::kCellHeight);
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

}  // namespace

TForm2::TForm2(const hopfield::WeightMatrix& weights, QWidget* parent)
    : QScrollArea(parent)
    , model_(weights)
{
    setWindowTitle(QStringLiteral("Веса обученной сети"));
    setPalette(lightPalette());
    setFont(designedFont(11));
    setFrameShape(QFrame::NoFrame);
    // The window scrolls, but the focus belongs to its controls.
    setFocusPolicy(Qt::NoFocus);
    // Closing the main window ends the program even while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
}

// The grid is made when the window is first shown: a run that never opens the
// window does not pay for it at start-up. Its texts come from the model either way.
void TForm2::showEvent(QShowEvent* event)
{
    if (!StringGrid1)
        createGrid();
    QScrollArea::showEvent(event);
}

void TForm2::createGrid()
{
    // Made inside the window, so that the grid takes the window's font from the start.
    auto* client = new QWidget(this);
    client->setMinimumSize(kGridWidth, kGridHeight);
    StringGrid1 = new QTableView(client);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setAccessibleName(QStringLiteral("Веса"));
    StringGrid1->setAccessibleDescription(
        QStringLiteral("Столбец i, строка j: вес связи нейронов i и j. Заголовки — номера нейронов."));
    StringGrid1->setGeometry(0, 0, kGridWidth, kGridHeight);
    StringGrid1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // At its designed size the grid shows every cell; only the closing grid line falls outside.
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
    setWidget(client);
    setWidgetResizable(true);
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

void TForm2::weightsChanged() { model_.weightsChanged(); }
