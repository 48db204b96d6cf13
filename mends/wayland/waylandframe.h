#pragma once

// Who draws the windows' frames.
//
// Qt 6.4: Qt's Wayland display is not public (it is from Qt 6.5 on), so the program cannot ask
// Qt which globals the compositor offers.
// X11 window managers draw the frames as the dialog frame asks, and so does a Wayland compositor
// that offers xdg-decoration (KDE's KWin 5.27). Other compositors (weston 10, GNOME's mutter 43)
// leave the frame to the client, and there the program draws its own title bar (titlebar.h).
// Mend: the probe asks the compositor over a short connection of its own.
// Without it: tst_wayland (framesLeftToProgram) and tst_waylandframe (decision) fail.

#include <QStringList>
#include <QStringView>

// The interfaces that the Wayland compositor offers, read over a short connection of the
// program's own; empty where none can be made.
QStringList waylandGlobals();

// Whether the program draws its windows' frames on that platform, with those globals offered.
bool programDrawsFrames(QStringView platformName, const QStringList &globals);

// The same for this process, asked of the compositor once; call after the application exists.
bool programDrawsFrames();
