#!/usr/bin/env bash
# Starts the real program on a virtual X server, clicks cells and buttons with
# xdotool and checks the screen's pixels. Exits 77 (skipped) without Xvfb.
# The screen is ${screen_size} (see scripts/lib/virtual_display.sh).
# Usage: end_to_end.sh PROGRAM CLOSE-WINDOW-TOOL
set -euo pipefail

program=$1
close_window=$2
command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
command -v xclip >/dev/null || { echo "xclip is not installed (scripts/setup installs it)" >&2; exit 1; }
# A session bus and a runtime folder of the run's own, on which the program
# and a screen reader meet over AT-SPI; both end with the run, so that runs
# side by side do not share an accessibility bus.
if [ -z "${END_TO_END_BUS:-}" ]; then
    runtime=$(mktemp -d)
    status=0
    END_TO_END_BUS=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$0" "$@" || status=$?
    rm -rf "$runtime"
    exit "$status"
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
read_accessible=$(dirname "$(realpath "$0")")/read_accessible.py

source "$(dirname "$0")/screen_checks.sh"

# The texts the run reads, in the language the desktop names.
if [ "${LANGUAGE:-}" = en ]; then
    sample_2='Sample 2' cell_4_3='row 4, column 3: filled' cell_6_6='row 6, column 6: empty'
    cell_8_8='row 8, column 8: filled' step_1='Step - 1'
    weights_title='Weights of the trained network' trace_title='Recognition trace' memory_test_title='Memory test'
    saved_prefix='Saved: ' trace_step_1='Step 1: new state'
    menu_bar='File Network Edit View Help' network_menu=Network recognise_item=$'Recognise\tCtrl+R'
    trace_header=$'\tEvent\tEnergy E\tCells changed\tNearest sample\tDistance\tUpdate\tLearning rule'
    sample_1='Sample 1' cell_1_3='row 1, column 3: filled'
    open_title='Open samples' save_title='Save samples as' noise_title='Add noise'
    cycle_line='Cycle, iteration - 7' fields_tab=alt+n
    cycle_row='Step 7: cycle — the state alternates between two pictures; cells that alternate: 4 ('
    cycle_words='Cycle: the state alternates between two pictures; cells that alternate: 4 ('
    fields_of_step='The neuron fields that step %s read (synchronous update).'
    trace_table='Recognition trace by operation'
else
    sample_2='Образец 2' cell_4_3='строка 4, столбец 3: закрашена' cell_6_6='строка 6, столбец 6: пусто'
    cell_8_8='строка 8, столбец 8: закрашена' step_1='Шаг - 1'
    weights_title='Веса обученной сети' trace_title='Ход распознавания' memory_test_title='Проверка памяти'
    saved_prefix='Сохранено: ' trace_step_1='Шаг 1: новое состояние'
    menu_bar='Файл Сеть Правка Вид Справка' network_menu=Сеть recognise_item=$'Распознать\tCtrl+R'
    trace_header=$'\tСобытие\tЭнергия E\tИзменено клеток\tБлижайший образец\tРасстояние\tОбновление\tПравило обучения'
    sample_1='Образец 1' cell_1_3='строка 1, столбец 3: закрашена'
    open_title='Открыть образцы' save_title='Сохранить образцы как' noise_title='Добавить шум'
    cycle_line='Зацикливание, итерация - 7' fields_tab=alt+Cyrillic_pe
    cycle_row='Шаг 7: зацикливание — состояние чередуется между двумя картинками; чередующихся клеток: 4 ('
    cycle_words='Зацикливание: состояние чередуется между двумя картинками; чередующихся клеток: 4 ('
    fields_of_step='Поля нейронов, которые прочитал шаг %s (синхронное обновление).'
    trace_table='Ход распознавания по операциям'
fi
tab=$'\t'

cd "$work"
"$program" 2>"$work/program.log" &
program_pid=$!

# Without a sample file the report comes first, before the main window is on the screen.
report=$(find_window hopfield64) || fail "no error report at start-up"
if xdotool search --onlyvisible --name '^Form1$' >/dev/null; then fail "the main window came before the report"; fi
xdotool windowfocus --sync "$report" key Return

form=$(find_window Form1) || fail "the main window did not appear"
locate_form "$form"
[ "$WIDTH" = 848 ] && [ "$HEIGHT" -gt 376 ] || fail "window ${WIDTH}x$HEIGHT for a client area of 848x376"
# All of the window, the right-hand buttons and the bottom one included, is on the screen.
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
[ "$form_x" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((form_x + WIDTH)) -le "$screen_width" ] \
    && [ $((Y + HEIGHT)) -le "$screen_height" ] \
    || fail "the window at $form_x,$Y runs off the ${screen_width}x$screen_height screen"

# A screen reader finds the menu bar among the window's children, and the shortcuts of its items.
"$read_accessible" menus Form1 >"$work/menus" || fail "no menu bar over AT-SPI"
[ "$(tr '\n' ' ' <"$work/menus")" = "$menu_bar " ] || fail "menus over AT-SPI: $(tr '\n' '|' <"$work/menus")"
"$read_accessible" menus Form1 "$network_menu" >"$work/items" || fail "no items of $network_menu over AT-SPI"
grep -qx "$recognise_item" "$work/items" || fail "items of $network_menu over AT-SPI: $(tr '\n\t' '| ' <"$work/items")"

white=ffffff maroon=800000
# Matrix1 at 91,30: a click sets a cell, a Shift click clears it again.
click_at "$(cell_x 91 5)" "$(cell_y 30 5)"
wait_for "$(cell_x 91 5)" "$(cell_y 30 5)" $maroon "clicked sample cell"
# A click elsewhere in between, so that the Shift click is no double-click.
click_at "$(cell_x 91 2)" "$(cell_y 30 3)"
xdotool keydown shift
click_at "$(cell_x 91 5)" "$(cell_y 30 5)"
xdotool keyup shift
wait_for "$(cell_x 91 5)" "$(cell_y 30 5)" $white "Shift-clicked sample cell"
expect_pixel "$(cell_x 91 2)" "$(cell_y 30 3)" $maroon "first sample cell"
expect_pixel "$(cell_x 91 4)" "$(cell_y 30 3)" $white "untouched sample cell"

# A screen reader reads the same cells in the table "Образец 2".
"$read_accessible" table "$sample_2" >"$work/cells" || fail "no cells over AT-SPI"
[ "$(head -n 1 "$work/cells")" = "8 8" ] || fail "table of $(head -n 1 "$work/cells") over AT-SPI"
# The cell at ROW COLUMN, counted from 0, follows the line of the table's size.
cell_read() { sed -n "$((2 + $1 * 8 + $2))p" "$work/cells"; }
[ "$(cell_read 3 2)" = "$cell_4_3" ] && [ "$(cell_read 5 5)" = "$cell_6_6" ] \
    || fail "cells over AT-SPI: $(cell_read 3 2)|$(cell_read 5 5)"

# Untrained, a recognition step sets every cell of the result grid at 278,162;
# a screen reader hears the new step line and the changed cells.
# The listener ends once it has heard both; bash forgets a coprocess's
# descriptors when it ends, so its output is read through a copy.
coproc watcher { "$read_accessible" watch 3 "$step_1" "$cell_8_8"; }
exec {heard}<&"${watcher[0]}"
read -r ready <&"$heard" && [ "$ready" = ready ] || fail "the AT-SPI listener did not start"
click_at $((form_x + 81 + 50)) $((form_y + 264 + 12))
wait_for "$(cell_x 278 0)" "$(cell_y 162 0)" $maroon "result grid after a step"
expect_pixel "$(cell_x 278 7)" "$(cell_y 162 7)" $maroon "result grid after a step"
cat <&"$heard" >"$work/heard"
exec {heard}<&-
grep -qx "$step_1" "$work/heard" && grep -qx "$cell_8_8" "$work/heard" \
    || fail "heard over AT-SPI: $(head -n 5 "$work/heard" | tr '\n' '|')"
# The reset paints it white again.
click_at $((form_x + 80 + 50)) $((form_y + 320 + 12))
wait_for "$(cell_x 278 0)" "$(cell_y 162 0)" $white "result grid after the reset"

# The trace window leaves the result grid in view, and a step pressed in it
# is the main window's: the grid fills again and the step line says so.
xdotool windowfocus --sync "$form" key ctrl+shift+r
trace=$(find_window "$trace_title") || fail "the trace window did not appear"
coproc watcher { "$read_accessible" watch 3 "$step_1"; }
exec {heard}<&"${watcher[0]}"
read -r ready <&"$heard" && [ "$ready" = ready ] || fail "the AT-SPI listener did not start"
xdotool windowfocus --sync "$trace" key ctrl+r
wait_for "$(cell_x 278 7)" "$(cell_y 162 7)" $maroon "result grid after Ctrl+R in the trace window"
cat <&"$heard" >"$work/heard"
exec {heard}<&-
grep -qx "$step_1" "$work/heard" || fail "step line after Ctrl+R in the trace window: $(tr '\n' '|' <"$work/heard")"
xdotool windowfocus --sync "$trace" key Escape
for _ in $(seq 50); do xdotool search --onlyvisible --name "^$trace_title\$" >/dev/null || break; sleep 0.1; done
if xdotool search --onlyvisible --name "^$trace_title\$" >/dev/null; then fail "Esc did not close the trace window"; fi

# Save, then the weights window; closing the main window ends the program with 0.
# A screen reader hears the status line say where the samples went.
saved="$saved_prefix$(pwd -P)/ss.txt"
coproc watcher { "$read_accessible" watch 3 "$saved"; }
exec {heard}<&"${watcher[0]}"
read -r ready <&"$heard" && [ "$ready" = ready ] || fail "the AT-SPI listener did not start"
click_at $((form_x + 736 + 50)) $((form_y + 32 + 12))
for _ in $(seq 50); do [ -s ss.txt ] && break; sleep 0.1; done
cat <&"$heard" >"$work/heard"
exec {heard}<&-
grep -qxF "$saved" "$work/heard" || fail "heard over AT-SPI after the save: $(head -n 5 "$work/heard" | tr '\n' '|')"
[ "$(sed -n 12p ss.txt)" = $'-1,-1,1,-1,-1,-1,-1,-1\r' ] || fail "saved line 12: $(sed -n 12p ss.txt | od -c | head -n 2)"
click_at $((form_x + 736 + 50)) $((form_y + 128 + 12))
find_window "$weights_title" >/dev/null || fail "the weights window did not appear"
# The windows of the Вид menu open from their shortcuts.
xdotool windowfocus --sync "$form" key ctrl+shift+r
trace=$(find_window "$trace_title") || fail "the trace window did not appear"
# The trace goes to the clipboard whole, as a spreadsheet pastes it.
xdotool windowfocus --sync "$trace" key ctrl+a ctrl+c
for _ in $(seq 50); do
    timeout 5 xclip -out -selection clipboard >"$work/copied" 2>/dev/null && [ -s "$work/copied" ] && break
    sleep 0.1
done
# It says first what made it, in comment lines.
[ "$(sed -n 3p "$work/copied")" = "$trace_header" ] && [ "$(head -c 2 "$work/copied")" = "# " ] \
    && grep -q "^[0-9]*$tab$trace_step_1$tab" "$work/copied" \
    || fail "copied trace: $(head -n 3 "$work/copied" | tr '\n\t' '|>')"

# The bundled letters, kept under a name without a suffix, open from the
# dialog; saved as "shapes" they go to shapes.txt.
cp "$(dirname "$(realpath "$0")")/../../examples/ss.txt" letters
xdotool windowfocus --sync "$form" key ctrl+shift+o
dialog=$(find_window "$open_title") || fail "Ctrl+Shift+O opened no dialog"
xdotool windowfocus --sync "$dialog" key ctrl+a type letters
xdotool key Return
# The letter 1 begins -1,-1,1,1,1,1,-1,-1; a screen reader finds it in "Образец 1".
for _ in $(seq 50); do
    "$read_accessible" table "$sample_1" >"$work/cells" && [ "$(sed -n 4p "$work/cells")" = "$cell_1_3" ] && break
    sleep 0.1
done
[ "$(sed -n 4p "$work/cells")" = "$cell_1_3" ] || fail "sample 1 after opening letters: $(sed -n 2,5p "$work/cells" | tr '\n' '|')"
xdotool windowfocus --sync "$form" key ctrl+shift+s
dialog=$(find_window "$save_title") || fail "Ctrl+Shift+S opened no dialog"
xdotool windowfocus --sync "$dialog" key ctrl+a type shapes
xdotool key Return
for _ in $(seq 50); do [ -s shapes.txt ] && break; sleep 0.1; done
[ -e shapes ] && fail "the samples went to shapes, without .txt"
cmp -s shapes.txt letters || fail "shapes.txt is not the letters: $(ls -l shapes.txt letters 2>&1 | tr '\n' '|')"

# Trained on them, sample 1 with 24 cells flipped by seed 8 runs into a cycle
# at press 7; the trace names it, and its field picture says which cells
# alternate.
xdotool windowfocus --sync "$form" key ctrl+t ctrl+l ctrl+1 ctrl+n
dialog=$(find_window "$noise_title") || fail "Ctrl+N opened no noise dialog"
xdotool windowfocus --sync "$dialog" type 24
xdotool key Tab
xdotool type 8
xdotool key Return
for _ in $(seq 50); do xdotool search --onlyvisible --name "^$noise_title\$" >/dev/null || break; sleep 0.1; done
coproc watcher { "$read_accessible" watch 10 "$cycle_line"; }
exec {heard}<&"${watcher[0]}"
read -r ready <&"$heard" && [ "$ready" = ready ] || fail "the AT-SPI listener did not start"
for _ in 1 2 3 4 5 6 7; do xdotool windowfocus --sync "$form" key ctrl+r; sleep 0.2; done
cat <&"$heard" >"$work/heard"
exec {heard}<&-
grep -qxF "$cycle_line" "$work/heard" || fail "no cycle at press 7: $(tail -n 5 "$work/heard" | tr '\n' '|')"
"$read_accessible" table "$trace_table" >"$work/trace" || fail "no trace table over AT-SPI"
grep -qF "$cycle_row" "$work/trace" || fail "the trace's cycle row: $(tail -n 7 "$work/trace" | tr '\n' '|')"
labels_say() {  # TEXT WHAT [KEY]: waits up to 5 s for a label of the trace window to begin with TEXT
    local i
    for i in $(seq 50); do
        # A key that xdotool maps for the moment (a Cyrillic letter) can reach
        # a busy program before the new mapping does: it is pressed again each second.
        [ -n "${3:-}" ] && [ $((i % 10)) -eq 1 ] && xdotool windowfocus --sync "$trace" key "$3"
        "$read_accessible" labels "$trace_title" >"$work/labels" && grep -qF -- "$1" "$work/labels" && return 0
        sleep 0.1
    done
    fail "$2: $(tr '\n' '|' <"$work/labels")"
}
labels_say "$cycle_words" "the field picture of the cycle" "$fields_tab"

# Press 1 chosen in the table, then a new run: the field picture follows the new run.
# shellcheck disable=SC2059 # the texts hold the step's number as %s
xdotool windowfocus --sync "$trace" key shift+Tab ctrl+End Up Up Up Up Up Up
labels_say "$(printf "$fields_of_step" 1)" "the fields of the chosen press 1"
xdotool key ctrl+l ctrl+2 ctrl+r
sleep 0.2
xdotool key ctrl+r
# shellcheck disable=SC2059
labels_say "$(printf "$fields_of_step" 2)" "the fields after a new run's press 2"

xdotool windowfocus --sync "$form" key ctrl+shift+m
find_window "$memory_test_title" >/dev/null || fail "the memory test window did not appear"
"$close_window" "$form"
status=0
timeout 10 tail --pid="$program_pid" -f /dev/null || fail "the program did not end"
wait "$program_pid" || status=$?
program_pid=
[ "$status" = 0 ] || fail "exit code $status after closing the main window"
echo "end-to-end run passed"
