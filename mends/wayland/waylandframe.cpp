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

QStringList waylandGlobals(wl_display *display)
{
    if (!display)
        return {};
    // The registry's events come to a queue of the probe's own: a roundtrip on the display's
    // default queue would hand the owner's events (Qt's) to their handlers here and now.
    wl_event_queue *queue = wl_display_create_queue(display);
    auto *onQueue = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(onQueue), queue);
    QStringList globals;
    wl_registry *registry = wl_display_get_registry(onQueue);
    wl_registry_add_listener(registry, &registryListener, &globals);
    if (wl_display_roundtrip_queue(display, queue) < 0)
        globals.clear();
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(onQueue);
    wl_event_queue_destroy(queue);
    return globals;
}

QStringList waylandGlobals()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    auto *wayland
        = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>() : nullptr;
    return wayland ? waylandGlobals(wayland->display()) : QStringList();
#else
    // It reaches the same compositor, by WAYLAND_DISPLAY, except where Qt was handed a socket
    // (WAYLAND_SOCKET).
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return {};
    const QStringList globals = waylandGlobals(display);
    wl_display_disconnect(display);
    return globals;
#endif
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
