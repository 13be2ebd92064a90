#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace hopfield {

// The program's settings between starts, by key: "General/language",
// "windows/traceWindow". The file holds them as Qt's INI files do, a
// "[group]" line and then "name=value" lines, so that the files Qt's
// settings wrote before read as they are.
using SettingsValues = std::map<std::string, std::string>;

// What a read of the settings file found: the values, and a warning where the
// file was not read at all, though a file was there.
struct SettingsRead {
    SettingsValues values;
    std::string warning;
};

// Reads the file without ever blocking or following a link: anything but a
// regular file at its name (a FIFO, a device, a socket, a folder, a link),
// and a file too large to be settings, is not read and gives a warning; a
// missing file gives no values and no warning.
SettingsRead readSettingsFile(const std::string& fileName);

// Lines in another form than the above are skipped; a value is everything
// after the first "=", so that "en;rm -rf /" is that text, not "en".
SettingsValues parseSettings(std::string_view content);
std::string formatSettings(const SettingsValues& values);

// Writes the values through the program's writer, making the file's folder
// if need be, and never through a link or in place of anything but a regular
// file. Throws FileError.
void writeSettingsFile(const std::string& fileName, const SettingsValues& values);

}  // namespace hopfield
