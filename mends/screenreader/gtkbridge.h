#pragma once

// Keeps the program to one entry in a screen reader's list of applications.
//
// Qt 6.4, Qt 6.8 with qt6-gtk-platformtheme (which libqt6gui6 recommends): on GNOME, Qt's GTK
// platform theme initialises GTK 3, whose own AT-SPI bridge registers the process as a second
// application of the same name, with no windows, beside Qt's.
// Mend: the application tells GTK, before Qt loads the theme, to leave AT-SPI to Qt
// (NO_AT_BRIDGE); GTK draws nothing of the program's, so it has nothing to show a screen reader.
// Without it: atspi_frames (oneRegistration) and atspi_frames_gnome fail, on Debian 12 and on
// Debian 13 alike.
// Qt 6.11 (Debian unstable): GTK still registers a second application; atspi_frames* fail.

class GtkBridge
{
public:
    // Call before the QApplication exists.
    static void leaveToQt();
};
