/*
 * Asks where to save, settles the format and hands both to the caller's save function, showing the
 * text it returns if that is not empty. The folder last chosen is kept in a static for the next
 * call.
 */
#include "ui/export/save_dialog.h"

#include "ui/error_report.h"
#include "ui/export/whole_name_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// A report is kept in one folder: each save starts where the last one went.
QString& lastFolder()
{
    static QString folder = QDir::currentPath();
    return folder;
}

}  // namespace

void saveThroughDialog(QWidget* parent, const QString& suggestedName, const QStringList& filters,
                       const SaveFunction& save)
{
    WholeNameDialog dialog(parent, QCoreApplication::translate("SaveDialog", "Сохранить как"), lastFolder());
    dialog.setNameFilters(filters);
    dialog.selectFile(suggestedName);
    // Comes after the filters are set, since it reads the selected one at once.
    dialog.addFilterSuffixes();
    if (dialog.exec() != QDialog::Accepted || dialog.chosenFile().isEmpty())
        return;
    const QString path = dialog.chosenFile();
    QString suffix = QFileInfo(path).suffix().toLower();
    QStringList known;
    for (const QString& filter : filters)
        known.append(suffixOfFilter(filter));
    // For "runs.v2" under a CSV filter the suffix "v2" is not known, so the format is "csv" while
    // the path keeps its name.
    if (!known.contains(suffix))
        suffix = suffixOfFilter(dialog.selectedNameFilter());
    lastFolder() = QFileInfo(path).absolutePath();
    const QString failure = save(path, suffix);
    if (!failure.isEmpty())
        showStandardErrorReport(parent, {failure, {}});
}
