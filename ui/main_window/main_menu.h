#pragma once

#include "model/associative_memory.h"
#include "model/run_trace.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <memory>

class MemoryTestWindow;

class TForm1;
class TraceWindow;

// The main window's menu bar. The commands of the buttons run through the
// buttons themselves, so that a menu does nothing that a button would not;
// the menus add drawing a sample or noise on the input grid, and the
// windows that follow the memory, which are made when first opened.
class MainMenu : public QObject {
    Q_OBJECT

public:
    static constexpr int kDefaultNoiseFlips = 8;

    MainMenu(TForm1& form, hopfield::AssociativeMemory& memory);
    ~MainMenu() override;

    void takeSample(int sample);
    // Asks for the number of cells and the seed, then adds the noise.
    void askForNoise();
    void addNoise(int flips, std::uint32_t seed);
    void showTrace();
    void showMemoryTest();
    void showAbout();

    TraceWindow* traceWindow() const { return traceWindow_.get(); }
    MemoryTestWindow* memoryTestWindow() const { return memoryTestWindow_.get(); }
    QMessageBox* aboutBox() const { return aboutBox_; }
    int noiseFlips() const { return noiseFlips_; }
    std::uint32_t nextNoiseSeed() const { return nextNoiseSeed_; }

private:
    void createMenus();
    void record(hopfield::TraceEvent event, hopfield::Branch branch, const QString& note);

    TForm1& form_;
    hopfield::AssociativeMemory& memory_;
    hopfield::RunTrace trace_;
    int noiseFlips_ = kDefaultNoiseFlips;
    std::uint32_t nextNoiseSeed_ = 1;
    std::unique_ptr<TraceWindow> traceWindow_;
    std::unique_ptr<MemoryTestWindow> memoryTestWindow_;
    QPointer<QMessageBox> aboutBox_;
};
