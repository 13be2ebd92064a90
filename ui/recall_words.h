#pragma once

#include "model/experiments/basin_table.h"
#include "model/memory/associative_memory.h"
#include "model/memory/run_trace.h"
#include "network/nearest_sample.h"

#include <QString>

#include <vector>

// The texts in which the windows name samples and what a run found. Samples
// are counted from 1, as the grids stand from left to right.
namespace recall_words {

// Each text is translated whole, since other languages order the words otherwise.
QString sample(int sample);  // "образец 3"
QString inverseOfSample(int sample);  // "инверсия образца 3"
// "образец 3" or "инверсия образца 3".
QString nearestName(const hopfield::NearestSample& nearest);
// "образец 3, расстояние 2" or "инверсия образца 3, расстояние 0".
QString nearest(const hopfield::NearestSample& nearest);
// What a run ended on, in a sentence.
QString outcome(const hopfield::NearestSample& nearest);
// What a run that began on a sample taken ended on, and whether that was
// the sample: "взят образец 1 (шум 28) → вспомнен образец 3: не тот".
QString comparison(const hopfield::DrawingOrigin& origin, hopfield::RunOutcome outcome,
                   const hopfield::NearestSample& nearest);
// What a finished run ended on, as it stood at the end, in a sentence: the
// comparison with the sample taken when the run began on one, else what it
// found, a cycle named as such.
QString runEnd(const hopfield::RunTrace& trace);
// How a memory test's table was measured: "опытов на клетку: 200;
// обновление: синхронное; зерно шума: 64; зерно порядка: 64".
QString basinSettings(const hopfield::BasinTable& table);
// The rule, its threshold for the covariance rule, and the
// self-connections: "Правило Хебба; связи нейронов с собой: 0 (w_ii = 0)".
QString trainingWords(const hopfield::Training& training, double threshold);
// What every result of the network was made with besides its own settings:
// the rule, the self-connections and the temperature, in a sentence; the
// covariance rule names its threshold.
QString network(const hopfield::Training& training, const hopfield::Dynamics& dynamics);
// What a cycle does, with the cells that alternate, neurons as a
// TraceRow gives them: "состояние чередуется между двумя картинками;
// чередующихся клеток: 2 (строка 1, столбец 3; строка 2, столбец 3)".
QString alternation(const std::vector<int>& cells);
// "синхронное", "асинхронное", "последовательное" or "стохастическое", of an update.
QString update(hopfield::UpdateMode mode);
// A share of trials as a percentage with one decimal, from the exact count:
// "87.5". The command line rounds the same.
QString percent(long long part, long long whole);
// A share worked out rather than counted, such as a bound of an interval.
QString percent(double share);

}  // namespace recall_words
