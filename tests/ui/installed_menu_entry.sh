#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the program twice as
# its installed menu entry would, in an empty home on a virtual X server: the
# first start shows the bundled letters without an error report, and a sample
# edit saved there is still there at the second start. Exits 77 (skipped)
# without Xvfb.
# Usage: installed_menu_entry.sh CMAKE BUILD-FOLDER CLOSE-WINDOW-TOOL
set -euo pipefail

cmake=$1
build=$2
close_window=$3
command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }

source "$(dirname "$0")/screen_checks.sh"

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }
entry=$prefix/share/applications/org.example.hopfield64.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ -n "$exec_line" ] || fail "no Exec line in $entry"

export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share XDG_DATA_DIRS=$prefix/share PATH=$prefix/bin:$PATH
mkdir -p "$HOME"
cd "$HOME"
samples=$XDG_DATA_HOME/hopfield64/ss.txt

start() {
    # The entry has no field codes, so the shell's word splitting is the launcher's.
    $exec_line 2>"$work/program.log" &
    program_pid=$!
    form=$(find_window Form1) || fail "the main window did not appear"
    # A report would have come before the main window.
    if xdotool search --onlyvisible --name '^hopfield64$' >/dev/null; then fail "an error report at start-up"; fi
    locate_form "$form"
}

stop() {
    "$close_window" "$form"
    timeout 10 tail --pid="$program_pid" -f /dev/null || fail "the program did not end"
    wait "$program_pid" || fail "exit code $? after closing the main window"
    program_pid=
}

white=ffffff maroon=800000
edited_line=$'1,-1,1,1,1,1,-1,-1\r'
start
cmp -s "$samples" "$prefix/share/hopfield64/ss.txt" || fail "the data folder was not seeded with the bundled samples"
# The first letter, А, in Matrix0 at 0,30, has the row ··████·· at the top.
wait_for "$(cell_x 0 2)" "$(cell_y 30 0)" $maroon "bundled А"
expect_pixel "$(cell_x 0 0)" "$(cell_y 30 0)" $white "bundled А"
click_at "$(cell_x 0 0)" "$(cell_y 30 0)"
wait_for "$(cell_x 0 0)" "$(cell_y 30 0)" $maroon "edited sample cell"
click_at $((form_x + 736 + 50)) $((form_y + 32 + 12))
for _ in $(seq 50); do [ "$(head -n 1 "$samples")" = "$edited_line" ] && break; sleep 0.1; done
[ "$(head -n 1 "$samples")" = "$edited_line" ] || fail "saved line 1: $(head -n 1 "$samples")"
stop
[ ! -e "$HOME/ss.txt" ] || fail "a sample file in the home folder"

start
wait_for "$(cell_x 0 0)" "$(cell_y 30 0)" $maroon "saved edit at the second start"
[ "$(head -n 1 "$samples")" = "$edited_line" ] || fail "the second start replaced the user's samples"
stop
echo "installed menu entry passed"
