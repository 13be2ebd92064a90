#include "ui/program/data_folder.h"

#include "files/atomic_file.h"
#include "samples/sample_file.h"
#include "samples/sample_file_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdlib>

namespace {

using namespace hopfield;

const QString kSampleFile = QString::fromLatin1(kSampleFileName);

// Only the system's data folders hold the bundled samples; the user's own
// folder is the one being seeded, and a relative one would be the folder the
// program was started in.
QString bundledSampleFile(const QString& userFolder)
{
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::AppDataLocation)) {
        QString file = QDir(folder).filePath(kSampleFile);
        if (QDir::isAbsolutePath(folder) && QDir::cleanPath(folder) != userFolder && QFileInfo::exists(file))
            return file;
    }
    return {};
}

}  // namespace

DataFolder enterDataFolder()
{
    std::string folder;
    try {
        folder = userDataFolder(QCoreApplication::applicationName().toStdString(), std::getenv("XDG_DATA_HOME"),
                                std::getenv("HOME"));
    } catch (const FileError& noHome) {
        return {SampleFolder(noHome), std::nullopt};
    }
    DataFolder entered{enterSampleFolder(folder), std::nullopt};
    if (!entered.samples.bound())
        return entered;

    const QString bundled = bundledSampleFile(QDir::cleanPath(QString::fromStdString(folder)));
    // A dangling link does not exist for QFileInfo, but the creation refuses its name.
    if (bundled.isEmpty() || QFileInfo(kSampleFile).exists())
        return entered;
    try {
        // Written as a save would write it, so that a broken bundled file is never copied.
        createFileAtomically(kSampleFileName, formatSampleFile(loadSampleFile(bundled.toStdString()).texts));
    } catch (const SampleFileError& error) {
        entered.seedingFailure = reportOf(error);
    }
    return entered;
}
