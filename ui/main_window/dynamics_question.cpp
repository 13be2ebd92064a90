/*
 * Asks for one number of the memory's dynamics in a modal QInputDialog. Each question copies the
 * current dynamics, offers the value in use, and hands the whole copy back through setDynamics, so
 * that the settings not asked about stay as they were.
 */
#include "ui/main_window/dynamics_question.h"

#include "ui/memory_document.h"

#include <QCoreApplication>
#include <QInputDialog>

namespace {

// As fine as the least temperature offered.
constexpr int kTemperatureDecimals = 3;
constexpr int kThresholdDecimals = 2;

}  // namespace

void askForTemperature(QWidget& window, MemoryDocument& document)
{
    hopfield::Dynamics dynamics = document.memory().dynamics();
    bool accepted = false;
    const double temperature = QInputDialog::getDouble(
        &window, QCoreApplication::translate("DynamicsQuestion", "Температура"),
        QCoreApplication::translate("DynamicsQuestion",
                                    "Температура T стохастического обновления (β = 1/T; при T около 1 память тает):"),
        dynamics.temperature, hopfield::kLeastOfferedTemperature, hopfield::kMostOfferedTemperature,
        kTemperatureDecimals, &accepted);
    // Mode and temperature change together; after a cancel the copy still holds what was read, and
    // the call below sets those same values again.
    if (accepted) {
        dynamics.mode = hopfield::UpdateMode::Stochastic;
        dynamics.temperature = temperature;
    }
    // Said even after a cancel, so that the menu shows the order still in use.
    document.setDynamics(dynamics);
}

void askForThreshold(QWidget& window, MemoryDocument& document)
{
    hopfield::Dynamics dynamics = document.memory().dynamics();
    bool accepted = false;
    const double threshold = QInputDialog::getDouble(
        &window, QCoreApplication::translate("DynamicsQuestion", "Порог"),
        QCoreApplication::translate("DynamicsQuestion",
                                    "Порог θ ковариационного правила: поле ниже порога гасит нейрон:"),
        dynamics.threshold, -hopfield::kMostOfferedThreshold, hopfield::kMostOfferedThreshold, kThresholdDecimals,
        &accepted);
    // Unlike the temperature's question, a cancel here tells the document nothing.
    if (!accepted)
        return;
    dynamics.threshold = threshold;
    document.setDynamics(dynamics);
}
