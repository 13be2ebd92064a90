#pragma once

#include <QString>

#include <functional>

class QWidget;

// Shows the text of an error that ended an operation; the program goes on afterwards.
using ErrorReporter = std::function<void(const QString& text)>;

// The program file's name up to its first full stop, every letter after the
// first in lower case: the title of the error report.
QString titleFromFileName(const QString& fileName);

// The standard error report: a modal box with the stop icon and an OK button.
void showStandardErrorReport(QWidget* parent, const QString& text);
