#pragma once

#include "network/plane_store.h"

#include <QIcon>
#include <QRectF>

class QPainter;

// A sample as a small picture beside its number: its 8 x 8 cells in the
// grids' colours inside a thin frame, so that the samples can be told apart
// at a glance in menus, legends and plots.
void paintSamplePicture(QPainter& painter, const QRectF& square, const hopfield::Plane& sample);

// The picture as a menu's icon.
QIcon samplePictureIcon(const hopfield::Plane& sample);
