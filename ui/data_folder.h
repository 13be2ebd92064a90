#pragma once

#include <QString>

#include <optional>

// Makes the user's data folder ($XDG_DATA_HOME/hopfield64) the current folder,
// creating it when missing, and gives it the bundled samples when it has no
// sample file yet; a file that is there is never replaced. Returns the text
// of the report when that fails: the folder stays the current one if it
// could be entered, so that the program can still start and save.
std::optional<QString> enterDataFolder();
