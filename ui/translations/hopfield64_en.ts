<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>BasinTableModel</name>
    <message>
        <source>все</source>
        <translation>all</translation>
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
    <name>EnergyPlot</name>
    <message>
        <source>рисунок</source>
        <translation>drawing</translation>
    </message>
    <message>
        <source>Энергия по нажатиям</source>
        <translation>Energy by press</translation>
    </message>
    <message>
        <source>Нажатий ещё не было.</source>
        <translation>No presses yet.</translation>
    </message>
    <message>
        <source>Энергия E после нажатий, %1.</source>
        <translation>Energy E after each press, %1.</translation>
    </message>
    <message>
        <source>Нажмите «Распознать»</source>
        <translation>Press “Recognise”</translation>
    </message>
    <message>
        <source>нажатие</source>
        <translation>press</translation>
    </message>
    <message>
        <source>энергия E</source>
        <translation>energy E</translation>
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
        <source>&amp;Ход распознавания</source>
        <translation>Recognition &amp;trace</translation>
    </message>
    <message>
        <source>&amp;Проверка памяти</source>
        <translation>&amp;Memory test</translation>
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
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>взят образец %1</source>
        <translation>sample %1 taken</translation>
    </message>
    <message>
        <source>шум: %1 из 64 клеток, зерно %2</source>
        <translation>noise: %1 of 64 cells, seed %2</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>hopfield64 %1

Ассоциативная память Хопфилда на образцах 8 × 8: 64 нейрона, правило Хебба, синхронный шаг.

Распространяется по лицензии MIT.</source>
        <translation>hopfield64 %1

A Hopfield associative memory on 8 × 8 patterns: 64 neurons, the Hebbian rule, a synchronous step.

Distributed under the MIT licence.</translation>
    </message>
</context>
<context>
    <name>MemoryTestWindow</name>
    <message>
        <source>&amp;Проверить</source>
        <translation>C&amp;heck</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Cancel</translation>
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
        <source>&amp;Зерно:</source>
        <translation>&amp;Seed:</translation>
    </message>
    <message>
        <source>Ход проверки</source>
        <translation>Test progress</translation>
    </message>
    <message>
        <source>Для каждого образца и k = 0 … 16 изменённых клеток: сколько опытов вернули сеть точно к образцу. Нажмите «Проверить».</source>
        <translation>For each sample and k = 0 … 16 changed cells: how many trials brought the network back to the sample exactly. Press “Check”.</translation>
    </message>
    <message>
        <source>Процент точных вспоминаний</source>
        <translation>Percentage of exact recalls</translation>
    </message>
    <message>
        <source>Идёт проверка: %1 опытов на клетку, зерно %2…</source>
        <translation>Checking: %1 trials per cell, seed %2…</translation>
    </message>
    <message>
        <source>Образцы изменились: нажмите «Проверить», чтобы пересчитать.</source>
        <translation>The samples have changed: press “Check” to measure again.</translation>
    </message>
    <message>
        <source>Готово: %1 опытов на клетку, зерно %2.</source>
        <translation>Done: %1 trials per cell, seed %2.</translation>
    </message>
    <message>
        <source>Проверка отменена; таблица прежняя.</source>
        <translation>Check cancelled; the table is unchanged.</translation>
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
        <source>Процент точных вспоминаний при 0, 1, … 16 изменённых клетках; %1.</source>
        <translation>Percentage of exact recalls with 0, 1, … 16 changed cells; %1.</translation>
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
</context>
</TS>
