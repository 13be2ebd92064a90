/*
 * Draws the fields as coloured squares and keeps one line of words about a single neuron. The
 * delegate paints each cell purely from the model's roles, while the view tracks which neuron the
 * line is about: the pointed one if there is one, otherwise the current one. New fields, pointer
 * moves, leaving the view and keyboard moves all end in neuronLineChanged, so a listener need not
 * ask which of them happened.
 */
#include "ui/trace_window/field_view.h"

#include "ui/cell_colours.h"
#include "ui/plots/plot_paper.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace {

// Where a field clears its cell: the blue of the plots, far from maroon for
// every common kind of colour blindness.
const QColor kClearingBlue(0, 114, 178);
// Keeps a field of zero or near it visible, so its colour can still be read.
constexpr qreal kSmallestSquare = 3;

class FieldDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF cell = QRectF(option.rect).adjusted(1, 1, -1, -1);
        painter->fillRect(option.rect, plot_paper::kPaper);
        // The area, not the side, grows with the strength, as the eye judges squares.
        const qreal strength = std::sqrt(index.data(FieldModel::StrengthRole).toDouble());
        // In a cell 28 wide inside its margins, a strength of 0.25 has the root 0.5 and gives a
        // side of 22 * 0.5 = 11, a quarter of the full square's area.
        const qreal side = std::max(kSmallestSquare, (cell.width() - 6) * strength);
        QRectF square(0, 0, side, side);
        square.moveCenter(cell.center());
        painter->fillRect(square, index.data(FieldModel::SetsRole).toBool() ? kMaroon : kClearingBlue);
        if (index.data(FieldModel::FlipsRole).toBool()) {
            painter->setPen(QPen(plot_paper::kInk, 2));
            painter->drawRect(cell.adjusted(1, 1, -1, -1));
        }
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(plot_paper::kInk, 1, Qt::DotLine));
            painter->drawRect(cell.adjusted(3, 3, -3, -3));
        }
        painter->restore();
    }
};

}  // namespace

FieldView::FieldView(QWidget* parent)
    : QTableView(parent)
{
    setModel(&model_);
    setItemDelegate(new FieldDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    // Without tracking, Qt emits entered only while a mouse button is held, and hovering would not
    // change the line.
    setMouseTracking(true);
    setShowGrid(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        // The least size Qt takes by default grows with the font, and at a
        // large presentation size would widen the cells beyond their scale.
        header->setMinimumSectionSize(kCellSize);
        header->setDefaultSectionSize(kCellSize);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        // The fixed size policy makes a layout rely on sizeHint, which is computed from the
        // headers; it has to be asked again whenever they change.
        connect(header, &QHeaderView::sectionResized, this, &QWidget::updateGeometry);
        connect(header, &QHeaderView::geometriesChanged, this, &QWidget::updateGeometry);
    }
    connect(this, &QAbstractItemView::entered, this, &FieldView::point);
    // This already runs currentChanged and point, before anyone can have connected to
    // neuronLineChanged; the first line has to be fetched with neuronLine.
    setCurrentIndex(model_.index(0, 0));
}

QSize FieldView::sizeHint() const
{
    return {verticalHeader()->sizeHint().width() + horizontalHeader()->length() + 2 * frameWidth() + 1,
            horizontalHeader()->sizeHint().height() + verticalHeader()->length() + 2 * frameWidth() + 1};
}

void FieldView::setFields(const hopfield::NetworkFields& fields, const hopfield::Plane& read, double threshold,
                          hopfield::LearningRule rule)
{
    model_.setFields(fields, read, threshold, rule);
    // The neuron told of stays the same, but its field or its fate may differ, so the line is sent
    // again.
    emit neuronLineChanged(neuronLine());
}

QString FieldView::neuronLine() const
{
    const QString words = model_.neuronWords(pointed_.isValid() ? QModelIndex(pointed_) : currentIndex());
    // An invalid index gives empty words, and front() must not be called on an empty string.
    return words.isEmpty() ? words : words.front().toUpper() + words.mid(1) + '.';
}

void FieldView::leaveEvent(QEvent* event)
{
    point({});
    QTableView::leaveEvent(event);
}

void FieldView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // The selection model has already moved when this is called, so once the pointed neuron is
    // dropped, neuronLine reads the new current cell.
    QTableView::currentChanged(current, previous);
    // The keyboard takes over from the pointer.
    point({});
}

void FieldView::point(const QModelIndex& index)
{
    pointed_ = index;
    emit neuronLineChanged(neuronLine());
}
