/*
 * Drives WholeNameDialog through its name field and the message boxes it raises, mostly with names
 * that hold a quote or cannot name a file. Such a box blocks the accept call that raised it, so a
 * BoxAnswer is created first and its timer answers from inside the box's event loop. The cases
 * then check what the box said, whether the dialog stayed open and which file it chose. One case
 * goes through saveThroughDialog instead, to see what reaches the save.
 */
#include "ui/export/save_dialog.h"
#include "ui/export/whole_name_dialog.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <climits>

namespace {

// The field is found by the object name it has in Qt's own widget dialog; a native dialog has no
// such child and the result would be null.
QLineEdit* nameEdit(const QFileDialog& dialog) { return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

// Answers the next message box with button, once it is up; gives its text.
class BoxAnswer {
public:
    // The timer holds this, so the object must stay alive until the box has been answered; hence
    // the named locals around accept. When no message box is up, text stays empty and the caller's
    // check on it fails.
    explicit BoxAnswer(QMessageBox::StandardButton button)
    {
        QTimer::singleShot(0, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            text = box->text();
            // A box without the wanted button is closed with Ok, so that it does not block the
            // test for good.
            box->button(box->button(button) ? button : QMessageBox::Ok)->click();
        });
    }
    QString text;
};

}  // namespace

class WholeNameDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Typed in the dialog of "Сохранить как…" and ended with Return, a name
    // with '"' reaches the save whole, with the filter's suffix added.
    void aQuoteInATypedNameNamesExactlyThatFile()
    {
        QTemporaryDir folder;
        QString saved;
        // Set before saveThroughDialog, which does not return until the dialog closes.
        QTimer::singleShot(0, [&folder] {
            auto* dialog = qobject_cast<WholeNameDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->setDirectory(folder.path());
            nameEdit(*dialog)->setText(QStringLiteral("a\"b"));
            QTest::keyClick(nameEdit(*dialog), Qt::Key_Return);
        });
        saveThroughDialog(nullptr, QStringLiteral("t.csv"), {QStringLiteral("Таблица CSV (*.csv)")},
                          [&saved](const QString& path, const QString& suffix) {
                              // Path and suffix are joined by a space so that one comparison
                              // covers both: the expected text ends in "b.csv csv".
                              saved = path + QLatin1Char(' ') + suffix;
                              return QString();
                          });
        QCOMPARE(saved, folder.filePath(QStringLiteral("a\"b.csv csv")));
    }

    void anExistingFileWithAQuoteIsReplacedOnlyAfterTheQuestion()
    {
        QTemporaryDir folder;
        // The '&' and the angle brackets are there because a box could take them for markup; the
        // question must show the name exactly as typed.
        const QString name = QStringLiteral("with\"quote&<amp>.txt");
        QFile existing(folder.filePath(name));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        WholeNameDialog dialog(nullptr, QStringLiteral("t"), folder.path());
        dialog.show();
        nameEdit(dialog)->setText(name);

        {
            // The inner block ends this answer before the next one is made. No must leave the
            // dialog open for the second accept.
            const BoxAnswer no(QMessageBox::No);
            dialog.accept();
            QVERIFY2(no.text.contains(name), qPrintable(no.text));
        }
        QVERIFY(dialog.isVisible());
        const BoxAnswer yes(QMessageBox::Yes);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosenFile(), folder.filePath(name));
    }

    // Opening too: the file with '"' in its name, and no other.
    void aQuoteInANameToOpenNamesExactlyThatFile()
    {
        QTemporaryDir folder;
        QFile existing(folder.filePath(QStringLiteral("a\"b.txt")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        WholeNameDialog dialog(nullptr, QStringLiteral("t"), folder.path(), QFileDialog::AcceptOpen);
        dialog.show();
        // Nothing of this name exists, though a file differing in one letter does, so taking the
        // quote loosely would show up here.
        nameEdit(dialog)->setText(QStringLiteral("a\"c.txt"));
        {
            const BoxAnswer ok(QMessageBox::Ok);
            dialog.accept();
            QVERIFY2(ok.text.contains(QStringLiteral("a\"c.txt")), qPrintable(ok.text));
        }
        QVERIFY(dialog.isVisible());
        nameEdit(dialog)->setText(QStringLiteral("a\"b.txt"));
        // No answer is prepared because no box is expected for a file that exists.
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosenFile(), existing.fileName());
    }

    void aNameThatCannotNameTheFileIsRefusedAndTheDialogStaysOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("line break") << QStringLiteral("a\nb.txt") << QStringLiteral("перевод строки");
        QTest::newRow("tab") << QStringLiteral("a\tb.txt") << QStringLiteral("управляющий знак");
        // The replacement character is what decoding leaves in place of bytes that are not valid
        // UTF-8, so the real name cannot be got back from it.
        QTest::newRow("not UTF-8 in the listing") << QStringLiteral("a") + QChar(QChar::ReplacementCharacter)
                + QStringLiteral("b.txt") << QStringLiteral("UTF-8");
        QTest::newRow("a name of 300 bytes")
            << QString(300, QLatin1Char('x')) << QStringLiteral("Имя длиннее 255 байт");
        // U+0416 takes two bytes in UTF-8, so 200 letters make 400 bytes. The name is under 255
        // characters, which shows that the limit counts bytes.
        QTest::newRow("a name of 200 Cyrillic letters, 400 bytes")
            << QString(200, QChar(0x0416)) << QStringLiteral("Имя длиннее 255 байт");
        // Each part is 200 letters and a slash, so no single name breaks the limit of 255 and the
        // path's length alone is at fault. With a PATH_MAX of 4096 the loop stops after 21 parts,
        // at 4221 characters.
        QString deep;
        while (deep.size() < PATH_MAX)
            deep += QString(200, QLatin1Char('d')) + QLatin1Char('/');
        QTest::newRow("a path too long") << deep + QStringLiteral("x.txt") << QStringLiteral("Путь длиннее 4095 байт");
    }

    void aNameThatCannotNameTheFileIsRefusedAndTheDialogStaysOpen()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QTemporaryDir folder;
        WholeNameDialog dialog(nullptr, QStringLiteral("t"), folder.path());
        dialog.show();
        nameEdit(dialog)->setText(name);
        const BoxAnswer ok(QMessageBox::Ok);
        dialog.accept();
        QVERIFY2(ok.text.contains(message), qPrintable(ok.text));
        QVERIFY(dialog.isVisible());
        // Rejected is also the result a dialog starts with, so the visibility check above is what
        // shows that it was not closed.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // A plain name goes Qt's own way, its question before replacing included.
    void aPlainNameIsTakenAsQtTakesIt()
    {
        QTemporaryDir folder;
        WholeNameDialog dialog(nullptr, QStringLiteral("t"), folder.path());
        // Supplies the ending for a name typed without one, as the expected path shows.
        dialog.setDefaultSuffix(QStringLiteral("txt"));
        dialog.show();
        nameEdit(dialog)->setText(QStringLiteral("образцы"));
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosenFile(), folder.filePath(QStringLiteral("образцы.txt")));
    }
};

QTEST_MAIN(WholeNameDialogTest)
#include "whole_name_dialog_test.moc"
