#pragma once

#include "network/weight_matrix.h"
#include "ui/weight_delegate.h"
#include "ui/weights_model.h"

#include <QScrollArea>

class QTableView;

// The weights window: the trained weight matrix as 64 x 64 numbers. It is not
// modal, hides when closed and scrolls when it is smaller than its grid.
class TForm2 : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int kCellWidth = 17;
    static constexpr int kCellHeight = 13;
    static constexpr int kGridWidth = 1155;
    static constexpr int kGridHeight = 899;

    explicit TForm2(const hopfield::WeightMatrix& weights, QWidget* parent = nullptr);

    // Makes the window visible, filling the work area, and brings it to the front.
    void showWeights();
    // A training has rewritten the weights: an open window shows them at once.
    void weightsChanged();

    // Made when the window is first shown; null until then.
    QTableView* StringGrid1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createGrid();

    WeightsModel model_;
    WeightDelegate delegate_;
};
