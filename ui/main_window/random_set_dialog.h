#pragma once

#include "samples/random_samples.h"

#include <QDialog>

#include <cstdint>
#include <string_view>

class QDoubleSpinBox;
class QLabel;
class QSpinBox;

// What a random set is drawn with: the share of set cells and the seed,
// shown so that a lesson can draw the same set again, here or with
// "hopfield64-cli samples --random SHARE --seed S".
struct RandomSetChoice {
    double share = 0.5;
    std::uint32_t seed = hopfield::kDefaultRandomSetSeed;
};

class RandomSetDialog : public QDialog {
    Q_OBJECT

public:
    RandomSetDialog(const RandomSetChoice& offered, QWidget* parent = nullptr);

    RandomSetChoice choice() const;

private:
    void showSetCells();

    // Named in the constructor, for the tests that drive the dialog.
    QDoubleSpinBox* shareBox_;
    QSpinBox* seedBox_;
    QLabel* setCells_;
};

// A built-in set's name in the window's language, with its accelerator.
QString builtinSetCaption(std::string_view name);
