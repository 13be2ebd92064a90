#include "cli/arguments.h"

#include "files/file_lines.h"

#include <charconv>
#include <limits>

namespace hopfield::cli {
namespace {

struct CommandName {
    std::string_view name;
    Command command;
    bool takesOperand;
};

constexpr CommandName kCommands[] = {
    {"check", Command::Check, false},  {"weights", Command::Weights, false}, {"normalize", Command::Normalize, true},
    {"recall", Command::Recall, true}, {"basins", Command::Basins, false},
};

const CommandName& commandNamed(std::string_view name)
{
    for (const CommandName& command : kCommands) {
        if (command.name == name)
            return command;
    }
    throw UsageError("unknown command '" + std::string(name) + "'");
}

// The option's whole value as a number from `least` to `most`.
template<typename Number>
Number numberIn(std::string_view option, std::string_view text, Number least, Number most)
{
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < least || number > most)
        throw UsageError(std::string(option) + " needs a whole number from " + std::to_string(least) + " to "
                         + std::to_string(most) + ", not '" + std::string(text) + "'");
    return number;
}

class OptionReader {
public:
    OptionReader(const CommandName& command, Arguments& arguments)
        : command_(command)
        , arguments_(arguments)
    {
    }

    // Takes the option at `at` with its value, written after an "=" or as
    // the next word; returns the position after them.
    std::size_t read(const std::vector<std::string_view>& words, std::size_t at)
    {
        const std::string_view word = words[at];
        const std::size_t equals = word.rfind("--", 0) == 0 ? word.find('=') : std::string_view::npos;
        option_ = word.substr(0, equals);
        attached_.reset();
        if (equals != std::string_view::npos)
            attached_ = word.substr(equals + 1);
        following_ = at + 1 < words.size() ? std::optional(words[at + 1]) : std::nullopt;
        takesFollowing_ = false;

        once(option_);
        readOption();
        if (attached_ && !takesValue_)
            throw UsageError(std::string(option_) + " takes no value");
        return at + (takesFollowing_ ? 2 : 1);
    }

private:
    void readOption()
    {
        const bool recall = command_.command == Command::Recall;
        const bool basins = command_.command == Command::Basins;
        takesValue_ = true;
        if (option_ == "--samples") {
            arguments_.samplesFile = std::string(value());
        } else if (option_ == "--presses" && recall) {
            arguments_.presses = numberIn(option_, value(), 1, kMaxPresses);
        } else if (option_ == "--trials" && basins) {
            arguments_.trials = numberIn(option_, value(), 1, kMaxBasinTrials);
        } else if (option_ == "--seed" && basins) {
            arguments_.seed = numberIn(option_, value(), std::uint32_t{0}, std::numeric_limits<std::uint32_t>::max());
        } else {
            takesValue_ = false;
            if (option_ == "--reset" && recall)
                arguments_.reset = true;
            else if (option_ == "--json" && (recall || basins))
                arguments_.json = true;
            else
                throw UsageError("'" + std::string(command_.name) + "' has no option '" + std::string(option_) + "'");
        }
    }

    std::string_view value()
    {
        takesFollowing_ = !attached_;
        const std::string_view value = attached_ ? *attached_ : following_.value_or("");
        if (value.empty())
            throw UsageError(std::string(option_) + " needs a value");
        return value;
    }

    void once(std::string_view option)
    {
        for (std::string_view seen : seen_) {
            if (seen == option)
                throw UsageError(std::string(option) + " is given twice");
        }
        seen_.push_back(option);
    }

    const CommandName& command_;
    Arguments& arguments_;
    std::vector<std::string_view> seen_;
    // The option being read, and its value's two places.
    std::string_view option_;
    std::optional<std::string_view> attached_;
    std::optional<std::string_view> following_;
    bool takesValue_ = false;
    bool takesFollowing_ = false;
};

bool asksForHelp(std::string_view word) { return word == "--help" || word == "-h" || word == "help"; }

}  // namespace

Arguments parseArguments(const std::vector<std::string_view>& words)
{
    if (words.empty())
        throw UsageError("a command is needed");
    Arguments arguments;
    if (asksForHelp(words.front()) || words.front() == "--version") {
        if (words.size() > 1)
            throw UsageError(std::string(words.front()) + " stands alone");
        arguments.command = asksForHelp(words.front()) ? Command::Help : Command::Version;
        return arguments;
    }

    const CommandName& command = commandNamed(words.front());
    arguments.command = command.command;
    OptionReader options(command, arguments);
    std::vector<std::string_view> operands;
    bool optionsEnded = false;
    for (std::size_t at = 1; at < words.size();) {
        const std::string_view word = words[at];
        if (!optionsEnded && word == "--") {
            optionsEnded = true;
            ++at;
        } else if (!optionsEnded && word.size() > 1 && word.front() == '-') {
            at = options.read(words, at);
        } else {
            operands.push_back(word);
            ++at;
        }
    }

    const std::size_t wanted = command.takesOperand ? 1 : 0;
    if (operands.size() < wanted)
        throw UsageError("'" + std::string(command.name) + "' needs "
                         + (command.command == Command::Recall ? "a PATTERN file" : "an OUT file"));
    if (operands.size() > wanted)
        throw UsageError("'" + std::string(command.name) + "' does not take '" + std::string(operands[wanted]) + "'");
    if (wanted == 1)
        arguments.operand = std::string(operands.front());
    // Standard input can be read only once.
    if (command.command == Command::Recall && arguments.samplesFile == kStandardStreamName
        && arguments.operand == kStandardStreamName)
        throw UsageError("only one of FILE and PATTERN can be '-', standard input");
    return arguments;
}

}  // namespace hopfield::cli
