# Sourced by the scripts that drive the desktop program: a virtual X server and
# a temporary folder $work for the run, both removed on exit, together with the
# process in $program_pid when one is set. The screen is ${screen_size}, by
# default 1280x1024.
work=$(mktemp -d)
xvfb_pid=
program_pid=
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# Settings of the run's own: the windows' remembered places neither steer the
# run nor reach the user's.
export XDG_CONFIG_HOME=$work/config

# A free display number, told by the server itself once it listens. Without
# -noreset the server resets each time its last client leaves, as the polls
# below do every few milliseconds, and refuses a program that connects then.
Xvfb -displayfd 3 -screen 0 "${screen_size:-1280x1024}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

# Polls briefly rather than using xdotool's --sync, whose half-second steps
# would blur start-up timings.
find_window() {  # NAME: prints the id of the visible window of that name, waiting up to 10 s
    local deadline=$((SECONDS + 10)) id
    until id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$id" ]; do
        [ $SECONDS -lt $deadline ] || { echo "no window $1" >&2; return 1; }
        sleep 0.002
    done
    echo "$id"
}

# The main window's client area, 848x376 under its menu bar: sets form_x and
# form_y to its top-left corner, and X, Y, WIDTH and HEIGHT to the window's.
locate_form() {  # WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    form_x=$X form_y=$((Y + HEIGHT - 376))
}

# xdotool's --sync would wait for ever when the pointer is already there.
click_at() { xdotool mousemove "$1" "$2" sleep 0.05 click 1; }  # X Y
