/*
 * Shows a modal number box with the memory's current seed and hands the answer to the document.
 */
#include "ui/main_window/update_seed_question.h"

#include "ui/memory_document.h"

#include <QCoreApplication>
#include <QInputDialog>

#include <cstdint>
#include <limits>

void askForUpdateSeed(QWidget& window, MemoryDocument& document)
{
    bool accepted = false;
    const int seed = QInputDialog::getInt(
        &window, QCoreApplication::translate("UpdateSeedQuestion", "Зерно порядка"),
        QCoreApplication::translate("UpdateSeedQuestion", "Зерно порядка асинхронного обновления:"),
        static_cast<int>(document.memory().updateSeed()), 0, std::numeric_limits<int>::max(), 1, &accepted);
    // Cancel leaves the document untouched. The box's lower bound of 0 keeps the cast exact.
    if (accepted)
        document.setUpdateSeed(static_cast<std::uint32_t>(seed));
}
