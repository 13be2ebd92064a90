#pragma once

#include <QWidget>

#include <cstdint>

class QPainter;

// The key to the weights' colours: the scale from -bound to +bound with its
// ends and its middle labelled.
class ColourScaleLegend : public QWidget {
    Q_OBJECT

public:
    explicit ColourScaleLegend(QWidget* parent = nullptr);

    void setBound(std::int64_t bound);
    // The scale as a bar filling area, its labels under it.
    static void paintScale(QPainter& painter, const QRectF& area, std::int64_t bound);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::int64_t bound_ = 1;
};
