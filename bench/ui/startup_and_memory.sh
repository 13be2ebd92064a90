#!/usr/bin/env bash
# Time from launch to the visible main window, and peak resident memory, of
# hopfield64 beside an empty Qt window of the same size and beside a window
# that shows one label and one button in the form's face, the least that any
# window with text costs; medians of several runs, the programs taking turns,
# and hopfield64's ratios to both.
# Usage: bench/ui/startup_and_memory.sh PROGRAM [RUNS]
set -euo pipefail
program=$(realpath "$1")
runs=${2:-11}
examples=$(realpath "$(dirname "$0")/../../examples")
source "$(dirname "$0")/../../scripts/lib/virtual_display.sh"

# One source for both: an empty window, and with TEXT defined the same window
# with one label and one button in the form's face.
cat >"$work/reference_window.cpp" <<'CPP'
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(848, 376);
#ifdef TEXT
    window.setWindowTitle("Text");
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    window.setFont(font);
    (new QLabel("Образцы:", &window))->move(344, 0);
    (new QPushButton("Сохранить в файл", &window))->move(736, 32);
#else
    window.setWindowTitle("Empty");
#endif
    window.show();
    return application.exec();
}
CPP
# shellcheck disable=SC2046
g++ -O2 -fPIC "$work/reference_window.cpp" -o "$work/empty_window" $(pkg-config --cflags --libs Qt6Widgets)
# shellcheck disable=SC2046
g++ -O2 -fPIC -DTEXT "$work/reference_window.cpp" -o "$work/text_window" $(pkg-config --cflags --libs Qt6Widgets)

cp "$examples/ss.txt" "$work/"
cd "$work"

measure() {  # PROGRAM TITLE: prints "milliseconds kilobytes" for one run
    local start pid shown peak
    start=$(date +%s%N)
    "$1" 2>/dev/null &
    pid=$!
    find_window "$2" >/dev/null
    shown=$(date +%s%N)
    sleep 0.3
    peak=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(( (shown - start) / 1000000 )) $peak"
}
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# The programs take turns, so that a drift of the machine's speed falls on all alike.
names=(empty text hopfield64)
for name in "${names[@]}"; do : >"$work/$name.runs"; done
for _ in $(seq "$runs"); do
    measure "$work/empty_window" Empty >>"$work/empty.runs"
    measure "$work/text_window" Text >>"$work/text.runs"
    measure "$program" Form1 >>"$work/hopfield64.runs"
done
for name in "${names[@]}"; do
    cut -d' ' -f1 "$work/$name.runs" | median >"$work/$name.time"
    cut -d' ' -f2 "$work/$name.runs" | median >"$work/$name.peak"
    echo "$name: start-up $(cat "$work/$name.time") ms, peak memory $(cat "$work/$name.peak") kB" \
         "(medians of $runs alternating runs)"
done
for base in empty text; do
    awk -v ht="$(cat "$work/hopfield64.time")" -v bt="$(cat "$work/$base.time")" \
        -v hp="$(cat "$work/hopfield64.peak")" -v bp="$(cat "$work/$base.peak")" -v base="$base" \
        'BEGIN {printf "hopfield64 / %s window: start-up %.2f, peak memory %.2f\n", base, ht / bt, hp / bp}'
done
