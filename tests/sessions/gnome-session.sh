#!/usr/bin/env bash
# Runs a command as a native Wayland client of a GNOME Shell of its own: headless, on one virtual
# monitor, in a private XDG_RUNTIME_DIR and home, with a system bus and a session bus of its own
# and nothing of the caller's session. --unsafe-mode opens the shell's Eval to the command, which
# asks the compositor about the windows through it. The shell is ended through Eval, as it crashes
# on SIGTERM. Exits 77, which CTest counts as skipped, where GNOME Shell or Qt's Wayland platform
# is not installed.
# Usage: tests/sessions/gnome-session.sh COMMAND [ARGS...]
set -euo pipefail

source "$(dirname "$0")/private-session.sh"
if ! command -v gnome-shell >/dev/null || ! command -v dbus-daemon >/dev/null; then
    skip "gnome-shell or dbus-daemon is not installed (make desktop-check installs them)"
fi
need_qt_platform wayland qt6-wayland "make desktop-check"

shell_pid=
stop_compositor() {
    if [[ -n $shell_pid ]] && kill -0 "$shell_pid" 2>/dev/null; then
        gdbus call --timeout 5 --session -d org.gnome.Shell -o /org/gnome/Shell \
            -m org.gnome.Shell.Eval 'global.context.terminate()' >/dev/null 2>&1 || true
        for _ in $(seq 100); do kill -0 "$shell_pid" 2>/dev/null || break; sleep 0.1; done
        # One that hangs does not end by itself.
        kill -9 "$shell_pid" 2>/dev/null || true
    fi
}
start_private_session
unset DBUS_SESSION_BUS_ADDRESS

# The shell wants a system bus; one that lets everyone do everything stands in for the machine's.
cat >"$session/system.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$session/system_bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/><allow own="*"/>
    <allow send_type="method_call"/><allow send_type="signal"/>
    <allow send_requested_reply="true" send_type="method_return"/>
    <allow send_requested_reply="true" send_type="error"/>
    <allow receive_type="method_call"/><allow receive_type="method_return"/>
    <allow receive_type="error"/><allow receive_type="signal"/>
  </policy>
</busconfig>
CONF
# Neither bus, nor a service that it starts, keeps the script's output open after the script.
dbus-daemon --config-file="$session/system.conf" --nofork --nopidfile \
    </dev/null >"$session/system-bus.log" 2>&1 &
dbus-daemon --session --nofork --nopidfile --address="unix:path=$session/session_bus" \
    </dev/null >"$session/session-bus.log" 2>&1 &
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$session/system_bus
export DBUS_SESSION_BUS_ADDRESS=unix:path=$session/session_bus
for _ in $(seq 100); do [[ -S $session/system_bus && -S $session/session_bus ]] && break; sleep 0.05; done

export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME
socket=wayland-kestrine
gnome-shell --headless --wayland --no-x11 --unsafe-mode --virtual-monitor 1280x800 \
    --wayland-display=$socket >"$session/shell.log" 2>&1 &
shell_pid=$!
# GNOME Shell 43 starts ibus-daemon from a forked child that runs JavaScript before exec. On a
# loaded machine the child now and then deadlocks on a lock that another of the shell's threads
# held at the fork, and the shell waits for it for good (seen on two cores: about one start in
# twenty-five). A child that is still the shell a second later has hung; killed, it lets the
# shell go on as if the daemon had started.
shell_exe=$(readlink -f "$(command -v gnome-shell)")
free_hung_forks() {
    local seen=" " now stat fields pid
    while kill -0 "$shell_pid" 2>/dev/null; do
        now=" "
        for stat in /proc/[0-9]*/stat; do
            { read -r fields <"$stat"; } 2>/dev/null || continue
            fields=${fields##*) }
            pid=${stat#/proc/}
            pid=${pid%/stat}
            [[ ${fields#* } == "$shell_pid "* && $(readlink "/proc/$pid/exe") == "$shell_exe" ]] \
                || continue
            if [[ $seen == *" $pid "* ]]; then
                kill -9 "$pid" && echo "kestrine: killed the shell's child $pid, hung before exec"
            else
                now+="$pid "
            fi
        done
        seen=$now
        sleep 1
    done >>"$session/shell.log" 2>&1
}
free_hung_forks &
eval_js() {
    gdbus call --timeout 5 --session -d org.gnome.Shell -o /org/gnome/Shell \
        -m org.gnome.Shell.Eval "$1" 2>/dev/null
}
# Up once the shell answers Eval and has ended its start, the overview's opening animation; then
# the desktop, not the overview it starts in. GNOME Shell 43, 48 and 51 answer Eval before that
# animation, and an overview hidden before it begins comes up all the same. GNOME Shell 48 and 51
# never end the start where the overview is hidden in the animation before it is first laid out,
# and keep over the screen the pane that takes every pointer event until the start ends, so that
# no click reaches a window (seen on a loaded machine: one start in five on 51, one in ten on 48).
started() {
    [[ -S $session/$socket ]] && eval_js 'Main.layoutManager._startingUp' | grep -q "'false'"
}
for _ in $(seq 300); do started && break; sleep 0.1; done
started || { echo "GNOME Shell did not start:"; tail -20 "$session/shell.log"; exit 1; }
# Without the hot corner: GNOME Shell 51 starts the pointer at 0, 0, on the corner's barriers, and
# takes its first move away from there for a push into the corner, which opens the overview. No
# test is about the corner.
eval_js 'Main.overview.hide(); Main.messageTray.bannerBlocked = true;
    new imports.gi.Gio.Settings({schema_id: "org.gnome.desktop.interface"})
        .set_boolean("enable-hot-corners", false)' | grep -q true \
    || { echo "GNOME Shell refused its Eval:"; tail -20 "$session/shell.log"; exit 1; }
desktop() {
    eval_js 'Main.overview.animationInProgress || Main.overview.visible
        || Main.layoutManager.hotCorners.some(corner => corner)' | grep -q "'false'"
}
for _ in $(seq 100); do desktop && break; sleep 0.1; done
desktop || { echo "GNOME Shell kept its overview or hot corner:"; tail -20 "$session/shell.log"; exit 1; }

export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland KESTRINE_DESKTOP=gnome
run_test "$@"
grep '^kestrine:' "$session/shell.log" || true
if ((status != 0)); then
    echo "--- GNOME Shell:"
    grep -v -E 'Message:|^$' "$session/shell.log" | tail -20
fi
exit $status
