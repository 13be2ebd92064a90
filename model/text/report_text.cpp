/*
 * Turns a failed load or save into the texts a report shows. reportDetails asks the error for one
 * fact after another and hands those that are known to addFact, with failureReason choosing
 * between the system's reason and the refusal.
 */
#include "model/text/report_text.h"

#include "model/text/escaped_text.h"

#include <locale.h>
#include <string.h>

namespace hopfield {
namespace {

void addFact(std::string& details, std::string_view label, std::string_view fact)
{
    // The break goes before each fact but the first, so the text never ends in an empty line.
    if (!details.empty())
        details += '\n';
    details += label;
    details += ": ";
    details += fact;
}

}  // namespace

std::string reportText(std::string_view message)
{
    std::string text(message);
    // The cast keeps bytes from 0x80 up, such as the end of a non-ASCII letter in UTF-8, above "."
    // where char is signed.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

std::string reportDetails(const SampleFileError& error)
{
    std::string details;
    if (!error.path().empty())
        addFact(details, "File", escapedText(error.path()));
    if (const std::optional<int> line = error.line())
        addFact(details, "Line", std::to_string(*line));
    if (const std::optional<std::string>& text = error.quotedText())
        addFact(details, "Text", "'" + shortenedText(*text, escapedText) + "'");
    if (const std::string reason = failureReason(error); !reason.empty())
        addFact(details, "Reason", reason);
    if (const std::optional<int> line = error.nulByteLine())
        addFact(details, "Reason", "a NUL byte in line " + std::to_string(*line) + " ends the content");
    return details;
}

std::string failureReason(const FileError& error)
{
    return error.systemError() != 0 ? systemErrorText(error.systemError()) : error.refusal();
}

std::string systemErrorText(int error)
{
    // strerror_l takes no LC_GLOBAL_LOCALE, and strerror shares one buffer
    // among all threads: a copy of the program's locale serves both needs.
    const locale_t locale = ::duplocale(LC_GLOBAL_LOCALE);
    if (locale == locale_t{})
        return "error " + std::to_string(error);
    // Copied before the locale is freed, as the returned text may not outlive it.
    std::string text = ::strerror_l(error, locale);
    ::freelocale(locale);
    return text;
}

}  // namespace hopfield
