#include "ui/wrapping_row.h"

#include <QLayoutItem>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

// A row goes on in no more lines than this, however narrow its window.
constexpr int kMostLines = 3;

bool stretchesAlone(QLayoutItem* item)
{
    return item->widget() && item->widget()->sizePolicy().horizontalStretch() > 0;
}

// A control with a horizontal stretch factor, or a label with such a control.
bool stretches(QLayoutItem* item)
{
    if (stretchesAlone(item))
        return true;
    const QLayout* pair = item->layout();
    for (int at = 0; pair && at < pair->count(); ++at)
        if (stretchesAlone(pair->itemAt(at)))
            return true;
    return false;
}

}  // namespace

WrappingRow::~WrappingRow()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void WrappingRow::addItem(QLayoutItem* item) { items_.append(item); }

void WrappingRow::addLayout(QLayout* layout)
{
    addChildLayout(layout);
    addItem(layout);
}

int WrappingRow::count() const { return static_cast<int>(items_.size()); }

QLayoutItem* WrappingRow::itemAt(int index) const { return items_.value(index); }

QLayoutItem* WrappingRow::takeAt(int index)
{
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations WrappingRow::expandingDirections() const { return {}; }

bool WrappingRow::hasHeightForWidth() const { return true; }

int WrappingRow::heightForWidth(int width) const { return arrange({0, 0, width, 0}, false).height; }

// As narrow as the items allow in three lines at most, and as high as they
// are then: the window around can be that narrow, and a wider one gives
// the row fewer lines.
QSize WrappingRow::minimumSize() const
{
    int narrow = 0;
    for (const QLayoutItem* item : shownItems())
        narrow = std::max(narrow, item->sizeHint().width());
    const QMargins margins = contentsMargins();
    narrow += margins.left() + margins.right();
    int wide = std::max(narrow, sizeHint().width());
    // The lines a width takes never grow in number as the width does.
    while (narrow < wide) {
        const int middle = narrow + (wide - narrow) / 2;
        if (arrange({0, 0, middle, 0}, false).lines <= kMostLines)
            wide = middle;
        else
            narrow = middle + 1;
    }
    return {wide, heightForWidth(wide)};
}

// All in one line.
QSize WrappingRow::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : shownItems()) {
        width += (width > 0 ? gap(Qt::Horizontal) : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void WrappingRow::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

WrappingRow::Lines WrappingRow::arrange(const QRect& rect, bool place) const
{
    int lines = 0;
    const QRect room = rect.marginsRemoved(contentsMargins());
    int top = room.y();
    QList<QLayoutItem*> line;
    int lineWidth = 0;
    int lineHeight = 0;
    const auto endLine = [&] {
        if (place) {
            // A control that stretches, such as a progress bar, takes the line's spare width.
            const auto stretching = std::count_if(line.begin(), line.end(), stretches);
            const int spare = stretching > 0 ? (room.width() - lineWidth) / int(stretching) : 0;
            int x = room.x();
            for (QLayoutItem* item : std::as_const(line)) {
                const int width = item->sizeHint().width() + (stretches(item) ? spare : 0);
                item->setGeometry({x, top, width, lineHeight});
                x += width + gap(Qt::Horizontal);
            }
        }
        top += lineHeight + gap(Qt::Vertical);
        ++lines;
        line.clear();
        lineWidth = 0;
        lineHeight = 0;
    };
    for (QLayoutItem* item : shownItems()) {
        const QSize wanted = item->sizeHint();
        const int gapBefore = line.isEmpty() ? 0 : gap(Qt::Horizontal);
        if (!line.isEmpty() && lineWidth + gapBefore + wanted.width() > room.width())
            endLine();
        lineWidth += (line.isEmpty() ? 0 : gap(Qt::Horizontal)) + wanted.width();
        lineHeight = std::max(lineHeight, wanted.height());
        line.append(item);
    }
    if (!line.isEmpty())
        endLine();
    const int linesHeight = std::max(0, top - gap(Qt::Vertical) - room.y());
    return {lines, linesHeight + contentsMargins().top() + contentsMargins().bottom()};
}

QList<QLayoutItem*> WrappingRow::shownItems() const
{
    QList<QLayoutItem*> shown;
    std::copy_if(items_.begin(), items_.end(), std::back_inserter(shown),
                 [](const QLayoutItem* item) { return !item->isEmpty(); });
    return shown;
}

// The style's spacing, as a box layout in the same place would have.
int WrappingRow::gap(Qt::Orientation orientation) const
{
    if (spacing() >= 0)
        return spacing();
    const QWidget* widget = parentWidget();
    if (!widget)
        return 0;
    return widget->style()->pixelMetric(orientation == Qt::Horizontal ? QStyle::PM_LayoutHorizontalSpacing
                                                                      : QStyle::PM_LayoutVerticalSpacing,
                                        nullptr, widget);
}
