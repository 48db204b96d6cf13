#!/usr/bin/env bash
# Runs a command in an X session of its own, as on a desktop: Xvfb on a free display with the
# openbox window manager, which gives windows their frames and the keyboard focus. Exits 77,
# which CTest counts as skipped, where the X server or the window manager is not installed.
# Usage: scripts/with-x-session.sh COMMAND [ARGS...]
set -euo pipefail

for tool in Xvfb openbox xprop; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (make test installs it)"
        exit 77
    fi
done

session=$(mktemp -d)
cleanup() {
    kill $(jobs -p) 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$session"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$session/display" 2>"$session/xvfb.log" &
for _ in $(seq 100); do [[ -s $session/display ]] && break; sleep 0.05; done
[[ -s $session/display ]] || { echo "Xvfb did not start:"; cat "$session/xvfb.log"; exit 1; }
export DISPLAY=:$(cat "$session/display")
export QT_QPA_PLATFORM=xcb

openbox --sm-disable >"$session/openbox.log" 2>&1 &
# Windows mapped before the window manager runs get no frame and no focus; on a loaded machine
# it can take some seconds to come up.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for _ in $(seq 600); do
    wm_running && break
    sleep 0.05
done
wm_running || { echo "openbox did not start:"; cat "$session/openbox.log" "$session/xvfb.log"; exit 1; }

"$@"
