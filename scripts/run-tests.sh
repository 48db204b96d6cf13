#!/usr/bin/env bash
# Runs the suite of a CMake test preset as make test, make sanitize and make desktop-check do. For
# make test and make sanitize: first every test but the long ones and the desktops', side by
# side, then the long ones (label long) one at a time with their own output shown as it comes, so
# that a step of theirs is seen as it ends and no minute passes in silence. For make
# desktop-check (preset desktop): the desktops' tests, JOBS at a time.
#
# Fails if any test failed, after running them all, and if any was skipped for want of what it
# needs: these targets have installed all of it (scripts/install-deps.sh), so such a skip is a
# fault of the test's own look for it. That is a test CTest counts as skipped, and a Qt Test
# function that skipped saying something "is not installed"; each is named with its message. Qt
# Test's other skips, by design, are listed and pass. Run by hand, ctest still skips.
# Usage: scripts/run-tests.sh PRESET JOBS [CTEST_ARGUMENT...]
# The arguments after JOBS go to each ctest (make flake-check's FLAKE_ARGS, such as -R tst_load).
# Where KESTRINE_TEST_RESULTS names a folder, each ctest's JUnit results are kept there
# (scripts/flake-check.sh reads them).
set -uo pipefail
preset=$1 jobs=$2
shift 2
chosen=("$@")

if [[ -n ${KESTRINE_TEST_RESULTS:-} ]]; then
    results=$KESTRINE_TEST_RESULTS
    mkdir -p "$results"
else
    results=$(mktemp -d)
    trap 'rm -rf "$results"' EXIT
fi
status=0
# Each run's results with every test's whole output, which CTest otherwise cuts to 1 kB for a
# test that passed.
run() {
    local name=$1
    shift
    ctest --preset "$preset" --output-junit "$results/$name.xml" \
        --test-output-size-passed 16000000 --test-output-size-failed 16000000 "$@" \
        "${chosen[@]}" || status=1
}
if [[ $preset == desktop ]]; then
    run desktop --parallel "$jobs"
else
    run quick --parallel "$jobs" --label-exclude '^(long|desktop)$'
    run long --label-regex '^long$' --verbose
fi

/usr/bin/python3 - "$results"/*.xml <<'PY' || status=1
import re
import sys
import xml.etree.ElementTree as ElementTree

# Qt Test's line for a skipped function: "SKIP   : TestClass::function(row) message".
QT_SKIP = re.compile(r"^SKIP +: (\S+\(.*?\)) (.*)$")
faults, by_design = [], []
for results in sys.argv[1:]:
    for case in ElementTree.parse(results).getroot().iter("testcase"):
        name = case.get("name")
        output = case.findtext("system-out") or ""
        if case.get("status") == "notrun":
            said = [re.sub(r"^.*SKIP: *", "", line) for line in output.splitlines() if "SKIP" in line]
            if not said:
                note = case.find("skipped")
                said = output.strip().splitlines()[-3:] or [
                    note.get("message", "") if note is not None else "no word why"]
            faults.append((name, "; ".join(line.strip() for line in said)))
            continue
        for line in output.splitlines():
            skipped = QT_SKIP.match(line)
            if skipped:
                where, message = skipped.groups()
                seen = (name, f"{where}: {message}")
                (faults if "not installed" in message else by_design).append(seen)
if by_design:
    print("\nSkipped inside a test by design, not for a missing package:")
    for name, message in by_design:
        print(f"  {name}: {message}")
if faults:
    print("\nSkipped though this target installed what they need, so the check that skipped them is at fault:")
    for name, message in faults:
        print(f"  {name}: {message}")
    sys.exit(1)
PY
exit $status
