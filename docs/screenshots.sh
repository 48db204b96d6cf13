#!/usr/bin/env bash
# Regenerates the screenshots under docs/: the program runs under Xvfb with the openbox window
# manager, driven by the keyboard through xdotool, and the screen is taken with ImageMagick.
# Needs: xvfb xauth openbox xdotool imagemagick, and a build in build/ (make build).
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/app/kestrine}
display=:${SCREENSHOT_DISPLAY:-77}
out=docs

Xvfb "$display" -screen 0 560x280x24 -nolisten tcp &
xvfb=$!
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox --sm-disable >/dev/null 2>&1 &
sleep 0.5

wait_for_window() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 && return 0
        sleep 0.1
    done
    echo "no window named '$1' appeared" >&2
    return 1
}

# Shoots the part of the screen that holds the program's windows.
shoot() {
    sleep 0.5
    import -window root -crop "$2" +repage "$out/$1"
    echo "wrote $out/$1"
}

"$program" &
slayer=$(wait_for_window Slayer)
xdotool windowmove --sync "$slayer" 10 30
xdotool windowactivate --sync "$slayer"
xdotool type --delay 20 "20"; xdotool key Tab
xdotool type --delay 20 "25"; xdotool key Tab
xdotool type --delay 20 "22"; xdotool key Tab
xdotool type --delay 20 "3"; xdotool key Tab space
box=$(wait_for_window "Your rank")
# Beside the window rather than over it, so that the typed numbers show.
xdotool windowmove --sync "$box" 300 90
shoot slayer-rank.png 560x280+0+0
xdotool key Return
kill %3 2>/dev/null || true
