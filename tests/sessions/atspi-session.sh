#!/usr/bin/env bash
# Runs an AT-SPI client of tests/sessions/ (atspi_road.py, atspi_frames.py) against the program in
# a D-Bus session of its own, where the AT-SPI bus starts on demand. Exits 77, which CTest counts
# as skipped, where a part of it is not installed.
# Usage: tests/atspi-session.sh CLIENT PROGRAM  (inside an X or Wayland session)
set -euo pipefail

source "$(dirname "$0")/private-session.sh"
missing=()
command -v dbus-run-session >/dev/null || missing+=("dbus-run-session (dbus-daemon)")
[[ -x /usr/libexec/at-spi-bus-launcher ]] || missing+=("the AT-SPI bus (at-spi2-core)")
[[ -x /usr/bin/python3 ]] || missing+=("Debian's python3")
if ((${#missing[@]})); then
    echo "SKIP: not installed: ${missing[*]} (make test installs them)"
    exit 77
fi
client=$1
shift
# dbus-run-session ends when the client does, and only asks the bus to end; the bus, and the AT-SPI
# bus that it started, hold the output until they have.
begin_session
run_test dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/$client" "$@"
exit $status
