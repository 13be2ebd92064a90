/*
 * Reads the command line with English texts fixed in the code. One function answers help and
 * version under a temporary application object and gives an exit code, or nothing when neither was
 * asked for. The other parses the list it is handed, refuses what it does not know and turns the
 * rest into a StartOptions. Both describe the options through the same helper, so they cannot
 * drift apart.
 */
#include "ui/start_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

const QString kDataFolder = QStringLiteral("data-folder");

// Names the application too: the version line and the data folder use the name.
void describeOptions(QCommandLineParser& parser)
{
    // Name and version are static in QCoreApplication, so they outlast the temporary application
    // object and are in place when the version line is put together.
    QCoreApplication::setApplicationName(QStringLiteral("hopfield64"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HOPFIELD_VERSION));
    parser.setApplicationDescription(
        QStringLiteral("A Hopfield associative memory on 8 x 8 patterns. Without options it keeps\n"
                       "the samples in ss.txt in the current folder. The options of every Qt program,\n"
                       "such as -platform and -style, are accepted too."));
    // Qt's own options are words after a single dash, as -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(
        {kDataFolder,
         QStringLiteral("Keep the samples in the user's data folder, seeded once from the bundled ones.")});
}

// The encoded bytes are a temporary that lasts until fputs returns. No line end is added, so
// callers bring their own.
void print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

}  // namespace

std::optional<int> answerWithoutWindow(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    describeOptions(parser);
    // Fails on options meant for Qt, which is no error at this stage, so the result is not looked
    // at.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        print(stdout, QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion() + '\n');
        return 0;
    }
    return std::nullopt;
}

std::optional<StartOptions> readStartOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    describeOptions(parser);
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        // parse() can succeed and still leave stray words, and then errorText() is empty; hence
        // the separate message, which names the first word only.
        const QString reason = parser.positionalArguments().isEmpty()
            ? parser.errorText()
            : QStringLiteral("'%1' is not an option.").arg(parser.positionalArguments().front());
        print(stderr, QStringLiteral("hopfield64: %1 See 'hopfield64 --help'.\n").arg(reason));
        return std::nullopt;
    }
    return StartOptions{parser.isSet(kDataFolder)};
}
