#!/usr/bin/env bash
# Builds the Debian source package and the binary package from debian/, as a user who runs
# dpkg-buildpackage on a clone does, in a copy of the checkout's files (committed or not; the
# folders that .gitignore names stay out) in OUT_DIR/src/, so that dpkg-buildpackage's results,
# which it writes beside the source folder, land in OUT_DIR: the .dsc and .tar.xz, the .deb and
# its -dbgsym, the .buildinfo and the .changes. Each build starts from a new copy.
# Usage: scripts/package.sh OUT_DIR [dpkg-buildpackage options...]
set -euo pipefail

out=$(realpath -m "$1")
shift
cd "$(dirname "$0")/.."
rm -rf "$out"
mkdir -p "$out/src/kestrine"
# Files that git lists but that were deleted are not copied.
git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [[ -e $file || -L $file ]] && printf '%s\0' "$file"; done |
    xargs -0 cp --parents --no-dereference -t "$out/src/kestrine"
cd "$out/src/kestrine"
echo "dpkg-buildpackage -us -uc $* in $out/src/kestrine"
status=0
dpkg-buildpackage -us -uc "$@" >"$out/build.log" 2>&1 || status=$?
if ((status)); then
    tail -60 "$out/build.log"
    echo "FAIL: dpkg-buildpackage (exit status $status); the log is $out/build.log" >&2
    exit 1
fi
mv ../kestrine_* ../kestrine-dbgsym_* "$out"/
grep -E '^(100% tests passed|[0-9]+% tests passed)' "$out/build.log" || true
(cd "$out" && ls kestrine*_*)
