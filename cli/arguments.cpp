/*
 * Turns the words of a command line into one Arguments value or throws a UsageError that says what
 * is wrong. The command is looked up first, because it decides which options exist and what their
 * values may be. An OptionReader then takes the options one by one, writes their values into the
 * Arguments and remembers which were given. Once all words are read, the operands are counted.
 * Last come the defaults and the checks between options, so the options may stand in any order.
 */
#include "cli/arguments.h"

#include "cli/command_table.h"
#include "files/standard_stream.h"
#include "samples/builtin_sets.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace hopfield::cli {
namespace {

// Looks the name up by exact match. The caller keeps the address of the entry in the Arguments it
// returns, so the table's entries must outlive them.
const Command& commandNamed(std::string_view name)
{
    for (const Command& command : commandTable()) {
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
    // from_chars stops at the first character that does not fit, so the end is compared too:
    // \"64x\" reads as 64 but is refused. Leading spaces and a plus sign are refused as well, and
    // so is a minus sign for an unsigned Number. A number too large for the type comes back as an
    // error, not as a wrapped value.
    if (error != std::errc() || end != text.data() + text.size() || number < least || number > most)
        throw UsageError(std::string(option) + " needs a whole number from " + std::to_string(least) + " to "
                         + std::to_string(most) + ", not '" + std::string(text) + "'");
    return number;
}

// The option's whole value as a decimal fraction from 0 to 1.
double fractionOf(std::string_view option, std::string_view text)
{
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The range is tested as a negated \"inside\", because from_chars also reads \"nan\", which
    // fails both comparisons and would slip through a test for \"outside\".
    if (error != std::errc() || end != text.data() + text.size() || !(number >= 0 && number <= 1))
        throw UsageError(std::string(option) + " needs a number from 0 to 1, as 0.25, not '" + std::string(text) + "'");
    return number;
}

// Eight file names joined by ",", one for each sample.
std::vector<std::string> imageFilesOf(std::string_view option, std::string_view text)
{
    std::vector<std::string> names;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // Without a further comma the count is npos - start, which substr cuts at the end of the
        // text. For \"a.png,b.png\" the first pass takes 5 characters from 0 and the second
        // everything from 6. A comma at the very end leaves an empty last name, which is refused
        // below.
        names.emplace_back(text.substr(start, comma - start));
        if (names.back().empty())
            throw UsageError(std::string(option) + " has an empty file name in '" + std::string(text) + "'");
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    // Counted after the split, so the message can say how many names there were. The names keep
    // the order in which they were typed.
    if (names.size() != kSamplePlanes)
        throw UsageError(std::string(option) + " needs " + std::to_string(kSamplePlanes) + " files joined by ',', not "
                         + std::to_string(names.size()));
    return names;
}

// The option's value as numbers from `least` to `most` joined by ",".
std::vector<int> numberListIn(std::string_view option, std::string_view text, int least, int most)
{
    std::vector<int> numbers;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        const std::string_view item = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        // An empty item, as in \"10,,20\" or after a last comma, is caught here so that the
        // message speaks of a list. Other bad items get the message of numberIn, which quotes the
        // item alone.
        if (item.empty())
            throw UsageError(std::string(option) + " needs whole numbers from " + std::to_string(least) + " to "
                             + std::to_string(most) + " joined by \",\", not '" + std::string(text) + "'");
        // Order and repeated numbers are kept as typed.
        numbers.push_back(numberIn(option, item, least, most));
        if (comma == std::string_view::npos)
            return numbers;
        start = comma + 1;
    }
}

// The option's whole value as a finite decimal number; above 0 where `positive`.
double realIn(std::string_view option, std::string_view text, bool positive)
{
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // \"inf\" and \"nan\" are valid text for from_chars, so isfinite has to refuse them. Zero and
    // negative numbers pass unless `positive` is set.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number) || (positive && number <= 0))
        throw UsageError(std::string(option) + (positive ? " needs a number above 0" : " needs a finite number")
                         + ", not '" + std::string(text) + "'");
    return number;
}

// A list of temperatures joined by ",", each above 0.
std::vector<double> temperaturesIn(std::string_view option, std::string_view text)
{
    std::vector<double> temperatures;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // Tested before the next item is read, so a list of exactly kMaxTemperatures passes and
        // one more item throws. An empty item needs no test of its own, since realIn refuses empty
        // text.
        if (temperatures.size() == kMaxTemperatures)
            throw UsageError(std::string(option) + " takes at most " + std::to_string(kMaxTemperatures)
                             + " temperatures");
        temperatures.push_back(realIn(option, text.substr(start, comma - start), true));
        if (comma == std::string_view::npos)
            return temperatures;
        start = comma + 1;
    }
}

// The option's whole value as a share: a decimal from 0 to 1, 0 itself
// only where `zeroAllowed`.
double shareIn(std::string_view option, std::string_view text, bool zeroAllowed)
{
    double share = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), share);
    // Both bounds are written as negated conditions so that \"nan\" is refused, as in fractionOf.
    // The lower bound alone depends on `zeroAllowed`.
    if (error != std::errc() || end != text.data() + text.size() || !(share <= 1)
        || !(zeroAllowed ? share >= 0 : share > 0))
        throw UsageError(std::string(option) + " needs a number " + (zeroAllowed ? "from 0 to 1" : "above 0, at most 1")
                         + ", not '" + std::string(text) + "'");
    return share;
}

// Pairs a word of the command line with the value it stands for, so that one table serves both the
// lookup and the error message.
template<typename Value>
struct Choice {
    std::string_view word;
    Value value;
};

// The value of an option that takes one of a few words.
template<typename Value>
Value choiceOf(std::string_view option, std::string_view text, std::initializer_list<Choice<Value>> choices)
{
    // The list for the error message grows while the words are compared, and is thrown away on a
    // match. Four choices give \"sync, async, sequential or stochastic\", two give \"zero or
    // keep\".
    std::string words;
    for (const Choice<Value>& choice : choices) {
        if (text == choice.word)
            return choice.value;
        // The last choice is recognised by its address, which works because an initializer_list
        // lays its elements out in one array.
        const bool last = &choice == choices.end() - 1;
        words += std::string(words.empty() ? "" : (last ? " or " : ", ")) + std::string(choice.word);
    }
    throw UsageError(std::string(option) + " needs " + words + ", not '" + std::string(text) + "'");
}

// Reads one option per call of read() and stores its value in the Arguments. The name, the value's
// two possible places and the two flags are set anew each time, while the names seen and the seed
// last for the whole command line. It holds references to the command and the Arguments and views
// into the words, so all of these must outlive it.
class OptionReader {
public:
    OptionReader(const Command& command, Arguments& arguments)
        : command_(command)
        , arguments_(arguments)
    {
    }

    // Takes the option at `at` with its value, written after an "=" or as
    // the next word; returns the position after them.
    std::size_t read(const std::vector<std::string_view>& words, std::size_t at)
    {
        const std::string_view word = words[at];
        // Only words starting with \"--\" are split at the \"=\"; a word such as \"-x=1\" stays
        // whole and is looked up under that name. \"--seed=5\" splits into \"--seed\" and \"5\",
        // while without an \"=\" the position npos makes the whole word the name.
        const std::size_t equals = word.rfind("--", 0) == 0 ? word.find('=') : std::string_view::npos;
        option_ = word.substr(0, equals);
        attached_.reset();
        // \"--seed=\" attaches an empty text, which differs from no text at all: value() then
        // reports a missing value and does not take the next word.
        if (equals != std::string_view::npos)
            attached_ = word.substr(equals + 1);
        // The next word is only offered here. It counts as used once value() asks for it, so the
        // word after a flag such as --json is left for the caller's loop.
        following_ = at + 1 < words.size() ? std::optional(words[at + 1]) : std::nullopt;
        takesFollowing_ = false;

        // Comes before the value is stored, so a repeated option throws before it replaces the
        // first value. Names are compared without their values, so \"--seed=1 --seed 2\" is a
        // repeat too.
        once(option_);
        readOption();
        // Can be tested only now, because readOption decides whether the option has a value. This
        // is what refuses \"--json=1\".
        if (attached_ && !takesValue_)
            throw UsageError(std::string(option_) + " takes no value");
        // \"--seed 5\" moves on by two words, \"--seed=5\" and a flag by one.
        return at + (takesFollowing_ ? 2 : 1);
    }

    // Tells an option that was typed from a field that merely holds its default, which the field's
    // value cannot show.
    bool given(std::string_view option) const { return std::find(seen_.begin(), seen_.end(), option) != seen_.end(); }
    // The value of --seed, if given.
    std::optional<std::uint32_t> seed() const { return seed_; }

private:
    // Pairs each option with the commands that accept it; the first branch that fits wins. One
    // name may have several branches with other limits or another meaning, as --threshold has for
    // samples and for recall, so the command conditions of such branches must not overlap. An
    // option known only to other commands falls through to the end and is reported as missing from
    // this one.
    void readOption()
    {
        const bool recall = command_.name == "recall";
        const bool basins = command_.name == "basins";
        const bool capacity = command_.name == "capacity";
        const bool experiment = basins || capacity;
        const bool samples = command_.name == "samples";
        const bool oneStep = command_.name == "one-step-error";
        const bool scan = command_.name == "capacity-scan";
        const bool temperature = command_.name == "temperature";
        const bool trains = command_.name == "weights" || recall || experiment || temperature;
        constexpr std::uint32_t kMostSeed = std::numeric_limits<std::uint32_t>::max();
        // Assumed until the last branch, which holds the flags, clears it.
        takesValue_ = true;
        if (option_ == "--samples" && !capacity && !samples && !oneStep && !scan) {
            // The condition names the commands that refuse --samples, so a command added to the
            // table accepts it unless it is listed there too.
            arguments_.samplesFile = std::string(value());
        } else if (option_ == "--presses" && recall) {
            arguments_.presses = numberIn(option_, value(), 1, kMaxPresses);
        } else if (option_ == "--trials" && experiment) {
            arguments_.trials = numberIn(option_, value(), 1, kMaxBasinTrials);
        } else if (option_ == "--trials" && scan) {
            arguments_.trials = numberIn(option_, value(), 1, kMaxOneStepTrials);
        } else if (option_ == "--neurons" && scan) {
            arguments_.neuronList = numberListIn(option_, value(), kMinExperimentNeurons, kMaxExperimentNeurons);
        } else if (option_ == "--noise-share" && scan) {
            arguments_.noiseShare = shareIn(option_, value(), true);
        } else if (option_ == "--recall-share" && scan) {
            arguments_.recallShare = shareIn(option_, value(), false);
        } else if (option_ == "--trials" && oneStep) {
            arguments_.trials = numberIn(option_, value(), 2, kMaxOneStepTrials);
        } else if (option_ == "--neurons" && (oneStep || capacity)) {
            arguments_.neurons = numberIn(option_, value(), kMinExperimentNeurons, kMaxExperimentNeurons);
        } else if (option_ == "--patterns" && oneStep) {
            arguments_.patternList = numberListIn(option_, value(), 1, kMaxOneStepPatterns);
        } else if (option_ == "--seed" && (recall || experiment || temperature || oneStep || scan)) {
            // Kept aside and not stored at once, because it must not replace a --noise-seed or
            // --order-seed read earlier; resolveSeeds settles that at the end. The typed zero
            // makes numberIn work in 32 unsigned bits, so the largest seed, 4294967295, fits.
            seed_ = numberIn(option_, value(), std::uint32_t{0}, kMostSeed);
        } else if (option_ == "--seed" && samples) {
            // For samples the seed goes straight to its own field, since this command has no
            // separate noise and order seeds.
            arguments_.setSeed = numberIn(option_, value(), std::uint32_t{0}, kMostSeed);
        } else if (option_ == "--random" && samples) {
            arguments_.randomShare = fractionOf(option_, value());
        } else if (option_ == "--builtin" && samples) {
            arguments_.builtinSet = std::string(value());
        } else if (option_ == "--images" && samples) {
            arguments_.imageFiles = imageFilesOf(option_, value());
        } else if (option_ == "--threshold" && samples) {
            arguments_.threshold = fractionOf(option_, value());
        } else if (option_ == "--noise-seed" && (recall || experiment)) {
            arguments_.noiseSeed = numberIn(option_, value(), std::uint32_t{0}, kMostSeed);
        } else if (option_ == "--order-seed" && (recall || experiment)) {
            arguments_.orderSeed = numberIn(option_, value(), std::uint32_t{0}, kMostSeed);
        } else if (option_ == "--update" && (recall || experiment || scan)) {
            arguments_.dynamics.mode = choiceOf<UpdateMode>(option_, value(),
                                                            {{"sync", UpdateMode::Synchronous},
                                                             {"async", UpdateMode::Asynchronous},
                                                             {"sequential", UpdateMode::Sequential},
                                                             {"stochastic", UpdateMode::Stochastic}});
        } else if (option_ == "--temperature" && (recall || experiment || scan)) {
            arguments_.dynamics.temperature = realIn(option_, value(), true);
        } else if (option_ == "--threshold" && (recall || experiment || scan)) {
            arguments_.dynamics.threshold = realIn(option_, value(), false);
        } else if (option_ == "--rule" && (trains || scan)) {
            arguments_.training.rule = choiceOf<LearningRule>(option_, value(),
                                                              {{"hebb", LearningRule::Hebb},
                                                               {"storkey", LearningRule::Storkey},
                                                               {"projection", LearningRule::Projection},
                                                               {"covariance", LearningRule::Covariance}});
        } else if (option_ == "--self-connections" && (trains || oneStep || scan)) {
            arguments_.training.selfConnections = choiceOf<SelfConnections>(
                option_, value(), {{"zero", SelfConnections::Zero}, {"keep", SelfConnections::Keep}});
        } else if (option_ == "--bias" && capacity) {
            arguments_.bias = realIn(option_, value(), true);
            // realIn has refused 0 and below, so only the upper bound is left, and 1 itself is
            // refused. Asking value() a second time returns the same text and does not consume
            // another word.
            if (arguments_.bias >= 1)
                throw UsageError("--bias needs a share above 0 and below 1, not '" + std::string(value()) + "'");
        } else if (option_ == "--temperatures" && temperature) {
            arguments_.temperatures = temperaturesIn(option_, value());
        } else if (option_ == "--sweeps" && temperature) {
            arguments_.sweeps = numberIn(option_, value(), 1, kMaxTemperatureSweeps);
        } else if (option_ == "--runs" && temperature) {
            arguments_.runs = numberIn(option_, value(), 2, kMaxBasinTrials);
        } else if (option_ == "--lang" && recall) {
            arguments_.lines = choiceOf<LinesLanguage>(
                option_, value(), {{"ru", LinesLanguage::Russian}, {"en", LinesLanguage::English}});
        } else if (option_ == "--from-sample" && (recall || temperature)) {
            arguments_.fromSample = numberIn(option_, value(), 1, kSamplePlanes);
        } else if (option_ == "--noise" && recall) {
            arguments_.noise = numberIn(option_, value(), 0, kNeurons);
        } else if (option_ == "--noise" && capacity) {
            // This is the widest limit. The number of neurons may be given later on the line, so
            // resolveDefaults compares the noise with it afterwards.
            arguments_.noise = numberIn(option_, value(), 0, kMaxExperimentNeurons);
        } else if (option_ == "--max-k" && basins) {
            arguments_.maxFlips = numberIn(option_, value(), 0, kNeurons);
        } else if (option_ == "--patterns" && capacity) {
            // As with --noise, the exact limit depends on the number of neurons and is applied in
            // resolveDefaults.
            arguments_.patterns = numberIn(option_, value(), 1, kMaxExperimentNeurons);
        } else if (option_ == "--threads" && (experiment || temperature || oneStep || scan)) {
            arguments_.threads = numberIn(option_, value(), 1, kMaxTrialThreads);
        } else {
            // Cleared before the flags are compared, so that read() can refuse a value attached to
            // one of them.
            takesValue_ = false;
            if (option_ == "--reset" && recall)
                arguments_.reset = true;
            else if (option_ == "--json"
                     && (recall || experiment || temperature || oneStep || scan || command_.name == "weights"))
                arguments_.json = true;
            else if (option_ == "--fields" && recall)
                arguments_.fields = true;
            else if (option_ == "--show-start" && recall)
                arguments_.showStart = true;
            else if (option_ == "--census" && basins)
                arguments_.census = true;
            else if (option_ == "--empty" && samples)
                arguments_.emptySet = true;
            else if (option_ == "--invert" && samples)
                arguments_.invertImages = true;
            else
                throw UsageError("'" + std::string(command_.name) + "' has no option '" + std::string(option_) + "'");
        }
    }

    std::string_view value()
    {
        // An attached value wins over the next word. The next word is taken whatever it looks
        // like, which lets \"--threshold -0.5\" work but also makes \"--samples --json\" use
        // \"--json\" as a file name. At the end of the line there is no next word, and the empty
        // text throws.
        takesFollowing_ = !attached_;
        const std::string_view value = attached_ ? *attached_ : following_.value_or("");
        if (value.empty())
            throw UsageError(std::string(option_) + " needs a value");
        return value;
    }

    void once(std::string_view option)
    {
        // Throws on a name already recorded and otherwise records it, which is also what given()
        // relies on.
        for (std::string_view seen : seen_) {
            if (seen == option)
                throw UsageError(std::string(option) + " is given twice");
        }
        seen_.push_back(option);
    }

    // Decides which options readOption accepts, and is named in its error message.
    const Command& command_;
    Arguments& arguments_;
    // The names of all options read so far, without values, as views into the caller's words.
    std::vector<std::string_view> seen_;
    // The option being read, and its value's two places.
    std::string_view option_;
    // Empty text and no text are different here: the first comes from \"--seed=\", the second from
    // \"--seed\".
    std::optional<std::string_view> attached_;
    std::optional<std::string_view> following_;
    // Set by readOption and checked by read() against an attached value.
    bool takesValue_ = false;
    // Set by value() when it uses the next word, so that read() can skip that word.
    bool takesFollowing_ = false;
    std::optional<std::uint32_t> seed_;
};

// --seed sets both seeds, --noise-seed and --order-seed one each, whatever their order.
void resolveSeeds(Arguments& arguments, const OptionReader& options, std::uint32_t commandDefault)
{
    // With \"--order-seed 9 --seed 5\" the noise gets 5 and the order keeps 9. Without --seed, a
    // seed not given takes the command's default.
    const std::uint32_t both = options.seed().value_or(commandDefault);
    if (!options.given("--noise-seed"))
        arguments.noiseSeed = both;
    if (!options.given("--order-seed"))
        arguments.orderSeed = both;
}

// Limits the work a command line can ask for; exactly kMaxRecognitionRuns still passes. `what`
// follows the number directly in the message, so it has to start with a space.
void checkRuns(long long runs, const std::string& options, const char* what = " recognition runs")
{
    if (runs > kMaxRecognitionRuns)
        throw UsageError(options + " makes " + std::to_string(runs) + what + ", more than "
                         + std::to_string(kMaxRecognitionRuns));
}

// The temperature belongs to the stochastic update and the threshold to the
// covariance rule: either without its partner would be silently ignored.
void checkDynamics(const Arguments& arguments, const OptionReader& options)
{
    const bool stochastic = arguments.dynamics.mode == UpdateMode::Stochastic;
    // Runs after all options are read, so --temperature may stand before or after --update.
    if (stochastic && !options.given("--temperature"))
        throw UsageError("--update stochastic needs --temperature");
    if (!stochastic && options.given("--temperature"))
        throw UsageError("--temperature needs --update stochastic");
    // The threshold of samples is an image's grey level, not the rule's.
    const bool imageLevel = arguments.command->name == "samples";
    if (options.given("--threshold") && !imageLevel && arguments.training.rule != LearningRule::Covariance)
        throw UsageError("--threshold needs --rule covariance");
}

// What each command takes when an option is not given, and what the options
// given ask of each other.
void resolveDefaults(Arguments& arguments, const OptionReader& options)
{
    const std::string_view command = arguments.command->name;
    // Comes first because it concerns all commands alike; the branches below then depend on the
    // command's name, so arguments.command must be set by now.
    checkDynamics(arguments, options);
    if (command == "recall") {
        resolveSeeds(arguments, options, kDefaultUpdateSeed);
        // Asks whether --noise was typed, because \"--noise 0\" also needs a sample to start from
        // and the number alone would not show it.
        if (options.given("--noise") && !arguments.fromSample)
            throw UsageError("--noise needs --from-sample");
        if (arguments.fields && !arguments.json)
            throw UsageError("--fields needs --json");
    } else if (command == "basins") {
        resolveSeeds(arguments, options, kDefaultBasinSeed);
        if (!options.given("--trials"))
            arguments.trials = kDefaultBasinTrials;
        // The leading 1LL makes the whole product 64 bits wide, so large options cannot overflow
        // int before the check. The + 1 counts the row without flipped cells: 200 trials with a
        // maximum of 16 give 200 * 17 * 8 = 27200 runs.
        checkRuns(1LL * arguments.trials * (arguments.maxFlips + 1) * kSamplePlanes,
                  "--trials " + std::to_string(arguments.trials) + " with --max-k "
                      + std::to_string(arguments.maxFlips));
    } else if (command == "samples") {
        // Counts how many sources were chosen, so one comparison covers both mistakes: no source
        // gives 0, and --empty together with --builtin gives 2.
        const int sources = int{arguments.emptySet} + int{arguments.randomShare.has_value()}
            + int{arguments.builtinSet.has_value()} + int{!arguments.imageFiles.empty()};
        if (sources != 1)
            throw UsageError("'samples' needs one of --empty, --random SHARE, --builtin NAME and --images FILES");
        for (const std::string_view option : {"--threshold", "--invert"})
            if (options.given(option) && arguments.imageFiles.empty())
                throw UsageError(std::string(option) + " needs --images");
        if (options.given("--seed") && !arguments.randomShare)
            throw UsageError("--seed needs --random");
        // The word that asks for the list is not the name of a set, so it is let through before
        // the lookup.
        if (arguments.builtinSet && *arguments.builtinSet != kListOfSets && !builtinSetNamed(*arguments.builtinSet))
            throw UsageError("--builtin knows no set '" + *arguments.builtinSet
                             + "'; 'hopfield64-cli samples --builtin list' names them");
    } else if (command == "capacity") {
        // Starts with the experiment's own defaults, which fill in the options not given. Later it
        // receives the chosen numbers, just to work out how much they would cost.
        CapacitySettings settings;
        resolveSeeds(arguments, options, settings.seed);
        if (!options.given("--trials"))
            arguments.trials = settings.trials;
        if (!options.given("--noise"))
            arguments.noise = settings.flips;
        const int neurons = arguments.neurons.value_or(settings.neurons);
        // Here the number of neurons is known. The limit is the larger of kMaxCapacityPatterns and
        // that number, so a large network may be tested with up to as many patterns as it has
        // neurons.
        if (arguments.patterns > std::max(kMaxCapacityPatterns, neurons))
            throw UsageError("--patterns needs a whole number from 1 to "
                             + std::to_string(std::max(kMaxCapacityPatterns, neurons)) + " with "
                             + std::to_string(neurons) + " neurons, not '" + std::to_string(arguments.patterns) + "'");
        if (arguments.noise > neurons)
            throw UsageError("--noise needs a whole number from 0 to " + std::to_string(neurons) + " with "
                             + std::to_string(neurons) + " neurons, not '" + std::to_string(arguments.noise) + "'");
        settings.maxPatterns = arguments.patterns;
        settings.trials = arguments.trials;
        // The runs are counted before the chosen number of neurons is put into the settings; that
        // number enters just the count of weight terms below.
        checkRuns(capacityRuns(settings),
                  "--trials " + std::to_string(arguments.trials) + " with --patterns "
                      + std::to_string(arguments.patterns));
        settings.neurons = neurons;
        // Applies to sizes other than kNeurons. By the formula in the message, 100 trials with N =
        // 1000 and P = 100 make about 5.6 * 10^12 terms and stay below 10^13, while P = 150 makes
        // about 1.2 * 10^13.
        if (neurons != kNeurons && capacityWeightTerms(settings) > kMaxCapacityWeightTerms)
            throw UsageError("--trials " + std::to_string(arguments.trials) + " with --patterns "
                             + std::to_string(arguments.patterns) + " and --neurons " + std::to_string(neurons)
                             + " ask for more than 10^13 weight terms, trials * N^2 * 11 * P * (P + 1) / 2, "
                               "about a quarter of an hour on one core");
    } else if (command == "one-step-error") {
        OneStepSettings settings;
        resolveSeeds(arguments, options, settings.seed);
        if (!options.given("--trials"))
            arguments.trials = settings.trials;
        if (arguments.patternList.empty())
            throw UsageError("'one-step-error' needs --patterns P1,P2,...");
        // These settings exist to count the field terms and are dropped afterwards; the chosen
        // values themselves stay in the Arguments.
        settings.neurons = arguments.neurons.value_or(settings.neurons);
        settings.patterns = arguments.patternList;
        settings.trials = arguments.trials;
        if (oneStepTerms(settings) > kMaxOneStepTerms)
            throw UsageError("--trials " + std::to_string(arguments.trials) + " with --neurons "
                             + std::to_string(settings.neurons)
                             + " and these --patterns sum more than 10^12 field terms, trials * p^2 * N");
    } else if (command == "capacity-scan") {
        // A temporary with default values supplies the seed, and another below the trials, so the
        // numbers are not repeated here.
        resolveSeeds(arguments, options, CapacityScanSettings{}.seed);
        if (!options.given("--trials"))
            arguments.trials = CapacityScanSettings{}.trials;
        if (arguments.neuronList.empty())
            throw UsageError("'capacity-scan' needs --neurons N1,N2,...");
    } else if (command == "temperature") {
        // This command accepts neither --noise-seed nor --order-seed, so one seed simply fills
        // both fields.
        arguments.noiseSeed = arguments.orderSeed = options.seed().value_or(TemperatureSettings{}.seed);
        if (!arguments.fromSample)
            throw UsageError("'temperature' needs --from-sample");
        if (arguments.temperatures.empty())
            throw UsageError("'temperature' needs --temperatures");
        // Counts sweeps, not recognition runs, against the same limit: 10 runs of 1000 sweeps at 5
        // temperatures make 50000. The cast keeps the product signed, as the size of a vector is
        // unsigned.
        checkRuns(1LL * arguments.runs * arguments.sweeps * static_cast<long long>(arguments.temperatures.size()),
                  "--runs " + std::to_string(arguments.runs) + " with --sweeps " + std::to_string(arguments.sweeps)
                      + " at " + std::to_string(arguments.temperatures.size()) + " temperatures",
                  " sweeps");
    }
}

bool asksForHelp(std::string_view word) { return word == "--help" || word == "-h" || word == "help"; }

}  // namespace

// Expects the words after the program's name, the command first. The order of the steps matters:
// the options decide how many operands are wanted, and the defaults need both the command and the
// full set of options.
Arguments parseArguments(const std::vector<std::string_view>& words)
{
    if (words.empty())
        throw UsageError("a command is needed");
    Arguments arguments;
    // Help and version return before any command is looked up, so the Arguments name none;
    // `version` is true for --version and false for help.
    if (asksForHelp(words.front()) || words.front() == "--version") {
        if (words.size() > 1)
            throw UsageError(std::string(words.front()) + " stands alone");
        arguments.version = !asksForHelp(words.front());
        return arguments;
    }

    const Command& command = commandNamed(words.front());
    arguments.command = &command;
    OptionReader options(command, arguments);
    std::vector<std::string_view> operands;
    bool optionsEnded = false;
    // The loop has no step of its own: each branch moves `at`, since an option may use one word or
    // two.
    for (std::size_t at = 1; at < words.size();) {
        const std::string_view word = words[at];
        // The first \"--\" is dropped, and after it words that start with \"-\" count as operands.
        // A second \"--\" is then an operand itself. A single \"-\" is an operand anywhere, as it
        // names standard input.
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

    const bool drawsSample = arguments.fromSample.has_value();
    // The list of sets is printed, not written to a file.
    const bool listsSets = arguments.builtinSet == kListOfSets;
    // An operand is wanted if the command has one and no option takes its place. \"recall
    // --from-sample 3\" wants none, so a pattern beside it is refused below.
    const std::size_t wanted = !command.operand.empty() && !drawsSample && !listsSets ? 1 : 0;
    if (operands.size() < wanted)
        throw UsageError("'" + std::string(command.name) + "' needs " + std::string(command.missingOperand));
    // operands[wanted] is the first word too many, and it exists because there are more operands
    // than wanted.
    if (operands.size() > wanted)
        throw UsageError("'" + std::string(command.name) + "' does not take '" + std::string(operands[wanted]) + "'"
                         + (drawsSample ? " beside --from-sample" : ""));
    if (wanted == 1)
        arguments.operand = std::string(operands.front());
    // Standard input can be read only once.
    if (command.name == "recall" && arguments.samplesFile == kStandardStreamName
        && arguments.operand == kStandardStreamName)
        throw UsageError("only one of FILE and PATTERN can be '-', standard input");
    // Left to the end, so a missing or surplus operand is reported before a conflict between
    // options.
    resolveDefaults(arguments, options);
    return arguments;
}

}  // namespace hopfield::cli
