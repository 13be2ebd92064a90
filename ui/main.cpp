/*
 * Builds the memory and its two windows, runs the event loop, and turns an exception that escapes
 * into an error report and a failing exit code.
 */
#include "model/associative_memory.h"
#include "model/report_text.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/error_report.h"

#include <QApplication>

#include <cstdlib>
#include <exception>

int main(int argc, char* argv[])
{
    // Outside the try block, so that it still exists when the report is shown.
    QApplication application(argc, argv);
    QString failure;
    try {
        hopfield::AssociativeMemory memory;
        TForm1 Form1(memory);
        TForm2 Form2(memory.weights());
        Form1.setWeightsWindow(&Form2);
        Form1.show();
        return application.exec();
    } catch (const std::exception& error) {
        failure = QString::fromStdString(hopfield::reportText(error.what()));
    } catch (...) {
    }
    // A start-up that could not finish is a failed run.
    showStandardErrorReport(nullptr, failure);
    return EXIT_FAILURE;
}
