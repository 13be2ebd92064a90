#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

// What the standard error report shows: the error's message as its text, and
// what was known of why, one fact a line, under a details button; no button
// when nothing more is known.
struct ErrorReport {
    QString text;
    QString details;
};

// Shows the report of an error that ended an operation; the program goes on afterwards.
using ErrorReporter = std::function<void(const ErrorReport& report)>;

// The report of error: its message, ended by one full stop, and for a failed
// load or save the file, line, text and reason it knew.
ErrorReport reportOf(const std::exception& error);

// The program file's name up to its first full stop, every letter after the
// first in lower case: the title of the error report.
QString titleFromFileName(const QString& fileName);

// A report's text as the box shows it: a text longer than a screen can hold,
// which only a file's cell text can make, keeps its start and end around "…".
QString shownInReport(const QString& text);

// The standard error report: a box with the stop icon and an OK button that
// shows the text and the details as plain text.
std::unique_ptr<QMessageBox> standardErrorReport(QWidget* parent, const ErrorReport& report);

// Shows the standard error report modally and returns when it is closed.
void showStandardErrorReport(QWidget* parent, const ErrorReport& report);
