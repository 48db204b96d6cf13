#!/usr/bin/env bash
# Runs a command as a native Wayland client of a weston of its own: the headless backend, with
# pixman drawing so that frame callbacks come as on a desktop, in a private XDG_RUNTIME_DIR and
# home, with nothing of the caller's X11, Wayland or D-Bus session. The client's protocol
# requests go to the file named by KESTRINE_WAYLAND_LOG (WAYLAND_DEBUG=client). Exits 77, which
# CTest counts as skipped, where weston or Qt's Wayland platform is not installed.
# Usage: tests/wayland-session.sh COMMAND [ARGS...]
set -euo pipefail

source "$(dirname "$0")/private-session.sh"
command -v weston >/dev/null || skip "weston is not installed (make test installs it)"
need_qt_platform wayland qt6-wayland "make test"

start_private_session
unset DBUS_SESSION_BUS_ADDRESS
socket=wayland-kestrine
# What weston's own clients (its panel, its keyboard) print goes to a file, as weston's log does.
weston --backend=headless-backend.so --use-pixman --width=1280 --height=900 --no-config \
    --idle-time=0 --socket=$socket --log="$session/weston.log" \
    </dev/null >"$session/weston-clients.log" 2>&1 &
for _ in $(seq 200); do [[ -S $session/$socket ]] && break; sleep 0.05; done
[[ -S $session/$socket ]] || { echo "weston did not start:"; cat "$session/weston.log"; exit 1; }

export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
# The headless compositor has no seat, and Qt 6.4's text-input context looks for one on every key
# that a test sends; the fields need no input method.
export QT_IM_MODULE=none
export KESTRINE_WAYLAND_LOG=$session/client.log
WAYLAND_DEBUG=client run_test "$@" 2>"$KESTRINE_WAYLAND_LOG"
# Qt's own messages are among the protocol lines; show them, and the protocol's tail on failure.
grep -v -E '^\[ *[0-9]+\.[0-9]+\]' "$KESTRINE_WAYLAND_LOG" || true
if ((status != 0)); then
    echo "--- last protocol lines:"
    tail -40 "$KESTRINE_WAYLAND_LOG"
    echo "--- weston:"
    tail -20 "$session/weston.log"
    tail -20 "$session/weston-clients.log"
fi
exit $status
