#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

// "Как пользоваться": a page on every window, menu and key of the program,
// bundled with it in each of the window's languages, with the table of keys
// built from the program's actions as they are. It stays open beside the
// main window until Esc or its close button.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* kRussianPage = ":/help/how_to_use.html";
    static constexpr const char* kEnglishPage = ":/help/how_to_use_en.html";
    // Where the page's text takes the table of keys.
    static constexpr const char* kKeyTableMark = "<!-- key table -->";

    explicit HelpWindow(QWidget* parent = nullptr);

    // The page with this table of keys, kept where it was read.
    void showKeyTable(const QString& keyTableHtml);
    QTextBrowser* page() const { return page_; }

    // Enough of the page to read: a column of about 36 characters by 12 lines.
    QSize minimumSizeHint() const override;

private:
    QTextBrowser* page_;
    QString pageText_;
    QString keyTable_;
};
