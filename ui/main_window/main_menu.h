#pragma once

#include "model/memory/associative_memory.h"

#include <QObject>

#include <array>
#include <cstdint>

class CompanionWindows;
class EditHistory;
class LanguageChoice;
class MemoryDocument;
class MenuScrollArea;
class NoiseCommand;
class PresentationSize;
class ProgramHelp;
class QAction;
class QMenu;
class QPushButton;
class SampleFiles;

// The main window's buttons, whose commands the menus run.
struct FormButtons {
    QPushButton* save;
    QPushButton* load;
    QPushButton* train;
    QPushButton* showWeights;
    QPushButton* recognise;
    QPushButton* reset;
};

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
             EditHistory& history, SampleFiles& sampleFiles, PresentationSize& presentation);

private:
    void createMenus(const FormButtons& buttons, CompanionWindows& windows);
    void addSampleFileDialogs(QMenu* file);
    void addUndoCommands(QMenu* edit);
    void addDrawingCommands(QMenu* edit);
    void addHelpCommands(QMenu* help);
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
};
