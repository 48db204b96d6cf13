#pragma once

// Who draws the windows' frames. X11 window managers draw them as the dialog frame asks, and so
// does a Wayland compositor that offers xdg-decoration (KDE's KWin). Other compositors (weston,
// GNOME's mutter) leave the frame to the client, and the one that Qt draws there has minimise and
// maximise buttons whatever a window asks for; there the program draws its own title bar.

#include <QStringList>
#include <QStringView>

// The interfaces that the Wayland compositor offers, read over a short connection of the
// program's own; empty where none can be made.
QStringList waylandGlobals();

// Whether the program draws its windows' frames on that platform, with those globals offered.
bool programDrawsFrames(QStringView platformName, const QStringList &globals);

// The same for this process, asked of the compositor once; call after the application exists.
bool programDrawsFrames();
