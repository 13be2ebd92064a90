#include "files/program_settings.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace hopfield {
namespace {

const std::string kLanguageKey = "General/language";
const std::string kPresentationSizeKey = "General/presentationSize";
// Qt's settings wrote a rectangle so; the files they wrote are read alike.
constexpr std::string_view kFrameStart = "@Rect(";
// Wider than any desktop of screens side by side, narrow enough that no sum overflows.
constexpr int kFarthestCorner = 1'000'000;
constexpr int kLargestSide = 100'000;

std::string frameKey(std::string_view window) { return "windows/" + std::string(window); }

// The number that text starts with, in its range and followed by after,
// both taken off text.
std::optional<int> takeNumber(std::string_view& text, int least, int most, char after = ' ')
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || number < least || number > most || end == text.data() + text.size() || *end != after)
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
    return number;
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
    const auto larger = std::ranges::upper_bound(kPresentationSizes, percent);
    return larger == kPresentationSizes.end() ? kPresentationSizes.back() : *larger;
}

int smallerPresentationSize(int percent)
{
    const auto notSmaller = std::ranges::lower_bound(kPresentationSizes, percent);
    return notSmaller == kPresentationSizes.begin() ? kPresentationSizes.front() : *std::prev(notSmaller);
}

}  // namespace hopfield
