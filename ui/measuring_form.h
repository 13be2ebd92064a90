#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class QLabel;
class QSpinBox;
class QWidget;

// What the windows that measure on demand share in their forms.
namespace measuring_form {

QSpinBox* spinBox(QWidget* parent, int least, int most, int value);

// A label whose mnemonic takes the focus to `buddy`.
QLabel* buddyLabel(const QString& text, QWidget* buddy);

// Object names, for the tests and scripts that drive a window.
void name(std::initializer_list<std::pair<QWidget*, const char*>> widgets);

}  // namespace measuring_form
