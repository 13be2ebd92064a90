#include "ui/error_report.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

QString titleFromFileName(const QString& fileName)
{
    const QString name = fileName.section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

void showStandardErrorReport(QWidget* parent, const QString& text)
{
    const QString title = titleFromFileName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}
