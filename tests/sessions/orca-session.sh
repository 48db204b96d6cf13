#!/usr/bin/env bash
# Runs orca_road.py, which listens to the Orca screen reader while it drives the program by the
# keyboard, in a D-Bus session of its own (the AT-SPI bus starts on demand in it) and with every
# XDG folder a fresh temporary one, so that neither the user's settings nor another test's session
# take part. Exits 77, which CTest counts as skipped, where a part of it is not installed.
# Usage: tests/orca-session.sh PROGRAM  (inside an X session)
set -euo pipefail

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

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"
export XDG_RUNTIME_DIR=$home/runtime XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
    XDG_CACHE_HOME=$home/cache GSETTINGS_BACKEND=memory
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/orca_road.py" "$1" "$home"
