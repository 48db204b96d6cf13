#!/usr/bin/env bash
# Runs a command in an X session of its own, as on a desktop: Xvfb on a free display with the
# openbox window manager, which gives windows their frames and the keyboard focus. Exits 77,
# which CTest counts as skipped, where the X server or the window manager is not installed.
# Usage: scripts/with-x-session.sh COMMAND [ARGS...]
set -euo pipefail

for tool in Xvfb openbox; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (make test installs it)"
        exit 77
    fi
done

session=$(mktemp -d)
# The X server and openbox get SIGTERM, then SIGKILL after 5 s: `wait` would otherwise wait for
# ever for one that does not end.
cleanup() {
    local jobs
    jobs=$(jobs -p)
    if [[ -n $jobs ]]; then
        kill $jobs 2>/dev/null || true
        for _ in $(seq 50); do kill -0 $jobs 2>/dev/null || break; sleep 0.1; done
        kill -KILL $jobs 2>/dev/null || true
        wait 2>/dev/null || true
    fi
    rm -rf "$session"
}
trap cleanup EXIT

# Windows mapped before the window manager runs get no frame and no focus; on a loaded machine
# it can take some seconds to come up. Its _NET_SUPPORTING_WM_CHECK is no sign that it runs:
# openbox sets it as it takes the screen, before it reads its configuration and theme, and the
# events that come in that time (a test's first window asking to be mapped) wait in a queue of
# its own that openbox 3.6's event loop does not look at, until some later event on the display
# wakes it. Such a window had neither its frame nor the keyboard until a test's 20 s were up. Its
# --startup command runs once it is done starting, as it goes into its event loop.
wm_running() { [[ -e $session/openbox-running ]]; }

# Xvfb on a free display, and openbox on it; fails, with what they printed, if either does not
# come up.
start_session() {
    : >"$session/display"
    # Never to the script's own output, which whoever reads it (CTest) waits on until all close it.
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$session/display" \
        </dev/null >"$session/xvfb.log" 2>&1 &
    local xvfb=$!
    for _ in $(seq 100); do [[ -s $session/display ]] && break; sleep 0.05; done
    [[ -s $session/display ]] || { echo "Xvfb did not start:"; cat "$session/xvfb.log"; return 1; }
    export DISPLAY=:$(cat "$session/display")

    rm -f "$session/openbox-running"
    openbox --sm-disable --startup "touch '$session/openbox-running'" \
        </dev/null >"$session/openbox.log" 2>&1 &
    local openbox=$!
    for _ in $(seq 600); do
        wm_running && return 0
        kill -0 "$openbox" 2>/dev/null || break
        sleep 0.05
    done
    echo "openbox did not start on $DISPLAY:"
    cat "$session/openbox.log" "$session/xvfb.log"
    kill "$openbox" "$xvfb" 2>/dev/null || true
    wait "$openbox" "$xvfb" 2>/dev/null || true
    return 1
}

# Now and then, on a loaded machine, openbox cannot open the display that Xvfb has just
# announced; a new server then comes up on another one. What is tried again is the start of the X
# server and its window manager, outside the program and before the command runs; the command
# itself runs once, and a failure of its own is never hidden by a new try.
for attempt in 1 2 3; do
    start_session && break
    ((attempt < 3)) || exit 1
    echo "starting the X session again"
done
export QT_QPA_PLATFORM=xcb

"$@"
