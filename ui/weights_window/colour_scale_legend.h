#pragma once

#include <QWidget>

class QPainter;

// The key to the weights' colours: the scale from -bound to +bound with its
// ends and its middle labelled.
class ColourScaleLegend : public QWidget {
    Q_OBJECT

public:
    explicit ColourScaleLegend(QWidget* parent = nullptr);

    void setBound(double bound);
    // The scale as a bar filling area, its labels under it.
    static void paintScale(QPainter& painter, const QRectF& area, double bound);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double bound_ = 1;
};
