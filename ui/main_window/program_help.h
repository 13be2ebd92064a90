#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include <memory>

class HelpWindow;
class PresentationSize;
class QWidget;

// Справка's two commands: the help window, a window of its own that stays
// open beside the program, and the About box over the main window. Each is
// made when first asked for.
class ProgramHelp : public QObject {
    Q_OBJECT

public:
    ProgramHelp(QWidget& window, PresentationSize& presentation);
    ~ProgramHelp() override;

    void showHelp();
    void showAbout();

    HelpWindow* helpWindow() const { return helpWindow_.get(); }
    QMessageBox* aboutBox() const { return aboutBox_; }

private:
    QWidget& window_;
    PresentationSize& presentation_;
    std::unique_ptr<HelpWindow> helpWindow_;
    QPointer<QMessageBox> aboutBox_;
};
