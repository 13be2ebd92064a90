#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Writes what is being saved to path in the format of suffix ("png",
// "csv", …); returns what went wrong, or an empty text.
using SaveFunction = std::function<QString(const QString& path, const QString& suffix)>;

// "Сохранить как…": asks for a file with filters such as "Таблица CSV
// (*.csv)", starting in the folder of the last save of this run with
// suggestedName, and saves there. A name without a suffix of the filters,
// the suggested one too, takes the chosen filter's, so that choosing a filter
// chooses the format. A failure is shown in the standard error report.
void saveThroughDialog(QWidget* parent, const QString& suggestedName, const QStringList& filters,
                       const SaveFunction& save);
