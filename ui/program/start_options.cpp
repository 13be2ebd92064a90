/*
 * Parses the command line in two passes over one description of the options, so that both know the
 * same ones. The first pass works under a short-lived application object, prints the help or the
 * version and gives exit code 0, or gives nothing. The second is strict: an unknown option or a
 * stray word ends in a message and an empty result, anything else in a StartOptions.
 */
#include "ui/program/start_options.h"

#include "ui/program/language.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

const QString kDataFolder = QStringLiteral("data-folder");

// Names the application too: the version line and the data folder use the name.
void describeOptions(QCommandLineParser& parser)
{
    QCoreApplication::setApplicationName(QStringLiteral("hopfield64"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HOPFIELD_VERSION));
    parser.setApplicationDescription(
        QCoreApplication::translate("StartOptions",
                                    "Ассоциативная память Хопфилда на образцах 8 × 8. Без параметров хранит\n"
                                    "образцы в ss.txt в текущей папке. Принимаются и параметры любой программы Qt,\n"
                                    "например -platform и -style."));
    // Qt's own options are words after a single dash, as -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({kDataFolder,
                      QCoreApplication::translate("StartOptions",
                                                  "Хранить образцы в папке данных пользователя, "
                                                  "один раз заполненной образцами из пакета.")});
}

void print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

}  // namespace

std::optional<int> answerWithoutWindow(int argc, char* argv[])
{
    // Lives only for this call: Qt allows one application object at a time, so it must be gone
    // before QApplication is made.
    const QCoreApplication application(argc, argv);
    // Comes before describeOptions, which looks its texts up at once: translators installed later
    // would not change the help.
    installTranslations(startLanguage());
    QCommandLineParser parser;
    describeOptions(parser);
    // The result is left unread, since an option such as -platform counts as unknown here. Parsing
    // goes on past it, so a --help that follows is still found.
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
        // A stray word goes before a parser error: for '--foo bar' the message names bar. With a
        // stray word alone errorText() would be empty.
        const QString reason = parser.positionalArguments().isEmpty()
            ? parser.errorText()
            : QCoreApplication::translate("StartOptions", "«%1» — не параметр.")
                  .arg(parser.positionalArguments().front());
        print(
            stderr,
            QCoreApplication::translate("StartOptions", "hopfield64: %1 Справка: 'hopfield64 --help'.\n").arg(reason));
        return std::nullopt;
    }
    return StartOptions{parser.isSet(kDataFolder)};
}
