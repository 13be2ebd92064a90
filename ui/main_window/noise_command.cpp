#include "ui/main_window/noise_command.h"

#include "ui/main_window/edit_history.h"
#include "ui/main_window/noise_dialog.h"

NoiseCommand::NoiseCommand(EditHistory& history, QWidget& window)
    : QObject(&window)
    , history_(history)
    , window_(window)
{
    setObjectName(QStringLiteral("noiseCommand"));
}

// One dialog, made when first asked for: Qt keeps a little of every dialog it
// has shown, even once deleted.
void NoiseCommand::ask()
{
    if (!dialog_)
        dialog_ = new NoiseDialog(flips_, nextSeed_, &window_);
    else
        dialog_->offer(flips_, nextSeed_);
    if (dialog_->exec() == QDialog::Accepted)
        add(dialog_->flips(), dialog_->seed());
}

void NoiseCommand::add(int flips, std::uint32_t seed)
{
    flips_ = flips;
    nextSeed_ = seed + 1;
    history_.addNoise(flips, seed);
}
