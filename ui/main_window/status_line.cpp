#include "ui/main_window/status_line.h"

#include "ui/presentation_size.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>

namespace {

// A path longer than the line keeps its start and its file name around "…";
// the text itself, which screen readers read, stays whole.
class MiddleElidedLabel : public QLabel {
public:
    explicit MiddleElidedLabel(QWidget* parent)
        : QLabel(parent)
    {
        // With QLabel's default format, a file name that looks like markup could be read as rich
        // text.
        setTextFormat(Qt::PlainText);
        // The width of the text is ignored, so a long path cannot force the window to grow wider.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // This replaces QLabel's own painting. The text is shortened again at each paint for the
        // current width, so a resize needs no further handling.
        QPainter painter(this);
        const QRect room = contentsRect();
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(room, int(alignment()), fontMetrics().elidedText(text(), Qt::ElideMiddle, room.width()));
    }
};

// The gaps QStatusBar leaves, in pixels whatever the window's size: above
// its widgets, left of and below them, and between them.
constexpr int kTopGap = 3;
constexpr int kSideGap = 2;
constexpr int kBetweenGap = 6;

QString absolutePath(const QString& fileName) { return QFileInfo(fileName).absoluteFilePath(); }

QString folderOf(const QString& fileName) { return QFileInfo(fileName).absolutePath(); }

}  // namespace

StatusLine::StatusLine(QWidget* parent)
    : QStatusBar(parent)
    , message_(new MiddleElidedLabel(this))
    , samplesMark_(new QLabel(this))
{
    setObjectName(QStringLiteral("statusLine"));
    setAccessibleName(tr("Строка состояния"));
    setSizeGripEnabled(false);
    message_->setObjectName(QStringLiteral("statusMessage"));
    samplesMark_->setObjectName(QStringLiteral("samplesMark"));
    samplesMark_->setTextFormat(Qt::PlainText);
    // Each label's name is its text, so that a screen reader hears it change.
    message_->setAccessibleDescription(tr("Что сделано последним"));
    samplesMark_->setAccessibleDescription(tr("Обучена ли сеть на образцах"));
    addWidget(message_, 1);
    addPermanentWidget(samplesMark_);
}

// A larger window grows each gap by a margin of the difference.
void StatusLine::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        const auto growth = [this](int pixels) { return presentedPixels(this, pixels) - pixels; };
        setContentsMargins(growth(kSideGap), growth(kTopGap), 0, growth(kSideGap));
        message_->setContentsMargins(0, 0, growth(kBetweenGap), 0);
    }
    QStatusBar::changeEvent(event);
}

void StatusLine::say(const QString& message) { message_->setText(message); }

void StatusLine::markSamples(const QString& mark) { samplesMark_->setText(mark); }

QString StatusLine::message() const { return message_->text(); }

QString StatusLine::samplesMark() const { return samplesMark_->text(); }

QString savedMessage(const QString& fileName)
{
    return QCoreApplication::translate("StatusLine", "Сохранено: %1").arg(absolutePath(fileName));
}

QString loadedMessage(const QString& fileName)
{
    return QCoreApplication::translate("StatusLine", "Прочитано: %1").arg(absolutePath(fileName));
}

QString notSavedMessage(const QString& fileName)
{
    // Both values go in with one call: a file named "a%2.txt" keeps its "%2", which a second arg()
    // would have taken for the folder's place.
    return QCoreApplication::translate("StatusLine", "Не сохранено: %1 в папке %2")
        .arg(QFileInfo(fileName).fileName(), folderOf(fileName));
}

QString notLoadedMessage(const QString& fileName)
{
    return QCoreApplication::translate("StatusLine", "Не прочитано: %1 в папке %2")
        .arg(QFileInfo(fileName).fileName(), folderOf(fileName));
}
