# Sourced by the measurement scripts: a virtual X server for the run and a
# temporary folder, both removed on exit.
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

# Polls, not xdotool's --sync, whose half-second steps would blur the timing.
wait_for_window() {  # NAME: waits up to 10 s until a visible window has that name
    local deadline=$((SECONDS + 10))
    until xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || { echo "no window $1" >&2; return 1; }
        sleep 0.002
    done
}
