#pragma once

#include "network/weight_matrix.h"
#include "ui/plots/plot_picture.h"

#include <QFont>

// The weights as a picture to keep: a square of colour for each weight,
// column i and row j for w(i, j) as in the grid, the neurons numbered every
// eight along the edges, and the colour key under it. It paints the weights
// as they are when it is saved, so they must outlive it.
Picture heatmapPicture(const hopfield::WeightMatrix& weights, double bound, const QFont& font);
