#!/usr/bin/env bash
# Runs orca_road.py, which listens to the Orca screen reader while it drives the program by the
# keyboard, in a D-Bus session of its own (the AT-SPI bus starts on demand in it) and with every
# XDG folder a fresh temporary one, so that neither the user's settings nor another test's session
# take part; and, where the system allows it, with a process table of its own. Exits 77, which
# CTest counts as skipped, where a part of it is not installed.
# Usage: tests/orca-session.sh PROGRAM [LANGUAGE TS_FILE]  (inside an X session)
set -euo pipefail

source "$(dirname "$0")/private-session.sh"
missing=()
for tool in dbus-run-session orca speech-dispatcher xdotool; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
[[ -x /usr/libexec/at-spi-bus-launcher ]] || missing+=("the AT-SPI bus (at-spi2-core)")
[[ -x /usr/lib/speech-dispatcher-modules/sd_generic ]] || missing+=("speech-dispatcher's sd_generic")
[[ -x /usr/bin/python3 ]] || missing+=("Debian's python3")
if ((${#missing[@]})); then
    echo "SKIP: not installed: ${missing[*]} (make test installs them)"
    exit 77
fi

begin_session
home=$(mktemp -d)
trap 'end_private_session; rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"
export XDG_RUNTIME_DIR=$home/runtime XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
    XDG_CACHE_HOME=$home/cache GSETTINGS_BACKEND=memory

# Orca does not start beside another process of the same user named orca, and it names its own
# so: the desktop's screen reader, or the Orca of a run beside this one (the release chroots share
# this machine's processes). In a process table of its own it sees neither, and whatever the
# session leaves running ends with it. A user who is not root gets one in a user namespace of
# their own; where neither is allowed, as inside a chroot for a user who is not root, the
# session shares the machine's, and Orca says why if it does not start.
own_processes=(unshare --pid --fork --kill-child --mount-proc)
((EUID == 0)) || own_processes=(unshare --user --map-current-user "${own_processes[@]:1}")
# In a chroot, whose root is no mount point, unshare cannot make the mounts private; a /proc that
# is private already can be mounted over without the machine's seeing it.
if [[ $(findmnt -no PROPAGATION /proc 2>/dev/null) == private ]]; then
    own_processes+=(--propagation unchanged)
fi
if "${own_processes[@]}" true 2>/dev/null; then
    # The table's first process adopts what the session's processes leave behind: a shell waits
    # for them without a word, where dbus-run-session names each one.
    own_processes+=(bash -c '"$@"; exit $?' _)
else
    echo "orca-session: no process table of its own here; sharing the machine's"
    own_processes=()
fi
# Sharing the machine's table, the session's bus and what it started may outlive the road; they
# end all the same.
run_test "${own_processes[@]}" dbus-run-session -- \
    /usr/bin/python3 "$(dirname "$0")/orca_road.py" "$1" "$home" "${@:2}"
exit $status
