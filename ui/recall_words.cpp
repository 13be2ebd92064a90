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

QString comparison(const hopfield::DrawingOrigin& origin, hopfield::RunOutcome outcome,
                   const hopfield::NearestSample& nearest)
{
    QString start = QStringLiteral("взят ") + sample(origin.sample);
    if (origin.changedCells > 0)
        start += QStringLiteral(" (шум %1)").arg(origin.changedCells);
    const bool same = nearest.sample == origin.sample;
    QString end;
    if (outcome == hopfield::RunOutcome::Cycle)
        end = QStringLiteral("зацикливание, ближе всего %1: образец не вспомнен").arg(recall_words::nearest(nearest));
    else if (outcome == hopfield::RunOutcome::NotRecognised)
        end = QStringLiteral("не распознано, ближе всего %1: образец не вспомнен").arg(recall_words::nearest(nearest));
    else if (!nearest.matches())
        end = QStringLiteral("ложное состояние, ближе всего %1: образец не вспомнен")
                  .arg(recall_words::nearest(nearest));
    else if (nearest.inverse)
        end = QStringLiteral("вспомнена инверсия %1: %2")
                  .arg(ofSample(nearest.sample),
                       same ? QStringLiteral("не тот, а его инверсия") : QStringLiteral("не тот"));
    else
        end = QStringLiteral("вспомнен %1: %2")
                  .arg(sample(nearest.sample), same ? QStringLiteral("тот") : QStringLiteral("не тот"));
    return start + QStringLiteral(" → ") + end;
}

QString update(hopfield::UpdateMode mode)
{
    return mode == hopfield::UpdateMode::Asynchronous ? QStringLiteral("асинхронное") : QStringLiteral("синхронное");
}

QString percent(double share) { return QString::number(100 * share, 'f', 1); }

}  // namespace recall_words
