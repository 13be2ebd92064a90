/*
 * Passes the bytes of an export to the atomic writer and turns the FileError it may throw into a
 * translated sentence; other exceptions go on to the caller.
 */
#include "ui/export/saved_file.h"

#include "files/atomic_file.h"
#include "files/file_error.h"
#include "model/text/report_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

QString saveExport(const QString& path, const QByteArray& bytes)
{
    try {
        hopfield::replaceFileAtomically(QFile::encodeName(path).toStdString(),
                                        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        return {};
    } catch (const hopfield::FileError& error) {
        const std::string reason = hopfield::failureReason(error);
        // Both texts go into one arg() call, so that a "%2" in the path is not taken for the place
        // of the reason.
        return QCoreApplication::translate("SavedFile", "Не удалось сохранить файл %1: %2.")
            .arg(QDir::toNativeSeparators(path), QString::fromStdString(reason.empty() ? error.what() : reason));
    }
}
