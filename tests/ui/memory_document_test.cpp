/*
 * Checks which signals a MemoryDocument raises for each operation, and that the memory already
 * holds the change when they arrive. Heard connects to the document and writes a line for each
 * signal, mixing the signal's arguments with values read from the memory at that moment. A test
 * performs an operation and compares the lines collected since the last take(), so a missing,
 * extra, early or misordered signal shows as a different list.
 */
#include "network/nearest_sample.h"
#include "samples/sample_file_error.h"
#include "ui/memory_document.h"

#include <QStringList>
#include <QTest>

#include <cstdint>
#include <functional>
#include <utility>

namespace {

// Every signal of the owner, in the order raised, each with what a view
// reads of the memory at that moment.
class Heard {
public:
    // Signals raised before construction are not heard. The lambdas hold this object's address, so
    // it must not be copied or moved, and the document must raise nothing after it is gone.
    explicit Heard(const MemoryDocument& document)
        : memory_(document.memory())
    {
        QObject::connect(&document, &MemoryDocument::samplesChanged, [this](bool continuesEdit) {
            // Cell [3][4] of the third sample is the one the first case sets. The later stroke
            // sets [3][5], so its line still starts with 1 and only the second number, the
            // continued edit, turns from 0 to 1.
            add(QStringLiteral("samples %1 %2").arg(memory_.sample(2)[3][4]).arg(continuesEdit));
        });
        QObject::connect(&document, &MemoryDocument::trained,
                         [this] { add(QStringLiteral("trained %1").arg(memory_.weights().trained())); });
        QObject::connect(&document, &MemoryDocument::inputDrawn, [this](const QString& note) {
            add(QStringLiteral("drawn '%1' %2").arg(note).arg(memory_.inputPicture()[1][1]));
        });
        QObject::connect(&document, &MemoryDocument::sampleTaken,
                         [this](int sample) { add(QStringLiteral("taken %1").arg(sample)); });
        QObject::connect(&document, &MemoryDocument::pressed, [this](hopfield::Branch branch) {
            add(QStringLiteral("pressed %1 step %2").arg(int(branch)).arg(memory_.stepCounter()));
        });
        QObject::connect(&document, &MemoryDocument::runReset, [this] {
            add(QStringLiteral("reset %1 %2").arg(memory_.stepCounter()).arg(memory_.inputPicture()[1][1]));
        });
        QObject::connect(&document, &MemoryDocument::updateModeChanged, [this](hopfield::UpdateMode mode) {
            add(QStringLiteral("mode %1 %2").arg(int(mode)).arg(int(memory_.updateMode())));
        });
        QObject::connect(&document, &MemoryDocument::updateSeedChanged, [this](std::uint32_t seed) {
            add(QStringLiteral("seed %1 %2").arg(seed).arg(memory_.updateSeed()));
        });
    }

    // Empties the list as it returns it, so each case is compared with its own signals alone.
    QStringList take() { return std::exchange(heard_, {}); }

private:
    void add(const QString& line) { heard_ << line; }

    // A reference and not a copy, so that each line shows the memory as it is when the signal
    // arrives.
    const hopfield::AssociativeMemory& memory_;
    QStringList heard_;
};

}  // namespace

class MemoryDocumentTest : public QObject {
    Q_OBJECT

private slots:
    // A view that reads the memory when told must find the change made: each
    // operation says what it changed, after changing it, and nothing else.
    void eachOperationSaysWhatItChangedOnceItIsDone()
    {
        MemoryDocument document;
        Heard heard(document);
        // One set cell is enough, because the signal lines read only [1][1]: there it gives 1,
        // where sample 1 gives -1.
        hopfield::Plane drawing{};
        drawing[1][1] = hopfield::kSet;
        struct Case {
            const char* name;
            std::function<void()> operation;
            QStringList expected;
        };
        // The cases share one document and depend on their order. The repeated cell is no change
        // only because the case before set it, the reset has a step to clear only after the press,
        // and its -1 comes from the sample taken earlier.
        const Case cases[] = {
            {"sample cell", [&] { document.editSampleCell(2, 3, 4, true); }, {"samples 1 0"}},
            // A cell that already holds the value is no change, and the trace has no row for it.
            {"same sample cell", [&] { document.editSampleCell(2, 3, 4, true, true); }, {}},
            {"later cell of a stroke", [&] { document.editSampleCell(2, 3, 5, true, true); }, {"samples 1 1"}},
            {"training", [&] { document.train(); }, {"trained 1"}},
            {"input cell", [&] { document.drawInputCell(1, 1, true); }, {"drawn '' 1"}},
            {"same input cell", [&] { document.drawInputCell(1, 1, true); }, {}},
            {"sample taken", [&] { document.takeSample(0); }, {"drawn 'взят образец 1' -1", "taken 0"}},
            {"press", [&] { document.press(); }, {"pressed 0 step 1"}},
            {"reset", [&] { document.reset(); }, {"reset 0 -1"}},
            // The run starts again with the drawing already in place when the reset is told.
            {"restart",
             [&] { document.restartRunFrom(drawing, QStringLiteral("отменено")); },
             {"reset 0 1", "drawn 'отменено' 1"}},
            {"update mode", [&] { document.setUpdateMode(hopfield::UpdateMode::Asynchronous); }, {"mode 1 1"}},
            {"update seed", [&] { document.setUpdateSeed(9); }, {"seed 9 9"}},
        };
        for (const Case& operation : cases) {
            operation.operation();
            QCOMPARE(heard.take(), operation.expected);
        }
    }

    void noiseFlipsTheCellsItNames()
    {
        MemoryDocument document;
        // Taken before Heard connects, so its two signals do not appear in the list below.
        document.takeSample(0);
        Heard heard(document);
        const hopfield::Plane before = document.memory().inputPicture();
        document.addNoise(5, 7);
        // The last number is read from the memory, since the noise may or may not have hit cell
        // [1][1].
        QCOMPARE(
            heard.take(),
            QStringList{
                QStringLiteral("drawn 'шум: 5 из 64 клеток, зерно 7' %1").arg(document.memory().inputPicture()[1][1])});
        QCOMPARE(hopfield::hammingDistance(before, document.memory().inputPicture()), 5);
    }

    void aFailedLoadSaysNothing()
    {
        // Both ways of loading are tried before the list is read, so the one empty list shows that
        // neither raised a signal before throwing.
        MemoryDocument document;
        Heard heard(document);
        QVERIFY_THROWS_EXCEPTION(hopfield::SampleFileError, document.loadSamples("no such file.txt"));
        QVERIFY_THROWS_EXCEPTION(hopfield::SampleFileError, document.loadSamplesAndTrain("no such file.txt"));
        QCOMPARE(heard.take(), QStringList());
    }
};

QTEST_MAIN(MemoryDocumentTest)
#include "memory_document_test.moc"
