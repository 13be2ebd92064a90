#include "ui/recall_words.h"

namespace recall_words {

QString sample(int sample) { return QStringLiteral("образец %1").arg(sample + 1); }

QString ofSample(int sample) { return QStringLiteral("образца %1").arg(sample + 1); }

QString nearestName(const hopfield::NearestSample& nearest)
{
    return nearest.inverse ? QStringLiteral("инверсия ") + ofSample(nearest.sample) : sample(nearest.sample);
}

QString nearest(const hopfield::NearestSample& nearest)
{
    return QStringLiteral("%1, расстояние %2").arg(nearestName(nearest)).arg(nearest.distance);
}

QString outcome(const hopfield::NearestSample& nearest)
{
    if (nearest.matches() && nearest.inverse)
        return QStringLiteral("Вспомнена инверсия %1.").arg(ofSample(nearest.sample));
    if (nearest.matches())
        return QStringLiteral("Вспомнен %1.").arg(sample(nearest.sample));
    const QString target
        = nearest.inverse ? QStringLiteral("инверсии ") + ofSample(nearest.sample) : ofSample(nearest.sample);
    return QStringLiteral("Ложное состояние: на расстоянии %1 от %2.").arg(nearest.distance).arg(target);
}

QString update(hopfield::UpdateMode mode)
{
    return mode == hopfield::UpdateMode::Asynchronous ? QStringLiteral("асинхронное") : QStringLiteral("синхронное");
}

QString percent(double share) { return QString::number(100 * share, 'f', 1); }

}  // namespace recall_words
