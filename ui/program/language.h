#pragma once

#include <QString>

// The language of the window's texts. Russian is the design's own: the texts
// in the code are Russian, and English is their translation.
enum class Language { Russian, English };

// The language a start uses: the one the user chose in the menu ("ru" or
// "en"), else the desktop's first language as Qt gives it ("ru-RU", "en-GB",
// "C"). Russian where the desktop names none (C, POSIX, empty) or Russian,
// English for every other language; a saved choice of neither is ignored.
Language chooseLanguage(const QString& desktopLanguage, const QString& savedChoice);

// The user's choice, read from and kept in the program's settings file.
QString savedLanguageChoice();
void saveLanguageChoice(Language language);
QString languageCode(Language language);  // "ru" or "en"

// The language this start uses, from the desktop's and the saved choice.
Language startLanguage();

// The language of the translations installed last, Russian before any.
Language installedLanguage();

// Loads the translation of the program's texts, or for Russian Qt's own
// (qtbase, from Qt's translations folder, so that the standard buttons and
// dialogs speak the window's language), into the running application.
// Returns false, leaving the texts as they were, when the file is not there.
bool installTranslations(Language language);

// Where Qt's own translations are looked for.
QString qtTranslationsFolder();
