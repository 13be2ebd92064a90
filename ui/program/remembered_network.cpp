/*
 * Puts the stored training and dynamics into the document, then writes both back whenever either
 * changes.
 */
#include "ui/program/remembered_network.h"

#include "files/program_settings.h"
#include "ui/memory_document.h"
#include "ui/stored_settings.h"

void rememberNetwork(MemoryDocument& document)
{
    const hopfield::SettingsValues stored = readStoredSettings();
    // What the settings give is always within what the memory takes.
    document.setTraining(hopfield::savedTraining(stored));
    document.setDynamics(hopfield::savedDynamics(stored));
    const auto write = [&document] {
        changeStoredSettings([&document](hopfield::SettingsValues& values) {
            hopfield::setSavedNetwork(values, document.memory().training(), document.memory().dynamics());
        });
    };
    // Connected after the setters above, so that restoring the values does not write them out
    // again. The document is sender and context, so its captured reference stays valid.
    QObject::connect(&document, &MemoryDocument::trainingChanged, &document, write);
    QObject::connect(&document, &MemoryDocument::updateModeChanged, &document, write);
}
