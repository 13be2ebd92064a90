#pragma once

#include <QStringList>

#include <optional>

// What the command line asks of the desktop program.
struct StartOptions {
    // Work in the user's data folder, seeded from the bundled samples, instead
    // of the current folder: what the menu entry asks for.
    bool dataFolder = false;
};

// Answers --help and --version on standard output, before QApplication is
// made, since that needs a display; returns the exit code then. Options it
// does not know may be Qt's own, which QApplication takes out later.
std::optional<int> answerWithoutWindow(int argc, char* argv[]);

// The options left after QApplication has taken Qt's. Anything else is
// reported on standard error and gives std::nullopt.
std::optional<StartOptions> readStartOptions(const QStringList& arguments);
