# Sourced by the Wayland session scripts (wayland-session.sh, gnome-session.sh, kwin-session.sh).
# need_qt_platform ends the script as skipped where Qt cannot load one of its platforms.
# start_private_session makes $session, a private XDG_RUNTIME_DIR with a home inside it, and
# leaves nothing of the caller's X11 or Wayland session in the environment; when the script exits,
# its stop_compositor (where it defines one) runs first, then every background job of the script
# is ended and $session goes.

# Exits 77, which CTest counts as skipped, with the reason.
skip() {
    echo "SKIP: $*"
    exit 77
}

# need_qt_platform NAME PACKAGE INSTALLER: skips where Qt has no platform NAME, as QT_QPA_PLATFORM
# names it. Asked for a platform it lacks, a Qt client refuses to start and lists the platforms it
# has by those names, whatever their plugins' files are called: Qt 6.4 and 6.8 load wayland from
# platforms/libqwayland-generic.so, Qt 6.11 from platforms/libqwayland.so. The client is Qt's own
# qtdiag (qt6-tools-dev-tools, which the build's qt6-tools-dev brings). An answer without the list
# fails the script, as one that Qt has worded anew.
need_qt_platform() {
    local name=$1 package=$2 installer=$3 bins diag answer offered
    bins=$(qtpaths6 --query QT_INSTALL_BINS 2>/dev/null) || bins=/usr/lib/qt6/bin
    diag=$bins/qtdiag6
    [[ -x $diag ]] || skip "$diag, which tells the platforms Qt has, is not installed" \
        "(qt6-tools-dev-tools; the build installs it)"
    # Qt aborts there: no core file, and no word of the shell's about it.
    answer=$( (ulimit -c 0; QT_QPA_PLATFORM=kestrine-none "$diag" 2>&1 >/dev/null) 2>/dev/null) || true
    offered=$(sed -n 's/^Available platform plugins are: \(.*\)\.$/\1/p' <<<"$answer")
    if [[ -z $offered ]]; then
        echo "FAIL: $diag, asked for a platform that Qt lacks, did not list those it has:"
        echo "$answer"
        exit 1
    fi
    [[ ", $offered, " == *", $name, "* ]] \
        || skip "Qt's $name platform is not installed ($package; $installer installs it): Qt has $offered"
}

end_private_session() {
    # Quietly: a compositor may crash as it ends (GNOME Shell 43 now and then does where an
    # AT-SPI client was connected), and what it did until then stands.
    if declare -F stop_compositor >/dev/null; then
        stop_compositor 2>/dev/null
    fi
    kill $(jobs -p) 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$session"
}

start_private_session() {
    session=$(mktemp -d)
    chmod 700 "$session"
    trap end_private_session EXIT
    unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET XAUTHORITY XDG_SESSION_TYPE XDG_CURRENT_DESKTOP \
        QT_QPA_PLATFORMTHEME QT_WAYLAND_DECORATION QT_WAYLAND_DISABLE_WINDOWDECORATION \
        QT_WAYLAND_SHELL_INTEGRATION
    export XDG_RUNTIME_DIR=$session HOME=$session/home
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
    export XDG_CACHE_HOME=$HOME/.cache
    mkdir -p "$HOME"
}
