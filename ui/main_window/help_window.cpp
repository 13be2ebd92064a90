#include "ui/main_window/help_window.h"

#include "ui/program/language.h"
#include "ui/screen_fit.h"
#include "ui/secondary_window.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , page_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("helpWindow"));
    prepareWindow(this, tr("Как пользоваться"));
    page_->setObjectName(QStringLiteral("helpPage"));
    page_->setAccessibleName(tr("Как пользоваться"));
    page_->setOpenLinks(false);
    page_->setSource(QUrl(QString::fromLatin1(installedLanguage() == Language::English ? kEnglishPage : kRussianPage)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page_);
    resize(560, 600);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::present()
{
    if (!isVisible())
        keepOnScreen(this, kLayoutFrame);
    show();
    raise();
    activateWindow();
}
