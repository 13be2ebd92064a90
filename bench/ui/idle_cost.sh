#!/usr/bin/env bash
# CPU time and file reads of hopfield64 over 5 idle seconds after start-up.
# Usage: bench/ui/idle_cost.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
examples=$(realpath "$(dirname "$0")/../../examples")
source "$(dirname "$0")/../../scripts/lib/virtual_display.sh"

cp "$examples/ss.txt" "$work/"
cd "$work"
"$program" 2>/dev/null &
pid=$!
find_window Form1 >/dev/null
sleep 1

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
reads() { awk '/^syscr/ {print $2}' "/proc/$pid/io"; }
ticks_before=$(ticks) reads_before=$(reads)
sleep 5
ticks_after=$(ticks) reads_after=$(reads)
kill "$pid"

hertz=$(getconf CLK_TCK)
echo "idle 5 s: $(( (ticks_after - ticks_before) * 1000 / hertz )) ms CPU (clock ticks of $((1000 / hertz)) ms)," \
     "$((reads_after - reads_before)) read calls"
