#pragma once

#include <QWidget>

// A small picture drawn with QPainter that a screen reader reads as text: it
// takes the keyboard's focus, which its frame shows, and its accessible
// description holds the figures it draws.
class PlotWidget : public QWidget {
    Q_OBJECT

public:
    PlotWidget(const QString& name, QWidget* parent);
};
