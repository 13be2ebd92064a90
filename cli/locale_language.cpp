/*
 * Picks Russian or English for the printed lines from the environment variables that name the
 * locale.
 */
#include "cli/locale_language.h"

#include <cstdlib>
#include <string_view>

namespace hopfield::cli {
namespace {

// An unset variable and one set to nothing both come back empty, so the search passes over both
// alike.
std::string_view variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

// "ru_RU.UTF-8", "ru-RU", "ru" and "C.UTF-8" alike, by the language alone.
bool namesRussian(std::string_view locale)
{
    // Without a separator the position is npos and substr keeps the whole text.
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    return language.empty() || language == "C" || language == "POSIX" || language == "ru";
}

}  // namespace

LinesLanguage localeLanguage()
{
    std::string_view locale = variable("LANGUAGE");
    // "de:ru" counts as de, while ":ru" leaves nothing and falls through to LC_ALL.
    locale = locale.substr(0, locale.find(':'));
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale.empty())
            locale = variable(name);
    return namesRussian(locale) ? LinesLanguage::Russian : LinesLanguage::English;
}

}  // namespace hopfield::cli
