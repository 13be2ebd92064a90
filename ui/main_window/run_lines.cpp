/*
 * Words a recall run for the main window: the step line and the result line are read afresh from
 * the memory at each call, and nothing is kept between calls.
 */
#include "ui/main_window/run_lines.h"

#include <QCoreApplication>

QString stepLine(const hopfield::AssociativeMemory& memory)
{
    if (memory.stepLineBlank())
        return QStringLiteral(" ");
    return QCoreApplication::translate("RunLines", "Шаг - %1").arg(memory.stepCounter());
}

QString exactMatchLine(std::int32_t iteration)
{
    return QCoreApplication::translate("RunLines", "Точное совпадение, итерация - %1").arg(iteration);
}

QString resultLine(const hopfield::AssociativeMemory& memory)
{
    const std::int32_t counter = memory.stepCounter();
    switch (memory.outcome()) {
    case hopfield::RunOutcome::Running: return {};
    case hopfield::RunOutcome::ExactMatch: return exactMatchLine(counter);
    case hopfield::RunOutcome::Cycle:
        return QCoreApplication::translate("RunLines", "Зацикливание, итерация - %1").arg(counter);
    case hopfield::RunOutcome::NotRecognised: return QCoreApplication::translate("RunLines", "Не распознать");
    }
    // A value outside the four outcomes ends here with an empty line; having no default lets a
    // compiler warn when an outcome is added.
    return {};
}
