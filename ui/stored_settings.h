#pragma once

#include "files/settings_file.h"

#include <QString>

#include <functional>

// The program's one settings file, hopfield64.conf in the user's folder of
// settings ($XDG_CONFIG_HOME/hopfield64, else ~/.config/hopfield64).
QString settingsFilePath();

// The settings as the file holds them now. A file that is not read is named
// on standard error, once a run; the language chosen in the earlier
// hopfield64.ini beside it is taken over while the file names none.
hopfield::SettingsValues readStoredSettings();

// Reads the settings, lets change alter them and writes them back. A write
// that fails, or that would go in place of anything but a regular file, is
// named on standard error and changes nothing.
void changeStoredSettings(const std::function<void(hopfield::SettingsValues&)>& change);
