#include "ui/data_folder.h"

#include "files/atomic_file.h"
#include "samples/sample_file.h"
#include "samples/sample_file_error.h"
#include "ui/error_report.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

using namespace hopfield;

const QString kSampleFile = QString::fromLatin1(kSampleFileName);

// Only the system's data folders hold the bundled samples; the user's own
// folder is the one being seeded.
QString bundledSampleFile(const QString& userFolder)
{
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::AppDataLocation)) {
        QString file = QDir(folder).filePath(kSampleFile);
        if (folder != userFolder && QFileInfo::exists(file))
            return file;
    }
    return {};
}

}  // namespace

std::optional<QString> enterDataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder) || !QDir::setCurrent(folder))
        return reportOf(cannotCreateFile(QDir(folder).filePath(kSampleFile).toStdString()));

    const QString bundled = bundledSampleFile(folder);
    // A dangling link does not exist for QFileInfo, but the creation refuses its name.
    if (bundled.isEmpty() || QFileInfo(kSampleFile).exists())
        return std::nullopt;
    try {
        // Written as a save would write it, so that a broken bundled file is never copied.
        createFileAtomically(kSampleFileName, formatSampleFile(loadSampleFile(bundled.toStdString()).texts));
    } catch (const SampleFileError& error) {
        return reportOf(error);
    }
    return std::nullopt;
}
