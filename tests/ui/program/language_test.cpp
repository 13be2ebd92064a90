/*
 * Checks which language the program starts in, that Qt's own buttons follow it, and that the
 * window's run lines match the memory's text. The set-up installs the Russian translations once
 * for the whole process, and the later cases rely on them. The choice of language is tested as a
 * plain function of the desktop's language and the saved choice. The menu case then goes through
 * the running window: a choice is saved at once, while the texts on display stay as they are.
 */
#include "program_fixture.h"
#include "support/sample_values.h"
#include "ui/error_report.h"
#include "ui/main_window/noise_dialog.h"
#include "ui/main_window/run_lines.h"
#include "ui/program/language.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <random>
#include <set>

namespace {

// Random samples and drawings, redrawn now and then between presses, reach
// every outcome of a run within a few hundred presses.
hopfield::Plane randomPlane(std::mt19937& random)
{
    hopfield::Plane plane;
    for (auto& column : plane)
        for (auto& cell : column)
            cell = random() % 2 ? hopfield::kSet : hopfield::kClear;
    return plane;
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // The tests' desktop names no language, so the start is Russian. The
    // set-up installs Qt's translations, so a missing one fails here rather
    // than being skipped.
    void initTestCase()
    {
        QCOMPARE(startLanguage(), Language::Russian);
        QVERIFY(installTranslations(startLanguage()));
    }

    // Qt's own buttons speak the window's language.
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
        // With exactly two buttons, the one that is not Ok must be the details button, which has
        // no standard button value to ask for it by.
        QCOMPARE(buttons.size(), 2);
        QVERIFY(box->button(QMessageBox::Ok));
        QAbstractButton* details = buttons.front() == box->button(QMessageBox::Ok) ? buttons.back() : buttons.front();
        QCOMPARE(details->text(), QStringLiteral("Показать подробности..."));
    }

    void chooseLanguageFromTheDesktopAndTheChoice_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<Language>("language");
        // An empty second column means that nothing was chosen, so the desktop decides. A desktop
        // without a language, be it empty, "C" or "POSIX", gives Russian.
        QTest::newRow("no language") << ""
                                     << "" << Language::Russian;
        QTest::newRow("C") << "C"
                           << "" << Language::Russian;
        QTest::newRow("POSIX") << "POSIX"
                               << "" << Language::Russian;
        QTest::newRow("Russian") << "ru"
                                 << "" << Language::Russian;
        QTest::newRow("Russian of Russia") << "ru-RU"
                                           << "" << Language::Russian;
        // Only the language part counts, after a hyphen or an underscore alike: "ru_UA" is
        // Russian, while "uk-UA" below is not.
        QTest::newRow("Russian, underscored") << "ru_UA"
                                              << "" << Language::Russian;
        QTest::newRow("British English") << "en-GB"
                                         << "" << Language::English;
        QTest::newRow("German") << "de-DE"
                                << "" << Language::English;
        QTest::newRow("Ukrainian") << "uk-UA"
                                   << "" << Language::English;
        // One letter away from "ru": the whole language code has to match, not just its beginning.
        QTest::newRow("Rundi, not Russian") << "rn"
                                            << "" << Language::English;
        // From here on a saved choice is given, and a known one wins over the desktop.
        QTest::newRow("English chosen on a Russian desktop") << "ru-RU"
                                                             << "en" << Language::English;
        QTest::newRow("Russian chosen on a German desktop") << "de-DE"
                                                            << "ru" << Language::Russian;
        QTest::newRow("English chosen without a language") << "C"
                                                           << "en" << Language::English;
        // A saved "fr" is neither of the two languages, so the desktop decides as if nothing were
        // saved: "de-DE" gives English.
        QTest::newRow("an unknown choice") << "de-DE"
                                           << "fr" << Language::English;
    }

    void chooseLanguageFromTheDesktopAndTheChoice()
    {
        QFETCH(QString, desktop);
        QFETCH(QString, saved);
        QFETCH(Language, language);
        QCOMPARE(chooseLanguage(desktop, saved), language);
    }

    // Untranslated, the window's lines are the memory's own, byte for byte.
    void theRunLinesAreTheMemorysOwn()
    {
        // The fixed seed makes the same samples and drawings on every run, so a failure can be
        // repeated and the outcomes reached do not vary.
        std::mt19937 random(7);
        std::set<hopfield::RunOutcome> outcomes;
        bool blank = false;
        for (int run = 0; run < 40; ++run) {
            hopfield::SamplePlanes values;
            for (auto& sample : values)
                sample = randomPlane(random);
            hopfield::AssociativeMemory memory;
            memory.replaceSamples(hopfield::testing_support::samplesOfValues(values));
            // Training needs the samples in place, and the reset then puts the memory at the start
            // of a run.
            memory.train();
            memory.reset();
            for (int press = 0; press < 14; ++press) {
                // The lines are compared before each press, so the state right after the reset is
                // covered too.
                QCOMPARE(stepLine(memory).toUtf8(), QByteArray::fromStdString(memory.stepLine()));
                QCOMPARE(resultLine(memory).toUtf8(), QByteArray::fromStdString(memory.resultLine()));
                blank = blank || memory.stepLineBlank();
                outcomes.insert(memory.outcome());
                // About one press in four gets a new drawing first, which changes the input in the
                // middle of a run.
                if (random() % 4 == 0)
                    memory.drawInput(randomPlane(random));
                memory.press();
            }
        }
        // These two checks guard the loop itself: without a blank step line and four different
        // outcomes among its 40 * 14 = 560 presses, the comparisons above would have left cases
        // out.
        QVERIFY(blank);
        QCOMPARE(outcomes.size(), 4U);
    }

    // The menu shows the running language and keeps a choice for the next start.
    void theLanguageMenuKeepsTheChoice()
    {
        Program program;
        QVERIFY(program.start());
        auto* russian = program.Form1.findChild<QAction*>(QStringLiteral("actionRussian"));
        auto* english = program.Form1.findChild<QAction*>(QStringLiteral("actionEnglish"));
        QVERIFY(russian && english);
        QVERIFY(russian->isChecked() && !english->isChecked());
        QCOMPARE(savedLanguageChoice(), QString());

        // Russian is already checked, yet triggering it still saves the choice: the saved value
        // goes from empty to "ru".
        russian->trigger();
        QCOMPARE(savedLanguageChoice(), QStringLiteral("ru"));
        QVERIFY2(!program.language()->note(), "the running language needs no note");
        english->trigger();
        QCOMPARE(savedLanguageChoice(), QStringLiteral("en"));
        QVERIFY(english->isChecked());
        QVERIFY(program.language()->note() && program.language()->note()->isVisible());
        // The start language is worked out afresh from the saved choice, so it is English already
        // while the window still runs in Russian.
        QCOMPARE(startLanguage(), Language::English);
        // The window's own texts wait for the next start.
        QCOMPARE(program.button("Button3")->text(), QStringLiteral("Обучить сеть"));
    }
};

// The application object is made before initTestCase runs, as the translators and widgets need it.
QTEST_MAIN(LanguageTest)
#include "language_test.moc"
