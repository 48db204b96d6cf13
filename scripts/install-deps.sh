#!/usr/bin/env bash
# Installs through apt-get what Kestrine needs for the given tasks and this machine lacks.
# Quiet and quick when everything is there already.
# Usage: scripts/install-deps.sh build|test|desktop|package|sbuild|reproducible|fuzz|bench ...
set -euo pipefail

packages=()
for task in "$@"; do
    case $task in
    # libxkbcommon-dev only quiets Qt's CMake files, which look for it and say so when it is missing;
    # plasma-wayland-protocols describes KWin's fake input, which make desktop-check clicks with.
    # qt_add_translations: Qt6LinguistTools' CMake files (qt6-tools-dev, which brings lprodump
    # in qt6-tools-dev-tools) name lupdate, lrelease and lconvert (qt6-l10n-tools); Qt's own
    # translations are what the program and its tests load for Qt's texts. Qt 6.4's Wayland
    # keeper reaches Qt's platform window through its QPA header (qt6-base-private-dev).
    build) packages+=(g++ cmake ninja-build qt6-base-dev qt6-base-private-dev pkg-config libwayland-dev
        libxcb1-dev libxkbcommon-dev fonts-dejavu-core plasma-wayland-protocols
        qt6-tools-dev qt6-l10n-tools qt6-translations-l10n) ;;
    # qtdiag (qt6-tools-dev-tools) tells the Wayland sessions which platforms Qt has.
    test) packages+=(desktop-file-utils appstream dpkg-dev xvfb xauth openbox x11-utils
        dbus-daemon at-spi2-core python3-pyatspi qt6-gtk-platformtheme fonts-noto-core
        fonts-noto-cjk weston qt6-wayland qt6-tools-dev-tools orca speech-dispatcher
        speech-dispatcher-audio-plugins xdotool) ;;
    # GNOME Shell and KWin as headless compositors, with KWin's Breeze frames and gdbus to talk
    # to the shell.
    desktop) packages+=(gnome-shell kwin-wayland kwin-style-breeze qt6-wayland qt6-tools-dev-tools
        dbus-daemon libglib2.0-bin) ;;
    # dpkg-buildpackage with debhelper, lintian, hardening-check (devscripts); with the build's
    # packages, debian/control's Build-Depends. Debian 13's dpkg-buildpackage also asks for
    # build-essential itself, which a minimal system lacks.
    package) packages+=(dpkg-dev build-essential debhelper file lintian devscripts git) ;;
    # sbuild and autopkgtest in their unshare modes on mmdebstrap's systems; newuidmap (uidmap)
    # maps the systems' users. lintian runs in the build's system, the release's own.
    sbuild) packages+=(sbuild mmdebstrap autopkgtest uidmap dpkg-dev git) ;;
    # reprotest with what its default variations need: faketime, and disorderfs for file order.
    reproducible) packages+=(reprotest faketime disorderfs diffoscope-minimal) ;;
    # The unversioned names follow the release's default clang, so they exist on every release.
    fuzz) packages+=(clang libclang-rt-dev) ;;
    bench) packages+=(libbenchmark-dev pkg-config libxcb1-dev libxcb-damage0-dev libxcb-xtest0-dev) ;;
    *) echo "unknown task: $task" >&2; exit 2 ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status == installed ]] || missing+=("$package")
done
((${#missing[@]} == 0)) && exit 0

echo "Installing the missing packages: ${missing[*]}"
as_root=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "Run as root, or install sudo, to install them." >&2; exit 1; }
    as_root=(sudo)
fi
# Another apt-get (an upgrade at boot, a second make) may hold the lock for a while; wait for it.
lock_wait=(-o DPkg::Lock::Timeout=600)
"${as_root[@]}" apt-get "${lock_wait[@]}" update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get "${lock_wait[@]}" install -y -q --no-install-recommends "${missing[@]}" </dev/null
