#pragma once

#include <QLocale>

// The language of the form's own texts: Russian.
QLocale formLanguage();

// Installs Qt's own translations for language (qtbase, from Qt's translations
// folder), so that the standard buttons and dialogs speak the form's
// language. Returns false, leaving Qt's English, when they are not installed.
bool loadQtTranslations(const QLocale& language = formLanguage());
