#pragma once

#include "network/plane_store.h"

#include <QWidget>

#include <vector>

// The two pictures a cycle alternates between side by side, the state a
// press read on the left and the one accepted before it on the right, with
// the cells that alternate framed in both. A screen reader hears them as
// the words the trace window gives beside them.
class CyclePictures : public QWidget {
    Q_OBJECT

public:
    static constexpr int kCellSize = 14;

    explicit CyclePictures(QWidget* parent = nullptr);

    void setStates(const hopfield::Plane& read, const hopfield::Plane& before, const std::vector<int>& alternating);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    hopfield::Plane read_{};
    hopfield::Plane before_{};
    std::vector<int> alternating_;
};
