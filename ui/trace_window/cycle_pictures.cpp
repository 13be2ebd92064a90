#include "ui/trace_window/cycle_pictures.h"

#include "ui/plots/plot_paper.h"
#include "ui/sample_picture.h"

#include <QPainter>

namespace {

constexpr int kPictureSide = CyclePictures::kCellSize * hopfield::kSide + 2;
constexpr int kGap = 24;

}  // namespace

CyclePictures::CyclePictures(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(sizeHint());
}

QSize CyclePictures::sizeHint() const { return {2 * kPictureSide + kGap, kPictureSide}; }

void CyclePictures::setStates(const hopfield::Plane& read, const hopfield::Plane& before,
                              const std::vector<int>& alternating)
{
    read_ = read;
    before_ = before;
    alternating_ = alternating;
    update();
}

// The pictures take the height the widget is given, which grows with the
// presentation size, in whole pixels a cell; the arrow stands between them.
void CyclePictures::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int cell = (height() - 2) / hopfield::kSide;
    const int side = cell * hopfield::kSide + 2;
    for (const auto& [left, state] : {std::pair{0, &read_}, std::pair{width() - side, &before_}}) {
        const QRectF square(left, 0, side, side);
        paintSamplePicture(painter, square, *state);
        // Ink around a maroon or a white cell alike.
        painter.setPen(QPen(plot_paper::kInk, 2));
        painter.setBrush(Qt::NoBrush);
        for (const int n : alternating_)
            painter.drawRect(
                QRectF(left + 1 + hopfield::columnOfNeuron(n) * cell, 1 + hopfield::rowOfNeuron(n) * cell, cell, cell)
                    .adjusted(1, 1, -1, -1));
    }
    painter.setPen(plot_paper::kInk);
    painter.drawText(QRectF(side, 0, width() - 2 * side, side), Qt::AlignCenter, QStringLiteral("⇄"));
}
