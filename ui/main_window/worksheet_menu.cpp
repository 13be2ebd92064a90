/*
 * Lists worksheets in a menu and opens the chosen one in a window. list() reads each file for its
 * title alone, and open() reads the chosen file again, so what opens is the file as it is at that
 * moment. Both go through readWorksheet(), whose WorksheetError becomes a marked entry in the list
 * and a translated report in open(). The window is made at the first successful opening and used
 * again for later ones.
 */
#include "ui/main_window/worksheet_menu.h"

#include "model/text/escaped_text.h"
#include "model/worksheets/worksheet_file.h"
#include "ui/main_window/worksheet_page.h"
#include "ui/main_window/worksheet_steps.h"
#include "ui/program/companion_windows.h"
#include "ui/program/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include <optional>

namespace {

using hopfield::WorksheetError;
using Problem = WorksheetError::Problem;

// A resource is read whole: it is the program's own, and small.
hopfield::Worksheet readWorksheet(const QString& fileName)
{
    // A leading colon marks a Qt resource, which only Qt's own classes can open; other names go to
    // the model's reader in the file system's encoding.
    if (!fileName.startsWith(QLatin1Char(':')))
        return hopfield::readWorksheetFile(QFile::encodeName(fileName).toStdString());
    QFile file(fileName);
    file.open(QIODevice::ReadOnly);
    return hopfield::parseWorksheet(file.readAll().toStdString(), fileName.toStdString());
}

QString problemText(const WorksheetError& error)
{
    QString quoted = QString::fromStdString(error.quoted());
    // There is no default, so that a compiler can warn of a problem left without a text. The
    // return after the switch serves a value that matches no case.
    switch (error.problem()) {
    case Problem::Unreadable: return QCoreApplication::translate("worksheet_menu", "файл не читается (%1)").arg(quoted);
    case Problem::TooManyLines:
        return QCoreApplication::translate("worksheet_menu", "в файле больше %1 строк")
            .arg(hopfield::kMostWorksheetLines);
    case Problem::LineTooLong:
        return QCoreApplication::translate("worksheet_menu", "строка длиннее %1 байт")
            .arg(hopfield::kMostWorksheetLineBytes);
    case Problem::NotText: return QCoreApplication::translate("worksheet_menu", "это не текст в кодировке UTF-8");
    case Problem::UnknownLine:
        return QCoreApplication::translate("worksheet_menu",
                                           "строка «%1» не начинается с title:, step:, do: или question:")
            .arg(quoted);
    case Problem::Misplaced: return QCoreApplication::translate("worksheet_menu", "«%1» не на своём месте").arg(quoted);
    case Problem::Missing: return QCoreApplication::translate("worksheet_menu", "нет строки «%1»").arg(quoted);
    case Problem::EmptyText: return QCoreApplication::translate("worksheet_menu", "после «%1» нет текста").arg(quoted);
    case Problem::TooManySteps:
        return QCoreApplication::translate("worksheet_menu", "больше %1 шагов").arg(hopfield::kMostWorksheetSteps);
    case Problem::TooManyActions:
        return QCoreApplication::translate("worksheet_menu", "больше %1 действий в одном шаге")
            .arg(hopfield::kMostStepActions);
    case Problem::UnknownAction:
        return QCoreApplication::translate("worksheet_menu", "неизвестное действие «%1»").arg(quoted);
    case Problem::BadValue:
        return QCoreApplication::translate("worksheet_menu", "неверное или лишнее значение в «%1»").arg(quoted);
    }
    return quoted;
}

}  // namespace

ErrorReport worksheetErrorReport(const WorksheetError& error)
{
    const QString file = QString::fromStdString(error.file());
    // A file of the folder is listed by its bare name, so the absolute path is made here to show
    // where it lies. A resource keeps its name.
    const QString shown = QString::fromStdString(hopfield::escapedText(
        (file.startsWith(QLatin1Char(':')) ? file : QFileInfo(file).absoluteFilePath()).toStdString()));
    const std::optional<int> line = error.line();
    const QString where
        = line ? QCoreApplication::translate("worksheet_menu", "%1, строка %2").arg(shown).arg(*line) : shown;
    // Both values go into one arg() call, which fills the places in a single pass, so a "%2"
    // inside a file name is not taken for a place.
    return {
        QCoreApplication::translate("worksheet_menu", "Упражнение не открыто: %1: %2.").arg(where, problemText(error)),
        QString()};
}

WorksheetMenu::WorksheetMenu(QMenu& menu, QWidget& window, WorksheetSteps& steps, CompanionWindows& windows,
                             bool folderBound)
    : QObject(&menu)
    , menu_(menu)
    , steps_(steps)
    , windows_(windows)
    , folderBound_(folderBound)
    , reporter_([&window](const ErrorReport& report) { showStandardErrorReport(&window, report); })
{
    setObjectName(QStringLiteral("worksheetMenu"));
    menu_.setObjectName(QStringLiteral("menuWorksheets"));
    // Filled at once, so that the menu has its entries before it first opens.
    list();
    connect(&menu_, &QMenu::aboutToShow, this, &WorksheetMenu::list);
}

// Defined here, where WorksheetPage is a complete type, as the unique_ptr needs in order to delete
// it.
WorksheetMenu::~WorksheetMenu() = default;

void WorksheetMenu::list()
{
    // Deletes the old actions, which the menu owns, and their connections with them.
    menu_.clear();
    const QString language = installedLanguage() == Language::English ? QStringLiteral(".en") : QStringLiteral(".ru");
    QStringList files;
    for (const QString& name : QDir(QString::fromLatin1(kBuiltinFolder)).entryList(QDir::Files, QDir::Name))
        if (name.endsWith(language + QLatin1String(kSuffix)))
            files << QString::fromLatin1(kBuiltinFolder) + QLatin1Char('/') + name;
    // The index of the first file from the folder, where the separator goes. With no such file the
    // loop never reaches it, and no separator is added.
    const qsizetype builtin = files.size();
    // These names are relative to the current folder and are read from there. Of 60 files the last
    // 10 by name are left out.
    if (folderBound_)
        files += QDir::current()
                     .entryList({QLatin1Char('*') + QLatin1String(kSuffix)}, QDir::Files | QDir::System, QDir::Name)
                     .mid(0, kMostListed);
    for (qsizetype index = 0; index < files.size(); ++index) {
        if (index == builtin)
            menu_.addSeparator();
        const QString& file = files[index];
        QString caption;
        try {
            // A menu takes a single "&" as an accelerator mark, so "A & B" is written "A && B" to
            // be shown as it is.
            caption = QString::fromStdString(readWorksheet(file).title).replace(QLatin1Char('&'), QStringLiteral("&&"));
        } catch (const WorksheetError&) {
            caption = tr("%1 (с ошибкой)")
                          .arg(QString::fromStdString(hopfield::escapedText(file.toStdString()))
                                   .replace(QLatin1Char('&'), QStringLiteral("&&")));
        }
        // An accelerator is one character, so only the first nine entries get a digit; the tenth
        // starts with a plain "10".
        const QString number = index < 9 ? QStringLiteral("&%1 ").arg(index + 1) : QStringLiteral("%1 ").arg(index + 1);
        QAction* action = menu_.addAction(number + caption);
        action->setObjectName(QStringLiteral("actionWorksheet%1").arg(index + 1));
        // The name is captured by value, because the list it comes from ends with this call.
        connect(action, &QAction::triggered, this, [this, file] { open(file); });
    }
}

void WorksheetMenu::open(const QString& fileName)
{
    // Read in full before the window is touched: a refused file leaves the worksheet already open
    // as it was.
    std::optional<hopfield::Worksheet> worksheet;
    try {
        worksheet = readWorksheet(fileName);
    } catch (const WorksheetError& error) {
        reporter_(worksheetErrorReport(error));
        return;
    }
    // Made and handed to the companion windows once. The callback uses this object, which owns the
    // window and so outlives it.
    if (!window_) {
        window_ = std::make_unique<WorksheetPage>([this](const hopfield::WorksheetStep& step) { steps_.run(step); });
        windows_.accompany(window_.get());
    }
    window_->showWorksheet(*worksheet);
    windows_.showBeside(window_.get());
}
