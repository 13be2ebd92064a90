#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the program twice as
# its installed menu entry would, in an empty home on a virtual X server: the
# first start shows the bundled letters without an error report, and a sample
# edit saved there is still there at the second start. Then in hostile
# environments, a data folder below a regular file and no HOME at all: the
# start reports once, and the folder it was started in is neither read nor
# written. Exits 77 (skipped) without Xvfb.
# Usage: installed_menu_entry.sh CMAKE BUILD-FOLDER CLOSE-WINDOW-TOOL
set -euo pipefail

cmake=$1
build=$2
close_window=$3
command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }

source "$(dirname "$0")/screen_checks.sh"

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }
# The entry is named by the project's AppStream id, which the build sets.
entries=("$prefix"/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || fail "not one desktop entry in $prefix/share/applications"
entry=${entries[0]}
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

reported() {  # WHEN: the error report is there; Return closes it
    local report
    report=$(find_window hopfield64) || fail "no error report $1"
    xdotool windowfocus --sync "$report" key Return
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name '^hopfield64$' >/dev/null || return 0
        sleep 0.1
    done
    fail "the error report $1 stayed open"
}

# Someone else's samples, every cell set, in the folder the program starts in.
for _ in $(seq 64); do printf '1,1,1,1,1,1,1,1\r\n'; done >"$HOME/ss.txt"
cp "$HOME/ss.txt" "$work/theirs"
touch "$work/file"
XDG_DATA_HOME=$work/file/share $exec_line 2>"$work/program.log" &
program_pid=$!
reported "at start-up"
form=$(find_window Form1) || fail "the main window did not appear"
locate_form "$form"
sleep 0.5
if xdotool search --onlyvisible --name '^hopfield64$' >/dev/null; then fail "a second report at start-up"; fi
wait_for "$(cell_x 0 0)" "$(cell_y 30 0)" $white "sample cell not loaded from the start folder"
click_at "$(cell_x 0 0)" "$(cell_y 30 0)"
wait_for "$(cell_x 0 0)" "$(cell_y 30 0)" $maroon "edited sample cell"
click_at $((form_x + 736 + 50)) $((form_y + 32 + 12))
reported "on saving"
click_at $((form_x + 736 + 50)) $((form_y + 64 + 12))
reported "on loading"
wait_for "$(cell_x 0 1)" "$(cell_y 30 0)" $white "sample cell after a load refused"
stop
cmp -s "$HOME/ss.txt" "$work/theirs" || fail "the start folder's ss.txt was written"
[ ! -e "$work/file/share" ] || fail "something was made below the regular file"

# Without a home nothing is made below "/", where Qt would take the home to be.
made_at_root=$([ -e /.local ] && echo before || echo no)
env -u HOME -u XDG_DATA_HOME $exec_line 2>"$work/program.log" &
program_pid=$!
reported "without a home"
form=$(find_window Form1) || fail "the main window did not appear without a home"
stop
[ "$made_at_root" = before ] || [ ! -e /.local ] || fail "/.local was made without a home"
cmp -s "$HOME/ss.txt" "$work/theirs" || fail "the start folder's ss.txt was written without a home"
echo "installed menu entry passed"
