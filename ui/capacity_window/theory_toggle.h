#pragma once

#include "model/theory/capacity_lines.h"

#include <QString>

#include <functional>

class QCheckBox;
class QWidget;

// A checkable control that shows or hides a theory's curve: its caption
// names the curve, its tooltip, which a screen reader reads as its
// description, gives the formula; `name` is its object name, for the tests
// and scripts that drive the window.
QCheckBox* theoryToggle(QWidget* page, const char* name, const QString& caption, const QString& formula, bool shown,
                        const std::function<void(bool)>& show);

// The toggle of a textbook number of patterns, "N / (2 ln N)", with what it means.
QCheckBox* capacityLineToggle(QWidget* page, hopfield::CapacityLine line, bool shown,
                              const std::function<void(hopfield::CapacityLine, bool)>& show);
