#include "ui/main_window/dynamics_question.h"

#include "ui/memory_document.h"

#include <QCoreApplication>
#include <QInputDialog>

namespace {

// Far beyond where every memory has melted, and fine enough for the coldest
// runs a course asks for.
constexpr double kMostTemperature = 1000;
constexpr double kLeastTemperature = 0.001;
constexpr int kTemperatureDecimals = 3;
// Beyond any field 64 neurons of Hebbian weights on eight samples reach.
constexpr double kMostThreshold = 10000;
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
        dynamics.temperature, kLeastTemperature, kMostTemperature, kTemperatureDecimals, &accepted);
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
        dynamics.threshold, -kMostThreshold, kMostThreshold, kThresholdDecimals, &accepted);
    if (!accepted)
        return;
    dynamics.threshold = threshold;
    document.setDynamics(dynamics);
}
