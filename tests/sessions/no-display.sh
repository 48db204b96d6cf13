#!/usr/bin/env bash
# The program started where there is no display, as from a text console or over ssh: it says in
# one line what it needs and exits with 1. Where the user chose a platform for Qt, it starts.
# Usage: tests/no-display.sh PROGRAM
set -euo pipefail

program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
expected="kestrine: needs a graphical desktop session, but neither DISPLAY nor WAYLAND_DISPLAY is set"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The program with none of the three variables but those given as NAME=VALUE, and with the
# arguments after --.
without_display() {
    command=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
    while (($#)) && [[ $1 != -- ]]; do
        command+=("$1")
        shift
    done
    (($#)) && shift
    command+=("$program" "$@")
}

refused() {
    local what=$1 code=0
    shift
    without_display "$@"
    "${command[@]}" >"$work/out" 2>"$work/err" </dev/null || code=$?
    ((code == 1)) || fail "$what: exit code $code instead of 1"
    [[ $(<"$work/err") == "$expected" ]] || fail "$what: said on stderr: $(<"$work/err")"
    [[ ! -s $work/out ]] || fail "$what: said on stdout: $(<"$work/out")"
    echo "$what: exit code $code, $(<"$work/err")"
}

running() {
    local state
    state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null) || return 1
    [[ ${state%% *} != Z ]]
}

# Started on Qt's offscreen platform, the program is past the check once it has loaded that
# platform's plugin; then it is ended.
started() {
    local what=$1
    shift
    without_display "$@"
    "${command[@]}" >"$work/out" 2>"$work/err" </dev/null &
    local pid=$! deadline=$((SECONDS + 60))
    until grep -q libqoffscreen "/proc/$pid/maps" 2>/dev/null; do
        if ! running "$pid"; then
            local code=0
            wait "$pid" || code=$?
            fail "$what: ended with exit code $code: $(<"$work/err")"
            return
        fi
        if ((SECONDS > deadline)); then
            fail "$what: did not load the offscreen platform within 60 s"
            break
        fi
        sleep 0.05
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    ! grep -qF "graphical desktop session" "$work/err" || fail "$what: refused to start"
    echo "$what: started"
}

refused "no DISPLAY, no WAYLAND_DISPLAY"
refused "DISPLAY and WAYLAND_DISPLAY empty" DISPLAY= WAYLAND_DISPLAY=
started "QT_QPA_PLATFORM=offscreen" QT_QPA_PLATFORM=offscreen
started "-platform offscreen" -- -platform offscreen

((failures == 0))
