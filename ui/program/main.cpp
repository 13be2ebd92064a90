#include "ui/error_report.h"
#include "ui/layout_font.h"
#include "ui/main_window/Unit1.h"
#include "ui/memory_document.h"
#include "ui/program/accessible_interfaces.h"
#include "ui/program/data_folder.h"
#include "ui/program/drawn_chevron_style.h"
#include "ui/program/font_warm_up.h"
#include "ui/program/language.h"
#include "ui/program/remembered_network.h"
#include "ui/program/start_options.h"
#include "ui/weights_window/Unit2.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>

namespace {

constexpr int kUsageFailure = 2;

}  // namespace

int main(int argc, char* argv[])
{
    if (const auto exitCode = answerWithoutWindow(argc, argv))
        return *exitCode;
    FontConfigurationWarmUp fonts;
    QApplication application(argc, argv);
    fonts.finish();
    // The English is built in; Qt's Russian comes with Qt's translations.
    if (!installTranslations(startLanguage()))
        std::fprintf(
            stderr, "hopfield64: Qt's translations for ru_RU are not in %s: its buttons and dialogs stay in English.\n",
            qPrintable(qtTranslationsFolder()));
    // Menus, dialogs and the teaching windows keep the desktop's sizes in the
    // form's own face, so that one face, not two, loads at start-up.
    QApplication::setFont(inLayoutFace(QApplication::font()));
    QApplication::setStyle(new DrawnChevronStyle);
    installAccessibleInterfaces();
    const auto options = readStartOptions(QApplication::arguments());
    if (!options)
        return kUsageFailure;
    // A data folder that cannot be used binds none, which the start's load reports.
    hopfield::SampleFolder samples;
    if (options->dataFolder) {
        DataFolder entered = enterDataFolder();
        if (entered.seedingFailure)
            showStandardErrorReport(nullptr, *entered.seedingFailure);
        samples = std::move(entered.samples);
    }
    ErrorReport failure;
    try {
        MemoryDocument memory;
        // Before the main window's first show loads the samples and trains.
        rememberNetwork(memory);
        TForm1 Form1(memory, std::move(samples));
        TForm2 Form2(memory.memory().weights());
        Form1.setWeightsWindow(&Form2);
        Form1.show();
        return application.exec();
    } catch (const std::exception& error) {
        failure = reportOf(error);
    } catch (...) {
        // Not an error of the program's own kinds: the report still says that the start failed.
        failure = reportOf(std::runtime_error("An unexpected error ended the start-up"));
    }
    // A start-up that could not finish is a failed run.
    showStandardErrorReport(nullptr, failure);
    return EXIT_FAILURE;
}
