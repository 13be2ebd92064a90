#pragma once

#include <QWidget>

#include <cstdint>

// The key to the weights' colours: the scale from -bound to +bound with its
// ends and its middle labelled.
class ColourScaleLegend : public QWidget {
    Q_OBJECT

public:
    explicit ColourScaleLegend(QWidget* parent = nullptr);

    void setBound(std::int64_t bound);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::int64_t bound_ = 1;
};
