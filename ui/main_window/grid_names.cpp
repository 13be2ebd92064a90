#include "ui/main_window/grid_names.h"

#include "network/plane_store.h"

#include <QWidget>

namespace {

const QString kEditing = QStringLiteral(
    "8 на 8 клеток. Стрелки, Home, End, Page Up и Page Down выбирают клетку и закрашивают её, с Shift стирают.");
const QString kDrawing = QStringLiteral(": щелчок или протяжка закрашивает клетки, с Shift — стирает");

}  // namespace

void describePatternGrid(QWidget* grid, int plane)
{
    if (plane == hopfield::kStatePlane) {
        grid->setAccessibleName(QStringLiteral("Введите символ"));
        grid->setAccessibleDescription(QStringLiteral("Рисунок для распознавания, ") + kEditing);
        grid->setToolTip(QStringLiteral("Рисунок для распознавания") + kDrawing);
        return;
    }
    grid->setAccessibleName(QStringLiteral("Образец %1").arg(plane + 1));
    grid->setAccessibleDescription(QStringLiteral("Образец для обучения сети, ") + kEditing);
    grid->setToolTip(QStringLiteral("Образец %1 для обучения сети").arg(plane + 1) + kDrawing);
}

void describeResultGrid(QWidget* grid)
{
    grid->setAccessibleName(QStringLiteral("Результат"));
    grid->setAccessibleDescription(
        QStringLiteral("Состояние сети после шага распознавания, 8 на 8 клеток, только для чтения."));
    grid->setToolTip(QStringLiteral("Состояние сети после последнего шага"));
}
