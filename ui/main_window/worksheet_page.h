#pragma once

#include "model/worksheets/worksheet.h"

#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QVBoxLayout;

// "Упражнение": one worksheet's page, its title, its steps each with a
// button that sets the program up for it, and its question. The buttons
// follow the steps in the tab order, the first nine with Alt and their number.
class WorksheetPage : public QWidget {
    Q_OBJECT

public:
    // Runs the step of the button pressed.
    explicit WorksheetPage(std::function<void(const hopfield::WorksheetStep&)> prepare, QWidget* parent = nullptr);

    // The page of this worksheet in place of the last one.
    void showWorksheet(const hopfield::Worksheet& worksheet);

    const QList<QPushButton*>& stepButtons() const { return buttons_; }
    QLabel* question() const { return question_; }
    QSize minimumSizeHint() const override;

private:
    void prepare(int step);

    std::function<void(const hopfield::WorksheetStep&)> prepare_;
    hopfield::Worksheet worksheet_;
    QLabel* title_;
    QWidget* steps_;
    QLabel* question_;
    QLabel* done_;
    QList<QPushButton*> buttons_;
};
