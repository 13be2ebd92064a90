#include "ui/error_report.h"

#include "model/report_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

QString reportOf(const std::exception& error) { return QString::fromStdString(hopfield::reportText(error.what())); }

QString titleFromFileName(const QString& fileName)
{
    const QString name = fileName.section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString shownInReport(const QString& text)
{
    constexpr qsizetype kMostShown = 1000;
    constexpr qsizetype kEndShown = 100;
    if (text.size() <= kMostShown)
        return text;
    return text.left(kMostShown - kEndShown - 1) + QChar(0x2026) + text.right(kEndShown);
}

std::unique_ptr<QMessageBox> standardErrorReport(QWidget* parent, const QString& text)
{
    const QString title = titleFromFileName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    auto box
        = std::make_unique<QMessageBox>(QMessageBox::Critical, title, shownInReport(text), QMessageBox::Ok, parent);
    // A message quotes a file's text, which must reach the user as it stands, markup included.
    box->setTextFormat(Qt::PlainText);
    return box;
}

void showStandardErrorReport(QWidget* parent, const QString& text) { standardErrorReport(parent, text)->exec(); }
