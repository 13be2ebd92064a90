/*
 * Checks enterDataFolder against a home folder and a system folder built afresh for each case.
 * init points the two XDG variables into one temporary tree, and cleanup goes back to the earlier
 * current directory, because a successful call moves the process into the user's folder. The cases
 * plant files, make the call, and then compare the returned error text, the current directory and
 * the user's ss.txt.
 */
#include "samples/sample_file.h"
#include "ui/data_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray someSamples()
{
    return QByteArray::fromStdString(hopfield::formatSampleFile(hopfield::clearedSampleTexts()));
}

void writeFile(const QString& name, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(name).path());
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString& name)
{
    QFile file(name);
    // A file that cannot be opened reads as "missing", which tells it apart from an empty one in a
    // failed comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

}  // namespace

// A home of its own for each case: XDG_DATA_HOME and XDG_DATA_DIRS point into
// a temporary folder, the installed samples under system/.
class DataFolderTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir root_;
    QString previousDirectory_;

    QString userFolder() const { return root_.filePath(QStringLiteral("home/hopfield64")); }
    QString userFile() const { return userFolder() + QStringLiteral("/ss.txt"); }
    QString bundledFile() const { return root_.filePath(QStringLiteral("system/hopfield64/ss.txt")); }

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("hopfield64")); }

    void init()
    {
        previousDirectory_ = QDir::currentPath();
        // QTemporaryDir makes its folder once, at construction, so the tree left by the case
        // before is removed here and the root made again.
        QDir(root_.path()).removeRecursively();
        QDir().mkpath(root_.path());
        qputenv("XDG_DATA_HOME", root_.filePath(QStringLiteral("home")).toLocal8Bit());
        qputenv("XDG_DATA_DIRS", root_.filePath(QStringLiteral("system")).toLocal8Bit());
    }

    void cleanup() { QDir::setCurrent(previousDirectory_); }

    void seedsOnceAndNeverReplacesTheUsersFile()
    {
        writeFile(bundledFile(), someSamples());
        QCOMPARE(enterDataFolder(), std::nullopt);
        QCOMPARE(QDir::currentPath(), userFolder());
        QCOMPARE(readFile(userFile()), someSamples());

        writeFile(userFile(), "the user's own samples");
        QCOMPARE(enterDataFolder(), std::nullopt);
        QCOMPARE(readFile(userFile()), QByteArray("the user's own samples"));
    }

    void withoutBundledSamplesEntersTheFolderAlone()
    {
        QCOMPARE(enterDataFolder(), std::nullopt);
        QCOMPARE(QDir::currentPath(), userFolder());
        QVERIFY(!QFile::exists(userFile()));
    }

    void reportsAFolderThatCannotBeMadeAndStaysWhereItWas()
    {
        // A regular file under the folder's own name keeps the folder from being made, even for
        // root, whom permissions would not stop.
        writeFile(userFolder(), "a file where the folder belongs");
        QCOMPARE(enterDataFolder(), QStringLiteral("Cannot create file %1.").arg(userFile()));
        QCOMPARE(QDir::currentPath(), previousDirectory_);
    }

    void reportsABrokenBundledFileAndCopiesNothing()
    {
        // Keeps 1575 bytes, 63 pieces of 25 numbered 0 to 62, so the message names the first index
        // that is gone. The folder is entered all the same.
        writeFile(bundledFile(), someSamples().left(63 * 25));
        QCOMPARE(enterDataFolder(), QStringLiteral("List index out of bounds (63)"));
        QCOMPARE(QDir::currentPath(), userFolder());
        QVERIFY(!QFile::exists(userFile()));
    }
};

QTEST_GUILESS_MAIN(DataFolderTest)
#include "data_folder_test.moc"
