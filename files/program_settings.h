#pragma once

#include "files/settings_file.h"
#include "network/learning_rule.h"
#include "network/update_order.h"

#include <array>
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

// The sizes the windows are shown at, in per cent of their own size: from
// that size up to three times it, for a room that reads them from afar.
inline constexpr std::array<int, 7> kPresentationSizes{100, 125, 150, 175, 200, 250, 300};

// One of kPresentationSizes; nothing else.
std::optional<int> savedPresentationSize(const SettingsValues& values);
void setSavedPresentationSize(SettingsValues& values, int percent);

// The next size up and down the list, or the same size at its ends; a
// size between two steps goes to the nearer step in that direction.
int largerPresentationSize(int percent);
int smallerPresentationSize(int percent);

// The network as the user set it last: the rule and the self-connections,
// each by the name a script gives it; the order by its --update name, the
// temperature from kLeastOfferedTemperature to kMostOfferedTemperature and
// the threshold within kMostOfferedThreshold of 0, as numbers alone. Each
// value missing or in another form leaves its default, and a stochastic
// order without a temperature of its own leaves the default order, since it
// would run at a temperature never chosen.
Training savedTraining(const SettingsValues& values);
Dynamics savedDynamics(const SettingsValues& values);
// The numbers in the shortest form that reads back as the same number.
void setSavedNetwork(SettingsValues& values, const Training& training, const Dynamics& dynamics);

}  // namespace hopfield
