/*
 * Saves the language on every call, then decides whether a note is due.
 */
#include "ui/main_window/language_choice.h"

LanguageChoice::LanguageChoice(QWidget& window)
    : QObject(&window)
    , window_(window)
{
    setObjectName(QStringLiteral("languageChoice"));
}

void LanguageChoice::choose(Language language)
{
    saveLanguageChoice(language);
    // Closing the note deletes it and clears note_, so a later choice can show another.
    if (language == installedLanguage() || note_)
        return;
    note_ = new QMessageBox(QMessageBox::Information, tr("Язык"), tr("Язык окна сменится при следующем запуске."),
                            QMessageBox::Ok, &window_);
    note_->setAttribute(Qt::WA_DeleteOnClose);
    note_->open();
}
