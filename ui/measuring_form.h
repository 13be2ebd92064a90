#pragma once

#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

class QDoubleSpinBox;
class QLabel;
class QLayout;
class QSpinBox;
class QWidget;

// What the windows that measure on demand share in their forms.
namespace measuring_form {

QSpinBox* spinBox(QWidget* parent, int least, int most, int value);
QDoubleSpinBox* realBox(QWidget* parent, double least, double most, double value, int decimals);

// The controls side by side from the left, going on in a second line
// where the window is too narrow; a label stays with the control it names.
QLayout* row(const QList<QWidget*>& controls);

// The keyboard goes through the controls as the layout and the layouts in
// it place them, row by row, rather than in the order they were made.
void keepTabOrder(const QLayout& layout);

// A label whose mnemonic takes the focus to `buddy`.
QLabel* buddyLabel(const QString& text, QWidget* buddy);

// Object names, for the tests and scripts that drive a window.
void name(std::initializer_list<std::pair<QWidget*, const char*>> widgets);

}  // namespace measuring_form
