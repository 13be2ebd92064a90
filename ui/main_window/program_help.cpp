#include "ui/main_window/program_help.h"

#include "ui/main_window/help_window.h"
#include "ui/presentation_size.h"

ProgramHelp::ProgramHelp(QWidget& window, PresentationSize& presentation)
    : QObject(&window)
    , window_(window)
    , presentation_(presentation)
{
    setObjectName(QStringLiteral("programHelp"));
}

ProgramHelp::~ProgramHelp() = default;

void ProgramHelp::showHelp()
{
    if (!helpWindow_) {
        helpWindow_ = std::make_unique<HelpWindow>();
        presentation_.follow(helpWindow_.get());
    }
    helpWindow_->present();
}

void ProgramHelp::showAbout()
{
    if (!aboutBox_) {
        aboutBox_ = new QMessageBox(QMessageBox::Information, tr("О программе"),
                                    tr("hopfield64 %1\n\n"
                                       "Ассоциативная память Хопфилда на образцах 8 × 8: "
                                       "64 нейрона, правило Хебба, синхронное или асинхронное обновление.\n\n"
                                       "Распространяется по лицензии MIT.")
                                            .arg(QStringLiteral(HOPFIELD_VERSION))
                                        + QStringLiteral("\n\n" HOPFIELD_HOMEPAGE),
                                    QMessageBox::Ok, &window_);
        aboutBox_->setTextFormat(Qt::PlainText);
        aboutBox_->setAttribute(Qt::WA_DeleteOnClose);
    }
    aboutBox_->open();
}
