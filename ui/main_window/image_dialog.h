#pragma once

#include "images/image_drawing.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QSlider;

// Shows the 8 x 8 drawing an image makes and lets the threshold and the
// invert choice change it before it is taken.
class ImageDialog : public QDialog {
    Q_OBJECT

public:
    ImageDialog(const hopfield::CellGreys& greys, const QString& source, QWidget* parent = nullptr);

    hopfield::ImageThreshold threshold() const;
    hopfield::Plane drawing() const;

private:
    void showDrawing();

    hopfield::CellGreys greys_;
    // Named in the constructor, for the tests that drive the dialog.
    QSlider* levelSlider_;
    QCheckBox* invertBox_;
    QLabel* levelText_;
    QLabel* preview_;
};
