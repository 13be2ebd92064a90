/*
 * Turns what the network found and how it was set up into the texts shown to the user. Small
 * phrases build larger ones: the names of samples go into the nearest-sample phrase, which goes
 * into the texts for cycles and unrecognised runs, while runEnd chooses between comparison, a
 * cycle's text and outcome. Nothing is kept between calls, and the wording is looked up at each
 * call, so it follows the translators installed at that moment. Sample, row and column numbers
 * count from 0 in the data and are raised by one here.
 */
#include "ui/recall_words.h"

#include "model/text/percent_text.h"

#include <QCoreApplication>

namespace recall_words {
QString sample(int sample) { return QCoreApplication::translate("recall_words", "образец %1").arg(sample + 1); }

// A text of its own rather than a word put before sample(), because the Russian noun changes its
// ending: "образец" becomes "образца".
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
    // Each arg() fills the lowest marker left, so the name goes to %1 and the distance to %2
    // wherever a translation places them.
    return QCoreApplication::translate("recall_words", "%1, расстояние %2")
        .arg(nearestName(nearest))
        .arg(nearest.distance);
}

// Judges by the nearest sample alone and knows nothing of cycles, so runEnd has to deal with those
// before calling it.
QString outcome(const hopfield::NearestSample& nearest)
{
    const int shown = nearest.sample + 1;
    // The inverse match is tested first, since the plain matches() test below would take it too
    // and drop the word for the inverse.
    if (nearest.matches() && nearest.inverse)
        return QCoreApplication::translate("recall_words", "Вспомнена инверсия образца %1.").arg(shown);
    if (nearest.matches())
        return QCoreApplication::translate("recall_words", "Вспомнен образец %1.").arg(shown);
    // Only states that match nothing get this far. With sample 2, inverse and distance 5 the text
    // says 5 from the inverse of sample 3.
    if (nearest.inverse)
        return QCoreApplication::translate("recall_words", "Ложное состояние: на расстоянии %1 от инверсии образца %2.")
            .arg(nearest.distance)
            .arg(shown);
    return QCoreApplication::translate("recall_words", "Ложное состояние: на расстоянии %1 от образца %2.")
        .arg(nearest.distance)
        .arg(shown);
}

QString runEnd(const hopfield::RunTrace& trace)
{
    const std::optional<hopfield::RunVerdict>& verdict = trace.verdict();
    // Without a verdict the sentence rests on the trace's own nearest sample.
    if (!verdict)
        return outcome(trace.nearest());
    // A negative changedCells keeps the run out of the comparison, while 0 is a sample taken
    // unchanged. comparison() returns a phrase without a full stop, so it is added here.
    if (verdict->origin && verdict->origin->changedCells >= 0)
        return comparison(*verdict->origin, verdict->outcome, verdict->nearest) + QLatin1Char('.');
    // Has to come before outcome(), which would word a cycle as a recalled sample or a false
    // state.
    if (verdict->outcome == hopfield::RunOutcome::Cycle)
        return QCoreApplication::translate("recall_words", "Зацикливание, ближе всего %1.")
            .arg(recall_words::nearest(verdict->nearest));
    return outcome(verdict->nearest);
}

// Joins two halves, what was taken and what came of it. Sample 1 taken with 0 changed cells and
// recalled as its own inverse gives "взят образец 2 → вспомнена инверсия образца 2: не тот, а его
// инверсия".
QString comparison(const hopfield::DrawingOrigin& origin, hopfield::RunOutcome outcome,
                   const hopfield::NearestSample& nearest)
{
    const int taken = origin.sample + 1;
    const QString start = origin.changedCells > 0
        ? QCoreApplication::translate("recall_words", "взят образец %1 (шум %2)").arg(taken).arg(origin.changedCells)
        : QCoreApplication::translate("recall_words", "взят образец %1").arg(taken);
    // Compares the sample numbers only. The inverse is told apart by the branches below, which
    // therefore test it before the plain `same`.
    const bool same = nearest.sample == origin.sample;
    const int recalled = nearest.sample + 1;
    QString end;
    // The run's outcome is asked before matches(), so a cycle or an unrecognised run is never
    // worded as a recall, however near the sample. The parameter hides the function nearest(),
    // hence the qualified calls.
    if (outcome == hopfield::RunOutcome::Cycle)
        end = QCoreApplication::translate("recall_words", "зацикливание, ближе всего %1: образец не вспомнен")
                  .arg(recall_words::nearest(nearest));
    else if (outcome == hopfield::RunOutcome::NotRecognised)
        end = QCoreApplication::translate("recall_words", "не распознано, ближе всего %1: образец не вспомнен")
                  .arg(recall_words::nearest(nearest));
    else if (!nearest.matches())
        end = QCoreApplication::translate("recall_words", "ложное состояние, ближе всего %1: образец не вспомнен")
                  .arg(recall_words::nearest(nearest));
    else if (nearest.inverse && same)
        end = QCoreApplication::translate("recall_words", "вспомнена инверсия образца %1: не тот, а его инверсия")
                  .arg(recalled);
    else if (nearest.inverse)
        end = QCoreApplication::translate("recall_words", "вспомнена инверсия образца %1: не тот").arg(recalled);
    else if (same)
        end = QCoreApplication::translate("recall_words", "вспомнен образец %1: тот").arg(recalled);
    else
        end = QCoreApplication::translate("recall_words", "вспомнен образец %1: не тот").arg(recalled);
    // Both halves go in with one arg() call, so nothing inside the first can be taken for a marker
    // of the second.
    return QCoreApplication::translate("recall_words", "%1 → %2").arg(start, end);
}

QString alternation(const std::vector<int>& cells)
{
    QStringList names;
    for (const int n : cells)
        names << QCoreApplication::translate("recall_words", "строка %1, столбец %2")
                     .arg(hopfield::rowOfNeuron(n) + 1)
                     .arg(hopfield::columnOfNeuron(n) + 1);
    // The places are parted by semicolons because each has a comma of its own. An empty list gives
    // the count 0 and empty brackets.
    return QCoreApplication::translate("recall_words",
                                       "состояние чередуется между двумя картинками; чередующихся клеток: %1 (%2)")
        .arg(cells.size())
        .arg(names.join(QStringLiteral("; ")));
}

QString basinSettings(const hopfield::BasinTable& table)
{
    // The values follow the order of the marker numbers, which chained arg() calls depend on. A
    // new value needs its place in both.
    return QCoreApplication::translate("recall_words",
                                       "опытов на клетку: %1; обновление: %2; зерно шума: %3; зерно порядка: %4")
        .arg(table.trials)
        .arg(update(table.update))
        .arg(table.seed)
        .arg(table.orderSeed);
}

namespace {

QString ruleName(hopfield::LearningRule rule)
{
    // There is no default case, so a compiler that checks enum switches can point out a rule added
    // without a name. A value outside the list falls through to the empty string.
    switch (rule) {
    case hopfield::LearningRule::Hebb: return QCoreApplication::translate("recall_words", "Правило Хебба");
    case hopfield::LearningRule::Storkey: return QCoreApplication::translate("recall_words", "Правило Сторки");
    case hopfield::LearningRule::Projection: return QCoreApplication::translate("recall_words", "Проекционное правило");
    case hopfield::LearningRule::Covariance:
        return QCoreApplication::translate("recall_words", "Ковариационное правило");
    }
    return {};
}

}  // namespace

QString trainingWords(const hopfield::Training& training, double threshold)
{
    QString words = ruleName(training.rule);
    // The other rules leave the threshold out, whatever value is passed. A covariance threshold of
    // 0.5 reads "порог θ = 0.5", with a point in any locale.
    if (training.rule == hopfield::LearningRule::Covariance)
        words += QCoreApplication::translate("recall_words", ", порог θ = %1").arg(threshold);
    words += training.selfConnections == hopfield::SelfConnections::Keep
        ? QCoreApplication::translate("recall_words", "; связи нейронов с собой: оставлены")
        : QCoreApplication::translate("recall_words", "; связи нейронов с собой: 0 (w_ii = 0)");
    return words;
}

QString network(const hopfield::Training& training, const hopfield::Dynamics& dynamics)
{
    // The default network in the words every saved result has always used.
    if (training == hopfield::Training{} && dynamics.mode != hopfield::UpdateMode::Stochastic)
        return QCoreApplication::translate("recall_words",
                                           "Правило Хебба; связи нейронов с собой: 0 (w_ii = 0); температура: нет, "
                                           "нейрон принимает знак своего поля");
    // Reached by any training other than the default, and by the default one when the update is
    // stochastic, since its temperature must then be named.
    QString words = trainingWords(training, dynamics.threshold);
    // The temperature counts in stochastic mode only; in the other modes its value is not shown.
    words += dynamics.mode == hopfield::UpdateMode::Stochastic
        ? QCoreApplication::translate("recall_words", "; температура: T = %1").arg(dynamics.temperature)
        : QCoreApplication::translate("recall_words", "; температура: нет, нейрон принимает знак своего поля");
    return words;
}

QString update(hopfield::UpdateMode mode)
{
    switch (mode) {
    case hopfield::UpdateMode::Synchronous: return QCoreApplication::translate("recall_words", "синхронное");
    case hopfield::UpdateMode::Asynchronous: return QCoreApplication::translate("recall_words", "асинхронное");
    case hopfield::UpdateMode::Sequential: return QCoreApplication::translate("recall_words", "последовательное");
    case hopfield::UpdateMode::Stochastic: return QCoreApplication::translate("recall_words", "стохастическое");
    }
    return {};
}
// The counts go on as they are, so that rounding happens in percentText alone.
QString percent(long long part, long long whole) { return QString::fromStdString(hopfield::percentText(part, whole)); }

// A single whole number passed to percent() also lands here and is taken as a share, not as a
// count.
QString percent(double share) { return QString::fromStdString(hopfield::percentText(share)); }

}  // namespace recall_words
