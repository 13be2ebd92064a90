<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>BasinTableModel</name>
    <message>
        <source>все</source>
        <translation>all</translation>
    </message>
    <message>
        <source>все, 95 %: от</source>
        <translation>all, 95 %: from</translation>
    </message>
    <message>
        <source>все, 95 %: до</source>
        <translation>all, 95 %: to</translation>
    </message>
</context>
<context>
    <name>CapacityCurveTab</name>
    <message>
        <source>N = %1, p до %2, %3 опытов, k = %4, зерно %5, %6 обновление</source>
        <translation>N = %1, p up to %2, %3 trials, k = %4, seed %5, %6 update</translation>
    </message>
    <message>
        <source>&amp;Измерить</source>
        <translation>&amp;Measure</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Ход измерения</source>
        <translation>Measurement progress</translation>
    </message>
    <message>
        <source>Нейронов в сети N, от 16 до 1024; у главного окна их 64</source>
        <translation>Neurons in the network N, 16 to 1024; the main window&apos;s network has 64</translation>
    </message>
    <message>
        <source>Наибольшее число образцов p</source>
        <translation>The largest number of patterns p</translation>
    </message>
    <message>
        <source>Наборов случайных образцов на каждое p</source>
        <translation>Sets of random patterns for each p</translation>
    </message>
    <message>
        <source>Изменённых клеток k в каждом образце перед его распознаванием</source>
        <translation>Cells k changed in each pattern before its recall</translation>
    </message>
    <message>
        <source>Доля клеток +1 в случайном образце, 0 &lt; a &lt; 1; при 0.5 образцы без смещения</source>
        <translation>Share of +1 cells in a random pattern, 0 &lt; a &lt; 1; at 0.5 the patterns are unbiased</translation>
    </message>
    <message>
        <source>Зерно образцов и шума; им же засеяны случайные порядки</source>
        <translation>Seed of the patterns and the noise; it seeds the random orders too</translation>
    </message>
    <message>
        <source>Для p = 1 … P случайных образцов: сколько из них устойчивы и сколько сеть вспоминает точно из k изменённых клеток. Нажмите «Измерить».</source>
        <translation>For p = 1 … P random patterns: how many of them are stable and how many the network recalls exactly from k changed cells. Press “Measure”.</translation>
    </message>
    <message>
        <source>&amp;Доли образцов</source>
        <translation>Stable and recalle&amp;d</translation>
    </message>
    <message>
        <source>Пере&amp;крытие от нагрузки</source>
        <translation>&amp;Overlap against load</translation>
    </message>
    <message>
        <source>&amp;N:</source>
        <translation>S&amp;ize N:</translation>
    </message>
    <message>
        <source>&amp;P до:</source>
        <translation>&amp;P up to:</translation>
    </message>
    <message>
        <source>Оп&amp;ытов:</source>
        <translation>&amp;Trials:</translation>
    </message>
    <message>
        <source>&amp;Шум k:</source>
        <translation>&amp;Noise k:</translation>
    </message>
    <message>
        <source>До&amp;ля +1, a:</source>
        <translation>Share of +1, &amp;a:</translation>
    </message>
    <message>
        <source>&amp;Зерно:</source>
        <translation>&amp;Seed:</translation>
    </message>
    <message>
        <source>Теория:</source>
        <translation>Theory:</translation>
    </message>
    <message>
        <source>теория одного шага</source>
        <translation>one-step theory</translation>
    </message>
    <message>
        <source>Доля устойчивых по теории одного шага для правила Хебба: (1 − P_err)^N. Поле нейрона, умноженное на его значение, — сигнал N − 1 (N − 1 + p, если связи с собой оставлены) и помеха из (p − 1)(N − 1) слагаемых ±1, так что P_err — точный хвост биномиального распределения</source>
        <translation>Share of stable patterns by the one-step theory for the Hebbian rule: (1 − P_err)^N. A neuron&apos;s field times its value is the signal N − 1 (N − 1 + p with self-connections kept) plus a crosstalk of (p − 1)(N − 1) terms ±1, so P_err is an exact binomial tail</translation>
    </message>
    <message>
        <source>m(α) теории реплик</source>
        <translation>replica m(α)</translation>
    </message>
    <message>
        <source>Перекрытие m(α) теории реплик при T = 0: m = erf(y), где erf(y)/y − (2/√π)·e^(−y²) = √(2α); α_c ≈ 0.138, m ≈ 0.967 там, выше α_c состояния вспоминания нет</source>
        <translation>Overlap m(α) of the replica-symmetric theory at T = 0: m = erf(y), where erf(y)/y − (2/√π)·e^(−y²) = √(2α); α_c ≈ 0.138, m ≈ 0.967 there, no retrieval state above α_c</translation>
    </message>
    <message>
        <source>Слишком долго: %1 прогонов сети, можно не больше %2. Уменьшите P или число опытов.</source>
        <translation>Too long: %1 runs of the network, at most %2 are allowed. Lower P or the number of trials.</translation>
    </message>
    <message>
        <source>Идёт измерение: %1…</source>
        <translation>Measuring: %1…</translation>
    </message>
    <message>
        <source>Измерение отменено; график прежний.</source>
        <translation>Measurement cancelled; the plot is unchanged.</translation>
    </message>
    <message>
        <source>Готово: %1.</source>
        <translation>Done: %1.</translation>
    </message>
    <message>
        <source>Слишком долго: больше 10^13 слагаемых весов, опыты · N² · 11 · P(P + 1)/2. Уменьшите N, P или число опытов.</source>
        <translation>Too long: more than 10^13 weight terms, trials · N² · 11 · P(P + 1)/2. Lower N, P or the number of trials.</translation>
    </message>
</context>
<context>
    <name>CapacityPlot</name>
    <message>
        <source>Ёмкость сети</source>
        <translation>Network capacity</translation>
    </message>
    <message>
        <source>Измерения ещё не было. %1</source>
        <translation>Nothing measured yet. %1</translation>
    </message>
    <message>
        <source>%1: %2 и %3</source>
        <translation>%1: %2 and %3</translation>
    </message>
    <message>
        <source>Процент устойчивых и точно вспомненных из %1 изменённых клеток образцов при p образцах; %2. %3</source>
        <translation>Percentage of samples that are stable and that are recalled exactly from %1 changed cells, with p samples; %2. %3</translation>
    </message>
    <message>
        <source>устойчивы</source>
        <translation>stable</translation>
    </message>
    <message>
        <source>вспомнены из k = %1</source>
        <translation>recalled from k = %1</translation>
    </message>
    <message>
        <source>образцов в сети, p</source>
        <translation>samples in the network, p</translation>
    </message>
    <message>
        <source>доля образцов</source>
        <translation>share of samples</translation>
    </message>
    <message>
        <source>Нажмите «Измерить»</source>
        <translation>Press “Measure”</translation>
    </message>
    <message>
        <source>устойчивы, %</source>
        <translation>stable, %</translation>
    </message>
    <message>
        <source>вспомнены, %</source>
        <translation>recalled, %</translation>
    </message>
    <message>
        <source>вспомнены, 95 %: от</source>
        <translation>recalled, 95 %: from</translation>
    </message>
    <message>
        <source>вспомнены, 95 %: до</source>
        <translation>recalled, 95 %: to</translation>
    </message>
    <message>
        <source>Ёмкость сети; нейронов N: %1; опытов: %2; шум k: %3; доля +1 в образцах a: %4; обновление: %5; зерно образцов и шума: %6; зерно порядка: %7</source>
        <translation>Network capacity; neurons N: %1; trials: %2; noise k: %3; share of +1 in the patterns a: %4; update: %5; seed of the patterns and noise: %6; order seed: %7</translation>
    </message>
    <message>
        <source>устойчивы по теории одного шага</source>
        <translation>stable by the one-step theory</translation>
    </message>
    <message>
        <source>Отмечены: %1.</source>
        <translation>Marked: %1.</translation>
    </message>
    <message>
        <source> Пунктиром — доля устойчивых по теории одного шага.</source>
        <translation> Dotted: the share of stable patterns by the one-step theory.</translation>
    </message>
</context>
<context>
    <name>CapacityScanPlot</name>
    <message>
        <source>Ёмкость от N</source>
        <translation>Capacity against N</translation>
    </message>
    <message>
        <source>измерено</source>
        <translation>measured</translation>
    </message>
    <message>
        <source>ёмкость p</source>
        <translation>capacity p</translation>
    </message>
    <message>
        <source>Ёмкость от N: последнее p перед первым, при котором меньше %1 % образцов вспоминаются точно из %2 % изменённых клеток; опытов: %3; обновление: %4; зерно образцов, шума и порядка: %5</source>
        <translation>Capacity against N: the last p before the first at which fewer than %1 % of the patterns are recalled exactly from %2 % of their cells changed; trials: %3; update: %4; seed of the patterns, noise and orders: %5</translation>
    </message>
    <message>
        <source>Измерения ещё не было.</source>
        <translation>Nothing has been measured yet.</translation>
    </message>
    <message>
        <source>N = %1: %2</source>
        <translation>N = %1: %2</translation>
    </message>
    <message>
        <source>Ёмкость, образцов p, при N нейронов; %1.</source>
        <translation>Capacity in patterns p at N neurons; %1.</translation>
    </message>
    <message>
        <source>нейронов в сети, N</source>
        <translation>neurons in the network, N</translation>
    </message>
    <message>
        <source>ёмкость, образцов p</source>
        <translation>capacity, patterns p</translation>
    </message>
    <message>
        <source>Нажмите «Измерить»</source>
        <translation>Press “Measure”</translation>
    </message>
</context>
<context>
    <name>CapacityScanTab</name>
    <message>
        <source>&amp;Измерить</source>
        <translation>&amp;Measure</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Ход измерения</source>
        <translation>Measurement progress</translation>
    </message>
    <message>
        <source>ёмкость-от-N</source>
        <translation>capacity-against-N</translation>
    </message>
    <message>
        <source>Размеры сети через запятую, каждый от 16 до 1024</source>
        <translation>Sizes of the network, comma-separated, each 16 to 1024</translation>
    </message>
    <message>
        <source>Наборов случайных образцов на каждые N и p</source>
        <translation>Sets of random patterns for each N and p</translation>
    </message>
    <message>
        <source>Доля клеток образца, изменённых перед распознаванием, округлённая до клетки</source>
        <translation>Share of a pattern&apos;s cells changed before its recall, rounded to a whole cell</translation>
    </message>
    <message>
        <source>Ёмкость — последнее p, при котором не меньше этой доли образцов вспоминается точно</source>
        <translation>The capacity is the last p at which at least this share of the patterns is recalled exactly</translation>
    </message>
    <message>
        <source>Зерно образцов, шума и порядков</source>
        <translation>Seed of the patterns, the noise and the orders</translation>
    </message>
    <message>
        <source>Для каждого N списка p растёт от 1, пока из изменённых клеток точно вспоминается не меньше заданной доли образцов; ёмкость — последнее такое p. Нажмите «Измерить».</source>
        <translation>For each N of the list p rises from 1 while at least the given share of the patterns is recalled exactly from changed cells; the capacity is the last such p. Press “Measure”.</translation>
    </message>
    <message>
        <source>&amp;N через запятую:</source>
        <translation>Si&amp;zes N, comma-separated:</translation>
    </message>
    <message>
        <source>Оп&amp;ытов:</source>
        <translation>&amp;Trials:</translation>
    </message>
    <message>
        <source>&amp;Шум, доля:</source>
        <translation>N&amp;oise share:</translation>
    </message>
    <message>
        <source>Вспо&amp;мнены, доля:</source>
        <translation>Reca&amp;lled share:</translation>
    </message>
    <message>
        <source>&amp;Зерно:</source>
        <translation>&amp;Seed:</translation>
    </message>
    <message>
        <source>Теория:</source>
        <translation>Theory:</translation>
    </message>
    <message>
        <source>Список N — целые числа от %1 до %2 через запятую.</source>
        <translation>The list of N is whole numbers from %1 to %2, comma-separated.</translation>
    </message>
    <message>
        <source>Идёт измерение: N = %1, %2 опытов…</source>
        <translation>Measuring: N = %1, %2 trials…</translation>
    </message>
    <message>
        <source>Измерение отменено; график прежний.</source>
        <translation>Measurement cancelled; the plot is unchanged.</translation>
    </message>
    <message>
        <source>Готово: N = %1, %2 опытов.</source>
        <translation>Done: N = %1, %2 trials.</translation>
    </message>
    <message>
        <source>Гра&amp;фик</source>
        <translation>Pl&amp;ot</translation>
    </message>
    <message>
        <source>Т&amp;аблица</source>
        <translation>Ta&amp;ble</translation>
    </message>
</context>
<context>
    <name>CapacityWindow</name>
    <message>
        <source>Ёмкость сети</source>
        <translation>Network capacity</translation>
    </message>
    <message>
        <source>перекрытия: сумма x_a · x_b по клеткам</source>
        <translation>overlaps: sum of x_a · x_b over the cells</translation>
    </message>
    <message>
        <source>расстояния Хэмминга</source>
        <translation>Hamming distances</translation>
    </message>
    <message>
        <source>Ваши образцы попарно</source>
        <translation>Your samples in pairs</translation>
    </message>
    <message>
        <source>Ваши образцы попарно, &amp;показать:</source>
        <translation>Your samples in pairs, s&amp;how:</translation>
    </message>
    <message>
        <source>Чем ближе перекрытие к ±64, тем сильнее образцы мешают друг другу: сеть путает их или их инверсии.</source>
        <translation>The closer an overlap is to ±64, the more the two samples get in each other’s way: the network confuses them or their inverses.</translation>
    </message>
    <message>
        <source>Ёмкость от p</source>
        <translation>Capacity against p</translation>
    </message>
    <message>
        <source>Ёмкость от N</source>
        <translation>Capacity against N</translation>
    </message>
    <message>
        <source>Ошибка за один шаг</source>
        <translation>One-step error</translation>
    </message>
    <message>
        <source>Опыты</source>
        <translation>Experiments</translation>
    </message>
    <message>
        <source>Образцы попарно</source>
        <translation>Samples in pairs</translation>
    </message>
</context>
<context>
    <name>CensusBars</name>
    <message>
        <source>образец</source>
        <translation>the sample</translation>
    </message>
    <message>
        <source>другой образец</source>
        <translation>another sample</translation>
    </message>
    <message>
        <source>инверсия</source>
        <translation>its inverse</translation>
    </message>
    <message>
        <source>инверсия другого</source>
        <translation>another’s inverse</translation>
    </message>
    <message>
        <source>ложное состояние</source>
        <translation>spurious state</translation>
    </message>
    <message>
        <source>цикл</source>
        <translation>cycle</translation>
    </message>
    <message>
        <source>не распознан</source>
        <translation>not recognised</translation>
    </message>
    <message>
        <source>Чем кончились опыты</source>
        <translation>How the trials ended</translation>
    </message>
    <message>
        <source>Проверки ещё не было.</source>
        <translation>No check yet.</translation>
    </message>
    <message>
        <source>Чем кончились %1 опытов для образца %2 при k изменённых клетках; %3.</source>
        <translation>How %1 trials ended for sample %2 with k changed cells; %3.</translation>
    </message>
    <message>
        <source>изменено клеток</source>
        <translation>cells changed</translation>
    </message>
    <message>
        <source>доля опытов образца %1</source>
        <translation>share of trials of sample %1</translation>
    </message>
    <message>
        <source>Нажмите «Проверить»</source>
        <translation>Press “Check”</translation>
    </message>
    <message>
        <source>Чем кончились опыты образца %1; %2</source>
        <translation>How the trials of sample %1 ended; %2</translation>
    </message>
</context>
<context>
    <name>ColourScaleLegend</name>
    <message>
        <source>Шкала цветов</source>
        <translation>Colour scale</translation>
    </message>
    <message>
        <source>Синий: вес -%1, белый: 0, красный: вес %1; промежуточные веса светлее.</source>
        <translation>Blue: weight -%1, white: 0, red: weight %1; weights in between are paler.</translation>
    </message>
</context>
<context>
    <name>CompanionWindows</name>
    <message>
        <source>Закрыть окно</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>&amp;Ход распознавания</source>
        <translation>Recognition &amp;trace</translation>
    </message>
    <message>
        <source>&amp;Проверка памяти</source>
        <translation>&amp;Memory test</translation>
    </message>
    <message>
        <source>&amp;Ёмкость сети</source>
        <translation>Network &amp;capacity</translation>
    </message>
</context>
<context>
    <name>DistanceBars</name>
    <message>
        <source>Расстояние до образцов</source>
        <translation>Distance to the samples</translation>
    </message>
    <message>
        <source>Число несовпадающих клеток из 64, %1.</source>
        <translation>Number of differing cells out of 64, %1.</translation>
    </message>
    <message>
        <source>%1 (до инверсии %2)</source>
        <translation>%1 (to the inverse %2)</translation>
    </message>
    <message>
        <source>клеток не совпадает, из 64</source>
        <translation>cells differ, out of 64</translation>
    </message>
</context>
<context>
    <name>DynamicsQuestion</name>
    <message>
        <source>Температура</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Температура T стохастического обновления (β = 1/T; при T около 1 память тает):</source>
        <translation>Temperature T of the stochastic update (β = 1/T; near T = 1 the memory melts):</translation>
    </message>
    <message>
        <source>Порог</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Порог θ ковариационного правила: поле ниже порога гасит нейрон:</source>
        <translation>Threshold θ of the covariance rule: a field below it clears the neuron:</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>отменено: %1</source>
        <translation>undone: %1</translation>
    </message>
    <message>
        <source>повторено: %1</source>
        <translation>redone: %1</translation>
    </message>
    <message>
        <source>взятие образца %1</source>
        <translation>taking sample %1</translation>
    </message>
    <message>
        <source>добавление шума</source>
        <translation>adding noise</translation>
    </message>
    <message>
        <source>рисование</source>
        <translation>drawing</translation>
    </message>
    <message>
        <source>правка образца %1
правку образца %1</source>
        <translation>edit of sample %1
sample %1 edit</translation>
    </message>
    <message>
        <source>чтение с файла</source>
        <translation>loading from file</translation>
    </message>
    <message>
        <source>стирание рисунка
стирание рисунка</source>
        <translation>clearing the drawing
clearing the drawing</translation>
    </message>
    <message>
        <source>стирание образца %1
стирание образца %1</source>
        <translation>clearing sample %1
clearing sample %1</translation>
    </message>
    <message>
        <source>заливка рисунка
заливку рисунка</source>
        <translation>filling the drawing
filling the drawing</translation>
    </message>
    <message>
        <source>заливка образца %1
заливку образца %1</source>
        <translation>filling sample %1
filling sample %1</translation>
    </message>
    <message>
        <source>инверсия рисунка
инверсию рисунка</source>
        <translation>inverting the drawing
inverting the drawing</translation>
    </message>
    <message>
        <source>инверсия образца %1
инверсию образца %1</source>
        <translation>inverting sample %1
inverting sample %1</translation>
    </message>
    <message>
        <source>сдвиг рисунка вверх</source>
        <translation>shifting the drawing up</translation>
    </message>
    <message>
        <source>сдвиг образца %1 вверх</source>
        <translation>shifting sample %1 up</translation>
    </message>
    <message>
        <source>сдвиг рисунка вниз</source>
        <translation>shifting the drawing down</translation>
    </message>
    <message>
        <source>сдвиг образца %1 вниз</source>
        <translation>shifting sample %1 down</translation>
    </message>
    <message>
        <source>сдвиг рисунка влево</source>
        <translation>shifting the drawing left</translation>
    </message>
    <message>
        <source>сдвиг образца %1 влево</source>
        <translation>shifting sample %1 left</translation>
    </message>
    <message>
        <source>сдвиг рисунка вправо</source>
        <translation>shifting the drawing right</translation>
    </message>
    <message>
        <source>сдвиг образца %1 вправо</source>
        <translation>shifting sample %1 right</translation>
    </message>
    <message>
        <source>помещение рисунка в образец %1</source>
        <translation>putting the drawing in sample %1</translation>
    </message>
</context>
<context>
    <name>EnergyPlot</name>
    <message>
        <source>Энергия по нажатиям</source>
        <translation>Energy by press</translation>
    </message>
    <message>
        <source>Энергия E после нажатий, %1.</source>
        <translation>Energy E after each press, %1.</translation>
    </message>
    <message>
        <source>энергия E</source>
        <translation>energy E</translation>
    </message>
    <message>
        <source>не считается</source>
        <translation>not counted</translation>
    </message>
</context>
<context>
    <name>FieldModel</name>
    <message>
        <source>строка %1, столбец %2: %3</source>
        <translation>row %1, column %2: %3</translation>
    </message>
    <message>
        <source>h = %1, меняется: станет закрашенной</source>
        <translation>h = %1, changes: becomes filled</translation>
    </message>
    <message>
        <source>h = %1, меняется: станет пустой</source>
        <translation>h = %1, changes: becomes empty</translation>
    </message>
    <message>
        <source>h = %1, остаётся закрашенной</source>
        <translation>h = %1, stays filled</translation>
    </message>
    <message>
        <source>h = %1, остаётся пустой</source>
        <translation>h = %1, stays empty</translation>
    </message>
</context>
<context>
    <name>GridCommands</name>
    <message>
        <source>&amp;Весь образец %1</source>
        <translation>&amp;Whole sample %1</translation>
    </message>
    <message>
        <source>&amp;Весь рисунок</source>
        <translation>&amp;Whole drawing</translation>
    </message>
    <message>
        <source>&amp;Стереть всё</source>
        <translation>&amp;Clear all</translation>
    </message>
    <message>
        <source>&amp;Залить всё</source>
        <translation>&amp;Fill all</translation>
    </message>
    <message>
        <source>&amp;Инвертировать</source>
        <translation>&amp;Invert</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;верх</source>
        <translation>Shift &amp;up</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;низ</source>
        <translation>Shift &amp;down</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;лево</source>
        <translation>Shift &amp;left</translation>
    </message>
    <message>
        <source>Сдвинуть в&amp;право</source>
        <translation>Shift &amp;right</translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation>C&amp;opy</translation>
    </message>
    <message>
        <source>Вст&amp;авить</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Образец из &amp;изображения…</source>
        <translation>Sample from i&amp;mage…</translation>
    </message>
    <message>
        <source>Поместить &amp;рисунок сюда</source>
        <translation>Put the drawing &amp;here</translation>
    </message>
    <message>
        <source>Взять &amp;образец</source>
        <translation>&amp;Take sample</translation>
    </message>
    <message>
        <source>Образец %1 скопирован</source>
        <translation>Sample %1 copied</translation>
    </message>
    <message>
        <source>Рисунок скопирован</source>
        <translation>Drawing copied</translation>
    </message>
    <message>
        <source>В буфере обмена нет рисунка: нужны восемь строк по восемь знаков # и . или изображение</source>
        <translation>The clipboard holds no drawing: eight lines of eight # and . or an image are needed</translation>
    </message>
    <message>
        <source>изображение из буфера обмена</source>
        <translation>the image on the clipboard</translation>
    </message>
    <message>
        <source>вставка в образец %1
вставку в образец %1</source>
        <translation>pasting into sample %1
pasting into sample %1</translation>
    </message>
    <message>
        <source>вставка рисунка
вставку рисунка</source>
        <translation>pasting the drawing
pasting the drawing</translation>
    </message>
    <message>
        <source>Не удалось открыть %1; ничего не изменено</source>
        <translation>Cannot open %1; nothing changed</translation>
    </message>
    <message>
        <source>%1 — не изображение (нужен PNG, JPEG, BMP, GIF или SVG); ничего не изменено</source>
        <translation>%1 is not an image (PNG, JPEG, BMP, GIF or SVG is needed); nothing changed</translation>
    </message>
    <message>
        <source>%1: изображение %2 × %3 точек, больше %4 по стороне; ничего не изменено</source>
        <translation>%1: the image is %2 × %3 pixels, more than %4 on a side; nothing changed</translation>
    </message>
    <message>
        <source>%1: изображение повреждено или обрезано; ничего не изменено</source>
        <translation>%1: the image is damaged or cut short; nothing changed</translation>
    </message>
    <message>
        <source>Образец из изображения</source>
        <translation>Sample from image</translation>
    </message>
    <message>
        <source>Изображения (*.png *.jpg *.jpeg *.bmp *.gif *.svg)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif *.svg)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>образец %1 из изображения</source>
        <translation>sample %1 from an image</translation>
    </message>
    <message>
        <source>рисунок из изображения</source>
        <translation>drawing from an image</translation>
    </message>
</context>
<context>
    <name>HeatmapPicture</name>
    <message>
        <source>Веса обученной сети: столбец i, строка j — вес w(i, j); синий -%1, белый 0, красный %1.</source>
        <translation>Weights of the trained network: column i, row j is the weight w(i, j); blue -%1, white 0, red %1.</translation>
    </message>
    <message>
        <source>Сеть не обучена: весов нет.</source>
        <translation>The network is not trained: there are no weights.</translation>
    </message>
    <message>
        <source>Веса обученной сети</source>
        <translation>Weights of the trained network</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Как пользоваться</source>
        <translation>How to use</translation>
    </message>
</context>
<context>
    <name>ImageDialog</name>
    <message>
        <source>&amp;Светлые клетки закрашены</source>
        <translation>&amp;Light cells are set</translation>
    </message>
    <message>
        <source>Образец из изображения</source>
        <translation>Sample from image</translation>
    </message>
    <message>
        <source>Порог серого</source>
        <translation>Grey threshold</translation>
    </message>
    <message>
        <source>%1, разделённое на 8 × 8 клеток: тёмные клетки закрашиваются.</source>
        <translation>%1, divided into 8 × 8 cells: dark cells are set.</translation>
    </message>
    <message>
        <source>&amp;Порог:</source>
        <translation>&amp;Threshold:</translation>
    </message>
    <message>
        <source>Закрашено %1 клеток из 64</source>
        <translation>%1 of 64 cells set</translation>
    </message>
    <message>
        <source>Порог %1 (0 — чёрный, 1 — белый); %2</source>
        <translation>Threshold %1 (0 black, 1 white); %2</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Язык окна сменится при следующем запуске.</source>
        <translation>The window’s language changes at the next start.</translation>
    </message>
</context>
<context>
    <name>LoadOverlapPlot</name>
    <message>
        <source>Перекрытие после прогона</source>
        <translation>Overlap after the run</translation>
    </message>
    <message>
        <source>измерено, из k = %1</source>
        <translation>measured, from k = %1</translation>
    </message>
    <message>
        <source>теория реплик, T = 0</source>
        <translation>replica theory, T = 0</translation>
    </message>
    <message>
        <source>перекрытие m</source>
        <translation>overlap m</translation>
    </message>
    <message>
        <source>m теории реплик</source>
        <translation>replica m</translation>
    </message>
    <message>
        <source> Штрихами — m(α) теории реплик при T = 0: α_c ≈ 0.138, m ≈ 0.967 там.</source>
        <translation> Dashed: m(α) of the replica theory at T = 0: α_c ≈ 0.138, m ≈ 0.967 there.</translation>
    </message>
    <message>
        <source>Измерения ещё не было.</source>
        <translation>Nothing has been measured yet.</translation>
    </message>
    <message>
        <source>α = %1: m = %2</source>
        <translation>α = %1: m = %2</translation>
    </message>
    <message>
        <source>Среднее перекрытие последнего состояния с образцом после прогона из %1 изменённых клеток при нагрузке α = p / N; %2.</source>
        <translation>Mean overlap of the last state with its pattern after a run from %1 changed cells at the load α = p / N; %2.</translation>
    </message>
    <message>
        <source>нагрузка α = p / N</source>
        <translation>load α = p / N</translation>
    </message>
    <message>
        <source>Нажмите «Измерить»</source>
        <translation>Press “Measure”</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Прочитать с файла</source>
        <translation>&amp;Load from file</translation>
    </message>
    <message>
        <source>&amp;Сохранить в файл</source>
        <translation>&amp;Save to file</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Сеть</source>
        <translation>&amp;Network</translation>
    </message>
    <message>
        <source>&amp;Обучить сеть</source>
        <translation>&amp;Train network</translation>
    </message>
    <message>
        <source>&amp;Распознать</source>
        <translation>&amp;Recognise</translation>
    </message>
    <message>
        <source>О&amp;чистить</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>Показать &amp;веса</source>
        <translation>Show &amp;weights</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Взять образец &amp;%1</source>
        <translation>Take sample &amp;%1</translation>
    </message>
    <message>
        <source>Добавить &amp;шум…</source>
        <translation>Add &amp;noise…</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Язык</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Спр&amp;авка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Язык окна сменится при следующем запуске.</source>
        <translation>The window’s language changes at the next start.</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Отменить %1</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Повторить %1</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <source>&amp;Как пользоваться</source>
        <translation>&amp;How to use</translation>
    </message>
    <message>
        <source>&amp;Открыть образцы…</source>
        <translation>&amp;Open samples…</translation>
    </message>
    <message>
        <source>Открыть образцы</source>
        <translation>Open samples</translation>
    </message>
    <message>
        <source>Сохранить образцы &amp;как…</source>
        <translation>Save samples &amp;as…</translation>
    </message>
    <message>
        <source>Сохранить образцы как</source>
        <translation>Save samples as</translation>
    </message>
    <message>
        <source>&amp;Синхронное обновление</source>
        <translation>&amp;Synchronous update</translation>
    </message>
    <message>
        <source>&amp;Асинхронное обновление</source>
        <translation>&amp;Asynchronous update</translation>
    </message>
    <message>
        <source>&amp;Зерно порядка: %1…</source>
        <translation>Update &amp;order seed: %1…</translation>
    </message>
    <message>
        <source>Образцы (*.txt)</source>
        <translation>Samples (*.txt)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>&amp;Последовательное обновление</source>
        <translation>Se&amp;quential update</translation>
    </message>
    <message>
        <source>При &amp;температуре T…</source>
        <translation>At t&amp;emperature T…</translation>
    </message>
    <message>
        <source>Нейроны по одному, от 0 до 63, при каждом нажатии</source>
        <translation>One neuron at a time, 0 to 63, at every press</translation>
    </message>
    <message>
        <source>Нейроны по одному в случайном порядке, каждый +1 с вероятностью 1 / (1 + e^(−2h/T))</source>
        <translation>One neuron at a time in a random order, each +1 with probability 1 / (1 + e^(−2h/T))</translation>
    </message>
    <message>
        <source>Температура сейчас: T = %1</source>
        <translation>Temperature now: T = %1</translation>
    </message>
    <message>
        <source>&amp;Крупнее</source>
        <translation>La&amp;rger</translation>
    </message>
    <message>
        <source>&amp;Мельче</source>
        <translation>&amp;Smaller</translation>
    </message>
    <message>
        <source>&amp;Обычный размер</source>
        <translation>&amp;Usual Size</translation>
    </message>
    <message>
        <source>&amp;Новый набор</source>
        <translation>&amp;New set</translation>
    </message>
    <message>
        <source>новый набор</source>
        <translation>new set</translation>
    </message>
    <message>
        <source>Слу&amp;чайный набор…</source>
        <translation>&amp;Random set…</translation>
    </message>
    <message>
        <source>&amp;Встроенные наборы</source>
        <translation>&amp;Built-in sets</translation>
    </message>
    <message>
        <source>&amp;Упражнения</source>
        <translation>&amp;Worksheets</translation>
    </message>
</context>
<context>
    <name>MeasuringPanel</name>
    <message>
        <source>Измерение не удалось: %1.</source>
        <translation>The measurement failed: %1.</translation>
    </message>
</context>
<context>
    <name>MemoryDocument</name>
    <message>
        <source>взят образец %1</source>
        <translation>sample %1 taken</translation>
    </message>
    <message>
        <source>шум: %1 из 64 клеток, зерно %2</source>
        <translation>noise: %1 of 64 cells, seed %2</translation>
    </message>
</context>
<context>
    <name>MemoryTestWindow</name>
    <message>
        <source>&amp;Проверить</source>
        <translation>C&amp;heck</translation>
    </message>
    <message>
        <source>Проверка памяти</source>
        <translation>Memory test</translation>
    </message>
    <message>
        <source>&amp;Опытов на клетку:</source>
        <translation>&amp;Trials per cell:</translation>
    </message>
    <message>
        <source>Ход проверки</source>
        <translation>Test progress</translation>
    </message>
    <message>
        <source>Процент точных вспоминаний</source>
        <translation>Percentage of exact recalls</translation>
    </message>
    <message>
        <source>Образцы изменились: нажмите «Проверить», чтобы пересчитать.</source>
        <translation>The samples have changed: press “Check” to measure again.</translation>
    </message>
    <message>
        <source>Проверка отменена; таблица прежняя.</source>
        <translation>Check cancelled; the table is unchanged.</translation>
    </message>
    <message>
        <source>проверка-памяти</source>
        <translation>memory-test</translation>
    </message>
    <message>
        <source>&amp;до k</source>
        <translation>up to &amp;k</translation>
    </message>
    <message>
        <source>&amp;Вспоминание</source>
        <translation>&amp;Recall</translation>
    </message>
    <message>
        <source>Таб&amp;лица</source>
        <translation>Ta&amp;ble</translation>
    </message>
    <message>
        <source>&amp;Исходы</source>
        <translation>O&amp;utcomes</translation>
    </message>
    <message>
        <source>Ис&amp;ходы опытов:</source>
        <translation>Trial outcomes &amp;for:</translation>
    </message>
    <message>
        <source>От&amp;менить</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Для каждого образца и k = 0 … %1 изменённых клеток: сколько опытов вернули сеть точно к образцу. Нажмите «Проверить».</source>
        <translation>For each sample and k = 0 … %1 changed cells: how many trials brought the network back to the sample exactly. Press “Check”.</translation>
    </message>
    <message>
        <source>Процент точных вспоминаний; %1</source>
        <translation>Percentage of exact recalls; %1</translation>
    </message>
    <message>
        <source>как в сети</source>
        <translation>as the network’s</translation>
    </message>
    <message>
        <source>&amp;Зерно шума:</source>
        <translation>Noise &amp;seed:</translation>
    </message>
    <message>
        <source>Зерно по&amp;рядка:</source>
        <translation>Order s&amp;eed:</translation>
    </message>
    <message>
        <source>Об&amp;новление:</source>
        <translation>U&amp;pdate:</translation>
    </message>
    <message>
        <source>Идёт проверка: %1 опытов на клетку, зерно шума %2, k до %3, %4 обновление, зерно порядка %5…</source>
        <translation>Checking: %1 trials per cell, noise seed %2, k up to %3, %4 update, order seed %5…</translation>
    </message>
    <message>
        <source>Готово: %1 опытов на клетку, зерно шума %2, k до %3, %4 обновление, зерно порядка %5.</source>
        <translation>Done: %1 trials per cell, noise seed %2, k up to %3, %4 update, order seed %5.</translation>
    </message>
    <message>
        <source>&amp;Шум</source>
        <translation>&amp;Noise</translation>
    </message>
    <message>
        <source>&amp;Температура</source>
        <translation>Te&amp;mperature</translation>
    </message>
</context>
<context>
    <name>MenuScrollArea</name>
    <message>
        <source>Открыть меню</source>
        <translation>Open the menus</translation>
    </message>
</context>
<context>
    <name>NetworkChoice</name>
    <message>
        <source>Хебба</source>
        <translation>Hebb</translation>
    </message>
    <message>
        <source>Сторки</source>
        <translation>Storkey</translation>
    </message>
    <message>
        <source>проекционное</source>
        <translation>projection</translation>
    </message>
    <message>
        <source>ковариационное</source>
        <translation>covariance</translation>
    </message>
    <message>
        <source>Правило обучения сети, которую измеряют; у главного окна своё</source>
        <translation>Learning rule of the network measured; the main window has its own</translation>
    </message>
    <message>
        <source>Синхронное: все нейроны сразу; асинхронное: по одному в случайном порядке; последовательное: от нейрона 0 по порядку; стохастическое: по одному, со случайностью при температуре T</source>
        <translation>Synchronous: all neurons at once; asynchronous: one at a time in a random order; sequential: from neuron 0 in order; stochastic: one at a time, at random at temperature T</translation>
    </message>
    <message>
        <source>Температура стохастического обновления: нейрон принимает +1 с вероятностью 1 / (1 + e^(−2h/T)); β = 2 — это T = 0.5</source>
        <translation>Temperature of the stochastic update: a neuron takes +1 with probability 1 / (1 + e^(−2h/T)); β = 2 is T = 0.5</translation>
    </message>
    <message>
        <source>Порог ковариационного правила: поле ниже θ даёт −1</source>
        <translation>Threshold of the covariance rule: a field below θ gives −1</translation>
    </message>
    <message>
        <source>П&amp;равило:</source>
        <translation>&amp;Rule:</translation>
    </message>
    <message>
        <source>С&amp;вязь с собой:</source>
        <translation>Sel&amp;f-connections:</translation>
    </message>
    <message>
        <source>Поро&amp;г θ:</source>
        <translation>T&amp;hreshold θ:</translation>
    </message>
    <message>
        <source>О&amp;бновление:</source>
        <translation>&amp;Update:</translation>
    </message>
    <message>
        <source>&amp;T:</source>
        <translation>T&amp;emperature T:</translation>
    </message>
    <message>
        <source>обнулить</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>оставить</source>
        <translation>keep</translation>
    </message>
    <message>
        <source>Веса w(i, i) равны 0 или остаются такими, какими их даёт правило</source>
        <translation>Weights w(i, i) set to 0 or kept as the rule gives them</translation>
    </message>
</context>
<context>
    <name>NoiseDialog</name>
    <message>
        <source>Добавить шум</source>
        <translation>Add noise</translation>
    </message>
    <message>
        <source>Изменить случайные клетки входа; то же зерно даёт тот же шум.</source>
        <translation>Change random cells of the input; the same seed gives the same noise.</translation>
    </message>
    <message>
        <source>&amp;Клеток:</source>
        <translation>&amp;Cells:</translation>
    </message>
    <message>
        <source>&amp;Зерно:</source>
        <translation>&amp;Seed:</translation>
    </message>
</context>
<context>
    <name>OneStepPlot</name>
    <message>
        <source>оставлены</source>
        <translation>kept</translation>
    </message>
    <message>
        <source>0 (w_ii = 0)</source>
        <translation>0 (w_ii = 0)</translation>
    </message>
    <message>
        <source>Ошибка за один шаг</source>
        <translation>One-step error</translation>
    </message>
    <message>
        <source>измерено</source>
        <translation>measured</translation>
    </message>
    <message>
        <source>точная, биномиальная</source>
        <translation>exact, binomial</translation>
    </message>
    <message>
        <source>доля ошибок</source>
        <translation>error share</translation>
    </message>
    <message>
        <source>95 %: от</source>
        <translation>95 %: from</translation>
    </message>
    <message>
        <source>95 %: до</source>
        <translation>95 %: to</translation>
    </message>
    <message>
        <source>точная</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>нормальная</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Ошибка за один шаг: доля нейронов, которые один синхронный шаг от запомненного образца переворачивает; нейронов N: %1; опытов: %2; зерно: %3
Правило Хебба; связи нейронов с собой: %4</source>
        <translation>One-step error: the share of neurons that one synchronous step from a stored pattern flips; neurons N: %1; trials: %2; seed: %3
Hebbian rule; self-connections: %4</translation>
    </message>
    <message>
        <source>Измерения ещё не было.</source>
        <translation>Nothing has been measured yet.</translation>
    </message>
    <message>
        <source>p = %1: %2, точная %3</source>
        <translation>p = %1: %2, exact %3</translation>
    </message>
    <message>
        <source>Доля нейронов, перевёрнутых одним шагом, при p образцах в сети из %1 нейронов; %2.</source>
        <translation>Share of neurons one step flips at p patterns in a network of %1 neurons; %2.</translation>
    </message>
    <message>
        <source>образцов в сети, p</source>
        <translation>patterns in the network, p</translation>
    </message>
    <message>
        <source>доля нейронов, перевёрнутых шагом</source>
        <translation>share of neurons the step flips</translation>
    </message>
    <message>
        <source>Нажмите «Измерить»</source>
        <translation>Press “Measure”</translation>
    </message>
</context>
<context>
    <name>OneStepTab</name>
    <message>
        <source>&amp;Измерить</source>
        <translation>&amp;Measure</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Ход измерения</source>
        <translation>Measurement progress</translation>
    </message>
    <message>
        <source>ошибка-за-один-шаг</source>
        <translation>one-step-error</translation>
    </message>
    <message>
        <source>Нейронов в сети N, от 16 до 1024</source>
        <translation>Neurons in the network N, 16 to 1024</translation>
    </message>
    <message>
        <source>Числа образцов p через запятую, каждое от 1 до %1</source>
        <translation>Numbers of patterns p, comma-separated, each 1 to %1</translation>
    </message>
    <message>
        <source>Наборов случайных образцов на каждое p, по правилу Хебба</source>
        <translation>Sets of random patterns for each p, trained by the Hebbian rule</translation>
    </message>
    <message>
        <source>Зерно образцов</source>
        <translation>Seed of the patterns</translation>
    </message>
    <message>
        <source>Для каждого p списка: какую долю нейронов один синхронный шаг от запомненного образца переворачивает. Нажмите «Измерить».</source>
        <translation>For each p of the list: which share of the neurons one synchronous step from a stored pattern flips. Press “Measure”.</translation>
    </message>
    <message>
        <source>&amp;N:</source>
        <translation>S&amp;ize N:</translation>
    </message>
    <message>
        <source>&amp;p через запятую:</source>
        <translation>&amp;Patterns p, comma-separated:</translation>
    </message>
    <message>
        <source>Оп&amp;ытов:</source>
        <translation>&amp;Trials:</translation>
    </message>
    <message>
        <source>С&amp;вязь с собой:</source>
        <translation>Sel&amp;f-connections:</translation>
    </message>
    <message>
        <source>&amp;Зерно:</source>
        <translation>&amp;Seed:</translation>
    </message>
    <message>
        <source>точная, биномиальная</source>
        <translation>exact, binomial</translation>
    </message>
    <message>
        <source>P_err — вероятность, что сумма (p − 1)(N − 1) слагаемых ±1 меньше −(N − 1) (−(N − 1 + p), если связи с собой оставлены); поле 0 даёт +1, так что ничья переворачивает половину нейронов</source>
        <translation>P_err is the chance that a sum of (p − 1)(N − 1) terms ±1 falls below −(N − 1) (−(N − 1 + p) with self-connections kept); a field of 0 gives +1, so a tie flips half of the neurons</translation>
    </message>
    <message>
        <source>гауссово приближение</source>
        <translation>Gaussian approximation</translation>
    </message>
    <message>
        <source>Помеха как нормальная величина: P_err ≈ ½(1 − erf(√(N / 2p)))</source>
        <translation>The crosstalk taken as normal: P_err ≈ ½(1 − erf(√(N / 2p)))</translation>
    </message>
    <message>
        <source>Теория:</source>
        <translation>Theory:</translation>
    </message>
    <message>
        <source>Список p — целые числа от 1 до %1 через запятую.</source>
        <translation>The list of p is whole numbers from 1 to %1, comma-separated.</translation>
    </message>
    <message>
        <source>Слишком долго: больше 10¹² слагаемых полей. Уменьшите p, N или число опытов.</source>
        <translation>Too long: more than 10¹² terms of fields. Lower p, N or the number of trials.</translation>
    </message>
    <message>
        <source>Идёт измерение: N = %1, p = %2, %3 опытов…</source>
        <translation>Measuring: N = %1, p = %2, %3 trials…</translation>
    </message>
    <message>
        <source>Измерение отменено; график прежний.</source>
        <translation>Measurement cancelled; the plot is unchanged.</translation>
    </message>
    <message>
        <source>Готово: N = %1, %2 опытов.</source>
        <translation>Done: N = %1, %2 trials.</translation>
    </message>
    <message>
        <source>Кривы&amp;е</source>
        <translation>Curv&amp;es</translation>
    </message>
    <message>
        <source>&amp;Числа</source>
        <translation>&amp;Numbers</translation>
    </message>
</context>
<context>
    <name>OverlapModel</name>
    <message>
        <source>%1 и %2: перекрытие %3, расстояние %4</source>
        <translation>%1 and %2: overlap %3, distance %4</translation>
    </message>
</context>
<context>
    <name>OverlapPlot</name>
    <message>
        <source>Перекрытия с образцами по нажатиям</source>
        <translation>Overlaps with the samples by press</translation>
    </message>
    <message>
        <source>Перекрытие m = 2 · (доля совпадающих клеток) − 1 состояния с каждым образцом после каждого нажатия: 1 — сам образец, −1 — его инверсия, около 0 — далеко от обоих.
Ромб на шаге 1 — предсказание теории одного шага для образца, к которому ближе всего был рисунок: m₁ = erf(m₀ √(N / (2(p − 1)))) при N = 64 нейронах и p = 8 образцах. Теория считает образцы случайными, правило — Хебба, обновление — синхронным; у букв, похожих друг на друга, шаг может дать другое.</source>
        <translation>The overlap m = 2 · (share of equal cells) − 1 of the state with each sample after each press: 1 is the sample itself, −1 its inverse, near 0 far from both.
The diamond at step 1 is what the theory of one step predicts for the sample the drawing lay nearest to: m₁ = erf(m₀ √(N / (2(p − 1)))) for N = 64 neurons and p = 8 samples. The theory takes the samples as random, the rule as Hebb’s and the update as synchronous; with letters that resemble each other the step may do otherwise.</translation>
    </message>
    <message>
        <source>предсказание для образца %1</source>
        <translation>prediction for sample %1</translation>
    </message>
    <message>
        <source>Перекрытие m = 2 · (доля совпадающих клеток) − 1; нажатие 0 — рисунок; предсказание: erf(m₀ √(N / (2(p − 1)))), N = 64, p = 8, случайные образцы</source>
        <translation>Overlap m = 2 · (share of equal cells) − 1; press 0 is the drawing; prediction: erf(m₀ √(N / (2(p − 1)))), N = 64, p = 8, random samples</translation>
    </message>
    <message>
        <source>Перекрытие m с образцами после нажатий, %1.</source>
        <translation>Overlap m with the samples after the presses, %1.</translation>
    </message>
    <message>
        <source>Предсказание теории для шага 1 от образца %1: %2.</source>
        <translation>The theory’s prediction for step 1 from sample %1: %2.</translation>
    </message>
    <message>
        <source>предсказание</source>
        <translation>prediction</translation>
    </message>
    <message>
        <source>перекрытие m</source>
        <translation>overlap m</translation>
    </message>
</context>
<context>
    <name>PatternGridAccessible</name>
    <message>
        <source>пусто</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>закрашена</source>
        <translation>filled</translation>
    </message>
    <message>
        <source>другое значение</source>
        <translation>other value</translation>
    </message>
    <message>
        <source>строка %1, столбец %2: %3</source>
        <translation>row %1, column %2: %3</translation>
    </message>
    <message>
        <source>столбец %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>строка %1</source>
        <translation>row %1</translation>
    </message>
</context>
<context>
    <name>PlotPicture</name>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
</context>
<context>
    <name>PlotWidget</name>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Сохранить как…</source>
        <translation>&amp;Save as…</translation>
    </message>
</context>
<context>
    <name>PressAxis</name>
    <message>
        <source>рисунок</source>
        <translation>drawing</translation>
    </message>
    <message>
        <source>после конца</source>
        <translation>after the end</translation>
    </message>
    <message>
        <source>шаг %1</source>
        <translation>step %1</translation>
    </message>
    <message>
        <source>нажатие</source>
        <translation>press</translation>
    </message>
    <message>
        <source>Нажатий ещё не было.</source>
        <translation>No presses yet.</translation>
    </message>
    <message>
        <source>Нажмите «Распознать»</source>
        <translation>Press “Recognise”</translation>
    </message>
</context>
<context>
    <name>ProgramHelp</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>hopfield64 %1

Ассоциативная память Хопфилда на образцах 8 × 8: 64 нейрона, правило Хебба, синхронное или асинхронное обновление.

Распространяется по лицензии MIT.</source>
        <translation>hopfield64 %1

A Hopfield associative memory on 8 × 8 patterns: 64 neurons, the Hebbian rule, a synchronous or asynchronous update.

Distributed under the MIT licence.</translation>
    </message>
    <message>
        <source>главное окно</source>
        <translation>main window</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
File not found.
Please verify the correct file name was given.</translation>
    </message>
</context>
<context>
    <name>RandomSetDialog</name>
    <message>
        <source>Случайный набор</source>
        <translation>Random set</translation>
    </message>
    <message>
        <source>Заменить все восемь образцов случайными; то же зерно даёт тот же набор.</source>
        <translation>Replace all eight samples with random ones; the same seed gives the same set.</translation>
    </message>
    <message>
        <source>&amp;Доля закрашенных клеток (0–1):</source>
        <translation>&amp;Share of set cells (0–1):</translation>
    </message>
    <message>
        <source>&amp;Зерно:</source>
        <translation>&amp;Seed:</translation>
    </message>
    <message>
        <source>В каждом образце закрашено %1 клеток из %2</source>
        <translation>Each sample has %1 set cells of %2</translation>
    </message>
    <message>
        <source>&amp;Буквы А Д С Т Ф Х Ч Ш (из ss.txt)</source>
        <translation>C&amp;yrillic letters of ss.txt</translation>
    </message>
    <message>
        <source>&amp;Латинские буквы E F H J K L N Z</source>
        <translation>L&amp;atin letters E F H J K L N Z</translation>
    </message>
    <message>
        <source>&amp;Цифры 0–7</source>
        <translation>&amp;Digits 0–7</translation>
    </message>
    <message>
        <source>&amp;Шахматная доска и её сдвиги</source>
        <translation>&amp;Checkerboard and its shifts</translation>
    </message>
    <message>
        <source>&amp;Полосы</source>
        <translation>&amp;Stripes</translation>
    </message>
</context>
<context>
    <name>RecallPlot</name>
    <message>
        <source>Доля точных вспоминаний</source>
        <translation>Share of exact recalls</translation>
    </message>
    <message>
        <source>Проверки ещё не было.</source>
        <translation>No check yet.</translation>
    </message>
    <message>
        <source>изменено клеток</source>
        <translation>cells changed</translation>
    </message>
    <message>
        <source>вспомнено точно</source>
        <translation>recalled exactly</translation>
    </message>
    <message>
        <source>Нажмите «Проверить»</source>
        <translation>Press “Check”</translation>
    </message>
    <message>
        <source>Процент точных вспоминаний при 0, 1, … %1 изменённых клетках; %2.</source>
        <translation>Percentage of exact recalls with 0, 1, … %1 changed cells; %2.</translation>
    </message>
</context>
<context>
    <name>RuleMenus</name>
    <message>
        <source>Прав&amp;ило обучения</source>
        <translation>&amp;Learning rule</translation>
    </message>
    <message>
        <source>&amp;Хебба</source>
        <translation>&amp;Hebb</translation>
    </message>
    <message>
        <source>Сумма произведений образцов, целые веса</source>
        <translation>Sum of the samples’ outer products, integer weights</translation>
    </message>
    <message>
        <source>&amp;Сторки</source>
        <translation>&amp;Storkey</translation>
    </message>
    <message>
        <source>Образец за образцом, с поправкой на поля: запоминает больше образцов</source>
        <translation>Sample by sample, corrected by the fields: stores more samples</translation>
    </message>
    <message>
        <source>&amp;проекционное</source>
        <translation>&amp;Projection</translation>
    </message>
    <message>
        <source>Через псевдообратную матрицу: каждый независимый образец — неподвижная точка</source>
        <translation>Through the pseudo-inverse: every independent sample is a fixed point</translation>
    </message>
    <message>
        <source>&amp;ковариационное</source>
        <translation>&amp;Covariance</translation>
    </message>
    <message>
        <source>Хебба на клетках за вычетом их среднего, с порогом: для образцов со смещением</source>
        <translation>Hebb’s on the cells less their mean, with a threshold: for biased samples</translation>
    </message>
    <message>
        <source>Связь &amp;нейрона с собой</source>
        <translation>Self-co&amp;nnections</translation>
    </message>
    <message>
        <source>&amp;обнулить</source>
        <translation>&amp;Zero</translation>
    </message>
    <message>
        <source>Веса w(i, i) равны 0</source>
        <translation>The weights w(i, i) are 0</translation>
    </message>
    <message>
        <source>о&amp;ставить</source>
        <translation>&amp;Keep</translation>
    </message>
    <message>
        <source>Веса w(i, i) остаются такими, какими их даёт правило</source>
        <translation>The weights w(i, i) stay as the rule makes them</translation>
    </message>
    <message>
        <source>Поле ниже порога гасит нейрон; только для ковариационного правила</source>
        <translation>A field below the threshold clears the neuron; for the covariance rule only</translation>
    </message>
    <message>
        <source>Поро&amp;г θ: %1…</source>
        <translation>T&amp;hreshold θ: %1…</translation>
    </message>
</context>
<context>
    <name>RunLines</name>
    <message>
        <source>Шаг - %1</source>
        <translation>Step - %1</translation>
    </message>
    <message>
        <source>Точное совпадение, итерация - %1</source>
        <translation>Exact match, iteration - %1</translation>
    </message>
    <message>
        <source>Зацикливание, итерация - %1</source>
        <translation>Cycle, iteration - %1</translation>
    </message>
    <message>
        <source>Не распознать</source>
        <translation>Not recognised</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Сохранить как</source>
        <translation>Save as</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>Не удалось сохранить файл %1: %2.</source>
        <translation>Could not save the file %1: %2.</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>Ассоциативная память Хопфилда на образцах 8 × 8. Без параметров хранит
образцы в ss.txt в текущей папке. Принимаются и параметры любой программы Qt,
например -platform и -style.</source>
        <translation>A Hopfield associative memory on 8 x 8 patterns. Without options it keeps
the samples in ss.txt in the current folder. The options of every Qt program,
such as -platform and -style, are accepted too.</translation>
    </message>
    <message>
        <source>Хранить образцы в папке данных пользователя, один раз заполненной образцами из пакета.</source>
        <translation>Keep the samples in the user&apos;s data folder, seeded once from the bundled ones.</translation>
    </message>
    <message>
        <source>«%1» — не параметр.</source>
        <translation>&apos;%1&apos; is not an option.</translation>
    </message>
    <message>
        <source>hopfield64: %1 Справка: &apos;hopfield64 --help&apos;.
</source>
        <translation>hopfield64: %1 See &apos;hopfield64 --help&apos;.
</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Строка состояния</source>
        <translation>Status line</translation>
    </message>
    <message>
        <source>Что сделано последним</source>
        <translation>What was done last</translation>
    </message>
    <message>
        <source>Обучена ли сеть на образцах</source>
        <translation>Whether the network is trained on the samples</translation>
    </message>
    <message>
        <source>Сохранено: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Прочитано: %1</source>
        <translation>Loaded: %1</translation>
    </message>
    <message>
        <source>Не сохранено: %1 в папке %2</source>
        <translation>Not saved: %1 in the folder %2</translation>
    </message>
    <message>
        <source>Не прочитано: %1 в папке %2</source>
        <translation>Not loaded: %1 in the folder %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Образцы:</source>
        <translation>Samples:</translation>
    </message>
    <message>
        <source>Сохранить в файл</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Прочитать с файла</source>
        <translation>Load from file</translation>
    </message>
    <message>
        <source>Обучить сеть</source>
        <translation>Train network</translation>
    </message>
    <message>
        <source>Показать веса</source>
        <translation>Show weights</translation>
    </message>
    <message>
        <source>Введите символ</source>
        <translation>Enter a symbol</translation>
    </message>
    <message>
        <source>Распознать</source>
        <translation>Recognise</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Записать восемь образцов в ss.txt (Ctrl+S)</source>
        <translation>Write the eight samples to ss.txt (Ctrl+S)</translation>
    </message>
    <message>
        <source>Заменить образцы записанными в ss.txt; отмена — Ctrl+Z (Ctrl+O)</source>
        <translation>Replace the samples with those written in ss.txt; Ctrl+Z undoes it (Ctrl+O)</translation>
    </message>
    <message>
        <source>Обучить сеть на восьми образцах по правилу из меню «Сеть» (Ctrl+T)</source>
        <translation>Train the network on the eight samples by the rule chosen in the Network menu (Ctrl+T)</translation>
    </message>
    <message>
        <source>Открыть окно с весами обученной сети (Ctrl+M)</source>
        <translation>Open the window with the trained network’s weights (Ctrl+M)</translation>
    </message>
    <message>
        <source>Один шаг сети от рисунка; нажимайте до сообщения (Ctrl+R)</source>
        <translation>One step of the network from the drawing; press until a message appears (Ctrl+R)</translation>
    </message>
    <message>
        <source>Начать заново: стереть рисунок, результат и счёт шагов (Ctrl+L)</source>
        <translation>Start again: clear the drawing, the result and the step count (Ctrl+L)</translation>
    </message>
    <message>
        <source>сеть не обучена</source>
        <translation>network not trained</translation>
    </message>
    <message>
        <source>образцы изменены — обучите сеть</source>
        <translation>samples changed: train the network</translation>
    </message>
    <message>
        <source>правило изменено — обучите сеть</source>
        <translation>rule changed — train the network</translation>
    </message>
    <message>
        <source>Итог: %1</source>
        <translation>Result: %1</translation>
    </message>
    <message>
        <source>Размер окон: %1 %.</source>
        <translation>Window size: %1 %.</translation>
    </message>
    <message>
        <source>Размер окон: %1 %; главное окно больше экрана и прокручивается, «Мельче» (Ctrl+−) вернёт его целиком.</source>
        <translation>Window size: %1 %; the main window is larger than the screen and scrolls, “Smaller” (Ctrl+−) brings it back whole.</translation>
    </message>
    <message>
        <source>Окну «%1» нет места рядом с распознаванием при размере %2 %: оно закрывает его часть. «Мельче» (Ctrl+−) даст ему место.</source>
        <translation>The window “%1” has no room beside the recognition at the size %2 %: it covers part of it. “Smaller” (Ctrl+−) makes room for it.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>нейрон %1 (столбец %2, строка %3)</source>
        <translation>neuron %1 (column %2, row %3)</translation>
    </message>
    <message>
        <source>Веса обученной сети</source>
        <translation>Weights of the trained network</translation>
    </message>
    <message>
        <source>Веса</source>
        <translation>Weights</translation>
    </message>
    <message>
        <source>Столбец i, строка j: вес связи нейронов i и j. Заголовки — номера нейронов.</source>
        <translation>Column i, row j: the weight of the link between neurons i and j. The headers are the neurons’ numbers.</translation>
    </message>
    <message>
        <source>Наведите указатель на клетку или выберите её стрелками.</source>
        <translation>Point at a cell or choose it with the arrow keys.</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Числа</source>
        <translation>&amp;Numbers</translation>
    </message>
    <message>
        <source>&amp;Тепловая карта</source>
        <translation>&amp;Heat map</translation>
    </message>
    <message>
        <source>нет, сеть не обучена</source>
        <translation>none, the network is not trained</translation>
    </message>
    <message>
        <source>w(%1, %2) = %3
%4 и %5</source>
        <translation>w(%1, %2) = %3
%4 and %5</translation>
    </message>
    <message>
        <source>веса</source>
        <translation>weights</translation>
    </message>
    <message>
        <source>Сохранить &amp;рисунок как…</source>
        <translation>Save &amp;picture as…</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Выделить &amp;всё</source>
        <translation>Select &amp;all</translation>
    </message>
    <message>
        <source>&amp;Сохранить как…</source>
        <translation>&amp;Save as…</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
</context>
<context>
    <name>TemperaturePlot</name>
    <message>
        <source>Перекрытие при температурах</source>
        <translation>Overlap at temperatures</translation>
    </message>
    <message>
        <source>Измерения ещё не было.</source>
        <translation>Nothing has been measured yet.</translation>
    </message>
    <message>
        <source>T = %1: %2 (%3 … %4)</source>
        <translation>T = %1: %2 (%3 … %4)</translation>
    </message>
    <message>
        <source>Среднее перекрытие m с образцом %1 и его 95 %-й интервал при температуре T; %2.</source>
        <translation>The mean overlap m with sample %1 and its 95 % interval at temperature T; %2.</translation>
    </message>
    <message>
        <source>температура T (β = 1/T)</source>
        <translation>temperature T (β = 1/T)</translation>
    </message>
    <message>
        <source>перекрытие m с образцом %1</source>
        <translation>overlap m with sample %1</translation>
    </message>
    <message>
        <source>перекрытие m с образцом</source>
        <translation>overlap m with the sample</translation>
    </message>
    <message>
        <source>Нажмите «Измерить кривую»</source>
        <translation>Press “Measure the curve”</translation>
    </message>
</context>
<context>
    <name>TemperatureTab</name>
    <message>
        <source>Ход измерения при температурах</source>
        <translation>Progress of the measurement at temperatures</translation>
    </message>
    <message>
        <source>Температуры T больше 0 через запятую, с точкой в дробях</source>
        <translation>Temperatures T above 0, separated by commas, with a decimal point</translation>
    </message>
    <message>
        <source>перекрытие-при-температурах</source>
        <translation>overlap-at-temperatures</translation>
    </message>
    <message>
        <source>Впишите хотя бы одну температуру T больше 0, например 0.1, 0.5, 1.</source>
        <translation>Enter at least one temperature T above 0, such as 0.1, 0.5, 1.</translation>
    </message>
    <message>
        <source>Температур не больше %1.</source>
        <translation>At most %1 temperatures.</translation>
    </message>
    <message>
        <source>Температура «%1» — не число больше 0: впишите числа через запятую, с точкой в дробях (0.5).</source>
        <translation>Temperature “%1” is not a number above 0: enter numbers separated by commas, with a decimal point (0.5).</translation>
    </message>
    <message>
        <source>Слишком долгое измерение: проходов × запусков × температур = %1, можно не больше %2.</source>
        <translation>Too long a measurement: sweeps × runs × temperatures = %1, at most %2 are allowed.</translation>
    </message>
    <message>
        <source>образец %1, температур %2, проходов S = %3, запусков R = %4, зерно %5</source>
        <translation>sample %1, %2 temperatures, S = %3 sweeps, R = %4 runs, seed %5</translation>
    </message>
    <message>
        <source>Идёт измерение: %1…</source>
        <translation>Measuring: %1…</translation>
    </message>
    <message>
        <source>Готово: %1.</source>
        <translation>Done: %1.</translation>
    </message>
    <message>
        <source>Измерение отменено; кривая прежняя.</source>
        <translation>Measurement cancelled; the curve is unchanged.</translation>
    </message>
    <message>
        <source>Измерить &amp;кривую</source>
        <translation>Measure the cur&amp;ve</translation>
    </message>
    <message>
        <source>Прерв&amp;ать</source>
        <translation>&amp;Interrupt</translation>
    </message>
    <message>
        <source>Для выбранного образца при каждой температуре T: R запусков из образца по S проходов стохастического обновления, среднее перекрытие m с образцом и его 95 %-й интервал. Нажмите «Измерить кривую».</source>
        <translation>For the chosen sample at each temperature T: R runs from the sample of S sweeps of the stochastic update, the mean overlap m with the sample and its 95 % interval. Press “Measure the curve”.</translation>
    </message>
    <message>
        <source>О&amp;бразец:</source>
        <translation>Samp&amp;le:</translation>
    </message>
    <message>
        <source>Температ&amp;уры T:</source>
        <translation>Temper&amp;atures T:</translation>
    </message>
    <message>
        <source>&amp;Число проходов S:</source>
        <translation>S&amp;weeps per run S:</translation>
    </message>
    <message>
        <source>Запу&amp;сков R:</source>
        <translation>Number &amp;of runs R:</translation>
    </message>
    <message>
        <source>З&amp;ерно:</source>
        <translation>See&amp;d:</translation>
    </message>
    <message>
        <source>Образцы изменились: нажмите «Измерить кривую», чтобы пересчитать.</source>
        <translation>The samples have changed: press “Measure the curve” to measure again.</translation>
    </message>
    <message>
        <source>Перекрытие m при каждой температуре T</source>
        <translation>Overlap m at each temperature T</translation>
    </message>
</context>
<context>
    <name>TheoryToggle</name>
    <message>
        <source>0.138 · N: нагрузка, при которой запомненные образцы перестают быть почти устойчивыми (Амит, Гутфройнд, Сомполинский)</source>
        <translation>0.138 · N: the load at which the stored patterns stop being nearly stable (Amit, Gutfreund and Sompolinsky)</translation>
    </message>
    <message>
        <source>N / (2 ln N): до стольких образцов каждый образец в отдельности восстанавливается без ошибок по правилу Хебба</source>
        <translation>N / (2 ln N): up to this many patterns each pattern, taken alone, is recalled without an error under the Hebbian rule</translation>
    </message>
    <message>
        <source>N / (4 ln N): до стольких образцов все образцы сразу восстанавливаются без ошибок</source>
        <translation>N / (4 ln N): up to this many patterns all of them at once are recalled without an error</translation>
    </message>
    <message>
        <source>N / √(2 ln N): ёмкость правила Сторки</source>
        <translation>N / √(2 ln N): the Storkey rule&apos;s capacity</translation>
    </message>
    <message>
        <source>N: проекционное правило хранит любые N независимых образцов</source>
        <translation>N: the projection rule stores any N independent patterns</translation>
    </message>
</context>
<context>
    <name>TraceModel</name>
    <message>
        <source>новое состояние</source>
        <translation>new state</translation>
    </message>
    <message>
        <source>точное совпадение</source>
        <translation>exact match</translation>
    </message>
    <message>
        <source>зацикливание</source>
        <translation>cycle</translation>
    </message>
    <message>
        <source>Шаг %1: %2</source>
        <translation>Step %1: %2</translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Правка входа</source>
        <translation>Input edited</translation>
    </message>
    <message>
        <source>Образцы изменены</source>
        <translation>Samples changed</translation>
    </message>
    <message>
        <source>Обучение</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Событие</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Энергия E</source>
        <translation>Energy E</translation>
    </message>
    <message>
        <source>Изменено клеток</source>
        <translation>Cells changed</translation>
    </message>
    <message>
        <source>Ближайший образец</source>
        <translation>Nearest sample</translation>
    </message>
    <message>
        <source>Расстояние</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Нажатие после конца: не считается (%1)</source>
        <translation>Press after the end: not counted (%1)</translation>
    </message>
    <message>
        <source>Обновление</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Хебба</source>
        <translation>Hebb</translation>
    </message>
    <message>
        <source>Сторки</source>
        <translation>Storkey</translation>
    </message>
    <message>
        <source>проекционное</source>
        <translation>projection</translation>
    </message>
    <message>
        <source>ковариационное, θ = %1</source>
        <translation>covariance, θ = %1</translation>
    </message>
    <message>
        <source>ковариационное</source>
        <translation>covariance</translation>
    </message>
    <message>
        <source>%1; w_ii оставлены</source>
        <translation>%1; w_ii kept</translation>
    </message>
    <message>
        <source>%1; w_ii = 0</source>
        <translation>%1; w_ii = 0</translation>
    </message>
    <message>
        <source>%1, T = %2</source>
        <translation>%1, T = %2</translation>
    </message>
    <message>
        <source>Правило обучения</source>
        <translation>Learning rule</translation>
    </message>
</context>
<context>
    <name>TraceWindow</name>
    <message>
        <source>Ход распознавания</source>
        <translation>Recognition trace</translation>
    </message>
    <message>
        <source>Ход распознавания по операциям</source>
        <translation>Recognition trace by operation</translation>
    </message>
    <message>
        <source>Итог: %1</source>
        <translation>Result: %1</translation>
    </message>
    <message>
        <source>Распознавание идёт: ближе всего %1.</source>
        <translation>Recognition under way: nearest is %1.</translation>
    </message>
    <message>
        <source>Нарисуйте символ и нажмите «Распознать».</source>
        <translation>Draw a symbol and press “Recognise”.</translation>
    </message>
    <message>
        <source>ход-распознавания</source>
        <translation>recognition-trace</translation>
    </message>
    <message>
        <source>&amp;Графики</source>
        <translation>&amp;Plots</translation>
    </message>
    <message>
        <source>&amp;Поля нейронов</source>
        <translation>&amp;Neuron fields</translation>
    </message>
    <message>
        <source>Поля нейронов</source>
        <translation>Neuron fields</translation>
    </message>
    <message>
        <source>Квадрат тем больше, чем сильнее поле h: бордовый при h ≥ 0 (клетка станет закрашенной), синий при h &lt; 0 (станет пустой); в рамке — клетки, которые меняются.</source>
        <translation>The stronger the field h, the larger the square: maroon for h ≥ 0 (the cell becomes filled), blue for h &lt; 0 (it becomes empty); framed: the cells that change.</translation>
    </message>
    <message>
        <source>Поля нейронов, которые прочитал шаг %1 (асинхронное обновление): до шага; по ходу шага каждый нейрон видел уже обновлённые.</source>
        <translation>The neuron fields that step %1 read (asynchronous update): before the step; during the step each neuron saw those already updated.</translation>
    </message>
    <message>
        <source>Поля нейронов, которые прочитал шаг %1 (синхронное обновление).</source>
        <translation>The neuron fields that step %1 read (synchronous update).</translation>
    </message>
    <message>
        <source>Поля нейронов в нынешнем состоянии: их прочтёт следующий шаг.</source>
        <translation>The neuron fields in the present state: the next step will read them.</translation>
    </message>
    <message>
        <source>Зерно порядка асинхронного обновления: %1</source>
        <translation>Seed of the asynchronous update’s order: %1</translation>
    </message>
    <message>
        <source>Две картинки цикла</source>
        <translation>The two pictures of the cycle</translation>
    </message>
    <message>
        <source>Зацикливание: %1. Слева — состояние, которое прочитал шаг, справа — принятое до него; в рамке — чередующиеся клетки.</source>
        <translation>Cycle: %1. On the left the state the step read, on the right the one accepted before it; framed: the cells that alternate.</translation>
    </message>
    <message>
        <source>Поля нейронов, которые прочитал шаг %1 (обновление: %2): до шага; по ходу шага каждый нейрон видел уже обновлённые.</source>
        <translation>Local fields that step %1 read (%2 update): before the step; during the step each neuron saw those already updated.</translation>
    </message>
    <message>
        <source>Пере&amp;крытия</source>
        <translation>&amp;Overlaps</translation>
    </message>
    <message>
        <source>Порог θ = %1: клетку закрашивает поле h ≥ θ, а не h ≥ 0.</source>
        <translation>Threshold θ = %1: a field h ≥ θ sets the cell, not h ≥ 0.</translation>
    </message>
</context>
<context>
    <name>UpdateSeedQuestion</name>
    <message>
        <source>Зерно порядка</source>
        <translation>Update order seed</translation>
    </message>
    <message>
        <source>Зерно порядка асинхронного обновления:</source>
        <translation>Seed of the asynchronous update’s order:</translation>
    </message>
</context>
<context>
    <name>WholeNameDialog</name>
    <message>
        <source>В имени есть байт, который не является текстом UTF-8; такое имя здесь не сохранить, переименуйте файл или выберите другое имя.</source>
        <translation>The name holds a byte that is not UTF-8 text; it cannot be saved to here: rename the file or choose another name.</translation>
    </message>
    <message>
        <source>В имени есть перевод строки или другой управляющий знак; выберите другое имя.</source>
        <translation>The name holds a line break or another control character; choose another name.</translation>
    </message>
    <message>
        <source>Имя длиннее %1 байт, больше, чем принимает система; выберите имя короче.</source>
        <translation>The name is longer than %1 bytes, more than the system takes; choose a shorter name.</translation>
    </message>
    <message>
        <source>Путь длиннее %1 байт, больше, чем принимает система; выберите папку или имя короче.</source>
        <translation>The path is longer than %1 bytes, more than the system takes; choose a shorter folder or name.</translation>
    </message>
</context>
<context>
    <name>WorksheetMenu</name>
    <message>
        <source>%1 (с ошибкой)</source>
        <translation>%1 (refused)</translation>
    </message>
</context>
<context>
    <name>WorksheetPage</name>
    <message>
        <source>Упражнение</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Упражнение: %1</source>
        <translation>Worksheet: %1</translation>
    </message>
    <message>
        <source>Подготовить &amp;%1</source>
        <translation>Prepare &amp;%1</translation>
    </message>
    <message>
        <source>Подготовить %1</source>
        <translation>Prepare %1</translation>
    </message>
    <message>
        <source>Подготовить шаг %1</source>
        <translation>Prepare step %1</translation>
    </message>
    <message>
        <source>Вопрос: %1</source>
        <translation>Question: %1</translation>
    </message>
    <message>
        <source>Шаг %1 подготовлен.</source>
        <translation>Step %1 is prepared.</translation>
    </message>
</context>
<context>
    <name>grid_names</name>
    <message>
        <source>Введите символ</source>
        <translation>Enter a symbol</translation>
    </message>
    <message>
        <source>Рисунок для распознавания, 8 на 8 клеток. Стрелки, Home, End, Page Up и Page Down выбирают клетку и закрашивают её, с Shift стирают.</source>
        <translation>The drawing to recognise, 8 by 8 cells. Arrows, Home, End, Page Up and Page Down choose a cell and fill it, with Shift they clear it.</translation>
    </message>
    <message>
        <source>Образец %1</source>
        <translation>Sample %1</translation>
    </message>
    <message>
        <source>Образец для обучения сети, 8 на 8 клеток. Стрелки, Home, End, Page Up и Page Down выбирают клетку и закрашивают её, с Shift стирают.</source>
        <translation>A sample for training the network, 8 by 8 cells. Arrows, Home, End, Page Up and Page Down choose a cell and fill it, with Shift they clear it.</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Состояние сети после шага распознавания, 8 на 8 клеток, только для чтения.</source>
        <translation>The network’s state after a recognition step, 8 by 8 cells, read-only.</translation>
    </message>
    <message>
        <source>Рисунок для распознавания: щелчок или протяжка закрашивает клетки, с Shift — стирает</source>
        <translation>The drawing to recognise: a click or a drag fills cells, with Shift it clears them</translation>
    </message>
    <message>
        <source>Образец %1 для обучения сети: щелчок или протяжка закрашивает клетки, с Shift — стирает</source>
        <translation>Sample %1 for training the network: a click or a drag fills cells, with Shift it clears them</translation>
    </message>
    <message>
        <source>Состояние сети после последнего шага</source>
        <translation>The network’s state after the last step</translation>
    </message>
</context>
<context>
    <name>help_keys</name>
    <message>
        <source>таблицы в окнах</source>
        <translation>tables in the windows</translation>
    </message>
    <message>
        <source>графики в окнах</source>
        <translation>plots in the windows</translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Команда</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Где</source>
        <translation>Where</translation>
    </message>
</context>
<context>
    <name>recall_words</name>
    <message>
        <source>образец %1</source>
        <translation>sample %1</translation>
    </message>
    <message>
        <source>инверсия образца %1</source>
        <translation>inverse of sample %1</translation>
    </message>
    <message>
        <source>%1, расстояние %2</source>
        <translation>%1, distance %2</translation>
    </message>
    <message>
        <source>Вспомнена инверсия образца %1.</source>
        <translation>Recalled the inverse of sample %1.</translation>
    </message>
    <message>
        <source>Вспомнен образец %1.</source>
        <translation>Recalled sample %1.</translation>
    </message>
    <message>
        <source>Ложное состояние: на расстоянии %1 от инверсии образца %2.</source>
        <translation>Spurious state: at distance %1 from the inverse of sample %2.</translation>
    </message>
    <message>
        <source>Ложное состояние: на расстоянии %1 от образца %2.</source>
        <translation>Spurious state: at distance %1 from sample %2.</translation>
    </message>
    <message>
        <source>взят образец %1 (шум %2)</source>
        <translation>from sample %1 (noise %2)</translation>
    </message>
    <message>
        <source>взят образец %1</source>
        <translation>from sample %1</translation>
    </message>
    <message>
        <source>зацикливание, ближе всего %1: образец не вспомнен</source>
        <translation>cycle, nearest is %1: sample not recalled</translation>
    </message>
    <message>
        <source>не распознано, ближе всего %1: образец не вспомнен</source>
        <translation>not recognised, nearest is %1: sample not recalled</translation>
    </message>
    <message>
        <source>ложное состояние, ближе всего %1: образец не вспомнен</source>
        <translation>spurious state, nearest is %1: sample not recalled</translation>
    </message>
    <message>
        <source>вспомнена инверсия образца %1: не тот, а его инверсия</source>
        <translation>recalled the inverse of sample %1: not the sample but its inverse</translation>
    </message>
    <message>
        <source>вспомнена инверсия образца %1: не тот</source>
        <translation>recalled the inverse of sample %1: the wrong one</translation>
    </message>
    <message>
        <source>вспомнен образец %1: тот</source>
        <translation>recalled sample %1: the right one</translation>
    </message>
    <message>
        <source>вспомнен образец %1: не тот</source>
        <translation>recalled sample %1: the wrong one</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>асинхронное</source>
        <translation>asynchronous</translation>
    </message>
    <message>
        <source>синхронное</source>
        <translation>synchronous</translation>
    </message>
    <message>
        <source>строка %1, столбец %2</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>состояние чередуется между двумя картинками; чередующихся клеток: %1 (%2)</source>
        <translation>the state alternates between two pictures; cells that alternate: %1 (%2)</translation>
    </message>
    <message>
        <source>опытов на клетку: %1; обновление: %2; зерно шума: %3; зерно порядка: %4</source>
        <translation>trials per cell: %1; update: %2; noise seed: %3; order seed: %4</translation>
    </message>
    <message>
        <source>Правило Хебба; связи нейронов с собой: 0 (w_ii = 0); температура: нет, нейрон принимает знак своего поля</source>
        <translation>Hebbian rule; self-connections: 0 (w_ii = 0); temperature: none, a neuron takes the sign of its field</translation>
    </message>
    <message>
        <source>Правило Хебба</source>
        <translation>Hebbian rule</translation>
    </message>
    <message>
        <source>Правило Сторки</source>
        <translation>Storkey rule</translation>
    </message>
    <message>
        <source>Проекционное правило</source>
        <translation>Projection rule</translation>
    </message>
    <message>
        <source>Ковариационное правило</source>
        <translation>Covariance rule</translation>
    </message>
    <message>
        <source>, порог θ = %1</source>
        <translation>, threshold θ = %1</translation>
    </message>
    <message>
        <source>; связи нейронов с собой: оставлены</source>
        <translation>; self-connections: kept</translation>
    </message>
    <message>
        <source>; связи нейронов с собой: 0 (w_ii = 0)</source>
        <translation>; self-connections: 0 (w_ii = 0)</translation>
    </message>
    <message>
        <source>; температура: T = %1</source>
        <translation>; temperature: T = %1</translation>
    </message>
    <message>
        <source>; температура: нет, нейрон принимает знак своего поля</source>
        <translation>; temperature: none, a neuron takes the sign of its field</translation>
    </message>
    <message>
        <source>последовательное</source>
        <translation>sequential</translation>
    </message>
    <message>
        <source>стохастическое</source>
        <translation>stochastic</translation>
    </message>
    <message>
        <source>Зацикливание, ближе всего %1.</source>
        <translation>Cycle, nearest is %1.</translation>
    </message>
</context>
<context>
    <name>sample_sets</name>
    <message>
        <source>набор «%1»</source>
        <translation>set “%1”</translation>
    </message>
    <message>
        <source>случайный набор (доля %1, зерно %2)</source>
        <translation>random set (share %1, seed %2)</translation>
    </message>
</context>
<context>
    <name>temperature_result</name>
    <message>
        <source>перекрытие m</source>
        <translation>overlap m</translation>
    </message>
    <message>
        <source>m, 95 %: от</source>
        <translation>m, 95 %: from</translation>
    </message>
    <message>
        <source>m, 95 %: до</source>
        <translation>m, 95 %: to</translation>
    </message>
    <message>
        <source>Перекрытие m с образцом %1 при температурах T; обновление: стохастическое, нейроны по одному в случайном порядке; проходов S: %2; запусков R: %3; зерно: %4</source>
        <translation>Overlap m with sample %1 at temperatures T; update: stochastic, one neuron at a time in a random order; sweeps S: %2; runs R: %3; seed: %4</translation>
    </message>
</context>
<context>
    <name>worksheet_menu</name>
    <message>
        <source>файл не читается (%1)</source>
        <translation>the file cannot be read (%1)</translation>
    </message>
    <message>
        <source>в файле больше %1 строк</source>
        <translation>the file has more than %1 lines</translation>
    </message>
    <message>
        <source>строка длиннее %1 байт</source>
        <translation>a line is longer than %1 bytes</translation>
    </message>
    <message>
        <source>это не текст в кодировке UTF-8</source>
        <translation>it is not UTF-8 text</translation>
    </message>
    <message>
        <source>строка «%1» не начинается с title:, step:, do: или question:</source>
        <translation>the line “%1” starts with none of title:, step:, do: and question:</translation>
    </message>
    <message>
        <source>«%1» не на своём месте</source>
        <translation>“%1” is out of its place</translation>
    </message>
    <message>
        <source>нет строки «%1»</source>
        <translation>there is no line “%1”</translation>
    </message>
    <message>
        <source>после «%1» нет текста</source>
        <translation>“%1” has no text after it</translation>
    </message>
    <message>
        <source>больше %1 шагов</source>
        <translation>more than %1 steps</translation>
    </message>
    <message>
        <source>больше %1 действий в одном шаге</source>
        <translation>more than %1 actions in one step</translation>
    </message>
    <message>
        <source>неизвестное действие «%1»</source>
        <translation>unknown action “%1”</translation>
    </message>
    <message>
        <source>неверное или лишнее значение в «%1»</source>
        <translation>a wrong or extra value in “%1”</translation>
    </message>
    <message>
        <source>%1, строка %2</source>
        <translation>%1, line %2</translation>
    </message>
    <message>
        <source>Упражнение не открыто: %1: %2.</source>
        <translation>Worksheet not opened: %1: %2.</translation>
    </message>
</context>
</TS>
