// Every writer of the program against the same hostile names: each refuses
// what is not a regular file with the reason and changes nothing, keeps the
// owner of another user's file, keeps the old file byte for byte when the
// disk is full, and clears what a killed save left.

#include "files/atomic_file.h"
#include "files/file_error.h"
#include "files/settings_file.h"
#include "model/text/report_text.h"
#include "samples/sample_file.h"
#include "support/file_size_limit.h"
#include "support/folder_snapshot.h"
#include "support/non_regular_files.h"
#include "support/test_files.h"
#include "ui/export/table_export.h"
#include "ui/plots/plot_picture.h"

#include <QFile>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace hopfield::testing_support;

constexpr uid_t kNobody = 65534;
// Longer than the 16 bytes that FullDisk lets a file have.
const std::string kOldContent = "what the user kept there before, byte for byte";

// The failure of a writer in words, with its reason; empty when it wrote.
using Writer = std::function<QString(const std::string& path)>;

// Brings the writers that throw FileError to the form of those that return a text, so the test can
// treat them alike. Any other exception passes through and is not taken for a refusal.
QString failureOf(const std::function<void()>& write)
{
    try {
        write();
        return {};
    } catch (const hopfield::FileError& error) {
        return QString::fromStdString(std::string(error.what()) + ": " + hopfield::failureReason(error));
    }
}

QString qtPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// A one-cell table to export.
struct TableFixture {
    TableFixture()
        : model(1, 1)
    {
        model.setItem(0, 0, new QStandardItem(QStringLiteral("a cell of the exported table")));
        view.setModel(&model);
    }
    // Declared before the view, so it is destroyed after it: setModel does not take ownership, and
    // the view must not outlive its model.
    QStandardItemModel model;
    QTableView view;
};

const Picture kPicture{QSize(40, 20), QStringLiteral("t"), QStringLiteral("d"),
                       [](QPainter& painter) { painter.fillRect(0, 0, 40, 20, Qt::darkRed); }};

// One way of saving a file under test. write gives an empty text on success, and links tells the
// test what to expect when the target is a symbolic link.
struct NamedWriter {
    const char* name;
    Writer write;
    // The settings are never written through a link, whatever it leads to.
    hopfield::Links links = hopfield::Links::FollowToRegularFile;
};

// The list's order matters, because the data function stores positions in it and the test looks
// them up in a list built anew. The CSV entry keeps a bare pointer to an object the table's view
// owns, so the table must outlive the returned writers.
std::vector<NamedWriter> writers(TableFixture& table)
{
    // The view owns it.
    const auto* csv = new TableExport(table.view, QStringLiteral("t.csv"));
    return {
        {"sample file",
         [](const std::string& path) {
             return failureOf([&] { hopfield::saveSampleFile(path, hopfield::clearedSampleTexts()); });
         }},
        {"CSV", [csv](const std::string& path) { return csv->saveCsv(qtPath(path)); }},
        {"PNG", [](const std::string& path) { return savePicture(kPicture, qtPath(path), QStringLiteral("png")); }},
        {"SVG", [](const std::string& path) { return savePicture(kPicture, qtPath(path), QStringLiteral("svg")); }},
        {"settings",
         [](const std::string& path) {
             return failureOf([&] { hopfield::writeSettingsFile(path, {{"General/language", "en"}}); });
         },
         hopfield::Links::Refuse},
    };
}

// What a target must come to: refused with a reason that names it, or written
// with what the target asks kept.
enum class Outcome { Refused, ReplacesLinkedFile, KeepsOwner, KeepsOldFile, ClearsLeftOver };

// One hostile name and what must come of writing to it. reason is a part of the expected failure
// text and stays empty where the write succeeds. link says that the name is itself a symbolic
// link, which overrides outcome for a writer that refuses links. asNobody asks for the write to
// run without root's rights.
struct Target {
    const char* name;
    // Makes the hostile name in folder; gives the reason to skip where this
    // machine cannot make it.
    std::function<QString(const TemporaryFolder& folder, const std::string& name)> make;
    Outcome outcome;
    const char* reason = "";
    bool link = false;
    bool asNobody = false;
};

// The test refers to these entries by position. make is called from the test body with that row's
// own folder, so nothing is created when the table is built.
const Target kTargets[] = {
    {"FIFO", [](const auto&, const std::string& name) { return makeFifo(name) ? QString() : QStringLiteral("mkfifo"); },
     Outcome::Refused, "FIFO"},
    {"socket",
     [](const auto&, const std::string& name) {
         return makeSocket(name) ? QString() : QStringLiteral("cannot bind a socket here");
     },
     Outcome::Refused, "socket"},
    {"device through a link",
     [](const auto&, const std::string& name) {
         // Any user may make a link to an existing device, while making a device node takes root.
         fs::create_symlink("/dev/null", name);
         return QString();
     },
     Outcome::Refused, "device", true},
    {"folder",
     [](const auto&, const std::string& name) {
         fs::create_directory(name);
         return QString();
     },
     Outcome::Refused, "folder"},
    {"dangling link",
     [](const auto&, const std::string& name) {
         // A relative link is resolved from the folder it lies in, where absent.txt is never made.
         fs::create_symlink("absent.txt", name);
         return QString();
     },
     Outcome::Refused, "leads to no file", true},
    {"looping link",
     [](const auto&, const std::string& name) {
         // The link names itself, so following it never ends and the system reports too many
         // levels.
         fs::create_symlink(fs::path(name).filename(), name);
         return QString();
     },
     Outcome::Refused, "Too many levels of symbolic links", true},
    {"link to a regular file",
     [](const TemporaryFolder& folder, const std::string& name) {
         writeFile(folder.file("linked.txt"), kOldContent);
         fs::create_symlink("linked.txt", name);
         return QString();
     },
     Outcome::ReplacesLinkedFile, "", true},
    {"another user's file",
     [](const auto&, const std::string& name) {
         if (!runningAsRoot())
             return QStringLiteral("only root may write another user's file");
         // The mode 0640 is set along with the owner so that the test can check that both survive
         // the save.
         writeFile(name, kOldContent);
         return ::chown(name.c_str(), kNobody, kNobody) == 0 && ::chmod(name.c_str(), 0640) == 0
             ? QString()
             : QStringLiteral("cannot give the file to nobody");
     },
     Outcome::KeepsOwner},
    // Root writes into any folder; as root the writer runs as nobody, whom
    // the folder's mode keeps out, while the file itself is writable to all.
    {"read-only folder",
     [](const TemporaryFolder& folder, const std::string& name) {
         writeFile(name, kOldContent);
         // All bits without the three execute bits is 0666, so the file itself lets anyone write.
         // The refusal can then come from the folder alone.
         fs::permissions(name,
                         fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec & ~fs::perms::others_exec);
         // This is 0555: the folder can be listed and entered, but no file can be created, renamed
         // or removed in it.
         fs::permissions(folder.path(),
                         fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec
                             | fs::perms::others_read | fs::perms::others_exec);
         return QString();
     },
     Outcome::Refused, "Permission denied", false, true},
    {"full file system",
     [](const auto&, const std::string& name) {
         // Lays down just the old file; the shortage itself comes from FullDisk, which the test
         // body holds during the write.
         writeFile(name, kOldContent);
         return QString();
     },
     Outcome::KeepsOldFile, "File too large"},
    // A small file system of its own in the folder, filled to the last byte.
    {"full tmpfs",
     [](const TemporaryFolder& folder, const std::string& name) {
         // Mounting takes privileges that an ordinary user lacks, and then the row is skipped.
         if (::mount("tmpfs", folder.path().c_str(), "tmpfs", 0, "size=64k,mode=0700") != 0)
             return QStringLiteral("cannot mount a tmpfs here");
         // Written before the filler, while there is still room for it.
         writeFile(name, kOldContent);
         const std::string filler(4096, 'f');
         std::FILE* full = std::fopen(folder.file("filler").c_str(), "wb");
         bool room = full != nullptr;
         // Flushing after each block pushes it out to the file system, so the lack of space shows
         // at once and not at fclose. At most 16 blocks of 4096 bytes fit in 64k, so the loop is
         // short.
         while (room)
             room = std::fwrite(filler.data(), 1, filler.size(), full) == filler.size() && std::fflush(full) == 0;
         if (full)
             std::fclose(full);
         return QString();
     },
     Outcome::Refused, "No space left on device"},
    {"killed writer's leftover",
     [](const TemporaryFolder& folder, const std::string& name) {
         writeFile(name, kOldContent);
         // For saved.txt this is a hidden name made of ".saved.txt.", the process id and
         // ".Ab12Cd". The id is that of a process that has ended, so no running writer can still
         // be using the file.
         writeFile(
             folder.file("." + fs::path(name).filename().string() + "." + std::to_string(endedProcessId()) + ".Ab12Cd"),
             "half a save");
         return QString();
     },
     Outcome::ClearsLeftOver},
};

}  // namespace

class HostileTargetsTest : public QObject {
    Q_OBJECT

private slots:
    void everyWriterKeepsTheRulesOfTheSampleFile_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<int>("target");
        TableFixture table;
        const auto all = writers(table);
        // Crosses 5 writers with 12 targets into 60 rows. The rows hold positions and not the
        // writers themselves, because this table and its view are gone before the test body runs.
        for (int writer = 0; writer < static_cast<int>(all.size()); ++writer)
            for (int target = 0; target < static_cast<int>(std::size(kTargets)); ++target)
                QTest::addRow("%s, %s", all[writer].name, kTargets[target].name) << writer << target;
    }

    void everyWriterKeepsTheRulesOfTheSampleFile()
    {
        QFETCH(int, writer);
        QFETCH(int, target);
        TableFixture table;
        const NamedWriter chosen = writers(table)[writer];
        const Target& hostile = kTargets[target];
        // A writer that refuses links turns down any link. The settings writer must therefore
        // refuse the link to a regular file, where the CSV writer is expected to replace the
        // linked file.
        const bool refusedAsLink = hostile.link && chosen.links == hopfield::Links::Refuse;
        const Outcome outcome = refusedAsLink ? Outcome::Refused : hostile.outcome;
        const QLatin1String reason(refusedAsLink ? "a symbolic link has that name" : hostile.reason);
        TemporaryFolder folder;
        // A file system mounted on the folder goes before the folder does.
        const struct Unmount {
            const fs::path& at;
            ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
        } unmount{folder.path()};
        const std::string name = folder.file("saved.txt");
        if (const QString skip = hostile.make(folder, name); !skip.isEmpty())
            QSKIP(qPrintable(skip));
        // Taken after the target is made, so the later comparison covers the target, its
        // neighbours and anything a failed write might leave.
        const auto before = snapshot(folder.path());

        QString failure;
        if (outcome == Outcome::KeepsOldFile) {
            // The inner block ends FullDisk straight after the write, before the checks below.
            FullDisk full;
            failure = chosen.write(name);
        } else if (hostile.asNobody && runningAsRoot()) {
            // Changes the effective id alone: the real id stays root, which is what lets the
            // second call take root's rights back. Without root no switch is needed, since the
            // folder's mode already keeps its owner from writing.
            QCOMPARE(::seteuid(kNobody), 0);
            failure = chosen.write(name);
            QCOMPARE(::seteuid(0), 0);
        } else {
            failure = chosen.write(name);
        }
        // Undoes the read-only mode before the checks, because a failed check returns at once and
        // the folder must still be removable then.
        fs::permissions(folder.path(), fs::perms::owner_all);

        switch (outcome) {
        // A refusal and a full disk are held to the same rule: the reason is named and the folder
        // is just as it was before the write.
        case Outcome::Refused:
        case Outcome::KeepsOldFile:
            QVERIFY2(failure.contains(reason), qPrintable(failure));
            QCOMPARE(snapshot(folder.path()), before);
            break;
        case Outcome::ReplacesLinkedFile:
            QCOMPARE(failure, QString());
            // The link must still be a link, with the new content in the file it leads to. Two
            // entries, the link and that file, mean that no temporary file stayed behind.
            QVERIFY(fs::is_symlink(name));
            QVERIFY(readFile(folder.file("linked.txt")) != kOldContent);
            QCOMPARE(snapshot(folder.path()).size(), 2u);
            break;
        case Outcome::KeepsOwner: {
            QCOMPARE(failure, QString());
            struct stat status;
            QCOMPARE(::stat(name.c_str(), &status), 0);
            QCOMPARE(status.st_uid, kNobody);
            QCOMPARE(status.st_gid, kNobody);
            // The mask drops the file type bits from st_mode and leaves the permissions, which
            // must be the 0640 set when the target was made.
            QCOMPARE(status.st_mode & 07777, 0640u);
            QVERIFY(readFile(name) != kOldContent);
            break;
        }
        case Outcome::ClearsLeftOver:
            QCOMPARE(failure, QString());
            // One entry is left, the saved file itself, so the leftover is gone and the new save
            // added none.
            QCOMPARE(snapshot(folder.path()).size(), 1u);
            QVERIFY(readFile(name) != kOldContent);
            break;
        }
    }
};

QTEST_MAIN(HostileTargetsTest)
#include "hostile_targets_test.moc"
