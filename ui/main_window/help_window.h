#pragma once

#include <QWidget>

class QTextBrowser;

// "Как пользоваться": a short page on drawing, the buttons, a lesson and the
// shortcuts, bundled with the program in each of the window's languages. It stays open beside the main window
// until Esc or its close button.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* kRussianPage = "qrc:/help/how_to_use.html";
    static constexpr const char* kEnglishPage = "qrc:/help/how_to_use_en.html";

    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the window in front, wholly on its screen.
    void present();
    QTextBrowser* page() const { return page_; }

private:
    QTextBrowser* page_;
};
