#pragma once

#include "files/settings_file.h"

#include <optional>
#include <string>
#include <string_view>

namespace hopfield {

// The values the program keeps between starts, each checked as it is read:
// a value out of its range or in another form is no value, so that the
// default takes its place.

// "ru" or "en", the language the user chose; nothing else.
std::optional<std::string> savedLanguage(const SettingsValues& values);
void setSavedLanguage(SettingsValues& values, std::string_view code);

// Where a window was: its frame's top left corner and its size, in pixels of
// the desktop.
struct WindowFrame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowFrame&) const = default;
};

// Each window under its own name, as its object name gives it.
std::optional<WindowFrame> savedWindowFrame(const SettingsValues& values, std::string_view window);
void setSavedWindowFrame(SettingsValues& values, std::string_view window, const WindowFrame& frame);

}  // namespace hopfield
