#pragma once

#include "model/memory/associative_memory.h"
#include "ui/main_window/form_buttons.h"
#include "ui/main_window/random_set_dialog.h"

#include <QObject>

#include <array>
#include <cstdint>

class CompanionWindows;
class EditHistory;
class GridCommands;
class LanguageChoice;
class MemoryDocument;
class MenuScrollArea;
class NoiseCommand;
class PresentationSize;
class ProgramHelp;
class QAction;
class QMenu;
class SampleFiles;

// The main window's menu bar: it builds the actions and shows the memory's
// state on them; what an action does is a command of its own. The commands
// of the buttons run through the buttons themselves, so that a menu does
// nothing that a button would not; the menus add the sample files' dialogs,
// drawing a sample or noise on the input grid, undo and redo, the update,
// opening the windows that follow the memory, the language and the help.
class MainMenu : public QObject {
    Q_OBJECT

public:
    MainMenu(MenuScrollArea& window, const FormButtons& buttons, CompanionWindows& windows, MemoryDocument& document,
             EditHistory& history, SampleFiles& sampleFiles, PresentationSize& presentation,
             GridCommands& gridCommands);

private:
    void createMenus(const FormButtons& buttons, CompanionWindows& windows, GridCommands& gridCommands);
    void addSampleFileDialogs(QMenu* file);
    void addSetCommands(QMenu* file);
    void addUndoCommands(QMenu* edit);
    void addDrawingCommands(QMenu* edit);
    void addHelpCommands(QMenu* help, const FormButtons& buttons, CompanionWindows& windows);
    void addUpdateCommands(QMenu* network);
    void addLanguageMenu(QMenu* menu);
    void addPresentationSizeCommands(QMenu* view);
    // Each "Взять образец" shows its sample as it now stands.
    void showSamplePictures();
    void showUpdateMode(hopfield::UpdateMode mode);
    void showUpdateSeed(std::uint32_t seed);

    MenuScrollArea& window_;
    MemoryDocument& document_;
    EditHistory& history_;
    SampleFiles& sampleFiles_;
    PresentationSize& presentation_;
    NoiseCommand* noise_;
    ProgramHelp* help_;
    LanguageChoice* language_;
    std::array<QAction*, hopfield::kSamplePlanes> takeActions_{};
    // In UpdateMode's order.
    std::array<QAction*, 4> updateActions_{};
    QAction* updateSeedAction_ = nullptr;
    // The random set's dialog offers what it was last given.
    RandomSetChoice lastRandomSet_;
};
