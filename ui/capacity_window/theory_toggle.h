#pragma once

#include <QString>

#include <functional>

class QCheckBox;
class QWidget;

// A checkable control that shows or hides a theory's curve: its caption
// names the curve, its tooltip, which a screen reader reads as its
// description, gives the formula.
QCheckBox* theoryToggle(QWidget* page, const QString& caption, const QString& formula, bool shown,
                        const std::function<void(bool)>& show);
