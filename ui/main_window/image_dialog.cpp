/*
 * Lets the user choose the threshold and inversion by which an image's cell greys become a
 * drawing. The greys are copied in and stay as they are, and no drawing is stored: the slider and
 * the check box are the state. The preview and the drawing a caller takes after exec are worked
 * out from them by the same call, so they agree.
 */
#include "ui/main_window/image_dialog.h"

#include "ui/sample_picture.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSlider>

namespace {

// The preview is drawn large enough to judge a threshold by, on a projector too.
constexpr int kPreviewSize = 160;
// The slider's steps: a level of 0.01 each.
constexpr int kLevelSteps = 100;

}  // namespace

ImageDialog::ImageDialog(const hopfield::CellGreys& greys, const QString& source, QWidget* parent)
    : QDialog(parent)
    , greys_(greys)
    , levelSlider_(new QSlider(Qt::Horizontal, this))
    , invertBox_(new QCheckBox(tr("&Светлые клетки закрашены"), this))
    , levelText_(new QLabel(this))
    , preview_(new QLabel(this))
{
    setWindowTitle(tr("Образец из изображения"));
    levelSlider_->setObjectName(QStringLiteral("levelSlider"));
    invertBox_->setObjectName(QStringLiteral("invertBox"));
    preview_->setObjectName(QStringLiteral("imagePreview"));
    levelSlider_->setRange(0, kLevelSteps);
    // The middle step, a level of 0.50. It is set before the signal is connected, so the preview
    // waits for the call at the constructor's end.
    levelSlider_->setValue(kLevelSteps / 2);
    levelSlider_->setAccessibleName(tr("Порог серого"));
    preview_->setFixedSize(kPreviewSize, kPreviewSize);
    connect(levelSlider_, &QSlider::valueChanged, this, &ImageDialog::showDrawing);
    connect(invertBox_, &QCheckBox::toggled, this, &ImageDialog::showDrawing);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QFormLayout(this);
    layout->addRow(new QLabel(tr("%1, разделённое на 8 × 8 клеток: тёмные клетки закрашиваются.").arg(source)));
    layout->addRow(QString(), preview_);
    layout->addRow(tr("&Порог:"), levelSlider_);
    layout->addRow(QString(), levelText_);
    layout->addRow(QString(), invertBox_);
    layout->addRow(buttons);
    showDrawing();
    // The arrow keys change the threshold as soon as the dialog opens.
    levelSlider_->setFocus();
}

hopfield::ImageThreshold ImageDialog::threshold() const
{
    // The cast comes before the division: step 37 gives 0.37, where whole-number division would
    // give 0 for all steps but the last.
    return {static_cast<double>(levelSlider_->value()) / kLevelSteps, invertBox_->isChecked()};
}

hopfield::Plane ImageDialog::drawing() const { return hopfield::drawingFromGreys(greys_, threshold()); }

void ImageDialog::showDrawing()
{
    const hopfield::Plane shown = drawing();
    QPixmap picture(kPreviewSize, kPreviewSize);
    // A new QPixmap has undefined content, so it is filled before painting.
    picture.fill(palette().color(QPalette::Window));
    QPainter painter(&picture);
    paintSamplePicture(painter, QRectF(0, 0, kPreviewSize, kPreviewSize), shown);
    // The painter has to let go of the pixmap before the label takes it.
    painter.end();
    preview_->setPixmap(picture);
    int set = 0;
    for (const auto& column : shown)
        set += static_cast<int>(std::count(column.begin(), column.end(), hopfield::kSet));
    const QString description = tr("Закрашено %1 клеток из 64").arg(set);
    // A picture says nothing to a screen reader, so the count of set cells describes it.
    preview_->setAccessibleName(tr("Образец из изображения"));
    preview_->setAccessibleDescription(description);
    levelText_->setText(tr("Порог %1 (0 — чёрный, 1 — белый); %2").arg(threshold().level, 0, 'f', 2).arg(description));
}
