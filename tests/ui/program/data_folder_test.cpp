/*
 * Checks that entering the data folder makes the user's folder current, copies the installed
 * samples there once, and leaves the start folder untouched when no folder can be had. Each case
 * works in an emptied temporary tree, with the environment variables pointing into it before
 * enterDataFolder is called. The result carries two separate outcomes: samples that are bound to a
 * folder or not, and a seeding failure that can come with a bound folder. The last case hands
 * unbound samples to the whole program and follows its reports.
 */
#include "program_fixture.h"
#include "samples/sample_file.h"
#include "ui/program/data_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray clearSamples()
{
    return QByteArray::fromStdString(hopfield::formatSampleFile(hopfield::clearedSampleTexts()));
}

// Makes the parent folders first, since opening a file for writing does not. A failed open marks
// the running test as failed but returns only from this helper.
void writeFile(const QString& name, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(name).path());
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be opened reads as "missing", so it cannot be taken for an empty one in a
// comparison.
QByteArray readFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

// A null value removes the variable, an empty one sets it to nothing: QByteArray() and
// QByteArray("") are different cases here.
void putEnvironment(const char* name, const QByteArray& value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

// Asking unbound samples for their file throws, and the report's text comes back. If nothing is
// thrown, the text returned matches no expected refusal.
QString refusalOf(const hopfield::SampleFolder& folder)
{
    try {
        folder.sampleFile();
    } catch (const std::exception& error) {
        return reportOf(error).text;
    }
    return QStringLiteral("a folder bound");
}

}  // namespace

// A home of its own for each case: XDG_DATA_HOME and XDG_DATA_DIRS point into
// a temporary folder, the installed samples under system/. The program starts
// in start/.
class DataFolderTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir root_;
    QString previousDirectory_;
    // Read when the test object is made, before a case changes HOME, so that cleanup can put it
    // back.
    QByteArray home_ = qgetenv("HOME");

    QString userFolder() const { return root_.filePath(QStringLiteral("home/hopfield64")); }
    QString userFile() const { return userFolder() + QStringLiteral("/ss.txt"); }
    QString bundledFile() const { return root_.filePath(QStringLiteral("system/hopfield64/ss.txt")); }
    QString startFolder() const { return root_.filePath(QStringLiteral("start")); }

private slots:
    // The expected folders end in this name, so it has to be set before the first case.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("hopfield64")); }

    void init()
    {
        previousDirectory_ = QDir::currentPath();
        // The one temporary folder serves every case, so what the last case left goes first; the
        // start folder must exist again before it can become current.
        QDir(root_.path()).removeRecursively();
        QDir().mkpath(startFolder());
        QDir::setCurrent(startFolder());
        qputenv("XDG_DATA_HOME", root_.filePath(QStringLiteral("home")).toLocal8Bit());
        qputenv("XDG_DATA_DIRS", root_.filePath(QStringLiteral("system")).toLocal8Bit());
    }

    void cleanup()
    {
        // Leaves the temporary tree before the next init removes it.
        QDir::setCurrent(previousDirectory_);
        qputenv("HOME", home_);
    }

    void seedsOnceAndNeverReplacesTheUsersFile()
    {
        writeFile(bundledFile(), clearSamples());
        DataFolder entered = enterDataFolder();
        QVERIFY(entered.samples.bound() && !entered.seedingFailure);
        QCOMPARE(QDir::currentPath(), userFolder());
        QCOMPARE(readFile(userFile()), clearSamples());

        // This text differs from the installed samples, which are still in place, so a second copy
        // would show.
        writeFile(userFile(), "the user's own samples");
        entered = enterDataFolder();
        QVERIFY(entered.samples.bound() && !entered.seedingFailure);
        QCOMPARE(readFile(userFile()), QByteArray("the user's own samples"));
    }

    void withoutBundledSamplesEntersTheFolderAlone()
    {
        QVERIFY(enterDataFolder().samples.bound());
        QCOMPARE(QDir::currentPath(), userFolder());
        QVERIFY(!QFile::exists(userFile()));
    }

    void reportsABrokenBundledFileAndCopiesNothing()
    {
        // The cut at 63 * 25 = 1575 bytes leaves rows 0 to 62, and the report names 63, the first
        // index with nothing behind it.
        writeFile(bundledFile(), clearSamples().left(63 * 25));
        const DataFolder entered = enterDataFolder();
        QVERIFY(entered.samples.bound());
        QVERIFY(entered.seedingFailure);
        QCOMPARE(entered.seedingFailure->text, QStringLiteral("List index out of bounds (63)"));
        QCOMPARE(entered.seedingFailure->details, QStringLiteral("File: ") + bundledFile());
        QCOMPARE(QDir::currentPath(), userFolder());
        QVERIFY(!QFile::exists(userFile()));
    }

    // Qt would take "/" for a missing home, and a relative path from the
    // current folder: neither is made, and no folder is bound.
    void aHomeThatIsNoHomeMakesNothing_data()
    {
        QTest::addColumn<QByteArray>("xdgDataHome");
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("report");
        QTest::newRow("unset") << QByteArray() << QByteArray() << "No folder for ss.txt: HOME is not set.";
        QTest::newRow("empty") << QByteArray("") << QByteArray("") << "No folder for ss.txt: HOME is empty.";
        QTest::newRow("relative") << QByteArray("data") << QByteArray("me")
                                  << "No folder for ss.txt: HOME 'me' is not an absolute path.";
    }

    void aHomeThatIsNoHomeMakesNothing()
    {
        QFETCH(QByteArray, xdgDataHome);
        QFETCH(QByteArray, home);
        QFETCH(QString, report);
        putEnvironment("XDG_DATA_HOME", xdgDataHome);
        putEnvironment("HOME", home);
        const DataFolder entered = enterDataFolder();
        QCOMPARE(refusalOf(entered.samples), report);
        QVERIFY(!entered.seedingFailure);
        QCOMPARE(QDir::currentPath(), startFolder());
        // The start folder is current, so a relative "data" or "me" that was made after all would
        // turn up here.
        QVERIFY(QDir(startFolder()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    // The folder the program was started in, whose ss.txt belongs to someone
    // else, is neither read nor written in the data folder's stead.
    void aDataFolderBelowAFileLeavesTheStartFolderAlone()
    {
        // A plain file in the middle of the path makes the folder impossible to create, whatever
        // the user's permissions.
        writeFile(root_.filePath(QStringLiteral("file")), "a file where a folder belongs");
        qputenv("XDG_DATA_HOME", root_.filePath(QStringLiteral("file/share")).toLocal8Bit());
        DataFolder entered = enterDataFolder();
        QCOMPARE(QDir::currentPath(), startFolder());
        QVERIFY(!entered.samples.bound() && !entered.seedingFailure);

        Program program(std::move(entered.samples));
        const QByteArray someoneElses = sampleFileWithFirstRow({"1", "-1", "-1", "-1", "-1", "-1", "-1", "-1"});
        Program::writeFile(someoneElses);
        QVERIFY(program.start());
        program.click(program.matrix(1), 2, 2);
        program.clickButton("Button1");
        program.clickButton("Button2");
        QCOMPARE(Program::readFile(), someoneElses);
        // The foreign file's first value is 1, so a set cell here would mean that it had been
        // read.
        QCOMPARE(program.cell(0, 0, 0), hopfield::kClear);
        // The click still changes the sample in memory, though nothing can be saved.
        QCOMPARE(program.cell(1, 2, 2), hopfield::kSet);
        QVERIFY(!program.memory.weights().trained());

        const QString folder = root_.filePath(QStringLiteral("file/share/hopfield64"));
        const QString noFolder = QStringLiteral("No folder for ss.txt: %1 cannot be made or entered.").arg(folder);
        // The start, one click and two button presses give three reports in all, alike in text and
        // details.
        QCOMPARE(program.reports, QStringList(3, noFolder));
        const QString why = QStringLiteral("File: %1/ss.txt\nReason: Not a directory").arg(folder);
        QCOMPARE(program.details, QStringList(3, why));
    }
};

QTEST_MAIN(DataFolderTest)
#include "data_folder_test.moc"
