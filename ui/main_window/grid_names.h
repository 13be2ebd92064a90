#pragma once

class QWidget;

// The names, descriptions and tooltips by which a screen reader and the user tell the grids apart;
// their object names stay the fixed "Matrix0" to "Matrix9" and "StringGrid1".
void describePatternGrid(QWidget* grid, int plane);
void describeResultGrid(QWidget* grid);
