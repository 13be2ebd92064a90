#pragma once

#include <QWidget>

#include <cstdint>
#include <vector>

// The network's energy over the presses of a run, press 0 being the drawing
// before the first press: a falling line is the network settling.
class EnergyPlot : public QWidget {
    Q_OBJECT

public:
    struct Point {
        int press;
        std::int64_t energy;
    };

    explicit EnergyPlot(QWidget* parent = nullptr);

    // Points in the order of their presses.
    void setPoints(std::vector<Point> points);
    const std::vector<Point>& points() const { return points_; }

    QSize sizeHint() const override { return {420, 260}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void describe();

    std::vector<Point> points_;
};
