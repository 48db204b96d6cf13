#!/usr/bin/env bash
# Runs the suite of a CMake test preset as make test and make sanitize do: first every test but
# the long ones and the desktops' (make desktop-check), side by side, then the long ones (label
# long) one at a time with their own output shown as it comes, so that a step of theirs is seen
# as it ends and no minute passes in silence. Fails if any test failed, after running them all.
# Usage: scripts/run-tests.sh PRESET JOBS
set -uo pipefail
preset=$1 jobs=$2

status=0
ctest --preset "$preset" --parallel "$jobs" --label-exclude '^(long|desktop)$' || status=1
ctest --preset "$preset" --label-regex '^long$' --verbose || status=1
exit $status
