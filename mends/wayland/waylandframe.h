#pragma once

// Who draws the windows' frames.
//
// X11 window managers draw the frames as the dialog frame asks, and so does a Wayland compositor
// that offers xdg-decoration (KDE's KWin 5.27, 6.3). Other compositors (weston 10, GNOME's mutter
// 43 and 48) leave the frame to the client, and there the program draws its own title bar
// (titlebar.h). The probe asks the compositor which globals it offers, once.
// Qt 6.4: Qt's Wayland display is not public, so the program cannot ask over Qt's connection.
// Mend: on Qt 6.4 the probe asks over a short connection of its own, by WAYLAND_DISPLAY. From
// Qt 6.5 on (Qt 6.8 on Debian 13) it asks over Qt's own display
// (QNativeInterface::QWaylandApplication), on an event queue of its own, and opens no
// connection; delete the connection of its own when Qt 6.4 is no longer supported.
// Qt 6.11 (Debian unstable): asked over Qt's display; with the probe off, tst_desktop_kwin fails.
// Without it: tst_wayland (framesLeftToProgram) and tst_waylandframe (decision) fail.

#include <QStringList>
#include <QStringView>

struct wl_display;

// The interfaces that the compositor offers over the display, read on an event queue of the
// probe's own, so that none of the display's other events is handled meanwhile; empty where the
// roundtrip fails.
QStringList waylandGlobals(wl_display *display);

// The same of this process's compositor: over Qt's display where Qt makes it public, otherwise
// over a short connection of the program's own. Empty where the compositor cannot be reached.
QStringList waylandGlobals();

// Whether the program draws its windows' frames on that platform, with those globals offered.
bool programDrawsFrames(QStringView platformName, const QStringList &globals);

// The same for this process, asked of the compositor once; call after the application exists.
bool programDrawsFrames();
