#!/usr/bin/env bash
# Time from launch to the visible main window, and peak resident memory, of
# hopfield64 beside an empty Qt window of the same size, and their ratios;
# medians of several runs, the two programs taking turns.
# Usage: bench/ui/startup_and_memory.sh PROGRAM [RUNS]
set -euo pipefail
program=$(realpath "$1")
runs=${2:-11}
examples=$(realpath "$(dirname "$0")/../../examples")
source "$(dirname "$0")/../../scripts/lib/virtual_display.sh"

cat >"$work/empty_window.cpp" <<'CPP'
#include <QApplication>
#include <QWidget>
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Empty");
    window.resize(848, 376);
    window.show();
    return application.exec();
}
CPP
# shellcheck disable=SC2046
g++ -O2 -fPIC "$work/empty_window.cpp" -o "$work/empty_window" $(pkg-config --cflags --libs Qt6Widgets)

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

# The two programs take turns, so that a drift of the machine's speed falls on both alike.
: >"$work/empty.runs"
: >"$work/hopfield64.runs"
for _ in $(seq "$runs"); do
    measure "$work/empty_window" Empty >>"$work/empty.runs"
    measure "$program" Form1 >>"$work/hopfield64.runs"
done
for name in empty hopfield64; do
    cut -d' ' -f1 "$work/$name.runs" | median >"$work/$name.time"
    cut -d' ' -f2 "$work/$name.runs" | median >"$work/$name.peak"
    echo "$name: start-up $(cat "$work/$name.time") ms, peak memory $(cat "$work/$name.peak") kB" \
         "(medians of $runs alternating runs)"
done
awk -v ht="$(cat "$work/hopfield64.time")" -v et="$(cat "$work/empty.time")" \
    -v hp="$(cat "$work/hopfield64.peak")" -v ep="$(cat "$work/empty.peak")" \
    'BEGIN {printf "hopfield64 / empty window: start-up %.2f, peak memory %.2f\n", ht / et, hp / ep}'
