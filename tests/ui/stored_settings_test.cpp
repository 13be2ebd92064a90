#include "program_fixture.h"

#include "support/folder_snapshot.h"
#include "support/non_regular_files.h"
#include "ui/capacity_window/capacity_window.h"
#include "ui/memory_test/memory_test_window.h"
#include "ui/program/language.h"
#include "ui/stored_settings.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

std::string local(const QString& path) { return QFile::encodeName(path).toStdString(); }

void writeText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

// Opens a window, moves it, and closes it, which keeps its place; gives the place.
QRect movedAndClosed(QWidget* window, QPoint by)
{
    if (!QTest::qWaitForWindowExposed(window))
        return {};
    window->setGeometry(window->geometry().translated(by));
    const QRect moved = window->geometry();
    window->close();
    return moved;
}

}  // namespace

class StoredSettingsTest : public QObject {
    Q_OBJECT

private slots:
    // What stands at the settings file's name is read and written only when it
    // is a regular file: a start, a window's place and a language choice leave
    // anything else as it was, with a word on standard error, and never wait.
    void aStartWithAHostileSettingsFileNeitherWaitsNorWritesThroughIt_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"fifo", "link to elsewhere", "link to a device"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    void aStartWithAHostileSettingsFileNeitherWaitsNorWritesThroughIt()
    {
        QFETCH(QString, kind);
        Program program;
        const QString folder = program.settingsFolder() + QStringLiteral("/hopfield64");
        QVERIFY(QDir().mkpath(folder));
        const std::string file = local(folder + QStringLiteral("/hopfield64.conf"));
        if (kind == QLatin1String("fifo")) {
            QVERIFY(hopfield::testing_support::makeFifo(file));
        } else if (kind == QLatin1String("link to elsewhere")) {
            writeText(folder + QStringLiteral("/elsewhere.conf"), "[General]\nlanguage=en\n");
            fs::create_symlink("elsewhere.conf", file);
        } else {
            fs::create_symlink("/dev/zero", file);
        }
        const auto before = hopfield::testing_support::snapshot(local(folder));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^hopfield64: settings file .*/hopfield64\\.conf not "
                                                               "read: .*not a regular file$")));

        QCOMPARE(savedLanguageChoice(), QString());
        QCOMPARE(startLanguage(), Language::Russian);
        QVERIFY(program.start());
        program.windows()->show<MemoryTestWindow>();
        movedAndClosed(program.windows()->made<MemoryTestWindow>(), {10, 10});
        saveLanguageChoice(Language::English);

        QCOMPARE(hopfield::testing_support::snapshot(local(folder)), before);
    }

    // The memory test and the capacity window come back each where it was,
    // under a name of its own in the one settings file.
    void eachWindowKeepsItsOwnPlace()
    {
        Program program;
        QVERIFY(program.start());
        CompanionWindows* windows = program.windows();
        windows->show<MemoryTestWindow>();
        const QRect memoryTest = movedAndClosed(windows->made<MemoryTestWindow>(), {-15, 10});
        windows->show<CapacityWindow>();
        const QRect capacity = movedAndClosed(windows->made<CapacityWindow>(), {0, 10});
        QVERIFY(memoryTest.isValid() && capacity.isValid());

        windows->show<MemoryTestWindow>();
        windows->show<CapacityWindow>();
        QCOMPARE(windows->made<MemoryTestWindow>()->geometry(), memoryTest);
        QCOMPARE(windows->made<CapacityWindow>()->geometry(), capacity);
        QCOMPARE(QFileInfo(settingsFilePath()).dir().entryList(QDir::Files | QDir::Hidden),
                 QStringList(QStringLiteral("hopfield64.conf")));
        const hopfield::SettingsValues values = readStoredSettings();
        QVERIFY(values.contains("windows/memoryTestWindow"));
        QVERIFY(values.contains("windows/capacityWindow"));
    }

    // The language chosen before, in the earlier hopfield64.ini, holds until
    // a choice in the one settings file replaces it; the earlier file stays.
    void theLanguageOfTheEarlierFileIsTakenOver()
    {
        Program program;
        const QString folder = program.settingsFolder() + QStringLiteral("/hopfield64");
        writeText(folder + QStringLiteral("/hopfield64.ini"), "[General]\nlanguage=en\n");
        QCOMPARE(savedLanguageChoice(), QStringLiteral("en"));
        saveLanguageChoice(Language::Russian);
        QCOMPARE(savedLanguageChoice(), QStringLiteral("ru"));
        QFile earlier(folder + QStringLiteral("/hopfield64.ini"));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("[General]\nlanguage=en\n"));
    }
};

QTEST_MAIN(StoredSettingsTest)
#include "stored_settings_test.moc"
