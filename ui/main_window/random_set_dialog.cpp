/*
 * Builds the modal form that asks for a share of set cells and a seed, and translates the names of
 * the built-in sets. The constructor fills the two boxes from the offered choice, and each change
 * of the share goes through showSetCells(), which shows the count of cells it comes to. The boxes
 * themselves hold the answer: choice() reads them when called, and nothing is stored on OK.
 */
#include "ui/main_window/random_set_dialog.h"

#include "network/plane_store.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>
#include <limits>

RandomSetDialog::RandomSetDialog(const RandomSetChoice& offered, QWidget* parent)
    : QDialog(parent)
    , shareBox_(new QDoubleSpinBox(this))
    , seedBox_(new QSpinBox(this))
    , setCells_(new QLabel(this))
{
    setWindowTitle(tr("Случайный набор"));
    shareBox_->setObjectName(QStringLiteral("shareBox"));
    seedBox_->setObjectName(QStringLiteral("seedBox"));
    // Four decimals tell every one of the 65 counts apart: 1/64 is 0.015625.
    shareBox_->setRange(0, 1);
    shareBox_->setDecimals(4);
    // One step is 0.0625, four cells of 64, and fits four decimals exactly.
    shareBox_->setSingleStep(1.0 / 16);
    // Set after the range and the decimals: a spin box rounds a value to the decimals it has, and
    // with the default two 0.0625 would become 0.06.
    shareBox_->setValue(offered.share);
    // A spin box holds an int: seeds from 0 to 2^31 - 1 are plenty for a lesson.
    seedBox_->setRange(0, std::numeric_limits<int>::max());
    // Compared as unsigned before the cast, so that a seed of 3000000000 is offered as 2147483647
    // and not as a negative number.
    seedBox_->setValue(static_cast<int>(std::min<std::uint32_t>(offered.seed, std::numeric_limits<int>::max())));
    setCells_->setObjectName(QStringLiteral("setCellsLabel"));
    // The connection below is not made yet, so the first count is shown by hand.
    showSetCells();
    connect(shareBox_, &QDoubleSpinBox::valueChanged, this, &RandomSetDialog::showSetCells);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QFormLayout(this);
    layout->addRow(new QLabel(tr("Заменить все восемь образцов случайными; то же зерно даёт тот же набор.")));
    layout->addRow(tr("&Доля закрашенных клеток (0–1):"), shareBox_);
    layout->addRow(QString(), setCells_);
    layout->addRow(tr("&Зерно:"), seedBox_);
    layout->addRow(buttons);
    shareBox_->setFocus();
    shareBox_->selectAll();
}

void RandomSetDialog::showSetCells()
{
    setCells_->setText(tr("В каждом образце закрашено %1 клеток из %2")
                           .arg(hopfield::setCellsForShare(shareBox_->value()))
                           .arg(hopfield::kNeurons));
}

RandomSetChoice RandomSetDialog::choice() const
{
    // The seed box starts at 0, so the cast to unsigned changes no value.
    return {shareBox_->value(), static_cast<std::uint32_t>(seedBox_->value())};
}

QString builtinSetCaption(std::string_view name)
{
    if (name == "letters")
        return RandomSetDialog::tr("&Буквы А Д С Т Ф Х Ч Ш (из ss.txt)");
    if (name == "latin")
        return RandomSetDialog::tr("&Латинские буквы E F H J K L N Z");
    if (name == "digits")
        return RandomSetDialog::tr("&Цифры 0–7");
    if (name == "checkerboard")
        return RandomSetDialog::tr("&Шахматная доска и её сдвиги");
    if (name == "stripes")
        return RandomSetDialog::tr("&Полосы");
    // A name without a caption here is shown as it is. The length is passed because a string_view
    // need not end in a zero byte.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}
