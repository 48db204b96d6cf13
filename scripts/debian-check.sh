#!/usr/bin/env bash
# Builds and tests the checkout's last commit on a Debian release (bookworm, trixie or sid), in a
# chroot of its own made with mmdebstrap from Debian's archive, the way a new developer there
# would: a fresh clone, a user with sudo, and the README's commands, which install everything else
# themselves. Runs `make test`, `bash .ci/run` with CI=true (make desktop-check with it), `make
# bench` and `make package-check` (dpkg-buildpackage and the release's lintian), installs the
# package, builds the source package with sbuild in a clean system of the release and tests it
# there with autopkgtest (scripts/sbuild-check.sh RELEASE, run from outside the chroot, since user
# namespaces are refused inside one; CI in the chroot leaves it to this step), then installs
# everything install-deps.sh knows, and prints one line per step (the steps desktop, `make
# desktop-check` alone, and flake, `make flake-check` with FLAKE_RUNS and FLAKE_LOAD, are there
# to be picked). Needs root on this machine (for mmdebstrap and
# chroot) and the packages mmdebstrap, git and util-linux.
#
# The bare system is kept as a tarball and the downloaded packages in an apt cache, both in
# DEBIAN_CHECK_DIR (build-RELEASE/), so only the first run downloads; each run unpacks a new
# chroot and clones anew, so only committed files count. DEBIAN_CHECK_REFRESH=1 builds the system
# again (for a newer release); DEBIAN_CHECK_STEPS picks steps, e.g. DEBIAN_CHECK_STEPS="test
# bench". The archive is DEBIAN_MIRROR, or the mirror this machine's apt uses
# (scripts/debian-archive.sh). JOBS, DEB_BUILD_OPTIONS, FLAKE_RUNS, FLAKE_LOAD and FLAKE_ARGS,
# where set, reach the steps.
# Usage: scripts/debian-check.sh RELEASE   (or make bookworm-check, trixie-check, sid-check)
set -euo pipefail

release=${1:-}
case $release in
bookworm) title="Debian 12 bookworm" ;;
trixie) title="Debian 13 trixie" ;;
sid) title="Debian unstable sid" ;;
*)
    echo "usage: $0 RELEASE (bookworm, trixie or sid)" >&2
    exit 2
    ;;
esac
checkout=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
cache=$(realpath -m "${DEBIAN_CHECK_DIR:-$checkout/build-$release}")
steps=${DEBIAN_CHECK_STEPS:-test ci bench package install sbuild deps}
user=dev

if [[ $(id -u) -ne 0 ]]; then
    echo "debian-check needs root: mmdebstrap builds the system and chroot enters it" >&2
    exit 2
fi
for tool in mmdebstrap unshare git; do
    command -v "$tool" >/dev/null || { echo "debian-check needs $tool (apt-get install $tool)" >&2; exit 2; }
done

# Every mount below lives in a mount namespace of this script's own and goes when it ends,
# however it ends; the trap unmounts earlier, before the chroot is removed.
if [[ ${KESTRINE_DEBIAN_CHECK_NAMESPACE:-} != $$ ]]; then
    exec unshare --mount --propagation private env KESTRINE_DEBIAN_CHECK_NAMESPACE=$$ bash "$0" "$@"
fi

. "$checkout/scripts/debian-archive.sh"
mirror=$(debian_mirror)
apt_options=$(debian_apt_options "$release" "$mirror")
aptopts=()
while IFS= read -r option; do
    [[ -z $option ]] || aptopts+=(--aptopt="$option")
done <<<"$apt_options"

# What a freshly installed system has that matters here: the base system, and what the README's
# quick start asks for (make, and sudo for a user who is not root); git, which brought the clone.
base_packages=sudo,make,git
base_id="$release minbase $base_packages $mirror${apt_options:+ ${apt_options//$'\n'/ }}"

root=$cache/root
logs=$cache/logs
tarball=$cache/$release.tar
mkdir -p "$cache/apt-archives" "$logs"

unmount_all() {
    # Processes the steps left behind (a D-Bus daemon, a stray X server) keep nothing mounted
    # once killed; they are this run's own, found by their root directory.
    local pid
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
        [[ $(readlink "/proc/$pid/root" 2>/dev/null) == "$root" ]] && kill -9 "$pid" 2>/dev/null
    done
    if findmnt -rno TARGET | grep -q "^$root/"; then
        findmnt -rno TARGET | grep "^$root/" | sort -r | xargs -r -n1 umount -l
    fi
}
remove_root() {
    unmount_all
    if findmnt -rno TARGET | grep -q "^$root"; then
        echo "still mounted under $root; not removing it" >&2
        exit 1
    fi
    rm -rf "$root"
}
trap unmount_all EXIT

started=$SECONDS
if [[ ! -f $tarball || $(cat "$tarball.id" 2>/dev/null) != "$base_id" || -n ${DEBIAN_CHECK_REFRESH:-} ]]; then
    echo "== building the $release system with mmdebstrap from $mirror"
    rm -f "$tarball" "$tarball.id"
    mmdebstrap --variant=minbase --format=tar --include="$base_packages" "${aptopts[@]}" \
        --customize-hook='chroot "$1" useradd --create-home --shell /bin/bash '"$user" \
        --customize-hook='echo "'"$user"' ALL=(ALL) NOPASSWD: ALL" >"$1/etc/sudoers.d/'"$user"'"' \
        --customize-hook='chmod 0440 "$1/etc/sudoers.d/'"$user"'"' \
        "$release" "$tarball.new" "$mirror" >"$logs/mmdebstrap.log" 2>&1 ||
        { tail -30 "$logs/mmdebstrap.log"; echo "mmdebstrap failed; the log is $logs/mmdebstrap.log" >&2; exit 1; }
    mv "$tarball.new" "$tarball"
    echo "$base_id" >"$tarball.id"
fi

remove_root
mkdir -p "$root"
tar -C "$root" -xf "$tarball"

# What booting would give it: a machine id (D-Bus needs one), name resolution, its own host name
# among the hosts (the installer writes it there; sudo looks it up on every call), the kernel's
# file systems, a fresh /tmp with the X socket folder, and the apt cache kept between runs.
od -An -N16 -tx1 /dev/urandom | tr -d ' \n' >"$root/etc/machine-id"
echo >>"$root/etc/machine-id"
cp /etc/resolv.conf "$root/etc/resolv.conf"
printf '127.0.1.1\t%s\n' "$(hostname)" >>"$root/etc/hosts"
mount -t proc proc "$root/proc"
mount -t sysfs -o ro sysfs "$root/sys"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
# The system's /dev/ptmx would hand out terminals of this machine's own devpts.
mount --bind "$root/dev/pts/ptmx" "$root/dev/ptmx"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
mkdir -m 1777 "$root/tmp/.X11-unix"
mount --bind "$cache/apt-archives" "$root/var/cache/apt/archives"
mkdir -p "$root/var/cache/apt/archives/partial"
chroot "$root" chown _apt:root /var/cache/apt/archives/partial

commit=$(git -C "$checkout" rev-parse HEAD)
if [[ -n $(git -C "$checkout" status --porcelain --untracked-files=no) ]]; then
    echo "note: uncommitted changes are not tested; the check builds $(git -C "$checkout" log -1 --format='%h %s')"
fi
home=$root/home/$user
clone() {
    git clone --quiet --no-hardlinks "$checkout" "$home/$1"
    git -C "$home/$1" checkout --quiet --detach "$commit"
    chroot "$root" chown -R "$user:$user" "/home/$user/$1"
}
# `make test` as the quick start runs it, and CI in a clone of its own, where CI=true still
# decides that warnings are errors when the build is first configured.
clone kestrine
clone kestrine-ci

# The caller's build jobs and build options reach the steps; nothing else of this machine does.
passed_env=()
for name in JOBS DEB_BUILD_OPTIONS FLAKE_RUNS FLAKE_LOAD FLAKE_ARGS; do
    [[ -z ${!name:-} ]] || passed_env+=("$name=${!name}")
done
as_user() {
    local folder=$1
    shift
    chroot "$root" /usr/sbin/runuser -u "$user" -- env -i HOME="/home/$user" USER="$user" \
        LOGNAME="$user" SHELL=/bin/bash PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
        "${passed_env[@]}" "$@" bash -c "cd ~/$folder && $STEP" </dev/null
}

results=()
failed=0
run_step() {
    local name=$1 folder=$2
    shift 2
    STEP=$1
    shift
    local log=$logs/$name.log began=$SECONDS status
    echo "== $name: $STEP"
    if as_user "$folder" "$@" >"$log" 2>&1; then
        status=passed
    else
        status=FAILED
        failed=$((failed + 1))
        tail -40 "$log"
    fi
    results+=("$(printf '%-8s %-7s %4d s  %s' "$name" "$status" $((SECONDS - began)) "${STEP%%$'\n'*}")")
}

# A step that this machine runs itself, in the checkout, as root.
run_on_host() {
    local name=$1 log=$logs/$1.log began=$SECONDS status
    STEP=$2
    echo "== $name: $STEP (outside the chroot)"
    if (cd "$checkout" && bash -c "$STEP") </dev/null >"$log" 2>&1; then
        status=passed
    else
        status=FAILED
        failed=$((failed + 1))
        tail -40 "$log"
    fi
    results+=("$(printf '%-8s %-7s %4d s  %s' "$name" "$status" $((SECONDS - began)) "$STEP")")
}

for step in $steps; do
    case $step in
    test) run_step test kestrine 'make test' ;;
    ci) run_step ci kestrine-ci 'bash .ci/run' CI=true KESTRINE_CI_SBUILD=no ;;
    bench) run_step bench kestrine-ci 'make bench BENCH_RUNS=3' CI=true ;;
    desktop) run_step desktop kestrine-ci 'make desktop-check' CI=true ;;
    flake) run_step flake kestrine 'make flake-check' ;;
    package) run_step package kestrine 'make package-check' ;;
    sbuild) run_on_host sbuild "scripts/install-deps.sh sbuild && scripts/sbuild-check.sh $release" ;;
    install) run_step install kestrine 'sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q ./build-package/kestrine_*.deb &&
        dpkg-query -W kestrine && test -x /usr/games/kestrine' ;;
    # Last, as it installs what the earlier steps had to find missing: every task that
    # install-deps.sh knows, so that a name that does not exist on the release shows here too.
    deps) run_step deps kestrine 'tasks=$(sed -nE "s/^ *([a-z][a-z0-9-]*)\).*/\1/p" scripts/install-deps.sh)
        echo "tasks: "$tasks; scripts/install-deps.sh $tasks' ;;
    *) echo "unknown step: $step" >&2; exit 2 ;;
    esac
done

echo
echo "$title, commit $(git -C "$checkout" log -1 --format='%h %s' "$commit"):"
printf '  %s\n' "${results[@]}"
echo "  logs in $logs; $((SECONDS - started)) s in all"
passed=$((${#results[@]} - failed))
echo "debian-check $release: $passed passed, $failed failed"
((failed == 0))
