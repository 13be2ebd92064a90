/*
 * Checks parseArguments in-process: which command lines it refuses and with what words, and what
 * an accepted line leaves in Arguments. Refusals go through usageErrorOf, often from tables of
 * words and expected messages; accepted lines go through parsed and have their fields compared.
 * The last test builds its command lines from the synopses in commandTable. Messages are compared
 * whole, so rewording one in the parser means changing it here too.
 */
#include "cli/arguments.h"
#include "cli/command_table.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace hopfield::cli {
namespace {

// A UsageError is not caught here, so a line refused by mistake fails the test that gave it.
Arguments parsed(const std::vector<std::string_view>& words) { return parseArguments(words); }

// The message is copied into the returned string before the exception object goes away. A line
// that parses gives "no error", which matches none of the expected messages, so a missing refusal
// shows up as a plain mismatch; an exception of another type passes through and fails the test.
std::string usageErrorOf(const std::vector<std::string_view>& words)
{
    try {
        parseArguments(words);
    } catch (const UsageError& error) {
        return error.what();
    }
    return "no error";
}

// What a user reads after "hopfield64-cli: ", in-process, where the end-to-end
// tests see only that there was one line.
TEST(ParseArguments, SaysWhatIsWrong)
{
    // The repeated --samples is written once with '=' and once with a space, so both spellings
    // must count as the same option. The empty item in 1,2,3,,5,6,7,8 counts towards the eight
    // names and is then refused as empty, not as a wrong number of files. In the last case the
    // product is what exceeds the limit: 30000 * 520 = 15600000.
    const std::pair<std::vector<std::string_view>, std::string_view> cases[] = {
        {{}, "a command is needed"},
        {{"train"}, "unknown command 'train'"},
        {{"check", "--json"}, "'check' has no option '--json'"},
        {{"normalize"}, "'normalize' needs an OUT file"},
        {{"recall", "--reset"}, "'recall' needs a PATTERN file or --from-sample"},
        {{"recall", "--from-sample", "1", "pattern.txt"}, "'recall' does not take 'pattern.txt' beside --from-sample"},
        {{"check", "--samples=ss.txt", "--samples", "ss.txt"}, "--samples is given twice"},
        {{"recall", "--reset=yes", "pattern.txt"}, "--reset takes no value"},
        {{"--help", "check"}, "--help stands alone"},
        {{"recall", "--noise", "3", "pattern.txt"}, "--noise needs --from-sample"},
        {{"samples", "out.txt"}, "'samples' needs one of --empty, --random SHARE, --builtin NAME and --images FILES"},
        {{"samples", "--empty", "--builtin", "digits", "out.txt"},
         "'samples' needs one of --empty, --random SHARE, --builtin NAME and --images FILES"},
        {{"samples", "--empty", "--seed", "3", "out.txt"}, "--seed needs --random"},
        {{"samples", "--empty", "--invert", "out.txt"}, "--invert needs --images"},
        {{"samples", "--random", "0.5", "--threshold", "0.2", "out.txt"}, "--threshold needs --images"},
        {{"samples", "--images", "a.png,b.png", "out.txt"}, "--images needs 8 files joined by ',', not 2"},
        {{"samples", "--images", "1,2,3,,5,6,7,8", "out.txt"}, "--images has an empty file name in '1,2,3,,5,6,7,8'"},
        {{"samples", "--samples", "ss.txt", "--empty", "out.txt"}, "'samples' has no option '--samples'"},
        {{"samples", "--builtin", "list", "out.txt"}, "'samples' does not take 'out.txt'"},
        {{"samples", "--builtin", "dots", "out.txt"},
         "--builtin knows no set 'dots'; 'hopfield64-cli samples --builtin list' names them"},
        {{"basins", "--max-k", "64", "--trials", "30000"},
         "--trials 30000 with --max-k 64 makes 15600000 recognition runs, more than 13600000"},
    };
    // front() on an empty vector is undefined, and the first case has no words.
    for (const auto& [words, message] : cases)
        EXPECT_EQ(usageErrorOf(words), message) << (words.empty() ? "" : words.front());
}

// A share is a fraction of the cells, whole numbers and decimals alike.
TEST(ParseArguments, TakesAShareFromZeroToOne)
{
    // These four values are exact in binary, so EXPECT_EQ on doubles needs no tolerance.
    const std::pair<std::string_view, double> shares[] = {{"0", 0}, {"1", 1}, {"0.25", 0.25}, {".5", 0.5}};
    for (const auto& [text, share] : shares)
        EXPECT_EQ(parsed({"samples", "--random", text, "out.txt"}).randomShare, share) << text;
    // These get past different careless checks: nan compares false with both bounds, 1e400 is
    // beyond the range of a double, 0.5x starts with a valid number, and 0,5 has a decimal comma.
    for (std::string_view text : {"-0.1", "1.01", "nan", "inf", "1e400", "0.5x", "half", "0,5"})
        EXPECT_EQ(usageErrorOf({"samples", "--random", text, "out.txt"}),
                  "--random needs a number from 0 to 1, as 0.25, not '" + std::string(text) + "'")
            << text;
    EXPECT_EQ(parsed({"samples", "--random", "0.5", "out.txt"}).setSeed, 1u);
    // The largest 32-bit unsigned value, so the seed must not be squeezed through a signed 32-bit
    // integer.
    EXPECT_EQ(parsed({"samples", "--random", "0.5", "--seed", "4294967295", "out.txt"}).setSeed, 4294967295u);
}

// A temperature without the stochastic update, or a threshold without the
// covariance rule, would be read by nothing: each is refused, not ignored.
TEST(ParseArguments, RefusesTheRulesAndOrdersThatDoNotGoTogether)
{
    // A value may begin with a minus sign: --threshold -20 is refused for its missing rule, not
    // for a missing value. --bias meets two limits, so 0 gets the message for numbers not above 0,
    // and 1 the one for shares. An empty item in a temperature list is reported as '', at the end
    // of the list as in the middle. The last case multiplies runs, sweeps and temperatures: 100000
    // * 100 * 2 = 20000000.
    const std::pair<std::vector<std::string_view>, std::string_view> cases[] = {
        {{"recall", "--update", "stochastic", "--from-sample", "1"}, "--update stochastic needs --temperature"},
        {{"basins", "--temperature", "0.5"}, "--temperature needs --update stochastic"},
        {{"capacity", "--update", "async", "--temperature", "0.5"}, "--temperature needs --update stochastic"},
        {{"capacity", "--update", "stochastic", "--temperature", "0"}, "--temperature needs a number above 0, not '0'"},
        {{"basins", "--update", "stochastic", "--temperature", "-1"}, "--temperature needs a number above 0, not '-1'"},
        {{"basins", "--update", "stochastic", "--temperature", "nan"},
         "--temperature needs a number above 0, not 'nan'"},
        {{"basins", "--update", "stochastic", "--temperature", "1e999"},
         "--temperature needs a number above 0, not '1e999'"},
        {{"basins", "--update", "stochastic", "--temperature", "0.5K"},
         "--temperature needs a number above 0, not '0.5K'"},
        {{"recall", "--threshold", "-20", "--from-sample", "1"}, "--threshold needs --rule covariance"},
        {{"capacity", "--rule", "storkey", "--threshold", "1"}, "--threshold needs --rule covariance"},
        {{"capacity", "--rule", "covariance", "--threshold", "inf"}, "--threshold needs a finite number, not 'inf'"},
        {{"basins", "--rule", "oja"}, "--rule needs hebb, storkey, projection or covariance, not 'oja'"},
        {{"weights", "--self-connections", "on"}, "--self-connections needs zero or keep, not 'on'"},
        {{"recall", "--update", "random", "x.txt"},
         "--update needs sync, async, sequential or stochastic, not 'random'"},
        {{"check", "--rule", "hebb"}, "'check' has no option '--rule'"},
        {{"weights", "--update", "async"}, "'weights' has no option '--update'"},
        {{"capacity", "--bias", "1"}, "--bias needs a share above 0 and below 1, not '1'"},
        {{"capacity", "--bias", "0"}, "--bias needs a number above 0, not '0'"},
        {{"basins", "--bias", "0.8"}, "'basins' has no option '--bias'"},
        {{"temperature", "--temperatures", "0.5"}, "'temperature' needs --from-sample"},
        {{"temperature", "--from-sample", "1"}, "'temperature' needs --temperatures"},
        {{"temperature", "--from-sample", "1", "--temperatures", "0.5,,1"},
         "--temperatures needs a number above 0, not ''"},
        {{"temperature", "--from-sample", "1", "--temperatures", "0.5,"},
         "--temperatures needs a number above 0, not ''"},
        {{"temperature", "--from-sample", "1", "--temperatures", "0.5", "--runs", "1"},
         "--runs needs a whole number from 2 to 100000, not '1'"},
        {{"temperature", "--from-sample", "1", "--temperatures", "0.5", "--update", "stochastic"},
         "'temperature' has no option '--update'"},
        {{"temperature", "--from-sample", "1", "--temperatures", "0.5,1", "--runs", "100000", "--sweeps", "100"},
         "--runs 100000 with --sweeps 100 at 2 temperatures makes 20000000 sweeps, more than 13600000"},
    };
    for (const auto& [words, message] : cases)
        EXPECT_EQ(usageErrorOf(words), message) << (words.empty() ? "" : words.front());
}

TEST(ParseArguments, ReadsTheRulesOrdersAndTemperatures)
{
    const Arguments recall = parsed({"recall", "--from-sample", "2", "--rule=covariance", "--self-connections", "keep",
                                     "--update", "stochastic", "--temperature", "0.25", "--threshold", "-20.5"});
    // The extra parentheses keep the preprocessor from splitting the braced list into macro
    // arguments at its commas.
    EXPECT_EQ(recall.training, (Training{LearningRule::Covariance, SelfConnections::Keep}));
    EXPECT_EQ(recall.dynamics, (Dynamics{UpdateMode::Stochastic, 0.25, -20.5}));
    EXPECT_EQ(parsed({"basins", "--update", "sequential"}).dynamics.mode, UpdateMode::Sequential);
    EXPECT_EQ(parsed({"capacity", "--bias", "0.8"}).bias, 0.8);

    // The list must keep the order given, so 2 stays before 1e-3. Sweeps, runs, seed and training
    // are left out, so the checks below see their defaults.
    const Arguments curve = parsed({"temperature", "--from-sample", "3", "--temperatures", "0.1,2,1e-3"});
    EXPECT_EQ(curve.temperatures, (std::vector<double>{0.1, 2, 1e-3}));
    EXPECT_EQ(curve.fromSample, 3);
    EXPECT_EQ(curve.sweeps, 20);
    EXPECT_EQ(curve.runs, 100);
    EXPECT_EQ(curve.noiseSeed, 1u);
    EXPECT_EQ(curve.training, Training{});
}

// The defaults the help promises for each command.
TEST(ParseArguments, GivesEachCommandTheDefaultsItsHelpNames)
{
    const Arguments recall = parsed({"recall", "--from-sample", "2"});
    EXPECT_EQ(recall.noiseSeed, 1u);
    EXPECT_EQ(recall.orderSeed, 1u);
    EXPECT_EQ(recall.noise, 0);
    // The seeds default to 64 here but to 1 for recall and capacity, and noise is 0 for recall but
    // 6 for capacity: a default depends on the command, so one value shared by all three would
    // fail.
    const Arguments basins = parsed({"basins"});
    EXPECT_EQ(basins.noiseSeed, 64u);
    EXPECT_EQ(basins.orderSeed, 64u);
    EXPECT_EQ(basins.trials, 200);
    EXPECT_EQ(basins.maxFlips, 16);
    const Arguments capacity = parsed({"capacity"});
    EXPECT_EQ(capacity.noiseSeed, 1u);
    EXPECT_EQ(capacity.orderSeed, 1u);
    EXPECT_EQ(capacity.trials, 100);
    EXPECT_EQ(capacity.noise, 6);
    EXPECT_EQ(capacity.patterns, 20);
}

TEST(ParseArguments, HelpAndVersionRunNoCommand)
{
    // Neither help nor version names a command, so a caller must test command for null before
    // using it; the version flag tells the two apart.
    for (std::string_view word : {"--help", "-h", "help"}) {
        const Arguments help = parsed({word});
        EXPECT_EQ(help.command, nullptr) << word;
        EXPECT_FALSE(help.version) << word;
    }
    const Arguments version = parsed({"--version"});
    EXPECT_EQ(version.command, nullptr);
    EXPECT_TRUE(version.version);
}

// Every form the help shows parses as its command: a row of the table and
// the parser's options cannot drift apart.
TEST(ParseArguments, TakesEveryFormOfTheSynopsis)
{
    // The values the forms name by a placeholder; a word of its own after an
    // option without a value here, as "list", is given as it stands.
    const std::map<std::string, std::string_view> placeholders
        = {{"SHARE", "0.5"}, {"NAME", "digits"}, {"FILE1,...,FILE8", "1,2,3,4,5,6,7,8"}, {"LEVEL", "0.4"}};
    // An option listed here gets its value as soon as it is met. One not listed is taken to have
    // no value, so the synopsis word after it is passed on as written unless it is a placeholder.
    // --random stays out because SHARE supplies its 0.5; an entry here would add a second value.
    const std::map<std::string, std::string_view> values = {{"--samples", "ss.txt"},
                                                            {"--presses", "3"},
                                                            {"--update", "async"},
                                                            {"--seed", "5"},
                                                            {"--lang", "en"},
                                                            {"--trials", "10"},
                                                            {"--max-k", "3"},
                                                            {"--threads", "2"},
                                                            {"--patterns", "4"},
                                                            {"--noise", "2"},
                                                            {"--from-sample", "1"},
                                                            {"--bias", "0.7"},
                                                            {"--temperatures", "0.5,1"},
                                                            {"--sweeps", "5"},
                                                            {"--runs", "4"},
                                                            {"--neurons", "64"},
                                                            {"--rule", "storkey"},
                                                            {"--noise-share", "0.2"},
                                                            {"--recall-share", "0.9"},
                                                            {"--self-connections", "keep"}};
    for (const Command& command : commandTable()) {
        std::istringstream forms{std::string(command.synopsis)};
        std::vector<std::vector<std::string>> formsWords;
        for (std::string line; std::getline(forms, line);) {
            // A line that starts with a space continues the form above it. The first line must
            // therefore start a form, as back() needs one to exist, and no line may be empty, as
            // front() reads its first character.
            if (line.front() != ' ')
                formsWords.emplace_back();
            std::istringstream words(line);
            for (std::string word; words >> word;)
                formsWords.back().push_back(word);
        }
        for (const std::vector<std::string>& form : formsWords) {
            std::vector<std::string> words{std::string(command.name)};
            for (std::string word : form) {
                // Brackets around optional parts are dropped, so [--seed becomes --seed and a form
                // is tried with its optional options all given at once.
                word.erase(0, word.find_first_not_of('['));
                word.erase(word.find_last_not_of(']') + 1);
                // Looks at the last word built so far; the command name put in first means there
                // is one. After --seed that word is 5, so a name such as N, neither operand nor
                // placeholder, is dropped. In --builtin list the last word is --builtin, so list
                // is kept.
                const bool afterOptionWithoutValue = words.back().rfind("--", 0) == 0 && !values.contains(words.back());
                if (word.rfind("--", 0) == 0) {
                    words.push_back(word);
                    if (const auto value = values.find(word); value != values.end())
                        words.emplace_back(value->second);
                } else if (word == command.operand) {
                    words.emplace_back("pattern.txt");
                } else if (const auto value = placeholders.find(word); value != placeholders.end()) {
                    words.emplace_back(value->second);
                } else if (afterOptionWithoutValue) {
                    words.push_back(word);
                }
            }
            // The views point into the strings of words, so they are made after the last
            // push_back, which could move those strings.
            const std::vector<std::string_view> views(words.begin(), words.end());
            std::string line;
            for (const std::string& word : words)
                line += word + ' ';
            Arguments arguments;
            // ASSERT ends the test at a refused line, since the next check reads through a command
            // pointer that a failed parse has not assigned.
            ASSERT_NO_THROW(arguments = parseArguments(views)) << line;
            EXPECT_EQ(arguments.command->name, command.name) << line;
        }
    }
}

}  // namespace
}  // namespace hopfield::cli
