#pragma once

#include "network/weight_matrix.h"
#include "ui/menu_scroll_area.h"
#include "ui/weights_window/heatmap_delegate.h"
#include "ui/weights_window/weight_delegate.h"
#include "ui/weights_window/weights_model.h"

class ColourScaleLegend;
class QAction;
class QLabel;
class QModelIndex;
class QTableView;

// The weights window: the trained weight matrix as 64 x 64 numbers, or as a
// picture of colours with its key. It is not modal, hides when closed and
// scrolls when it is smaller than its grid.
class TForm2 : public MenuScrollArea {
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

    QAction* numbersAction;
    QAction* heatmapAction;
    // The grid, its key and the readout are made when the window is first shown; null until then.
    QTableView* StringGrid1 = nullptr;
    ColourScaleLegend* legend = nullptr;
    // The weight and neuron pair of the cell under the pointer or the keyboard's cursor.
    QLabel* readout = nullptr;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createViewMenu();
    void createClient();
    // The grid paints colours in place of numbers; the numbers are the default.
    void showHeatmap(bool heatmap);
    // Fits the heatmap and its key to the window's room; the numbers keep their grid.
    void arrange();
    void arrangeNumbers();
    void showReadout(const QModelIndex& index);

    const hopfield::WeightMatrix& weights_;
    WeightsModel model_;
    WeightDelegate delegate_;
    HeatmapDelegate heatmap_;
};
