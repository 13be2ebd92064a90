/*
 * Answers the request for the extension button's icon with an engine that paints two chevrons, and
 * leaves other icons to the base style. The engine paints straight into a given rectangle, or into
 * a pixmap through the same paint().
 */
#include "ui/program/drawn_chevron_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace {

// Two right-pointing chevrons in the text colour of the widget they stand on,
// at any size. A window may pin its own palette, so the application's need not
// be the one around the button.
class ChevronEngine : public QIconEngine {
public:
    explicit ChevronEngine(const QWidget* widget)
        : widget_(widget)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette::ColorGroup group = mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Once the widget is gone, the application's default palette stands in.
        const QPalette palette = widget_ ? widget_->palette() : QPalette();
        // The line is an eighth of the height but at least 1 wide: 2 at height 16, 1 at height 6.
        painter->setPen(QPen(palette.color(group, QPalette::ButtonText), qMax(1.0, rect.height() / 8.0)));
        const QRectF box = QRectF(rect).adjusted(rect.width() * 0.2, rect.height() * 0.25, -rect.width() * 0.2,
                                                 -rect.height() * 0.25);
        // A 20 by 16 rectangle at the origin gives a box from 4 to 16 across, so the step is 6 and
        // the chevrons span 4 to 10 and 10 to 16.
        const qreal step = box.width() / 2;
        for (int chevron = 0; chevron < 2; ++chevron) {
            const qreal left = box.left() + chevron * step;
            painter->drawPolyline(QPolygonF(
                {QPointF(left, box.top()), QPointF(left + step, box.center().y()), QPointF(left, box.bottom())}));
        }
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // A new pixmap's contents are undefined until filled.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new ChevronEngine(widget_); }

private:
    // Weak, since an icon can outlive the widget it was asked for.
    QPointer<const QWidget> widget_;
};

}  // namespace

QIcon DrawnChevronStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // The icon takes ownership of the engine.
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return QIcon(new ChevronEngine(widget));
    return QProxyStyle::standardIcon(icon, option, widget);
}
