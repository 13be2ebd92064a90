/*
 * Lets the user enter how much noise to add and from which seed. The constructor sets the ranges
 * and fills the boxes through offer, which can refill them later; flips and seed read what the
 * boxes hold at that moment.
 */
#include "ui/main_window/noise_dialog.h"

#include "network/plane_store.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

#include <limits>

NoiseDialog::NoiseDialog(int flips, std::uint32_t seed, QWidget* parent)
    : QDialog(parent)
    , flipsBox_(new QSpinBox(this))
    , seedBox_(new QSpinBox(this))
{
    setWindowTitle(tr("Добавить шум"));
    flipsBox_->setObjectName(QStringLiteral("flipsBox"));
    seedBox_->setObjectName(QStringLiteral("seedBox"));
    flipsBox_->setRange(1, hopfield::kNeurons);
    // A spin box holds an int: seeds from 0 to 2^31 - 1 are plenty for a lesson.
    seedBox_->setRange(0, std::numeric_limits<int>::max());
    // Comes after the ranges: a spin box starts out with 0 to 99 and would cut a larger seed to
    // 99.
    offer(flips, seed);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QFormLayout(this);
    layout->addRow(new QLabel(tr("Изменить случайные клетки входа; то же зерно даёт тот же шум.")));
    layout->addRow(tr("&Клеток:"), flipsBox_);
    layout->addRow(tr("&Зерно:"), seedBox_);
    layout->addRow(buttons);
}

void NoiseDialog::offer(int flips, std::uint32_t seed)
{
    flipsBox_->setValue(flips);
    // A seed above the maximum is shown as the maximum: 3000000000 becomes 2147483647, where a
    // bare cast would turn negative and be raised to 0.
    seedBox_->setValue(static_cast<int>(std::min<std::uint32_t>(seed, std::numeric_limits<int>::max())));
    // The count takes the focus with its text selected, ready to be typed over.
    flipsBox_->setFocus();
    flipsBox_->selectAll();
}

int NoiseDialog::flips() const { return flipsBox_->value(); }

std::uint32_t NoiseDialog::seed() const { return static_cast<std::uint32_t>(seedBox_->value()); }
