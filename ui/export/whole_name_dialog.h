#pragma once

#include <QFileDialog>
#include <QFileInfo>
#include <QString>

// A file dialog that takes a typed name whole. Qt's own reads a '"' as its
// quoting of several names, and so saves or opens another file than the one
// named; it refuses a name too long without a word. Here a name with '"'
// names exactly that file, after the question before replacing one or the
// message that there is none to open, and a name that cannot name a file (a
// control character, a character that was not UTF-8 in the folder's listing,
// a name or path too long) is refused with a message while the dialog stays
// open.
class WholeNameDialog : public QFileDialog {
    Q_OBJECT

public:
    WholeNameDialog(QWidget* parent, const QString& caption, const QString& folder = QString(),
                    AcceptMode mode = AcceptSave);

    // The file chosen, once exec() gave Accepted.
    QString chosenFile() const;
    // A name typed without a suffix takes the chosen filter's, "txt" of
    // "Образцы (*.txt)", as the filter changes; "Все файлы (*)" adds none.
    void addFilterSuffixes();

    void accept() override;

private:
    // Whether path may be taken: asks before replacing, says when there is nothing to open.
    bool mayTake(const QFileInfo& path);

    QString chosen_;
};

// The suffix a filter names: "txt" of "Образцы (*.txt)", none of "Все файлы (*)".
QString suffixOfFilter(const QString& filter);

// QFileDialog::getSaveFileName with the dialog above: filters as in
// "Образцы (*.txt);;Все файлы (*)", starting with suggestedName in the
// current folder; a name typed without a suffix takes the filter's. Empty
// when the user cancelled.
QString askSaveFileName(QWidget* parent, const QString& caption, const QString& suggestedName, const QString& filters);
// The same for QFileDialog::getOpenFileName, showing shownFilter first when given.
QString askOpenFileName(QWidget* parent, const QString& caption, const QString& filters,
                        const QString& shownFilter = QString());
