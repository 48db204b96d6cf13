#!/usr/bin/env bash
# make flake-check: the suite as make test runs it (scripts/run-tests.sh default), RUNS times in a
# row, with LOAD processes beside it that each keep a core busy until the last run ends, however
# it ends; then each test that failed in any run, how many times, and its first failure, in
# ctest's words: the reason in its list of the tests that FAILED (Failed, Timeout, SEGFAULT...)
# and the test's own lines that say why, from its JUnit results (Qt Test's FAIL! and Loc:, or
# the output's last lines). Each run's log and results stay in build/flake-check/run-N/.
# Usage: scripts/flake-check.sh RUNS LOAD JOBS [CTEST_ARGUMENT...]
# FLAKE_ARGS, split at its spaces, goes to each ctest after the arguments (make flake-check's).
set -uo pipefail
runs=$1 load=$2 jobs=$3
shift 3
read -ra chosen <<<"${FLAKE_ARGS:-}"
set -- "$@" "${chosen[@]}"

out=$PWD/build/flake-check
rm -rf "$out"
mkdir -p "$out"
busy=()
stop_load() {
    ((${#busy[@]} == 0)) || kill "${busy[@]}" 2>/dev/null
    busy=()
}
trap stop_load EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
for ((i = 0; i < load; ++i)); do
    sh -c 'while :; do :; done' &
    busy+=($!)
done

echo "flake-check: $runs runs of the suite, $load busy processes beside it, results in $out"
for ((run = 1; run <= runs; ++run)); do
    mkdir -p "$out/run-$run"
    KESTRINE_TEST_RESULTS=$out/run-$run scripts/run-tests.sh default "$jobs" "$@" \
        >"$out/run-$run/log" 2>&1
    status=$?
    passed=$(grep -E '^[0-9]+% tests passed' "$out/run-$run/log" | paste -sd ';' -)
    echo "run $run of $runs: exit $status ($passed)"
done
stop_load

/usr/bin/python3 - "$out" "$runs" <<'PY'
import collections
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

out, runs = pathlib.Path(sys.argv[1]), int(sys.argv[2])
# ctest's list: "The following tests FAILED:" then lines "  12 - tst_load (Failed)".
LISTED = re.compile(r"^\s*\d+ - (\S+) \((.+)\)$")
# Qt Test's lines that tell why: a failed check and where, or a warning or fatal message.
FAILED = re.compile(r"^(FAIL!|\s+Loc: )")
WARNED = re.compile(r"^(QFATAL|QCRITICAL|QWARN) +: ")


def why(lines):
    said = [line.strip() for line in lines if FAILED.match(line)][:2]
    if not said:
        warned = [i for i, line in enumerate(lines) if WARNED.match(line)]
        said = [line.strip() for line in lines[warned[-1]:warned[-1] + 2]] if warned else []
    return said or [line.strip() for line in lines if line.strip()][-3:]


failed = {}  # name: [reasons counted, first run, its reason, its lines]
for run in range(1, runs + 1):
    folder = out / f"run-{run}"
    reasons, listing = {}, False
    for line in (folder / "log").read_text(errors="replace").splitlines():
        if line.startswith("The following tests FAILED:"):
            listing = True
        elif listing and (listed := LISTED.match(line)):
            reasons[listed.group(1)] = listed.group(2)
        else:
            listing = False
    outputs = {}
    for results in folder.glob("*.xml"):
        for case in ElementTree.parse(results).getroot().iter("testcase"):
            if case.get("status") == "fail":
                outputs[case.get("name")] = (case.findtext("system-out") or "").splitlines()
    for name in sorted(reasons.keys() | outputs.keys()):
        reason = reasons.get(name, "Failed")
        entry = failed.setdefault(name, [collections.Counter(), run, reason,
                                         why(outputs.get(name, []))])
        entry[0][reason] += 1
if not failed:
    print(f"\nNo test failed in {runs} runs.")
    sys.exit(0)
print(f"\nTests that failed in {runs} runs:")
for name, (reasons, first, reason, said) in sorted(
        failed.items(), key=lambda item: -sum(item[1][0].values())):
    counted = ", ".join(f"{kind} {count}" for kind, count in reasons.most_common())
    print(f"  {name}: {sum(reasons.values())} of {runs} ({counted}); first in run {first} ({reason}):")
    for line in said or ["(no output)"]:
        print(f"      {line}")
sys.exit(1)
PY
