/*
 * Writes through QSaveFile, whose commit puts the new file in place; a failure at any step before
 * that leaves the old one.
 */
#include "ui/export/saved_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

QString saveWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return {};
    return QCoreApplication::translate("SavedFile", "Не удалось сохранить файл %1: %2.")
        .arg(QDir::toNativeSeparators(path), file.errorString());
}
