#include "waylandframe.h"

#include <QGuiApplication>

#include <wayland-client.h>

#include <cstdint>

namespace {

void addGlobal(void *data, wl_registry *, std::uint32_t, const char *interface, std::uint32_t)
{
    static_cast<QStringList *>(data)->append(QString::fromUtf8(interface));
}

void removeGlobal(void *, wl_registry *, std::uint32_t) { }

const wl_registry_listener registryListener = {addGlobal, removeGlobal};

} // namespace

QStringList waylandGlobals()
{
    // A connection of its own: Qt's display is not public before Qt 6.5. It reaches the same
    // compositor, by WAYLAND_DISPLAY, except where Qt was handed a socket (WAYLAND_SOCKET).
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return {};
    QStringList globals;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    if (wl_display_roundtrip(display) < 0)
        globals.clear();
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return globals;
}

bool programDrawsFrames(QStringView platformName, const QStringList &globals)
{
    // Where the compositor cannot be asked, the program's own bar is the safe side: without a
    // decoration request from the client, a compositor that could draw frames leaves them to it.
    return platformName == u"wayland" && !globals.contains(u"zxdg_decoration_manager_v1");
}

bool programDrawsFrames()
{
    static const bool programDraws = [] {
        const QString platform = QGuiApplication::platformName();
        return platform == u"wayland" && programDrawsFrames(platform, waylandGlobals());
    }();
    return programDraws;
}
