#include "ui/presentation_size.h"

#include "files/program_settings.h"
#include "ui/screen_fit.h"
#include "ui/stored_settings.h"

#include <QEvent>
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
constexpr const char* kShownPercent = "hopfield64.presentationSize";

int scaled(int length, int percent) { return static_cast<int>(std::lround(length * percent / double(kOwnSize))); }

QSize scaled(QSize size, int percent) { return {scaled(size.width(), percent), scaled(size.height(), percent)}; }

template<typename Value>
Value made(QWidget* widget, const char* name, const Value& now)
{
    const QVariant kept = widget->property(name);
    if (kept.isValid())
        return kept.value<Value>();
    widget->setProperty(name, QVariant::fromValue(now));
    return now;
}

void scaleFont(QWidget* widget, int percent)
{
    QFont font = made(widget, kMadeFont, widget->font());
    if (font.pixelSize() > 0)
        font.setPixelSize(scaled(font.pixelSize(), percent));
    else
        font.setPointSizeF(font.pointSizeF() * percent / kOwnSize);
    widget->setFont(font);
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
    if (!minimum.isNull())
        widget->setMinimumSize(scaled(minimum, percent));
    if (maximum.width() < QWIDGETSIZE_MAX)
        widget->setMaximumWidth(scaled(maximum.width(), percent));
    if (maximum.height() < QWIDGETSIZE_MAX)
        widget->setMaximumHeight(scaled(maximum.height(), percent));
    if (placedByHand(widget)) {
        const QRect geometry = made(widget, kMadeGeometry, widget->geometry());
        widget->setGeometry(QRect(scaled(geometry.x(), percent), scaled(geometry.y(), percent),
                                  scaled(geometry.width(), percent), scaled(geometry.height(), percent)));
    }
    if (auto* header = qobject_cast<QHeaderView*>(widget))
        header->setDefaultSectionSize(scaled(made(widget, kMadeSection, header->defaultSectionSize()), percent));
}

void scaleWindow(QWidget* window, int from, int to)
{
    window->setProperty(kShownPercent, to);
    const QSize size = window->size();
    scaleFont(window, to);
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // A menu opens as a window of its own, which takes no font from its parent.
        if (qobject_cast<QMenu*>(widget)) {
            scaleFont(widget, to);
            continue;
        }
        if (widget->isWindow())
            continue;
        // A table's headers take the font the application gives their class, not the window's.
        if (widget->testAttribute(Qt::WA_SetFont) || widget->property(kMadeFont).isValid()
            || qobject_cast<QHeaderView*>(widget))
            scaleFont(widget, to);
        scaleSizes(widget, to);
    }
    scaleSizes(window, to);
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
