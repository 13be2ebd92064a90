/*
 * Shows the bundled help page in a window of its own, with the current table of keys set into it.
 * The constructor reads the page's text once but does not display it; the text reaches the browser
 * in showKeyTable, which therefore has to be called before there is anything to read.
 */
#include "ui/main_window/help_window.h"

#include "ui/program/language.h"
#include "ui/secondary_window.h"

#include <QFile>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString bundledPage()
{
    QFile page(QString::fromLatin1(installedLanguage() == Language::English ? HelpWindow::kEnglishPage
                                                                            : HelpWindow::kRussianPage));
    page.open(QIODevice::ReadOnly);
    return QString::fromUtf8(page.readAll());
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , page_(new QTextBrowser(this))
    , pageText_(bundledPage())
{
    setObjectName(QStringLiteral("helpWindow"));
    prepareWindow(this, tr("Как пользоваться"));
    page_->setObjectName(QStringLiteral("helpPage"));
    page_->setAccessibleName(tr("Как пользоваться"));
    // The contents' links lead within the page; nothing opens outside it.
    page_->setOpenLinks(false);
    connect(page_, &QTextBrowser::anchorClicked, page_, [this](const QUrl& link) {
        if (link.hasFragment())
            page_->scrollToAnchor(link.fragment());
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page_);
    resize(560, 600);
}

void HelpWindow::showKeyTable(const QString& keyTableHtml)
{
    if (keyTableHtml == keyTable_)
        return;
    keyTable_ = keyTableHtml;
    // setHtml returns the page to its top, so the scroll position is taken before and put back
    // after.
    const int read = page_->verticalScrollBar()->value();
    // The mark is replaced in a copy, so pageText_ still has it for the next table.
    page_->setHtml(QString(pageText_).replace(QLatin1String(kKeyTableMark), keyTableHtml));
    page_->verticalScrollBar()->setValue(read);
}

QSize HelpWindow::minimumSizeHint() const
{
    // Measured in the font's own units, so the minimum grows with the text size.
    return QWidget::minimumSizeHint().expandedTo(
        QSize(36 * fontMetrics().averageCharWidth(), 12 * fontMetrics().lineSpacing()));
}
