/*
 * Checks the button texts of the noise dialog and of the error report once Qt's translations are
 * loaded. The loading happens in initTestCase(), which QTest runs first; if it fails there, the
 * tests that depend on it do not run.
 */
#include "ui/error_report.h"
#include "ui/main_window/noise_dialog.h"
#include "ui/qt_translations.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <memory>

// Qt's own buttons speak the form's language. The set-up installs Qt's
// translations, so a missing one fails here rather than being skipped.
class QtTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(loadQtTranslations()); }

    void theNoiseDialogsButtonsAreRussian()
    {
        const NoiseDialog dialog(8, 1);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
        QVERIFY(buttons->button(QDialogButtonBox::Ok));
    }

    void theErrorReportsButtonsAreRussian()
    {
        const std::unique_ptr<QMessageBox> box = standardErrorReport(nullptr, {"Stream write error.", "Reason: x"});
        const QList<QAbstractButton*> buttons = box->buttons();
        QCOMPARE(buttons.size(), 2);
        QVERIFY(box->button(QMessageBox::Ok));
        // The order of the buttons depends on the platform's layout, so the details button is
        // found as the one of the two that is not Ok.
        QAbstractButton* details = buttons.front() == box->button(QMessageBox::Ok) ? buttons.back() : buttons.front();
        QCOMPARE(details->text(), QStringLiteral("Показать подробности..."));
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
