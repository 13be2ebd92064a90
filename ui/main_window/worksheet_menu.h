#pragma once

#include "ui/error_report.h"

#include <QObject>
#include <QString>

#include <memory>

namespace hopfield {
class WorksheetError;
}

class CompanionWindows;
class QMenu;
class QWidget;
class WorksheetSteps;
class WorksheetPage;

// Справка → "Упражнения": the worksheets that come with the program, in the
// window's language, then those a teacher put in the sample file's folder as
// files ending in ".worksheet", listed afresh each time the menu opens. A
// file that is refused is listed by its name, and choosing it reports why;
// a worksheet chosen opens in the worksheet window beside the main window.
class WorksheetMenu : public QObject {
    Q_OBJECT

public:
    // The worksheets that come with the program are Qt resources here.
    static constexpr const char* kBuiltinFolder = ":/worksheets";
    static constexpr const char* kSuffix = ".worksheet";
    // The most files of the folder listed, in the order of their names.
    static constexpr int kMostListed = 50;

    // `folderBound` says whether the current folder is the sample file's,
    // whose worksheets are listed; without one, only those of the program are.
    WorksheetMenu(QMenu& menu, QWidget& window, WorksheetSteps& steps, CompanionWindows& windows, bool folderBound);
    ~WorksheetMenu() override;

    void setErrorReporter(ErrorReporter reporter) { reporter_ = std::move(reporter); }
    // Reads the file afresh and opens it, or reports why it cannot.
    void open(const QString& fileName);
    WorksheetPage* window() const { return window_.get(); }

private:
    void list();

    QMenu& menu_;
    WorksheetSteps& steps_;
    CompanionWindows& windows_;
    bool folderBound_;
    ErrorReporter reporter_;
    std::unique_ptr<WorksheetPage> window_;
};

// Why a worksheet was refused, in the window's language, naming the file and the line.
ErrorReport worksheetErrorReport(const hopfield::WorksheetError& error);
