/*
 * Turns a caught exception into a report and shows it in a modal message box. reportOf fills in
 * the text and, for one kind of error, the details. showStandardErrorReport has
 * standardErrorReport build the box, with the title and the text shortened by the helpers here,
 * and runs it until the user closes it.
 */
#include "ui/error_report.h"

#include "model/text/report_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

ErrorReport reportOf(const std::exception& error)
{
    ErrorReport report{QString::fromStdString(hopfield::reportText(error.what())), QString()};
    // Only a FileError carries facts beyond its message; for other exceptions the details stay
    // empty.
    if (const auto* fileError = dynamic_cast<const hopfield::FileError*>(&error))
        report.details = QString::fromStdString(hopfield::reportDetails(*fileError));
    return report;
}

QString titleFromFileName(const QString& fileName)
{
    // "HOPFIELD64.EXE" gives "HOPFIELD64" here and "Hopfield64" below.
    const QString name = fileName.section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString shownInReport(const QString& text)
{
    constexpr qsizetype kMostShown = 1000;
    constexpr qsizetype kEndShown = 100;
    if (text.size() <= kMostShown)
        return text;
    // The start gets 1000 - 100 - 1 = 899 characters, so with the ellipsis and the end a shortened
    // text is exactly 1000 long.
    return text.left(kMostShown - kEndShown - 1) + QChar(0x2026) + text.right(kEndShown);
}

std::unique_ptr<QMessageBox> standardErrorReport(QWidget* parent, const ErrorReport& report)
{
    const QString title = titleFromFileName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, title, shownInReport(report.text), QMessageBox::Ok,
                                             parent);
    // A message quotes a file's text, which must reach the user as it stands, markup included.
    box->setTextFormat(Qt::PlainText);
    box->setDetailedText(report.details);
    return box;
}

void showStandardErrorReport(QWidget* parent, const ErrorReport& report)
{
    standardErrorReport(parent, report)->exec();
}
