#include "ui/presentation_size.h"

#include "files/program_settings.h"
#include "ui/screen_fit.h"
#include "ui/stored_settings.h"

#include <QEvent>
#include <QFontInfo>
#include <QHeaderView>
#include <QLayout>
#include <QMenu>
#include <QWidget>

#include <cmath>

namespace {

constexpr int kOwnSize = 100;
// What a widget was made with, kept the first time it is scaled.
constexpr const char* kMadeFont = "hopfield64.madeFont";
constexpr const char* kMadeGeometry = "hopfield64.madeGeometry";
constexpr const char* kMadeMinimum = "hopfield64.madeMinimum";
constexpr const char* kMadeMaximum = "hopfield64.madeMaximum";
constexpr const char* kMadeSection = "hopfield64.madeSection";
constexpr const char* kMadeMargins = "hopfield64.madeMargins";
constexpr const char* kMadeSpacing = "hopfield64.madeSpacing";
constexpr const char* kShownPercent = "hopfield64.presentationSize";

int scaled(int length, int percent) { return static_cast<int>(std::lround(length * percent / double(kOwnSize))); }

QSize scaled(QSize size, int percent) { return {scaled(size.width(), percent), scaled(size.height(), percent)}; }

template<typename Value>
Value made(QObject* widget, const char* name, const Value& now)
{
    const QVariant kept = widget->property(name);
    if (kept.isValid())
        return kept.value<Value>();
    widget->setProperty(name, QVariant::fromValue(now));
    return now;
}

QFont scaled(QFont font, int percent)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(scaled(font.pixelSize(), percent));
    else
        font.setPointSizeF(font.pointSizeF() * percent / kOwnSize);
    return font;
}

// The font a widget shows, in pixels, which a font in points given to it
// and merged with its parent's may not say.
QFont shownFont(const QWidget* widget)
{
    QFont font = widget->font();
    font.setPixelSize(QFontInfo(font).pixelSize());
    return font;
}

void scaleFont(QWidget* widget, int percent)
{
    widget->setFont(scaled(made(widget, kMadeFont, shownFont(widget)), percent));
}

// A part that takes its font from its parent grows with it. One seen first
// with a font of its own (given to it, or its class's, as tables' headers
// have on some desktops) has that font kept as made, before the window's
// font changes, to grow from it.
void keepOwnFont(QWidget* widget)
{
    if (widget->property(kMadeFont).isValid())
        return;
    const QWidget* parent = widget->parentWidget();
    if (widget->testAttribute(Qt::WA_SetFont) || (parent && widget->font() != parent->font()))
        widget->setProperty(kMadeFont, shownFont(widget));
}

// A layout inside another takes its spacing from it, so each one's is kept
// as made before any changes.
void keepMadeLayout(QLayout* layout)
{
    made(layout, kMadeMargins, layout->contentsMargins());
    made(layout, kMadeSpacing, layout->spacing());
}

// A layout's margins and spacing, which the style gives in pixels.
void scaleLayout(QLayout* layout, int percent)
{
    const QMargins margins = made(layout, kMadeMargins, layout->contentsMargins());
    const int spacing = made(layout, kMadeSpacing, layout->spacing());
    layout->setContentsMargins(scaled(margins.left(), percent), scaled(margins.top(), percent),
                               scaled(margins.right(), percent), scaled(margins.bottom(), percent));
    if (spacing >= 0)
        layout->setSpacing(scaled(spacing, percent));
}

// A component of a plain widget without a layout has the place it was
// given; those of Qt's own composite widgets are placed by them.
bool placedByHand(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    return !widget->isWindow() && parent && !parent->layout() && parent->metaObject() == &QWidget::staticMetaObject;
}

void scaleSizes(QWidget* widget, int percent)
{
    const QSize minimum = made(widget, kMadeMinimum, widget->minimumSize());
    const QSize maximum = made(widget, kMadeMaximum, widget->maximumSize());
    const bool byHand = placedByHand(widget);
    // Kept before a larger minimum size grows the part.
    const QRect geometry = byHand ? made(widget, kMadeGeometry, widget->geometry()) : QRect();
    if (!minimum.isNull())
        widget->setMinimumSize(scaled(minimum, percent));
    if (maximum.width() < QWIDGETSIZE_MAX)
        widget->setMaximumWidth(scaled(maximum.width(), percent));
    if (maximum.height() < QWIDGETSIZE_MAX)
        widget->setMaximumHeight(scaled(maximum.height(), percent));
    // Its edges are scaled, so that parts side by side stay side by side.
    if (byHand) {
        const QRect shown(
            QPoint(scaled(geometry.left(), percent), scaled(geometry.top(), percent)),
            QPoint(scaled(geometry.right() + 1, percent) - 1, scaled(geometry.bottom() + 1, percent) - 1));
        if (minimum == maximum)
            widget->setFixedSize(shown.size());
        widget->setGeometry(shown);
    }
    if (auto* header = qobject_cast<QHeaderView*>(widget))
        header->setDefaultSectionSize(scaled(made(widget, kMadeSection, header->defaultSectionSize()), percent));
}

void scaleWindow(QWidget* window, int from, int to)
{
    window->setProperty(kShownPercent, to);
    const QSize size = window->size();
    // A menu opens as a window of its own, which takes no font from its parent;
    // the window's dialogs are not its parts.
    QList<QWidget*> parts;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (qobject_cast<QMenu*>(widget))
            scaleFont(widget, to);
        else if (widget->window() == window)
            parts.append(widget);
    }
    for (QWidget* part : parts)
        keepOwnFont(part);
    scaleFont(window, to);
    for (QWidget* part : parts) {
        if (part->property(kMadeFont).isValid())
            scaleFont(part, to);
        scaleSizes(part, to);
    }
    QList<QLayout*> layouts;
    for (QLayout* layout : window->findChildren<QLayout*>())
        if (layout->parentWidget() && layout->parentWidget()->window() == window)
            layouts.append(layout);
    for (QLayout* layout : layouts)
        keepMadeLayout(layout);
    for (QLayout* layout : layouts)
        scaleLayout(layout, to);
    scaleSizes(window, to);
    // A window that fills its screen, as the weights window does, goes on filling it.
    if (window->isMaximized())
        return;
    window->resize(size.expandedTo(QSize(1, 1)) * (double(to) / from));
    if (window->isVisible())
        keepOnScreen(window, kLayoutFrame);
}

}  // namespace

PresentationSize::PresentationSize(QObject* parent)
    : QObject(parent)
    , percent_(hopfield::savedPresentationSize(readStoredSettings()).value_or(kOwnSize))
{
}

void PresentationSize::setPercent(int percent)
{
    if (percent == percent_)
        return;
    const int from = percent_;
    percent_ = percent;
    for (const QPointer<QWidget>& window : windows_)
        if (window)
            scaleWindow(window, from, percent_);
    changeStoredSettings(
        [percent](hopfield::SettingsValues& values) { hopfield::setSavedPresentationSize(values, percent); });
    emit changed(percent_);
}

void PresentationSize::larger() { setPercent(hopfield::largerPresentationSize(percent_)); }

void PresentationSize::smaller() { setPercent(hopfield::smallerPresentationSize(percent_)); }

void PresentationSize::usual() { setPercent(kOwnSize); }

// A window made at the windows' own size changes nothing while that is the size shown.
void PresentationSize::follow(QWidget* window)
{
    windows_.removeAll(nullptr);
    windows_.append(window);
    window->installEventFilter(this);
    if (percent_ != kOwnSize)
        scaleWindow(window, kOwnSize, percent_);
}

bool PresentationSize::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShowToParent && percent_ != kOwnSize)
        scaleWindow(static_cast<QWidget*>(watched), percent_, percent_);
    return QObject::eventFilter(watched, event);
}

int presentedPixels(const QWidget* widget, int pixels)
{
    const QVariant percent = widget->window()->property(kShownPercent);
    return percent.isValid() ? scaled(pixels, percent.toInt()) : pixels;
}

void setOwnMinimumSize(QWidget* widget, const QSize& size)
{
    widget->setProperty(kMadeMinimum, size);
    widget->setMinimumSize(presentedPixels(widget, size.width()), presentedPixels(widget, size.height()));
}
