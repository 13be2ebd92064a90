#pragma once

#include "model/worksheets/worksheet.h"
#include "ui/main_window/form_buttons.h"

#include <QObject>

class CompanionWindows;
class EditHistory;
class MemoryDocument;
class NoiseCommand;

// Sets the program up for a worksheet's step, each action as the command of
// the menu or the button that names it does it: the buttons are pressed,
// the samples and the drawing changed as steps of Правка, the rule and the
// update set on the memory's owner, the windows opened from Вид's list.
class WorksheetSteps : public QObject {
    Q_OBJECT

public:
    WorksheetSteps(MemoryDocument& document, EditHistory& history, NoiseCommand& noise, CompanionWindows& windows,
                   const FormButtons& buttons, QObject* parent);

    void run(const hopfield::WorksheetStep& step);

private:
    void act(const hopfield::WorksheetAction& action);
    void open(hopfield::WorksheetWindow window);

    MemoryDocument& document_;
    EditHistory& history_;
    NoiseCommand& noise_;
    CompanionWindows& windows_;
    FormButtons buttons_;
};
