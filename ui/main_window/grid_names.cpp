/*
 * Puts the accessible name, the accessible description and the tooltip on a grid.
 * describePatternGrid picks the wording by plane, the input drawing or a numbered sample, while
 * describeResultGrid words a grid that is only read. Free functions have no tr(), so the texts go
 * through QCoreApplication::translate under the context "grid_names". They are looked up at the
 * call, so a translator has to be installed before it.
 */
#include "ui/main_window/grid_names.h"

#include "network/plane_store.h"

#include <QCoreApplication>
#include <QWidget>

void describePatternGrid(QWidget* grid, int plane)
{
    if (plane == hopfield::kStatePlane) {
        grid->setAccessibleName(QCoreApplication::translate("grid_names", "Введите символ"));
        grid->setAccessibleDescription(QCoreApplication::translate(
            "grid_names",
            "Рисунок для распознавания, 8 на 8 клеток. Стрелки, Home, End, Page Up и Page Down "
            "выбирают клетку и закрашивают её, с Shift стирают."));
        grid->setToolTip(QCoreApplication::translate(
            "grid_names", "Рисунок для распознавания: щелчок или протяжка закрашивает клетки, с Shift — стирает"));
        return;
    }
    // Planes count from 0 and the captions from 1, so plane 2 is read out as "Образец 3".
    grid->setAccessibleName(QCoreApplication::translate("grid_names", "Образец %1").arg(plane + 1));
    grid->setAccessibleDescription(
        QCoreApplication::translate("grid_names",
                                    "Образец для обучения сети, 8 на 8 клеток. Стрелки, Home, End, Page Up и Page Down "
                                    "выбирают клетку и закрашивают её, с Shift стирают."));
    grid->setToolTip(
        QCoreApplication::translate(
            "grid_names", "Образец %1 для обучения сети: щелчок или протяжка закрашивает клетки, с Shift — стирает")
            .arg(plane + 1));
}

void describeResultGrid(QWidget* grid)
{
    grid->setAccessibleName(QCoreApplication::translate("grid_names", "Результат"));
    grid->setAccessibleDescription(QCoreApplication::translate(
        "grid_names", "Состояние сети после шага распознавания, 8 на 8 клеток, только для чтения."));
    grid->setToolTip(QCoreApplication::translate("grid_names", "Состояние сети после последнего шага"));
}
