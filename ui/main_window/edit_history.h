#pragma once

#include "model/memory/associative_memory.h"
#include "samples/plane_edits.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class MemoryDocument;

// The edits of the samples and of the drawing, which Правка takes back and
// does again: cell edits, loads, drawing, a sample taken and noise. Each is
// done on the memory's owner and kept as a step; a step taken back or done
// again acts on the owner too, which tells the views. Presses, resets and
// trainings are not kept; after an undo they are run again.
//
// A drawing comes back exactly, with the run as it stood, while nothing has
// been pressed or reset since; after a press or a reset the run starts again
// from the drawing taken back, as "Очистить" and drawing it again would.
class EditHistory : public QObject {
    Q_OBJECT

public:
    // Enough steps for a lesson. A step of the program's own samples takes
    // about 40 KB; a file's long cell texts can make it some MiB.
    static constexpr int kUndoLimit = 200;
    static constexpr std::size_t kMostBytes = std::size_t{32} << 20;

    EditHistory(MemoryDocument& document, QObject* parent);

    QUndoStack& stack() { return stack_; }
    // What the kept steps hold, at most kMostBytes.
    std::size_t keptBytes() const { return keptBytes_; }

    // Each runs an edit and keeps it as a step if it changed anything; an
    // edit that throws keeps no step. `what` names the edit, as "правка
    // образца 3", then after a line break as the menu's "Отменить" takes it,
    // "правку образца 3". The later cells of one stroke of the mouse join its
    // first cell in one step.
    void editSamples(const QString& what, const std::function<void()>& edit, bool continuesStroke = false);
    void editDrawing(const QString& what, const std::function<void()>& edit, bool continuesStroke = false);

    // The edits the window offers, each a step of its own. A cell edit
    // returns whether it changed the cell; `continuesEdit` is told with the change.
    bool editSampleCell(int sample, int column, int row, bool set, bool continuesStroke, bool continuesEdit);
    bool drawInputCell(int column, int row, bool set, bool continuesStroke);
    // Throws SampleFileError; a failed load keeps no step.
    void loadSamples(const std::string& fileName);
    void takeSample(int sample);
    void addNoise(int flips, std::uint32_t seed);
    // A grid's drawing as a whole: a sample (plane 0 to 7) or the input
    // (kStatePlane) edited or replaced; `what` names the replacement.
    void editGrid(int plane, hopfield::PlaneEdit edit);
    void drawGrid(int plane, const hopfield::Plane& drawing, const QString& what);
    // The input's drawing becomes sample k.
    void putDrawingInSample(int sample);
    // All eight samples replaced by a new set that `what` names.
    void replaceSet(const QString& what, const hopfield::SamplePlanes& samples);

signals:
    // An undo or redo put back samples or a drawing, after the memory's owner
    // told of it; the note says which, as "отменено: рисование".
    void stepRestored(const QString& note);

private:
    // What the grid's edit is called, as "очистка образца 3" and, after a
    // line break, as "Отменить" takes it.
    static QString editName(int plane, hopfield::PlaneEdit edit);
    int strokeOf(bool continuesStroke);
    template<typename Edit, typename Snapshot>
    void record(const QString& what, const std::function<void()>& edit, bool continuesStroke,
                Snapshot (hopfield::AssociativeMemory::*snapshot)() const);

    MemoryDocument& document_;
    // Before the stack, so that its steps, which count themselves out, go first.
    std::size_t keptBytes_ = 0;
    QUndoStack stack_;
    int lastStroke_ = 0;
};
