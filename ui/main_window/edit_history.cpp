/*
 * Runs an edit between two snapshots of the memory and keeps the pair as an undo step when they
 * differ. The edits go through record, which pushes a SnapshotEdit of either the samples or the
 * run; the stack may merge it into the step before it when both belong to one stroke. Undo and
 * redo hand a kept snapshot to the document and then emit stepRestored. The steps share the
 * history's keptBytes_, adding their size when built and taking it off when destroyed.
 */
#include "ui/main_window/edit_history.h"

#include "ui/memory_document.h"

#include <QCoreApplication>
#include <QUndoCommand>

#include <cstddef>
#include <utility>

namespace {

enum CommandKind { kSamplesEdit = 1, kDrawingEdit };

// A file's cell texts may be long, so that samples weigh up to some MiB.
std::size_t bytesOf(const hopfield::LoadedSamples& samples)
{
    // Texts up to this capacity lie inside the std::string object and own no heap buffer; a longer
    // one adds its capacity.
    const std::size_t inPlace = std::string().capacity();
    std::size_t bytes = sizeof samples;
    for (const hopfield::GridTexts& grid : samples.texts)
        for (const auto& column : grid)
            for (const std::string& text : column)
                if (text.capacity() > inPlace)
                    bytes += text.capacity();
    return bytes;
}

std::size_t bytesOf(const hopfield::RunSnapshot& snapshot) { return sizeof snapshot; }

QString noteOf(const QUndoCommand& command, bool undone)
{
    // text() is the part of the name before the line break, so that an undone edit of sample 3
    // reads "отменено: правка образца 3".
    return (undone ? QCoreApplication::translate("EditHistory", "отменено: %1")
                   : QCoreApplication::translate("EditHistory", "повторено: %1"))
        .arg(command.text());
}

// An edit already done when it is pushed, kept as the state before and after
// it, and counted in the history's bytes while it lives. The cells of one
// stroke merge into one step.
template<typename Snapshot, int Kind>
class SnapshotEdit : public QUndoCommand {
public:
    SnapshotEdit(EditHistory& history, MemoryDocument& document, std::size_t& keptBytes, const QString& what,
                 int stroke, Snapshot before, Snapshot after)
        : QUndoCommand(what)
        , history_(history)
        , document_(document)
        , keptBytes_(keptBytes)
        , stroke_(stroke)
        , before_(std::move(before))
        , after_(std::move(after))
    {
        keptBytes_ += bytes();
    }
    ~SnapshotEdit() override { keptBytes_ -= bytes(); }
    SnapshotEdit(const SnapshotEdit&) = delete;
    SnapshotEdit& operator=(const SnapshotEdit&) = delete;

    // The stack offers a merge only between commands with the same id, which is what makes the
    // cast in mergeWith valid.
    int id() const override { return Kind; }

    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const SnapshotEdit*>(other);
        if (next->stroke_ != stroke_)
            return false;
        // before_ stays, so that one undo goes back to before the stroke's first cell. The stack
        // then deletes the merged command, whose destructor takes off its own bytes.
        keptBytes_ -= bytes();
        after_ = next->after_;
        keptBytes_ += bytes();
        return true;
    }

    void undo() override { putBack(before_, after_, true); }

    void redo() override
    {
        // The edit itself did the first redo.
        if (std::exchange(pushed_, false))
            return;
        putBack(after_, before_, false);
    }

private:
    std::size_t bytes() const { return bytesOf(before_) + bytesOf(after_); }
    void putBack(const Snapshot& wanted, const Snapshot& left, bool undone);

    EditHistory& history_;
    MemoryDocument& document_;
    std::size_t& keptBytes_;
    int stroke_;
    Snapshot before_;
    Snapshot after_;
    bool pushed_ = true;
};

using SamplesEdit = SnapshotEdit<hopfield::LoadedSamples, kSamplesEdit>;
using DrawingEdit = SnapshotEdit<hopfield::RunSnapshot, kDrawingEdit>;

// Only the edits on the stack change the samples, so they always come back exactly.
template<>
void SamplesEdit::putBack(const hopfield::LoadedSamples& wanted, const hopfield::LoadedSamples&, bool undone)
{
    document_.replaceSamples(wanted);
    emit history_.stepRestored(noteOf(*this, undone));
}

template<>
void DrawingEdit::putBack(const hopfield::RunSnapshot& wanted, const hopfield::RunSnapshot& left, bool undone)
{
    const QString note = noteOf(*this, undone);
    // For an undo, left is the state after the edit, for a redo the one before it. A difference
    // means the run has moved on since, so only the drawing is put back.
    if (document_.memory().runSnapshot() != left)
        document_.restartRunFrom(wanted.inputPicture, note);
    else
        document_.restoreRun(wanted, note);
    emit history_.stepRestored(note);
}

}  // namespace

EditHistory::EditHistory(MemoryDocument& document, QObject* parent)
    : QObject(parent)
    , document_(document)
{
    setObjectName(QStringLiteral("editHistory"));
    // QUndoStack takes a limit only while it is empty.
    stack_.setUndoLimit(kUndoLimit);
}

// Steps with one number merge, so an edit that continues no stroke, such as a load or noise, takes
// a fresh number and stays apart.
int EditHistory::strokeOf(bool continuesStroke) { return continuesStroke ? lastStroke_ : ++lastStroke_; }

// The oldest steps go when the limit of steps or of bytes is reached. QUndoStack
// drops only by count, so a step that would pass the bytes forgets all before it.
template<typename Edit, typename Snapshot>
void EditHistory::record(const QString& what, const std::function<void()>& edit, bool continuesStroke,
                         Snapshot (hopfield::AssociativeMemory::*snapshot)() const)
{
    const hopfield::AssociativeMemory& memory = document_.memory();
    Snapshot before = (memory.*snapshot)();
    edit();
    Snapshot after = (memory.*snapshot)();
    // Numbered even if the edit changed nothing: when stroke 5 starts on a cell already set, its
    // second cell must carry 5 and not join the step of stroke 4.
    const int stroke = strokeOf(continuesStroke);
    if (before == after)
        return;
    // With 20 MiB kept, a step of 13 MiB would pass the 32 MiB limit: clearing destroys the old
    // steps, whose destructors bring the count to 0 before the new one is added.
    if (keptBytes_ + bytesOf(before) + bytesOf(after) > kMostBytes)
        stack_.clear();
    stack_.push(new Edit(*this, document_, keptBytes_, what, stroke, std::move(before), std::move(after)));
}

void EditHistory::editSamples(const QString& what, const std::function<void()>& edit, bool continuesStroke)
{
    record<SamplesEdit>(what, edit, continuesStroke, &hopfield::AssociativeMemory::sampleSnapshot);
}

void EditHistory::editDrawing(const QString& what, const std::function<void()>& edit, bool continuesStroke)
{
    record<DrawingEdit>(what, edit, continuesStroke, &hopfield::AssociativeMemory::runSnapshot);
}

bool EditHistory::editSampleCell(int sample, int column, int row, bool set, bool continuesStroke, bool continuesEdit)
{
    bool changed = false;
    // The name counts samples from 1, so sample 2 is "образца 3". The lambda runs before
    // editSamples returns, so changed is set by then.
    editSamples(
        tr("правка образца %1\nправку образца %1").arg(sample + 1),
        [&] { changed = document_.editSampleCell(sample, column, row, set, continuesEdit); }, continuesStroke);
    return changed;
}

bool EditHistory::drawInputCell(int column, int row, bool set, bool continuesStroke)
{
    bool changed = false;
    const auto draw = [&] { changed = document_.drawInputCell(column, row, set); };
    editDrawing(tr("рисование"), draw, continuesStroke);
    return changed;
}

void EditHistory::loadSamples(const std::string& fileName)
{
    editSamples(tr("чтение с файла"), [&] { document_.loadSamples(fileName); });
}

void EditHistory::takeSample(int sample)
{
    editDrawing(tr("взятие образца %1").arg(sample + 1), [&] { document_.takeSample(sample); });
}

void EditHistory::addNoise(int flips, std::uint32_t seed)
{
    editDrawing(tr("добавление шума"), [&] { document_.addNoise(flips, seed); });
}
