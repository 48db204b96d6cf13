#!/usr/bin/env bash
# Builds the Debian package of the checkout's HEAD twice and fails unless the two .deb files are
# byte for byte the same. Uncommitted changes are not built.
#
# With reprotest, Debian's own tool, where it can run: it needs FUSE for disorderfs, and user
# namespaces for the host and domain name (unshare -r), which a chroot such as debian-check's,
# many containers and Ubuntu's default AppArmor profile refuse. Two dpkg-buildpackage runs of a
# clone, the second with every variation reprotest makes by default: build path, time
# (faketime), time zone, locale, umask, file order (disorderfs), host and domain name, number of
# cores, kernel, home and PATH.
#
# Otherwise, make package twice, from two clones in folders of different names and depths, one
# build after the other and under a different time zone, umask and locale, the second in a folder
# that has built the package before at another SOURCE_DATE_EPOCH.
# Usage: scripts/check-reproducible.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${1:-$(nproc)}
commit=$(git rev-parse HEAD)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

package() { # folder, then the environment to build under
    local dir=$1
    shift
    # MAKEFLAGS and the like of a calling make must not reach the clone's make.
    (cd "$dir" && env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL "$@" make --no-print-directory package \
        JOBS="$jobs" >>"$work/$(basename "$dir").log" 2>&1) ||
        { tail -40 "$work/$(basename "$dir").log"; echo "FAIL: make package in $dir" >&2; exit 1; }
}
clone() {
    git clone --quiet --no-checkout "$PWD" "$1"
    git -C "$1" checkout --quiet --detach "$commit"
}

# What reprotest would miss, if anything; none of it is installed by hand here.
missing=()
for tool in reprotest disorderfs faketime; do
    command -v "$tool" >/dev/null || missing+=("no $tool")
done
[[ -c /dev/fuse ]] || missing+=("no FUSE (/dev/fuse) for its file order")
# reprotest's own call, for its host and domain name.
unshare -r --uts true 2>/dev/null || missing+=("user namespaces refused (unshare -r) for its host name")
if ((${#missing[@]} == 0)); then
    clone "$work/kestrine"
    rm -rf "$work/kestrine/.git"
    echo "reprotest of $commit (the log goes to $work/reprotest.log, shown on failure)"
    status=0
    (cd "$work/kestrine" && env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL \
        reprotest --store-dir "$work/store" . -- null) >"$work/reprotest.log" 2>&1 || status=$?
    if ((status == 0)) && grep -qx 'Reproduction successful' "$work/reprotest.log"; then
        sed -n '/^Reproduction successful$/,$p' "$work/reprotest.log" | grep -v '^=*$'
        echo "reproducible (reprotest): reprotest's two builds of $commit gave the same .deb files"
        exit 0
    fi
    tail -80 "$work/reprotest.log"
    echo "FAIL: reprotest (exit status $status) of $commit"
    exit 1
fi
reasons=$(printf '%s, ' "${missing[@]}")
echo "(reprotest cannot run here: ${reasons%, }; two clones' builds of make package compared)"

# The second clone is made once the first build is done, so its files and build have other times;
# its folder has built the package before, at another time, as a developer's folder has.
clone "$work/a"
package "$work/a" TZ=UTC LC_ALL=C.UTF-8 bash -c 'umask 022 && exec "$@"' -
second=$work/a-second-clone/one/level/deeper
clone "$second"
package "$second" SOURCE_DATE_EPOCH=$(($(git log -1 --format=%ct) - 86400))
package "$second" TZ=Pacific/Kiritimati LC_ALL=C bash -c 'umask 002 && exec "$@"' -
first=$(ls "$work"/a/build-package/kestrine_*.deb)
second=$(ls "$second"/build-package/kestrine_*.deb)

sha256sum "$first" "$second" | sed "s|$work/||"
if cmp "$first" "$second"; then
    echo "reproducible (two clones): the two builds of $commit gave the same .deb"
    exit 0
fi
echo "FAIL (two clones): two builds of $commit gave different .deb files"
if command -v diffoscope >/dev/null; then
    diffoscope "$first" "$second" || true
else
    # Without diffoscope: what differs in the archive's members, the file lists and the files.
    listing() {
        ar tv "$1"
        dpkg-deb --ctrl-tarfile "$1" | tar -tv --full-time
        dpkg-deb --fsys-tarfile "$1" | tar -tv --full-time
        rm -rf "$1.x" && dpkg-deb -R "$1" "$1.x" && (cd "$1.x" && find . -type f -exec sha256sum {} + | sort -k2)
    }
    diff <(listing "$first") <(listing "$second") || true
    cmp -l "$first" "$second" | head -20
fi
exit 1
