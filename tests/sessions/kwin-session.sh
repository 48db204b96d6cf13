#!/usr/bin/env bash
# Runs a command as a native Wayland client of a KWin of its own: the virtual backend, in a private
# XDG_RUNTIME_DIR and home and a D-Bus session of its own, with nothing of the caller's session.
# KWin's output, where the scripts that the command loads over D-Bus print what they find, goes
# to the file named by KESTRINE_KWIN_LOG. Where the container refuses the binary's file
# capability, a copy without it runs. Exits 77, which CTest counts as skipped, where KWin, its
# Breeze frames or Qt's Wayland platform is not installed.
# Usage: tests/sessions/kwin-session.sh COMMAND [ARGS...]
set -euo pipefail

source "$(dirname "$0")/private-session.sh"
if ! command -v kwin_wayland >/dev/null || ! command -v dbus-daemon >/dev/null \
    || ! dpkg-query -W -f='${db:Status-Status}' kwin-style-breeze 2>/dev/null | grep -q '^installed'; then
    skip "kwin-wayland, kwin-style-breeze or dbus-daemon is not installed (make desktop-check installs them)"
fi
need_qt_platform wayland qt6-wayland "make desktop-check"

start_private_session
export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE
# The bus is a job of the script, as KWin is: dbus-run-session would leave it, and the services it
# starts, holding the script's output after the script has ended.
dbus-daemon --session --nofork --nopidfile --address="unix:path=$session/session_bus" \
    </dev/null >"$session/session-bus.log" 2>&1 &
export DBUS_SESSION_BUS_ADDRESS=unix:path=$session/session_bus
for _ in $(seq 100); do [[ -S $session/session_bus ]] && break; sleep 0.05; done
[[ -S $session/session_bus ]] || { echo "dbus-daemon did not start:"; cat "$session/session-bus.log"; exit 1; }

kwin=$(command -v kwin_wayland)
if ! "$kwin" --version >/dev/null 2>&1; then
    cp "$kwin" "$session/kwin_wayland"
    kwin=$session/kwin_wayland
fi
socket=wayland-kestrine
export KESTRINE_KWIN_LOG=$session/kwin.log
KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 "$kwin" --virtual --width 1280 --height 800 \
    --socket $socket --no-lockscreen --no-global-shortcuts >"$KESTRINE_KWIN_LOG" 2>&1 &
kwin_pid=$!
for _ in $(seq 300); do
    [[ -S $session/$socket ]] && gdbus call --session -d org.kde.KWin -o /Scripting \
        -m org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1 && break
    kill -0 $kwin_pid 2>/dev/null || break
    sleep 0.1
done
[[ -S $session/$socket ]] || { echo "KWin did not start:"; tail -20 "$KESTRINE_KWIN_LOG"; exit 1; }

export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland KESTRINE_DESKTOP=kwin
run_test "$@"
if ((status != 0)); then
    echo "--- KWin:"
    grep -v '^js: kestrine' "$KESTRINE_KWIN_LOG" | tail -20
fi
exit $status
