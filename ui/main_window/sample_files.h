#pragma once

#include "model/memory/sample_folder.h"
#include "ui/error_report.h"

#include <QObject>
#include <QString>

#include <exception>

class EditHistory;
class MemoryDocument;
class StatusLine;
class QWidget;

// What the window does with files of samples: ss.txt of the bound folder for
// the buttons and the start, any file for the menu's dialogs. A load is a
// step of the edit history. The status line says what each did to which
// file, or in which folder it failed; a failure is reported, and the program
// goes on.
class SampleFiles : public QObject {
    Q_OBJECT

public:
    SampleFiles(hopfield::SampleFolder folder, MemoryDocument& document, EditHistory& history, StatusLine& statusLine,
                QWidget& window);

    // Reports go to a modal box over the window unless the reporter is replaced.
    void setErrorReporter(ErrorReporter reporter) { reporter_ = std::move(reporter); }

    // The start's load, followed by a training; no step.
    void loadAtStart();
    // "Прочитать с файла" and "Сохранить в файл".
    void loadSampleFile();
    void saveSampleFile();
    // The same with any file in place of ss.txt.
    void openSamples(const QString& fileName);
    void saveSamplesAs(const QString& fileName);
    // Whether the current folder is the sample file's, as the start found it.
    bool folderBound() const { return folder_.bound(); }

private:
    // Runs a command on the sample file of the bound folder; without one,
    // reports why and runs nothing.
    template<typename Command>
    void withSampleFile(Command command);
    template<typename Operation>
    void runOnSampleFile(const QString& fileName, Operation operation, QString (*done)(const QString& fileName),
                         QString (*failed)(const QString& fileName));
    void report(const std::exception& error);

    hopfield::SampleFolder folder_;
    MemoryDocument& document_;
    EditHistory& history_;
    StatusLine& statusLine_;
    ErrorReporter reporter_;
};
