#pragma once

#include <QObject>

#include <cstdint>

class EditHistory;
class NoiseDialog;
class QWidget;

// "Добавить шум…": asks for the number of cells and the seed, offering the
// number last given and the seed after the last one, then adds the noise as
// a step of the edit history.
class NoiseCommand : public QObject {
    Q_OBJECT

public:
    static constexpr int kDefaultFlips = 8;

    NoiseCommand(EditHistory& history, QWidget& window);

    void ask();
    void add(int flips, std::uint32_t seed);

    NoiseDialog* dialog() const { return dialog_; }
    int flips() const { return flips_; }
    std::uint32_t nextSeed() const { return nextSeed_; }

private:
    EditHistory& history_;
    QWidget& window_;
    int flips_ = kDefaultFlips;
    std::uint32_t nextSeed_ = 1;
    NoiseDialog* dialog_ = nullptr;
};
