/*
 * Works out how low a window may be when its rows wrap to its width. leastHeightAt takes the width
 * left for a tab page, finds the page that needs the most height there and adds back what
 * surrounds it. setLeastSizeOfRows uses this at the width where no row wraps. Heights and widths
 * passed between them include the window's frame, while Qt's own sizes do not.
 */
#include "ui/least_height.h"

#include "ui/screen_fit.h"

#include <QLayout>
#include <QTabWidget>

#include <algorithm>

int leastHeightAt(const QWidget& window, int width)
{
    const QMargins frame = frameMargins(&window, kLayoutFrame);
    const int fixed = window.minimumSizeHint().height() + frame.top() + frame.bottom();
    const QLayout* layout = window.layout();
    const auto* pages
        = layout && layout->count() == 1 ? qobject_cast<const QTabWidget*>(layout->itemAt(0)->widget()) : nullptr;
    // Any other content, or tabs without pages, has no rows to measure against a width.
    if (!pages || pages->count() == 0 || !pages->widget(0)->parentWidget())
        return fixed;
    // What the tabs add around their pages: their bar and frame.
    const QSize around = pages->minimumSizeHint() - pages->widget(0)->parentWidget()->minimumSizeHint();
    const QMargins margins = layout->contentsMargins();
    // With a width of 800, frame sides of 4, margins of 9 and 4 for the tabs, a page gets 800 - 8
    // - 18 - 4 = 770.
    const int pageWidth = width - frame.left() - frame.right() - margins.left() - margins.right() - around.width();
    int highest = 0;
    for (int page = 0; page < pages->count(); ++page) {
        const QLayout* pageLayout = pages->widget(page)->layout();
        highest = std::max(highest,
                           pageLayout ? pageLayout->totalMinimumHeightForWidth(pageWidth)
                                      : pages->widget(page)->minimumSizeHint().height());
    }
    return highest + around.height() + margins.top() + margins.bottom() + frame.top() + frame.bottom();
}

void setLeastSizeOfRows(QWidget& window)
{
    QLayout& layout = *window.layout();
    // Otherwise the layout would impose its own minimum size on the window in place of the one set
    // below.
    layout.setSizeConstraint(QLayout::SetNoConstraint);
    const QMargins frame = frameMargins(&window, kLayoutFrame);
    const int oneLine = layout.sizeHint().width() + frame.left() + frame.right();
    // The frame is taken off again, because setMinimumSize counts the window without it.
    window.setMinimumSize(layout.totalMinimumSize().width(),
                          leastHeightAt(window, oneLine) - frame.top() - frame.bottom());
}
