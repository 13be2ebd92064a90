#include "ui/recall_words.h"

#include <QCoreApplication>

namespace recall_words {
QString sample(int sample) { return QCoreApplication::translate("recall_words", "образец %1").arg(sample + 1); }

QString inverseOfSample(int sample)
{
    return QCoreApplication::translate("recall_words", "инверсия образца %1").arg(sample + 1);
}

QString nearestName(const hopfield::NearestSample& nearest)
{
    return nearest.inverse ? inverseOfSample(nearest.sample) : sample(nearest.sample);
}

QString nearest(const hopfield::NearestSample& nearest)
{
    return QCoreApplication::translate("recall_words", "%1, расстояние %2")
        .arg(nearestName(nearest))
        .arg(nearest.distance);
}

QString outcome(const hopfield::NearestSample& nearest)
{
    const int shown = nearest.sample + 1;
    if (nearest.matches() && nearest.inverse)
        return QCoreApplication::translate("recall_words", "Вспомнена инверсия образца %1.").arg(shown);
    if (nearest.matches())
        return QCoreApplication::translate("recall_words", "Вспомнен образец %1.").arg(shown);
    if (nearest.inverse)
        return QCoreApplication::translate("recall_words", "Ложное состояние: на расстоянии %1 от инверсии образца %2.")
            .arg(nearest.distance)
            .arg(shown);
    return QCoreApplication::translate("recall_words", "Ложное состояние: на расстоянии %1 от образца %2.")
        .arg(nearest.distance)
        .arg(shown);
}

QString percent(double share) { return QString::number(100 * share, 'f', 1); }

}  // namespace recall_words
