#!/usr/bin/env bash
# The Wayland session ends, and says why, whatever its test leaves behind, read as CTest reads a
# test: until its output closes. A test that hangs on its way out after Qt Test's totals fails,
# with its threads shown; one that leaves a process holding its output keeps its own status, and
# the process is named and ended. Exits 77 where wayland-session.sh skips.
# Usage: tests/sessions/session-ends.sh
set -euo pipefail

# The grace periods shortened, as they are given in the messages below.
export KESTRINE_SESSION_GRACE=2 KESTRINE_TEST_GRACE=3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# session NAME COMMAND...: the session running COMMAND, its output in $work/NAME.out once it has
# closed, its status in $work/NAME.status.
session() {
    local name=$1
    shift
    local script=$(dirname "$0")/wayland-session.sh
    {
        local status=0
        bash "$script" "$@" 2>&1 || status=$?
        echo "$status" >"$work/$name.status"
    } | cat >"$work/$name.out"
}

# Each leftover runs under a name of this run's own, to be looked for afterwards.
hung=$work/hung-test
lingering=$work/lingering-child
session hung bash -c 'echo "Totals: 1 passed, 0 failed, 0 skipped, 0 blacklisted, 1ms"
    echo "********* Finished testing of TestHung *********"
    trap "" TERM
    while :; do sleep 1; done' "$hung" &
session lingering bash -c 'bash -c "trap \"\" TERM; while :; do sleep 1; done" "$1" &
    echo "the test has run"
    exit 3' "$lingering" "$lingering" &
wait

for name in hung lingering; do
    if [[ $(cat "$work/$name.status") == 77 ]]; then
        cat "$work/$name.out"
        exit 77
    fi
done

expect() {
    local name=$1 status=$2 line=$3
    [[ $(cat "$work/$name.status") == "$status" ]] \
        || fail "the $name test's session ended with $(cat "$work/$name.status"), not $status"
    grep -qF -- "$line" "$work/$name.out" || fail "the $name test's session did not say: $line"
}
expect hung 1 "********* Finished testing of TestHung *********"
expect hung 1 "FAIL: bash printed its totals but had not ended 3 s later; its threads:"
expect lingering 3 "the test has run"
expect lingering 3 "which it started, still held its output 2 s later; ended it"
for leftover in "$hung" "$lingering"; do
    if pgrep -f -- "$leftover" >/dev/null; then
        fail "the session left running: $(pgrep -a -f -- "$leftover")"
    fi
done
if ((failures)); then
    for name in hung lingering; do
        echo "--- the $name test's session:"
        cat "$work/$name.out"
    done
    exit 1
fi
echo "the session ended, and said why, both where the test hung and where it left a process"
