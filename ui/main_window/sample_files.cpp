/*
 * Runs loads and saves of sample files and tells the user how each ended. The commands without a
 * file name go through withSampleFile(), which finds the file in the bound folder, and every
 * command ends in runOnSampleFile(), which runs the operation, sets the status line and passes a
 * failure to the reporter. Exceptions derived from std::exception stop in these two helpers.
 */
#include "ui/main_window/sample_files.h"

#include "ui/main_window/edit_history.h"
#include "ui/main_window/status_line.h"
#include "ui/memory_document.h"

#include <QFile>

#include <string>

namespace {

// The model takes file names as byte strings, so the name is put into the encoding Qt uses for
// files; withSampleFile() decodes the other way.
std::string localName(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

}  // namespace

SampleFiles::SampleFiles(hopfield::SampleFolder folder, MemoryDocument& document, EditHistory& history,
                         StatusLine& statusLine, QWidget& window)
    : QObject(&window)
    , folder_(std::move(folder))
    , document_(document)
    , history_(history)
    , statusLine_(statusLine)
    , reporter_([&window](const ErrorReport& report) { showStandardErrorReport(&window, report); })
{
    setObjectName(QStringLiteral("sampleFiles"));
}

void SampleFiles::loadAtStart()
{
    // The nested lambdas capture by reference, which holds because both helpers run them before
    // returning.
    withSampleFile([this](const QString& fileName) {
        runOnSampleFile(
            fileName, [this, &fileName] { document_.loadSamplesAndTrain(localName(fileName)); }, loadedMessage,
            notLoadedMessage);
    });
}

void SampleFiles::loadSampleFile()
{
    withSampleFile([this](const QString& fileName) { openSamples(fileName); });
}

void SampleFiles::saveSampleFile()
{
    withSampleFile([this](const QString& fileName) { saveSamplesAs(fileName); });
}

void SampleFiles::openSamples(const QString& fileName)
{
    // Goes through the edit history, unlike loadAtStart(), so that this load becomes a step.
    runOnSampleFile(
        fileName, [this, &fileName] { history_.loadSamples(localName(fileName)); }, loadedMessage, notLoadedMessage);
}

void SampleFiles::saveSamplesAs(const QString& fileName)
{
    runOnSampleFile(
        fileName, [this, &fileName] { document_.memory().saveSamples(localName(fileName)); }, savedMessage,
        notSavedMessage);
}

template<typename Command>
void SampleFiles::withSampleFile(Command command)
{
    std::string fileName;
    try {
        // Only the search for the file is guarded here. The command runs after the try block, so a
        // failure of its own is not reported a second time.
        fileName = folder_.sampleFile();
    } catch (const std::exception& error) {
        report(error);
        return;
    }
    command(QFile::decodeName(fileName.c_str()));
}

template<typename Operation>
void SampleFiles::runOnSampleFile(const QString& fileName, Operation operation, QString (*done)(const QString&),
                                  QString (*failed)(const QString&))
{
    try {
        operation();
        // Reached only when the operation did not throw.
        statusLine_.say(done(fileName));
    } catch (const std::exception& error) {
        // Said before the report, so that the line stands while the report is open.
        statusLine_.say(failed(fileName));
        report(error);
    }
}

void SampleFiles::report(const std::exception& error) { reporter_(reportOf(error)); }
