#pragma once

#include "ui/program/language.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>

class QWidget;

// Вид → Язык: keeps the user's choice for the next start, and says, once,
// that it takes effect then: every text of the window is made once.
class LanguageChoice : public QObject {
    Q_OBJECT

public:
    explicit LanguageChoice(QWidget& window);

    void choose(Language language);

    QMessageBox* note() const { return note_; }

private:
    QWidget& window_;
    QPointer<QMessageBox> note_;
};
