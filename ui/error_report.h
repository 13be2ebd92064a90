#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

// Shows the text of an error that ended an operation; the program goes on afterwards.
using ErrorReporter = std::function<void(const QString& text)>;

// The text that reports error: its message, ended by one full stop.
QString reportOf(const std::exception& error);

// The program file's name up to its first full stop, every letter after the
// first in lower case: the title of the error report.
QString titleFromFileName(const QString& fileName);

// A report's text as the box shows it: a text longer than a screen can hold,
// which only a file's cell text can make, keeps its start and end around "…".
QString shownInReport(const QString& text);

// The standard error report: a box with the stop icon and an OK button that
// shows the text as plain text.
std::unique_ptr<QMessageBox> standardErrorReport(QWidget* parent, const QString& text);

// Shows the standard error report modally and returns when it is closed.
void showStandardErrorReport(QWidget* parent, const QString& text);
