/*
 * Loads Qt's own texts for a language, Russian unless the caller names another.
 */
#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QLocale formLanguage() { return QLocale(QLocale::Russian, QLocale::Russia); }

bool loadQtTranslations(const QLocale& language)
{
    // Installing does not pass ownership, so the application object is the parent and keeps the
    // translator alive.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}
