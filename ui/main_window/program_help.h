#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include <memory>

class CompanionWindows;
class HelpWindow;
class QWidget;

// Справка's two commands: the help window, a window of its own that goes
// with the main window as the windows of Вид do, and the About box over the
// main window. Each is made when first asked for.
class ProgramHelp : public QObject {
    Q_OBJECT

public:
    ProgramHelp(QWidget& window, CompanionWindows& windows);
    ~ProgramHelp() override;

    // The page's table of keys is read afresh from the windows as they are.
    void showHelp();
    void showAbout();

    HelpWindow* helpWindow() const { return helpWindow_.get(); }
    QMessageBox* aboutBox() const { return aboutBox_; }

private:
    QString keyTable() const;

    QWidget& window_;
    CompanionWindows& windows_;
    std::unique_ptr<HelpWindow> helpWindow_;
    QPointer<QMessageBox> aboutBox_;
};
