#!/usr/bin/env bash
# Builds the source package of the checkout's last commit as Debian's build daemons do and tests
# it as Debian's CI does, for each release given (Debian 12 bookworm, 13 trixie and unstable sid
# unless told):
#   sbuild    in sbuild's unshare mode, in a clean system of the release that gets only the
#             Build-Depends, the in-process suites included, so that a missing one fails here;
#   lintian   the release's own, which sbuild installs in that system once the build is done, on
#             the .dsc, the .deb and the .changes, with --pedantic, info tags included: it must
#             have nothing to say (overrides aside, each with its reason in debian/, and the tags
#             of debian/lintian-release-tags, which scripts/lintian-findings.sh takes out);
#   autopkgtest  this machine's, the tests of debian/tests against the installed package, in
#             another clean system of the release (autopkgtest-virt-unshare).
# The systems are mmdebstrap tarballs kept in SBUILD_DIR (build-sbuild/), made on the first run
# and again with SBUILD_REFRESH=1 (for a newer release); each build and test unpacks a new one.
# They come from DEBIAN_MIRROR, or the mirror this machine's apt uses (scripts/debian-archive.sh);
# where its index of a release is past its Valid-Until date, that release's tarball tells its apt
# not to check the date, which sbuild's and autopkgtest's apt-get update in it then read.
# The results and logs stay in SBUILD_DIR/RELEASE/. It needs no root daemon, only user
# namespaces, so it does not run inside a chroot (debian-check runs it from outside); root, or a
# user with subordinate ids in /etc/subuid and /etc/subgid, which it adds for root if missing.
# SBUILD_JOBS (else JOBS, else every core) is the build's parallel jobs; DEB_BUILD_OPTIONS, where
# set, reaches the build (nocheck: no in-process suites).
# Usage: scripts/sbuild-check.sh [RELEASE...]   (or make sbuild SBUILD_RELEASES="...")
set -euo pipefail

checkout=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
cache=$(realpath -m "${SBUILD_DIR:-$checkout/build-sbuild}")
releases=("$@")
((${#releases[@]})) || releases=(bookworm trixie sid)
jobs=${SBUILD_JOBS:-${JOBS:-$(nproc)}}

for tool in sbuild mmdebstrap autopkgtest newuidmap dpkg-source; do
    command -v "$tool" >/dev/null || { echo "sbuild-check needs $tool (scripts/install-deps.sh sbuild)" >&2; exit 2; }
done
# sbuild's and autopkgtest's unshare modes map the users of their systems to the caller's
# subordinate ids; root has none on a fresh Debian.
user=$(id -un)
if ! grep -q "^$user:" /etc/subuid || ! grep -q "^$user:" /etc/subgid; then
    if [[ $(id -u) -ne 0 ]]; then
        echo "sbuild-check needs subordinate ids for $user: ask root for usermod --add-subuids and --add-subgids" >&2
        exit 2
    fi
    first=$(cat /etc/subuid /etc/subgid 2>/dev/null | awk -F: 'BEGIN { top = 100000 }
        $2 + $3 > top { top = $2 + $3 } END { print top }')
    echo "giving $user the subordinate ids $first-$((first + 65535)) (/etc/subuid, /etc/subgid)"
    usermod --add-subuids "$first-$((first + 65535))" --add-subgids "$first-$((first + 65535))" "$user"
fi

commit=$(git -C "$checkout" rev-parse HEAD)
if [[ -n $(git -C "$checkout" status --porcelain --untracked-files=no) ]]; then
    echo "note: uncommitted changes are not built; the check builds $(git -C "$checkout" log -1 --format='%h %s')"
fi
. "$checkout/scripts/debian-archive.sh"
mirror=$(debian_mirror)
mkdir -p "$cache"
work=$(mktemp -d "$cache/source.XXXXXX")
trap 'rm -rf "$work"' EXIT
git clone --quiet --no-checkout "$checkout" "$work/kestrine"
git -C "$work/kestrine" checkout --quiet --detach "$commit"
rm -rf "$work/kestrine/.git"
(cd "$work" && dpkg-source --build kestrine >"$work/dpkg-source.log" 2>&1) ||
    { cat "$work/dpkg-source.log"; echo "FAIL: dpkg-source --build" >&2; exit 1; }
dsc=$(ls "$work"/kestrine_*.dsc)
distribution=$(dpkg-parsechangelog -l "$work/kestrine/debian/changelog" -S Distribution)

results=()
failed=0
record() { # release, step, status, seconds (- for a step timed within another), detail
    results+=("$(printf '%-9s %-12s %-7s %4s s  %s' "$1" "$2" "$3" "$4" "$5")")
    [[ $3 == passed ]] || failed=$((failed + 1))
}

for release in "${releases[@]}"; do
    tarball=$cache/$release.tar
    apt_options=$(debian_apt_options "$release" "$mirror")
    aptopts=()
    while IFS= read -r option; do
        [[ -z $option ]] || aptopts+=(--aptopt="$option")
    done <<<"$apt_options"
    id="$release buildd $mirror${apt_options:+ ${apt_options//$'\n'/ }}"
    if [[ ! -f $tarball || $(cat "$tarball.id" 2>/dev/null) != "$id" || -n ${SBUILD_REFRESH:-} ]]; then
        echo "== $release: building the system with mmdebstrap from $mirror"
        rm -f "$tarball" "$tarball.id"
        mmdebstrap --variant=buildd --format=tar --skip=output/mknod "${aptopts[@]}" "$release" \
            "$tarball.new" "$mirror" >"$cache/mmdebstrap-$release.log" 2>&1 ||
            { tail -30 "$cache/mmdebstrap-$release.log"; echo "FAIL: mmdebstrap $release" >&2; exit 1; }
        mv "$tarball.new" "$tarball"
        echo "$id" >"$tarball.id"
    fi
    out=$cache/$release
    rm -rf "$out"
    mkdir -p "$out"
    cp "$work"/kestrine_* "$out"/

    echo "== $release: sbuild"
    # The .changes names debian/changelog's distribution, as an upload's does (lintian warns
    # where they differ); the tarball alone says which release builds it. lintian runs in the
    # build's system, as sbuild runs it for Debian; it judges nothing itself (--fail-on none):
    # what it says is judged below.
    began=$SECONDS
    if (cd "$out" && sbuild --chroot-mode=unshare --chroot="$tarball" --dist="$distribution" --nolog \
        --jobs="$jobs" --run-lintian --lintian-opt=--fail-on=none --lintian-opt=--display-info \
        --lintian-opt=--pedantic --no-run-piuparts --no-run-autopkgtest "$(basename "$dsc")") \
        >"$out/sbuild.log" 2>&1; then
        record "$release" sbuild passed $((SECONDS - began)) \
            "$(grep -m1 -E '^[0-9]+% tests passed' "$out/sbuild.log" || echo 'no test summary')"
    else
        tail -40 "$out/sbuild.log"
        summary=$(grep -m1 -E '^[0-9]+% tests passed' "$out/sbuild.log" || true)
        record "$release" sbuild FAILED $((SECONDS - began)) "${summary:+$summary; }log: $out/sbuild.log"
        continue
    fi
    deb=$(ls "$out"/kestrine_*_*.deb)

    echo "== $release: lintian"
    # sbuild's log holds lintian's output between these two lines of its own.
    sed -nE '/^Running lintian\.\.\.$/,/^(I: Lintian run was successful\.|E: Lintian run failed.*)$/p' \
        "$out/sbuild.log" | sed '1d;$d' >"$out/lintian.log"
    version=$(sed -nE 's/^Setting up lintian \(([^)]+)\).*/\1/p' "$out/sbuild.log" | head -n1)
    tags=$("$checkout/scripts/lintian-findings.sh" "$work/kestrine/debian/lintian-release-tags" \
        <"$out/lintian.log")
    left_out=$(($(grep -cE '^[A-Z]: ' "$out/lintian.log" || true) - $(grep -cE '^[A-Z]: ' <<<"$tags" || true)))
    said="lintian ${version:-?} in sbuild's system"
    release_tags=
    ((left_out == 0)) || release_tags=" (debian/lintian-release-tags: $left_out left out)"
    if ! grep -qx 'I: Lintian run was successful\.' "$out/sbuild.log"; then
        grep -E -A5 '^(E: Lintian|Running lintian)' "$out/sbuild.log" | tail -20
        record "$release" lintian FAILED - "lintian did not run through; log: $out/sbuild.log"
    elif [[ -n $tags ]]; then
        echo "$tags"
        record "$release" lintian FAILED - "$said: $(wc -l <<<"$tags") tags; log: $out/lintian.log"
    else
        echo "($said: nothing to say$release_tags)"
        record "$release" lintian passed - "$said: nothing to say$release_tags"
    fi

    echo "== $release: autopkgtest"
    began=$SECONDS
    # mmdebstrap leaves the system without package lists; apt-get update reads the tarball's
    # options, Valid-Until's included.
    status=0
    autopkgtest --setup-commands='apt-get update -q' --output-dir "$out/autopkgtest" \
        "$deb" "$out/$(basename "$dsc")" -- unshare --release "$release" --tarball "$tarball" \
        >"$out/autopkgtest.log" 2>&1 || status=$?
    sed 's/^/  /' "$out/autopkgtest/summary" 2>/dev/null || tail -40 "$out/autopkgtest.log"
    if ((status == 0)); then
        record "$release" autopkgtest passed $((SECONDS - began)) \
            "$(grep -c ' PASS' "$out/autopkgtest/summary") tests passed"
    else
        tail -40 "$out/autopkgtest.log"
        record "$release" autopkgtest FAILED $((SECONDS - began)) "exit status $status; log: $out/autopkgtest.log"
    fi
done

echo
echo "sbuild-check of $(git -C "$checkout" log -1 --format='%h %s' "$commit"):"
printf '  %s\n' "${results[@]}"
echo "sbuild-check: $((${#results[@]} - failed)) passed, $failed failed"
((failed == 0))
