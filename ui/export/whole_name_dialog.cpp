/*
 * Checks the name typed into Qt's file dialog before the dialog may close. accept() refuses a
 * faulty name, leaves a name without quotes to QFileDialog, and handles one with '"' itself, from
 * suffix to replacement question, storing the result in chosen_. chosenFile() prefers that path to
 * Qt's own selection. The two ask functions set up such a dialog, run it and return the path or an
 * empty text.
 */
#include "ui/export/whole_name_dialog.h"

#include "files/file_name_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

// Why path cannot be saved to, in words; empty when it can.
QString faultOf(const QString& path)
{
    // Qt shows a byte of a listed name that is not UTF-8 so, and would save to
    // the character, which is another name than the file's.
    if (path.contains(QChar::ReplacementCharacter))
        return WholeNameDialog::tr("В имени есть байт, который не является текстом UTF-8; такое имя здесь не "
                                   "сохранить, переименуйте файл или выберите другое имя.");
    // The name is checked as encoded, since the limits count bytes: a Cyrillic letter takes two in
    // UTF-8.
    switch (hopfield::faultOfFileName(QFile::encodeName(path).toStdString())) {
    case hopfield::NameFault::ControlCharacter:
        return WholeNameDialog::tr("В имени есть перевод строки или другой управляющий знак; выберите другое имя.");
    case hopfield::NameFault::NameTooLong:
        return WholeNameDialog::tr("Имя длиннее %1 байт, больше, чем принимает система; выберите имя короче.")
            .arg(NAME_MAX);
    // PATH_MAX includes the closing null byte, so the longest path has one byte less.
    case hopfield::NameFault::PathTooLong:
        return WholeNameDialog::tr("Путь длиннее %1 байт, больше, чем принимает система; выберите папку или имя "
                                   "короче.")
            .arg(PATH_MAX - 1);
    case hopfield::NameFault::None: break;
    }
    return {};
}

}  // namespace

WholeNameDialog::WholeNameDialog(QWidget* parent, const QString& caption, const QString& folder, AcceptMode mode)
    : QFileDialog(parent, caption, folder)
{
    setAcceptMode(mode);
    if (mode == AcceptOpen)
        setFileMode(ExistingFile);
}

// chosen_ is empty unless accept() went past QFileDialog, and then Qt's first selected file
// counts, or an empty text when there is none.
QString WholeNameDialog::chosenFile() const { return chosen_.isEmpty() ? selectedFiles().value(0) : chosen_; }

// Call it after the name filters are set: the first suffix is taken from the filter selected now,
// as the signal comes only with a later choice.
void WholeNameDialog::addFilterSuffixes()
{
    setDefaultSuffix(suffixOfFilter(selectedNameFilter()));
    connect(this, &QFileDialog::filterSelected, this,
            [this](const QString& filter) { setDefaultSuffix(suffixOfFilter(filter)); });
}

void WholeNameDialog::accept()
{
    // A platform's own dialog has no such line and reports the name whole.
    auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed = edit && edit->isVisible() ? edit->text() : QString();
    // With no typed line to check, Qt decides alone.
    if (typed.isEmpty()) {
        QFileDialog::accept();
        return;
    }
    // A relative name is completed with the folder on show, so that the length of the whole path
    // is checked.
    QString path = QDir::isAbsolutePath(typed) ? typed : directory().absoluteFilePath(typed);
    if (const QString fault = faultOf(path); !fault.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), fault);
        return;
    }
    if (!typed.contains(QLatin1Char('"'))) {
        QFileDialog::accept();
        return;
    }

    // QFileDialog would add the suffix, but is bypassed here. With "txt", a"b becomes a"b.txt,
    // while a"b.csv and a"b. stay as typed; the last has an empty suffix too, hence the check for
    // the full stop.
    if (!defaultSuffix().isEmpty() && QFileInfo(path).suffix().isEmpty() && !path.endsWith(QLatin1Char('.')))
        path += QLatin1Char('.') + defaultSuffix();
    const QFileInfo chosen(path);
    // Naming a folder enters it and leaves the dialog open with an empty line.
    if (chosen.isDir()) {
        setDirectory(path);
        edit->clear();
        return;
    }
    if (!mayTake(chosen))
        return;
    chosen_ = path;
    // Past QFileDialog's own, which would split the name at its quotes again.
    QDialog::accept();  // NOLINT(bugprone-parent-virtual-call)
}

bool WholeNameDialog::mayTake(const QFileInfo& path)
{
    // Qt's own texts, which Qt's translation gives in the window's language.
    if (acceptMode() == AcceptOpen) {
        if (path.exists())
            return true;
        QMessageBox::warning(this, windowTitle(),
                             QCoreApplication::translate("QFileDialog",
                                                         "%1\nFile not found.\nPlease verify the "
                                                         "correct file name was given.")
                                 .arg(path.fileName()));
        return false;
    }
    // exists() follows a link and is false for a dangling one, so a link is asked about as well.
    if (!path.exists() && !path.isSymLink())
        return true;
    return QMessageBox::warning(
               this, windowTitle(),
               QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                   .arg(path.fileName()),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

// Takes the first pattern only: "(*.png *.jpg)" gives "png". Without a match, as for "(*)", the
// captured text is empty.
QString suffixOfFilter(const QString& filter)
{
    static const QRegularExpression kSuffix(QStringLiteral("\\*\\.(\\w+)"));
    return kSuffix.match(filter).captured(1);
}

QString askSaveFileName(QWidget* parent, const QString& caption, const QString& suggestedName, const QString& filters)
{
    WholeNameDialog dialog(parent, caption, QDir::currentPath());
    dialog.setNameFilter(filters);
    dialog.selectFile(suggestedName);
    dialog.addFilterSuffixes();
    return dialog.exec() == QDialog::Accepted ? dialog.chosenFile() : QString();
}

QString askOpenFileName(QWidget* parent, const QString& caption, const QString& filters, const QString& shownFilter)
{
    // No folder: Qt's, the one last visited in this run or else the current one.
    WholeNameDialog dialog(parent, caption, QString(), QFileDialog::AcceptOpen);
    dialog.setNameFilter(filters);
    // Selecting comes after setting the filters, as it picks one of those already there.
    if (!shownFilter.isEmpty())
        dialog.selectNameFilter(shownFilter);
    return dialog.exec() == QDialog::Accepted ? dialog.chosenFile() : QString();
}
