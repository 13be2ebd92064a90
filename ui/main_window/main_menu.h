#pragma once

#include "model/associative_memory.h"
#include "ui/language.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include <cstdint>

class CompanionWindows;
class MenuScrollArea;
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
// the menus add drawing a sample or noise on the input grid, and opening the
// windows that follow the memory.
class MainMenu : public QObject {
    Q_OBJECT

public:
    static constexpr int kDefaultNoiseFlips = 8;

    MainMenu(MenuScrollArea& window, const FormButtons& buttons, CompanionWindows& windows,
             hopfield::AssociativeMemory& memory);

    void takeSample(int sample);
    // Asks for the number of cells and the seed, then adds the noise.
    void askForNoise();
    void addNoise(int flips, std::uint32_t seed);
    void showAbout();

    // Keeps the user's choice for the next start, and says when it takes effect.
    void chooseLanguage(Language language);

    QMessageBox* aboutBox() const { return aboutBox_; }
    QMessageBox* languageNote() const { return languageNote_; }
    int noiseFlips() const { return noiseFlips_; }
    std::uint32_t nextNoiseSeed() const { return nextNoiseSeed_; }

signals:
    // A menu drew on the input, as the note says.
    void inputRedrawn(const QString& note);

private:
    void createMenus(const FormButtons& buttons, CompanionWindows& windows);
    void addLanguageMenu(QMenu* menu);

    MenuScrollArea& window_;
    hopfield::AssociativeMemory& memory_;
    int noiseFlips_ = kDefaultNoiseFlips;
    std::uint32_t nextNoiseSeed_ = 1;
    QPointer<QMessageBox> aboutBox_;
    QPointer<QMessageBox> languageNote_;
};
