#pragma once

#include <QDialog>

#include <cstdint>

class QSpinBox;

// Asks how many cells of the input to flip and the seed that chooses them;
// the seed is shown so that a lesson can be repeated.
class NoiseDialog : public QDialog {
    Q_OBJECT

public:
    NoiseDialog(int flips, std::uint32_t seed, QWidget* parent = nullptr);

    // Shows the values asked for, in place of what a cancelled asking left.
    void offer(int flips, std::uint32_t seed);
    int flips() const;
    std::uint32_t seed() const;

private:
    // Named in the constructor, for the tests that drive the dialog.
    QSpinBox* flipsBox_;
    QSpinBox* seedBox_;
};
