#pragma once

#include "network/recognition_step.h"

#include <QObject>
#include <QString>

// The one road by which the windows that follow the memory learn what an
// operation did to it. The main window raises a signal after each operation,
// so a listener reads the memory as the operation left it.
class MemoryNotifier : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // A later cell of one stroke on a sample continues the edit of the cell before.
    void samplesChanged(bool continuesStroke = false);
    void trained();
    // The input was drawn on; a menu's drawing says what it drew, a drawing by hand says nothing.
    void inputDrawn(const QString& note);
    // The drawing just made is sample k (0 to 7), drawn whole.
    void sampleTaken(int sample);
    void pressed(hopfield::Branch branch);
    void reset();
};
