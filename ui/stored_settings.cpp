#include "ui/stored_settings.h"

#include "files/file_error.h"
#include "files/program_settings.h"
#include "model/text/report_text.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <QtDebug>

namespace {

QString settingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/hopfield64");
}

// A hostile file stays as it is through the run, and is named once.
void warnOnce(const QString& path, const std::string& warning)
{
    static QSet<QString> named;
    if (warning.empty() || named.contains(path))
        return;
    named.insert(path);
    qWarning().noquote() << QStringLiteral("hopfield64: settings file %1 %2")
                                .arg(QDir::toNativeSeparators(path), QString::fromStdString(warning));
}

hopfield::SettingsRead readFile(const QString& path)
{
    hopfield::SettingsRead read = hopfield::readSettingsFile(QFile::encodeName(path).toStdString());
    warnOnce(path, read.warning);
    return read;
}

// The file's values, and the language of the earlier file while it names none.
hopfield::SettingsRead readWithEarlierLanguage()
{
    hopfield::SettingsRead read = readFile(settingsFilePath());
    if (!hopfield::savedLanguage(read.values)) {
        const hopfield::SettingsRead earlier = readFile(settingsFolder() + QStringLiteral("/hopfield64.ini"));
        if (const auto language = hopfield::savedLanguage(earlier.values))
            hopfield::setSavedLanguage(read.values, *language);
    }
    return read;
}

}  // namespace

QString settingsFilePath() { return settingsFolder() + QStringLiteral("/hopfield64.conf"); }

hopfield::SettingsValues readStoredSettings() { return readWithEarlierLanguage().values; }

void changeStoredSettings(const std::function<void(hopfield::SettingsValues&)>& change)
{
    hopfield::SettingsRead read = readWithEarlierLanguage();
    // What could not be read is never written over: its values would be lost.
    if (!read.warning.empty())
        return;
    hopfield::SettingsValues& values = read.values;
    change(values);
    const QString path = settingsFilePath();
    try {
        hopfield::writeSettingsFile(QFile::encodeName(path).toStdString(), values);
    } catch (const hopfield::FileError& error) {
        warnOnce(path, "not written: " + hopfield::failureReason(error));
    }
}
