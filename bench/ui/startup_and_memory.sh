#!/usr/bin/env bash
# Time from launch to the visible main window, and peak resident memory, of
# hopfield64 beside an empty Qt window of the same size; medians of several runs.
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

for name in empty hopfield64; do
    if [ "$name" = empty ]; then binary=$work/empty_window title=Empty; else binary=$program title=Form1; fi
    : >"$work/$name.runs"
    for _ in $(seq "$runs"); do measure "$binary" "$title" >>"$work/$name.runs"; done
    echo "$name: start-up $(cut -d' ' -f1 "$work/$name.runs" | median) ms," \
         "peak memory $(cut -d' ' -f2 "$work/$name.runs" | median) kB (medians of $runs runs)"
done
