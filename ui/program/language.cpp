/*
 * Picks the language from the saved choice and the desktop's, keeps the choice in the settings,
 * and loads the matching translator. startLanguage() only decides; installTranslations() acts on
 * the answer and notes it for installedLanguage().
 */
#include "ui/program/language.h"

#include "files/program_settings.h"
#include "ui/stored_settings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

Language installed = Language::Russian;

bool namesRussian(const QString& language)
{
    // The separator is part of the prefix, so "ru-RU" and "ru_RU" count as Russian but "rue",
    // another language, does not.
    return language.isEmpty() || language == QLatin1String("C") || language == QLatin1String("POSIX")
        || language == QLatin1String("ru") || language.startsWith(QLatin1String("ru-"))
        || language.startsWith(QLatin1String("ru_"));
}

// The translator lives as long as the application, which owns it.
bool install(const QString& file, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    // A translator that fails to load or install is deleted at once rather than left with the
    // application.
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

}  // namespace

Language chooseLanguage(const QString& desktopLanguage, const QString& savedChoice)
{
    // The saved choice comes first: "en" gives English even on a "ru-RU" desktop, while "de"
    // matches neither and falls through to the desktop's language.
    if (savedChoice == languageCode(Language::Russian))
        return Language::Russian;
    if (savedChoice == languageCode(Language::English))
        return Language::English;
    return namesRussian(desktopLanguage) ? Language::Russian : Language::English;
}

QString languageCode(Language language)
{
    return language == Language::Russian ? QStringLiteral("ru") : QStringLiteral("en");
}

QString savedLanguageChoice()
{
    // No saved choice becomes an empty string, which matches neither code.
    return QString::fromStdString(hopfield::savedLanguage(readStoredSettings()).value_or(std::string()));
}

void saveLanguageChoice(Language language)
{
    changeStoredSettings([language](hopfield::SettingsValues& values) {
        hopfield::setSavedLanguage(values, languageCode(language).toStdString());
    });
}

Language startLanguage() { return chooseLanguage(QLocale::system().uiLanguages().value(0), savedLanguageChoice()); }

Language installedLanguage() { return installed; }

QString qtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool installTranslations(Language language)
{
    // Set before the load, so it holds the language asked for even when the file is missing.
    installed = language;
    // Qt's own texts are English already; the program's are Russian already.
    if (language == Language::Russian)
        return install(QStringLiteral("qtbase_ru"), qtTranslationsFolder());
    return install(QStringLiteral("hopfield64_en"), QStringLiteral(":/i18n"));
}
