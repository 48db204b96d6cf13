# Sourced by the Wayland session scripts (wayland-session.sh, gnome-session.sh, kwin-session.sh).
# qt_wayland_installed tells whether Qt's Wayland platform is there. start_private_session makes
# $session, a private XDG_RUNTIME_DIR with a home inside it, and leaves nothing of the caller's
# X11 or Wayland session in the environment; when the script exits, its stop_compositor (where it
# defines one) runs first, then every background job of the script is ended and $session goes.

qt_wayland_installed() {
    local plugins
    plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null) \
        || plugins=/usr/lib/x86_64-linux-gnu/qt6/plugins
    [[ -e $plugins/platforms/libqwayland-generic.so ]]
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
