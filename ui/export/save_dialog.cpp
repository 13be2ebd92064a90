#include "ui/export/save_dialog.h"

#include "ui/error_report.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString suffixOfFilter(const QString& filter)
{
    static const QRegularExpression kSuffix(QStringLiteral("\\*\\.(\\w+)"));
    return kSuffix.match(filter).captured(1);
}

// A report is kept in one folder: each save starts where the last one went.
QString& lastFolder()
{
    static QString folder = QDir::currentPath();
    return folder;
}

}  // namespace

void addFilterSuffixes(QFileDialog& dialog)
{
    dialog.setDefaultSuffix(suffixOfFilter(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(suffixOfFilter(filter)); });
}

void saveThroughDialog(QWidget* parent, const QString& suggestedName, const QStringList& filters,
                       const SaveFunction& save)
{
    QFileDialog dialog(parent, QCoreApplication::translate("SaveDialog", "Сохранить как"), lastFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.selectFile(suggestedName);
    addFilterSuffixes(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    QString suffix = QFileInfo(path).suffix().toLower();
    QStringList known;
    for (const QString& filter : filters)
        known.append(suffixOfFilter(filter));
    if (!known.contains(suffix))
        suffix = suffixOfFilter(dialog.selectedNameFilter());
    lastFolder() = QFileInfo(path).absolutePath();
    const QString failure = save(path, suffix);
    if (!failure.isEmpty())
        showStandardErrorReport(parent, {failure, {}});
}
