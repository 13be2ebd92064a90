#pragma once

#include "model/memory/sample_folder.h"
#include "ui/error_report.h"

#include <optional>

// The user's data folder as the menu's start finds it.
struct DataFolder {
    // Bound to the folder, now the current one, or to none when it could not
    // be made or entered, or there is no home to find it in.
    hopfield::SampleFolder samples;
    // A failed copy of the bundled samples into a folder that is used all the same.
    std::optional<ErrorReport> seedingFailure;
};

// Makes the user's data folder (userDataFolder) the current folder, creating
// it when missing, and gives it the bundled samples when it has no sample file
// yet; a file that is there is never replaced.
DataFolder enterDataFolder();
