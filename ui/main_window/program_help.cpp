#include "ui/main_window/program_help.h"

#include "ui/main_window/help_keys.h"
#include "ui/main_window/help_window.h"
#include "ui/program/companion_windows.h"

ProgramHelp::ProgramHelp(QWidget& window, CompanionWindows& windows)
    : QObject(&window)
    , window_(window)
    , windows_(windows)
{
    setObjectName(QStringLiteral("programHelp"));
}

ProgramHelp::~ProgramHelp() = default;

void ProgramHelp::showHelp()
{
    if (!helpWindow_) {
        helpWindow_ = std::make_unique<HelpWindow>();
        windows_.accompany(helpWindow_.get());
    }
    helpWindow_->showKeyTable(keyTable());
    windows_.showBeside(helpWindow_.get());
}

// The main window's keys, which work in the others too, then each window's
// own: those of the windows made so far, and those of every window's tables
// and plots, which the windows not yet made will have.
QString ProgramHelp::keyTable() const
{
    const QSet<const QAction*> shared = actionsOf(window_);
    // The main window's menus are named by themselves, its own keys by it.
    QList<KeyRow> rows = keyRowsOf(window_, QString());
    for (KeyRow& row : rows)
        if (row.where.isEmpty())
            row.where = tr("главное окно");
    QList<const QWidget*> others{windows_.weightsWindow()};
    for (const CompanionWindows::Window& window : windows_.windows())
        others.append(window.made.get());
    for (const QPointer<QWidget>& window : windows_.accompanying())
        others.append(window.data());
    for (const QWidget* other : std::as_const(others))
        if (other)
            rows += keyRowsOf(*other, other->windowTitle(), shared);
    return keyTableHtml(mergedKeyRows(rows + tableAndPlotKeyRows()));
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
