/*
 * Lets Qt measure a heading on one line, then trades the width of the whole text for that of its
 * widest word and adds one line of height.
 */
#include "ui/trace_window/wrapping_header.h"

#include <QFontMetrics>

#include <algorithm>

WrappingHeader::WrappingHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
}

QSize WrappingHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (!model())
        return size;
    const QString text = model()->headerData(logicalIndex, orientation()).toString();
    const QFontMetrics metrics(font());
    int longestWord = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        longestWord = std::max(longestWord, metrics.horizontalAdvance(word));
    // What the base class adds around the text stays: a base width of 100 for a text 90 wide, with
    // a widest word of 40, gives 50.
    size.setWidth(size.width() - metrics.horizontalAdvance(text) + longestWord);
    size.setHeight(size.height() + metrics.lineSpacing());
    return size;
}
