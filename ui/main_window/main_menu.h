#pragma once

#include "model/associative_memory.h"
#include "ui/language.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include <array>
#include <cstdint>
#include <memory>

class CompanionWindows;
class EditHistory;
class HelpWindow;
class MenuScrollArea;
class NoiseDialog;
class QAction;
class QMenu;
class QPushButton;

// The main window's buttons, whose commands the menus run.
struct FormButtons {
    QPushButton* save;
    QPushButton* load;
    QPushButton* train;
    QPushButton* showWeights;
    QPushButton* recognise;
    QPushButton* reset;
};

// The main window's menu bar. The commands of the buttons run through the
// buttons themselves, so that a menu does nothing that a button would not;
// the menus add drawing a sample or noise on the input grid, undo and redo,
// opening the windows that follow the memory, and the help.
class MainMenu : public QObject {
    Q_OBJECT

public:
    static constexpr int kDefaultNoiseFlips = 8;

    MainMenu(MenuScrollArea& window, const FormButtons& buttons, CompanionWindows& windows,
             hopfield::AssociativeMemory& memory, EditHistory& history);
    ~MainMenu() override;

    void takeSample(int sample);
    // Asks for the number of cells and the seed, then adds the noise.
    void askForNoise();
    void addNoise(int flips, std::uint32_t seed);
    void setUpdateMode(hopfield::UpdateMode mode);
    // Asks for the seed of the asynchronous orders, then starts them afresh from it.
    void askForUpdateSeed();
    void setUpdateSeed(std::uint32_t seed);
    void showAbout();
    void showHelp();
    // Each "Взять образец" shows its sample as it now stands.
    void showSamplePictures();

    // Keeps the user's choice for the next start, and says when it takes effect.
    void chooseLanguage(Language language);

    QMessageBox* aboutBox() const { return aboutBox_; }
    HelpWindow* helpWindow() const { return helpWindow_.get(); }
    NoiseDialog* noiseDialog() const { return noiseDialog_; }
    QMessageBox* languageNote() const { return languageNote_; }
    int noiseFlips() const { return noiseFlips_; }
    std::uint32_t nextNoiseSeed() const { return nextNoiseSeed_; }

signals:
    // A menu drew on the input, as the note says.
    void inputRedrawn(const QString& note);
    // The user chose a sample file in a file dialog.
    void openSamplesChosen(const QString& fileName);
    void saveSamplesAsChosen(const QString& fileName);
    // After inputRedrawn, when the drawing is sample k drawn whole.
    void sampleTaken(int sample);

private:
    void createMenus(const FormButtons& buttons, CompanionWindows& windows);
    void addSampleFileDialogs(QMenu* file);
    void addUndoCommands(QMenu* edit);
    void addHelpCommands(QMenu* help);
    void addUpdateCommands(QMenu* network);
    void showUpdateSeed();
    void addLanguageMenu(QMenu* menu);

    MenuScrollArea& window_;
    hopfield::AssociativeMemory& memory_;
    EditHistory& history_;
    int noiseFlips_ = kDefaultNoiseFlips;
    std::uint32_t nextNoiseSeed_ = 1;
    QPointer<QMessageBox> aboutBox_;
    std::unique_ptr<HelpWindow> helpWindow_;
    NoiseDialog* noiseDialog_ = nullptr;
    std::array<QAction*, hopfield::kSamplePlanes> takeActions_{};
    QAction* synchronousAction_ = nullptr;
    QAction* asynchronousAction_ = nullptr;
    QAction* updateSeedAction_ = nullptr;
    QPointer<QMessageBox> languageNote_;
};
