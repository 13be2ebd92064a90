#include "ui/main_window/edit_history.h"

#include <QUndoCommand>

#include <utility>

namespace {

enum CommandKind { kSamplesEdit = 1, kDrawingEdit };

QString noteOf(const QUndoCommand& command, bool undone)
{
    return (undone ? QStringLiteral("отменено: ") : QStringLiteral("повторено: ")) + command.text();
}

// An edit already done when it is pushed, kept as the state before and after
// it. The cells of one stroke merge into one step.
template<typename Snapshot, int Kind>
class SnapshotEdit : public QUndoCommand {
public:
    SnapshotEdit(EditHistory& history, hopfield::AssociativeMemory& memory, const QString& what, int stroke,
                 Snapshot before, Snapshot after)
        : QUndoCommand(what)
        , history_(history)
        , memory_(memory)
        , stroke_(stroke)
        , before_(std::move(before))
        , after_(std::move(after))
    {
    }

    int id() const override { return Kind; }

    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const SnapshotEdit*>(other);
        if (next->stroke_ != stroke_)
            return false;
        after_ = next->after_;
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
    void putBack(const Snapshot& wanted, const Snapshot& left, bool undone);

    EditHistory& history_;
    hopfield::AssociativeMemory& memory_;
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
    memory_.replaceSamples(wanted);
    emit history_.samplesRestored(noteOf(*this, undone));
}

template<>
void DrawingEdit::putBack(const hopfield::RunSnapshot& wanted, const hopfield::RunSnapshot& left, bool undone)
{
    const bool runMoved = memory_.runSnapshot() != left;
    if (runMoved) {
        memory_.reset();
        memory_.drawInput(wanted.inputPicture);
    } else {
        memory_.restoreRun(wanted);
    }
    emit history_.drawingRestored(noteOf(*this, undone), runMoved);
}

}  // namespace

EditHistory::EditHistory(hopfield::AssociativeMemory& memory, QObject* parent)
    : QObject(parent)
    , memory_(memory)
{
    setObjectName(QStringLiteral("editHistory"));
    stack_.setUndoLimit(kUndoLimit);
}

int EditHistory::strokeOf(bool continuesStroke) { return continuesStroke ? lastStroke_ : ++lastStroke_; }

void EditHistory::editSamples(const QString& what, const std::function<void()>& edit, bool continuesStroke)
{
    hopfield::LoadedSamples before = memory_.sampleSnapshot();
    edit();
    hopfield::LoadedSamples after = memory_.sampleSnapshot();
    const int stroke = strokeOf(continuesStroke);
    if (before != after)
        stack_.push(new SamplesEdit(*this, memory_, what, stroke, std::move(before), std::move(after)));
}

void EditHistory::editDrawing(const QString& what, const std::function<void()>& edit, bool continuesStroke)
{
    hopfield::RunSnapshot before = memory_.runSnapshot();
    edit();
    hopfield::RunSnapshot after = memory_.runSnapshot();
    const int stroke = strokeOf(continuesStroke);
    if (before != after)
        stack_.push(new DrawingEdit(*this, memory_, what, stroke, before, after));
}
