# Sourced by the scripts that drive the program on a virtual X server and
# check its pixels: the server and $work (scripts/lib/virtual_display.sh),
# a failure that shows the program's log, and the pixels of the grids' cells,
# whose client area begins at $form_x, $form_y.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/virtual_display.sh"

fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/program.log" ] && tail -n 60 "$work/program.log" >&2
    exit 1
}

screenshot() { import -window root "$work/screen.png"; }
pixel() {  # X Y: the colour there as RRGGBB
    convert "$work/screen.png" -format '%[hex:p{'"$1,$2"'}]' info: | cut -c1-6 | tr 'A-F' 'a-f'
}
expect_pixel() {  # X Y COLOUR WHAT
    local shown
    shown=$(pixel "$1" "$2")
    [ "$shown" = "$3" ] || fail "$4: $shown at $1,$2, expected $3"
}
# Cells of a grid at GRID-LEFT, GRID-TOP in the client area (locate_form),
# near their bottom right corner, which a sample grid's number leaves clear.
cell_x() { echo $((form_x + $1 + 2 + $2 * 11 + 8)); }  # GRID-LEFT COLUMN
cell_y() { echo $((form_y + $1 + 2 + $2 * 11 + 8)); }  # GRID-TOP ROW
wait_for() {  # X Y COLOUR WHAT: waits up to 5 s for a pixel to take a colour
    for _ in $(seq 50); do
        screenshot
        [ "$(pixel "$1" "$2")" = "$3" ] && return 0
        sleep 0.1
    done
    expect_pixel "$@"
}
