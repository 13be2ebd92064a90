/*
 * Puts a built-in or a random set in place of the samples through the edit history, with a
 * translated name for the step.
 */
#include "ui/main_window/sample_sets.h"

#include "samples/builtin_sets.h"
#include "samples/random_samples.h"
#include "ui/main_window/edit_history.h"
#include "ui/main_window/random_set_dialog.h"

#include <QCoreApplication>

void useBuiltinSet(EditHistory& history, const hopfield::BuiltinSet& set)
{
    // The caption is written for a menu, so its accelerator mark is taken out: "&Полосы" gives
    // "набор «Полосы»".
    history.replaceSet(QCoreApplication::translate("sample_sets", "набор «%1»")
                           .arg(builtinSetCaption(set.name).remove(QLatin1Char('&'))),
                       hopfield::builtinSamples(set));
}

void useRandomSet(EditHistory& history, double share, std::uint32_t seed)
{
    history.replaceSet(
        QCoreApplication::translate("sample_sets", "случайный набор (доля %1, зерно %2)").arg(share).arg(seed),
        hopfield::randomSamples(share, seed));
}
