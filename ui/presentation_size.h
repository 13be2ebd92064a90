#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// The size every window of the program is shown at, chosen in Вид and kept
// in the settings, in per cent of the size the windows are made at. A window
// it follows is scaled from that size as a whole: its fonts, the places and
// fixed sizes of the components no layout places, its tables' rows and its
// own size, so that a room can read it from afar.
class PresentationSize : public QObject {
    Q_OBJECT

public:
    // At the size the settings keep, or the windows' own size.
    explicit PresentationSize(QObject* parent = nullptr);

    int percent() const { return percent_; }
    // Scales every window followed, keeps the size in the settings and says so.
    void setPercent(int percent);
    void larger();
    void smaller();
    void usual();

    // Scales the window now, at every change while it lives, and what it has
    // made meanwhile each time it is shown.
    void follow(QWidget* window);

signals:
    void changed(int percent);

private:
    // A window that makes its components when first shown has them scaled
    // once its own show has made them.
    bool eventFilter(QObject* watched, QEvent* event) override;

    int percent_;
    QList<QPointer<QWidget>> windows_;
};

// A length in pixels of a window's own size, at the size that window is shown at.
int presentedPixels(const QWidget* widget, int pixels);

// Gives a part a minimum size in the pixels of its window's own size, which
// it takes at the size its window is shown at, now and at every change.
void setOwnMinimumSize(QWidget* widget, const QSize& size);
