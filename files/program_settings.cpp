/*
 * Converts between the text values of a settings map and the program's types: language, window
 * frames, presentation size, training and dynamics. A reader takes a value only if the whole text
 * parses and is in range or on the list; otherwise it returns none or, for the network, leaves
 * that field at its default. The setters only change the map, in the form that the readers parse.
 */
#include "files/program_settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

namespace hopfield {
namespace {

// Reader and setter share each key, so a renamed key makes values saved under the old one read as
// missing.
const std::string kLanguageKey = "General/language";
const std::string kPresentationSizeKey = "General/presentationSize";
const std::string kRuleKey = "network/rule";
const std::string kSelfConnectionsKey = "network/selfConnections";
const std::string kUpdateKey = "network/update";
const std::string kTemperatureKey = "network/temperature";
const std::string kThresholdKey = "network/threshold";
// Qt's settings wrote a rectangle so; the files they wrote are read alike.
constexpr std::string_view kFrameStart = "@Rect(";
// Wider than any desktop of screens side by side, narrow enough that no sum overflows.
constexpr int kFarthestCorner = 1'000'000;
// With the farthest corner this gives 1,100,000 at most, well inside an int.
constexpr int kLargestSide = 100'000;

std::string frameKey(std::string_view window) { return "windows/" + std::string(window); }

// The number that text starts with, in its range and followed by after,
// both taken off text.
std::optional<int> takeNumber(std::string_view& text, int least, int most, char after = ' ')
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The test for the end of the text must come before *end is read.
    if (error != std::errc() || number < least || number > most || end == text.data() + text.size() || *end != after)
        return std::nullopt;
    // One byte more than the number goes, for after: "10 20 300 200)" becomes "20 300 200)". A
    // second space would then make the next number fail, since from_chars skips none.
    text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
    return number;
}

// The value under key, or an empty text, which no name nor number is.
std::string_view valueAt(const SettingsValues& values, const std::string& key)
{
    // The view points into the map's own string, so it holds only while that entry stays
    // unchanged.
    const auto found = values.find(key);
    return found == values.end() ? std::string_view() : std::string_view(found->second);
}

// A number and nothing else, from least to most.
std::optional<double> realAt(const SettingsValues& values, const std::string& key, double least, double most)
{
    const std::string_view text = valueAt(values, key);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Written as a negated range so that NaN, which from_chars can read and which fails every
    // comparison, is refused too.
    if (error != std::errc() || end != text.data() + text.size() || !(number >= least && number <= most))
        return std::nullopt;
    return number;
}

std::string realText(double number)
{
    // to_chars writes the shortest text that reads back as the same double, whatever the locale;
    // 32 bytes are enough for it.
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() ? std::string(text.data(), end) : std::string();
}

}  // namespace

std::optional<std::string> savedLanguage(const SettingsValues& values)
{
    const auto found = values.find(kLanguageKey);
    if (found == values.end() || (found->second != "ru" && found->second != "en"))
        return std::nullopt;
    return found->second;
}

void setSavedLanguage(SettingsValues& values, std::string_view code) { values[kLanguageKey] = std::string(code); }

std::optional<WindowFrame> savedWindowFrame(const SettingsValues& values, std::string_view window)
{
    const auto found = values.find(frameKey(window));
    if (window.empty() || found == values.end() || !found->second.starts_with(kFrameStart))
        return std::nullopt;
    std::string_view text = found->second;
    text.remove_prefix(kFrameStart.size());
    // Each number is tried only if the one before was taken, so a height means that all four are
    // there. "@Rect(10 20 300 200)" gives x 10, y 20, width 300 and height 200, with nothing left
    // over.
    const auto x = takeNumber(text, -kFarthestCorner, kFarthestCorner);
    const auto y = x ? takeNumber(text, -kFarthestCorner, kFarthestCorner) : std::nullopt;
    const auto width = y ? takeNumber(text, 1, kLargestSide) : std::nullopt;
    const auto height = width ? takeNumber(text, 1, kLargestSide, ')') : std::nullopt;
    if (!height || !text.empty())
        return std::nullopt;
    return WindowFrame{*x, *y, *width, *height};
}

void setSavedWindowFrame(SettingsValues& values, std::string_view window, const WindowFrame& frame)
{
    values[frameKey(window)] = std::string(kFrameStart) + std::to_string(frame.x) + " " + std::to_string(frame.y) + " "
        + std::to_string(frame.width) + " " + std::to_string(frame.height) + ")";
}

std::optional<int> savedPresentationSize(const SettingsValues& values)
{
    const auto found = values.find(kPresentationSizeKey);
    if (found == values.end())
        return std::nullopt;
    const std::string& text = found->second;
    int percent = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), percent);
    // A number that is not one of the offered sizes counts as not saved.
    if (error != std::errc() || end != text.data() + text.size()
        || std::ranges::find(kPresentationSizes, percent) == kPresentationSizes.end())
        return std::nullopt;
    return percent;
}

void setSavedPresentationSize(SettingsValues& values, int percent)
{
    values[kPresentationSizeKey] = std::to_string(percent);
}

int largerPresentationSize(int percent)
{
    // The first size above percent, which need not be a listed size itself; the largest stays as
    // it is. Both searches rely on kPresentationSizes being in ascending order.
    const auto larger = std::ranges::upper_bound(kPresentationSizes, percent);
    return larger == kPresentationSizes.end() ? kPresentationSizes.back() : *larger;
}

int smallerPresentationSize(int percent)
{
    // The entry before the first one not below percent is the nearest smaller size. With nothing
    // smaller, the first size is returned.
    const auto notSmaller = std::ranges::lower_bound(kPresentationSizes, percent);
    return notSmaller == kPresentationSizes.begin() ? kPresentationSizes.front() : *std::prev(notSmaller);
}

Training savedTraining(const SettingsValues& values)
{
    // Each field falls back by itself: an unknown rule does not discard a valid self-connections
    // setting.
    Training training;
    if (const auto rule = learningRuleNamed(valueAt(values, kRuleKey)))
        training.rule = *rule;
    if (const auto selfConnections = selfConnectionsNamed(valueAt(values, kSelfConnectionsKey)))
        training.selfConnections = *selfConnections;
    return training;
}

Dynamics savedDynamics(const SettingsValues& values)
{
    Dynamics dynamics;
    // Read before the mode, which depends on whether a valid temperature was saved.
    const auto temperature = realAt(values, kTemperatureKey, kLeastOfferedTemperature, kMostOfferedTemperature);
    if (temperature)
        dynamics.temperature = *temperature;
    // Stochastic is taken only along with its saved temperature; without one the default mode
    // stays, rather than a stochastic run at a temperature that was not saved.
    if (const auto mode = updateModeNamed(valueAt(values, kUpdateKey));
        mode && (*mode != UpdateMode::Stochastic || temperature))
        dynamics.mode = *mode;
    if (const auto threshold = realAt(values, kThresholdKey, -kMostOfferedThreshold, kMostOfferedThreshold))
        dynamics.threshold = *threshold;
    return dynamics;
}

void setSavedNetwork(SettingsValues& values, const Training& training, const Dynamics& dynamics)
{
    values[kRuleKey] = std::string(nameOf(training.rule));
    values[kSelfConnectionsKey] = std::string(nameOf(training.selfConnections));
    values[kUpdateKey] = std::string(nameOf(dynamics.mode));
    // Not checked against the offered range here: a value outside it is stored, but savedDynamics
    // passes over it.
    values[kTemperatureKey] = realText(dynamics.temperature);
    values[kThresholdKey] = realText(dynamics.threshold);
}

}  // namespace hopfield
