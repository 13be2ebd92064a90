/*
 * Reads a worksheet's text into a Worksheet, or throws a WorksheetError that names the first
 * problem met. Content from memory or from a file is first split into bounded lines, with the
 * splitter's errors translated on the way. parseLines then checks each line's bytes and feeds it
 * to a WorksheetReader, which keeps track of which part may come next. A "do:" line is cut into
 * pieces at ";", and each piece becomes one action or an error. The reader's finish must come
 * last, since only then can a missing part be told.
 */
#include "model/worksheets/worksheet_file.h"

#include "files/file_error.h"
#include "files/file_lines.h"
#include "files/line_splitter.h"
#include "model/text/escaped_text.h"
#include "samples/builtin_sets.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

namespace hopfield {
namespace {

using Problem = WorksheetError::Problem;

std::string messageOf(Problem problem)
{
    switch (problem) {
    case Problem::Unreadable: return "cannot be read";
    case Problem::TooManyLines: return "has more than " + std::to_string(kMostWorksheetLines) + " lines";
    case Problem::LineTooLong: return "line longer than " + std::to_string(kMostWorksheetLineBytes) + " bytes";
    case Problem::NotText: return "is not UTF-8 text";
    case Problem::UnknownLine: return "a line is none of title:, step:, do: and question:";
    case Problem::Misplaced: return "a part out of its place";
    case Problem::Missing: return "a part is missing";
    case Problem::EmptyText: return "a part has no text";
    case Problem::TooManySteps: return "more than " + std::to_string(kMostWorksheetSteps) + " steps";
    case Problem::TooManyActions: return "more than " + std::to_string(kMostStepActions) + " actions in one step";
    case Problem::UnknownAction: return "an unknown action";
    case Problem::BadValue: return "an action's value is missing, out of range or unknown";
    }
    // Reached only by a value outside the enumeration, since each case above returns.
    return {};
}

// Joins the parts that are known, as in "lesson.txt:4: an unknown action: jump"; without a line
// the number and its colon are left out. Both texts arrive escaped from the constructor.
std::string whatOf(Problem problem, const std::string& file, std::optional<int> line, const std::string& quoted)
{
    std::string what = file;
    if (line)
        what += ":" + std::to_string(*line);
    what += ": " + messageOf(problem);
    if (!quoted.empty())
        what += ": " + quoted;
    return what;
}

// Whether the bytes are UTF-8 as RFC 3629 has it: no overlong forms, no
// surrogates, nothing past U+10FFFF.
bool isUtf8(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        std::size_t length = 0;
        // The smallest code point that needs this length. A smaller result is an overlong form: C0
        // AF decodes to 0x2F, below 0x80, and is refused.
        unsigned int lowest = 0;
        unsigned int code = 0;
        if (byte < 0x80) {
            ++at;
            continue;
        }
        if ((byte & 0xE0) == 0xC0) {
            length = 2;
            lowest = 0x80;
            code = byte & 0x1F;
        } else if ((byte & 0xF0) == 0xE0) {
            length = 3;
            lowest = 0x800;
            code = byte & 0x0F;
        } else if ((byte & 0xF8) == 0xF0) {
            length = 4;
            lowest = 0x10000;
            code = byte & 0x07;
        } else {
            // A continuation byte with no lead byte before it, or a byte from F8 up.
            return false;
        }
        // Checked before the loop below reads on, as a sequence may be cut off by the end of the
        // text.
        if (at + length > text.size())
            return false;
        for (std::size_t next = 1; next < length; ++next) {
            const auto continuation = static_cast<unsigned char>(text[at + next]);
            if ((continuation & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: CE B8 gives 0x0E, then 0x0E * 64 + 0x38 =
            // 0x3B8, which is θ.
            code = (code << 6) | (continuation & 0x3F);
        }
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        at += length;
    }
    return true;
}

// Gives at least one part, an empty one for empty text, and a separator at the end leaves an empty
// last part. The parts are views, so the text must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const auto end = text.find(separator);
        // Without a further separator `end` is npos, and substr takes all that is left.
        parts.push_back(trimmed(text.substr(0, end)));
        if (end == std::string_view::npos)
            return parts;
        text.remove_prefix(end + 1);
    }
}

// Drops the empty parts that runs of spaces leave, so "noise  8 1" still gives three words.
std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> found;
    for (std::string_view word : split(text, ' '))
        if (!word.empty())
            found.push_back(word);
    return found;
}

// Takes the word only as a whole: from_chars stops at the first character that doesn't fit, so
// "8x" is caught by the comparison of `end`, and a number too large for the type by `error`. Both
// bounds are included.
template<typename Number>
std::optional<Number> wholeNumber(std::string_view word, Number least, Number most)
{
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < least || value > most)
        return std::nullopt;
    return value;
}

// Like wholeNumber, but the lower bound can be shut out, as for a temperature, which must be above
// 0. from_chars also reads "inf" and "nan"; NaN would pass each range comparison, so isfinite has
// to refuse it.
std::optional<double> realNumber(std::string_view word, double least, double most, bool leastIncluded = true)
{
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value > most
        || value < least || (!leastIncluded && value == least))
        return std::nullopt;
    return value;
}

// Any value of 32 bits will do. 4294967296 already overflows in from_chars, and a minus sign isn't
// read for an unsigned type.
std::optional<std::uint32_t> seedIn(std::string_view word)
{
    return wholeNumber<std::uint32_t>(word, 0, std::numeric_limits<std::uint32_t>::max());
}

// "update stochastic" alone of the orders takes a temperature.
std::optional<WorksheetAction> updateOf(const std::vector<std::string_view>& word)
{
    // The counts include the word "update" itself: three words with a temperature, two without. An
    // unknown mode is refused before it is dereferenced.
    const auto mode = word.size() >= 2 ? updateModeNamed(word[1]) : std::nullopt;
    if (!mode || word.size() != (*mode == UpdateMode::Stochastic ? 3U : 2U))
        return std::nullopt;
    // The default only fills the field, which these orders don't read.
    if (*mode != UpdateMode::Stochastic)
        return SetUpdate{*mode, kDefaultTemperature};
    const auto temperature = realNumber(word[2], 0, kMostWorksheetTemperature, false);
    return temperature ? std::optional<WorksheetAction>(SetUpdate{*mode, *temperature}) : std::nullopt;
}

// None for an unknown name, which actionOf passes on as a bad value, since "open" itself was
// known.
std::optional<WorksheetAction> windowOf(std::string_view name)
{
    if (name == "weights")
        return OpenWindow{WorksheetWindow::Weights};
    if (name == "trace")
        return OpenWindow{WorksheetWindow::Trace};
    if (name == "memory-test")
        return OpenWindow{WorksheetWindow::MemoryTest};
    if (name == "capacity")
        return OpenWindow{WorksheetWindow::Capacity};
    return std::nullopt;
}

// The action one piece of a "do:" line names; none, with `known` false, for
// an unknown first word, and with `known` true for a bad value.
std::optional<WorksheetAction> actionOf(std::string_view text, bool& known)
{
    const std::vector<std::string_view> word = words(text);
    // Set ahead of the branches, so that each of them can return none for a bad value; only
    // falling through them all clears it.
    known = true;
    const std::string_view name = word.empty() ? std::string_view() : word[0];
    // The number of words after the name. For an empty piece it wraps round, but the empty name
    // matches no branch, so it is never used.
    const std::size_t values = word.size() - 1;
    if (name == "clear" || name == "train") {
        if (values != 0)
            return std::nullopt;
        return name == "clear" ? WorksheetAction(ClearRun{}) : WorksheetAction(TrainNetwork{});
    }
    if (name == "take") {
        // The count is tested first, since word[1] exists only when a value was given.
        const auto sample = values == 1 ? wholeNumber(word[1], 1, 8) : std::nullopt;
        return sample ? std::optional<WorksheetAction>(TakeSample{*sample}) : std::nullopt;
    }
    if (name == "noise") {
        const auto flips = values == 2 ? wholeNumber(word[1], 0, 64) : std::nullopt;
        const auto seed = values == 2 ? seedIn(word[2]) : std::nullopt;
        return flips && seed ? std::optional<WorksheetAction>(AddNoise{*flips, *seed}) : std::nullopt;
    }
    if (name == "update")
        return updateOf(word);
    if (name == "order-seed") {
        const auto seed = values == 1 ? seedIn(word[1]) : std::nullopt;
        return seed ? std::optional<WorksheetAction>(SetUpdateSeed{*seed}) : std::nullopt;
    }
    if (name == "rule") {
        const auto rule = values == 1 ? learningRuleNamed(word[1]) : std::nullopt;
        return rule ? std::optional<WorksheetAction>(SetRule{*rule}) : std::nullopt;
    }
    if (name == "self-connections") {
        const auto kept = values == 1 ? selfConnectionsNamed(word[1]) : std::nullopt;
        return kept ? std::optional<WorksheetAction>(SetSelfConnections{*kept}) : std::nullopt;
    }
    if (name == "threshold") {
        const auto threshold
            = values == 1 ? realNumber(word[1], -kMostWorksheetThreshold, kMostWorksheetThreshold) : std::nullopt;
        return threshold ? std::optional<WorksheetAction>(SetThreshold{*threshold}) : std::nullopt;
    }
    if (name == "set") {
        // Only whether the name is known matters here; the action carries the name itself.
        if (values != 1 || !builtinSetNamed(word[1]))
            return std::nullopt;
        // Copied into a string, because the word is only a view into the line.
        return UseBuiltinSet{std::string(word[1])};
    }
    if (name == "random-set") {
        const auto share = values == 2 ? realNumber(word[1], 0, 1) : std::nullopt;
        const auto seed = values == 2 ? seedIn(word[2]) : std::nullopt;
        return share && seed ? std::optional<WorksheetAction>(UseRandomSet{*share, *seed}) : std::nullopt;
    }
    if (name == "open")
        return values == 1 ? windowOf(word[1]) : std::nullopt;
    known = false;
    return std::nullopt;
}

// Holds the worksheet while it grows, and three flags that say which part may follow. A step sets
// awaitingAction_ and its "do:" clears it, so steps and action lines strictly alternate. Call read
// for the lines in order, then finish once.
class WorksheetReader {
public:
    explicit WorksheetReader(const std::string& name)
        : name_(name)
    {
    }

    void read(int line, std::string_view text)
    {
        // Set before anything can fail, as fail puts this number into the error.
        line_ = line;
        const std::string_view content = trimmed(text);
        if (content.empty() || content.front() == '#')
            return;
        // Only the first colon separates, so "title: Recall: part 1" keeps "Recall: part 1" as its
        // text. The key isn't trimmed, so "title :" is an unknown line.
        const auto colon = content.find(':');
        const std::string_view key = colon == std::string_view::npos ? content : content.substr(0, colon);
        const std::string_view value
            = colon == std::string_view::npos ? std::string_view() : trimmed(content.substr(colon + 1));
        if (colon == std::string_view::npos || (key != "title" && key != "step" && key != "do" && key != "question"))
            fail(Problem::UnknownLine, content);
        // A step and a question both need the title, which therefore comes first, and neither may
        // come between a step and its "do:". After the question nothing more is placed. A question
        // right after the title passes here; finish then reports the missing step.
        const bool placed = key == "title" ? !titled_
            : key == "do"                  ? awaitingAction_
                                           : titled_ && !awaitingAction_ && !asked_;
        if (!placed)
            fail(Problem::Misplaced, std::string(key) + ":");
        if (value.empty())
            fail(Problem::EmptyText, std::string(key) + ":");
        if (key == "title") {
            sheet_.title = value;
            titled_ = true;
        } else if (key == "step") {
            // Tested before the step is added: the twelfth is still taken, the thirteenth refused.
            if (sheet_.steps.size() == kMostWorksheetSteps)
                fail(Problem::TooManySteps);
            sheet_.steps.push_back({std::string(value), {}});
            awaitingAction_ = true;
        } else if (key == "do") {
            // There is a step to add to, since awaitingAction_ is set only where one has just been
            // pushed.
            readActions(value);
            awaitingAction_ = false;
        } else {
            sheet_.question = value;
            asked_ = true;
        }
    }

    // Checks what no single line could show, in the order the parts have in a file. The worksheet
    // is moved out, so the reader is spent afterwards.
    Worksheet finish()
    {
        // A missing part belongs to no line, so the error speaks of the file as a whole.
        line_.reset();
        if (!titled_)
            fail(Problem::Missing, "title:");
        if (sheet_.steps.empty())
            fail(Problem::Missing, "step:");
        if (awaitingAction_)
            fail(Problem::Missing, "do:");
        if (!asked_)
            fail(Problem::Missing, "question:");
        return std::move(sheet_);
    }

    // Never returns, which lets the callers go on below as if their check had held.
    [[noreturn]] void fail(Problem problem, std::string_view quoted = {}) const
    {
        throw WorksheetError(problem, name_, line_, std::string(quoted));
    }

private:
    void readActions(std::string_view text)
    {
        const std::vector<std::string_view> pieces = split(text, ';');
        // Counts pieces, not valid actions, so an empty piece after a last ";" counts too.
        if (pieces.size() > kMostStepActions)
            fail(Problem::TooManyActions);
        for (const std::string_view piece : pieces) {
            bool known = false;
            const auto action = actionOf(piece, known);
            // A bad value quotes the whole piece, as "noise 99 1"; an unknown action only its
            // first word. An empty piece has no first word and is quoted as it stands, so
            // words(piece)[0] is never taken from an empty list.
            if (!action)
                fail(known ? Problem::BadValue : Problem::UnknownAction,
                     known ? piece : (words(piece).empty() ? piece : words(piece)[0]));
            sheet_.steps.back().actions.push_back(*action);
        }
    }

    // A reference, so the caller's string must outlive the reader.
    const std::string& name_;
    std::optional<int> line_;
    Worksheet sheet_;
    bool titled_ = false;
    bool awaitingAction_ = false;
    bool asked_ = false;
};

Worksheet parseLines(const Lines& lines, const std::string& name)
{
    WorksheetReader reader(name);
    // Comes first, so a file with a NUL byte is refused as not being text, whatever else is wrong
    // with it.
    if (const std::optional<int> nul = lines.nulByteLine())
        throw WorksheetError(Problem::NotText, name, nul);
    if (lines.size() > kMostWorksheetLines)
        throw WorksheetError(Problem::TooManyLines, name);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const int line = static_cast<int>(index) + 1;
        // Checked line by line just before reading, so the error can name the line and the reader
        // sees only valid UTF-8.
        if (!isUtf8(lines[index]))
            throw WorksheetError(Problem::NotText, name, line);
        reader.read(line, lines[index]);
    }
    return reader.finish();
}

// The splitter's own error for a long line names the line it found.
template<typename Split>
Lines splitLines(const std::string& name, Split&& split)
{
    // Takes the splitting as a callable, so that text in memory and a file share one translation
    // of errors.
    try {
        return split();
    } catch (const FileError& error) {
        // A line number without a system error means a line over the limit; all else counts as
        // unreadable, with the reason as the quoted text.
        if (error.line() && error.systemError() == 0)
            throw WorksheetError(Problem::LineTooLong, name, error.line());
        throw WorksheetError(Problem::Unreadable, name, std::nullopt,
                             error.systemError() != 0 ? std::generic_category().message(error.systemError())
                                                      : "not a regular file");
    }
}

}  // namespace

// The file's text is quoted as a message may show it, with no byte that could drive a terminal.
WorksheetError::WorksheetError(Problem problem, std::string file, std::optional<int> line, const std::string& quoted)
    : std::runtime_error(whatOf(problem, escapedText(file), line, escapedText(quoted)))
    , problem_(problem)
    , file_(std::move(file))
    , line_(line)
    , quoted_(escapedText(quoted))
{
}

Worksheet parseWorksheet(std::string_view content, const std::string& name)
{
    return parseLines(splitLines(name,
                                 [&] {
                                     // One line beyond the limit is let through, so that
                                     // parseLines can tell 201 lines, which it refuses, from
                                     // exactly 200.
                                     LineSplitter splitter(kMostWorksheetLines + 1, kMostWorksheetLineBytes);
                                     splitter.feed(content);
                                     return splitter.finish();
                                 }),
                      name);
}

// Differs from parseWorksheet only in where the lines come from; the same bounds apply, and the
// file's name serves as the name in errors.
Worksheet readWorksheetFile(const std::string& fileName)
{
    return parseLines(
        splitLines(fileName,
                   [&] { return readFirstLines(fileName, kMostWorksheetLines + 1, kMostWorksheetLineBytes); }),
        fileName);
}

}  // namespace hopfield
