#pragma once

// The accessible interfaces that the screen-reader mends give in place of Qt's own: a text
// field's (lineeditaccessible.h), a menu item's (menuitemaccessible.h), a client area's under a
// heading (windowpane.h), and a dialog's for a main window of dialog type.
//
// Qt 6.4: a QMainWindow is a plain window to a screen reader whatever its window type.
// Orca 43: a dialog's texts are read as it opens, a window's only as the focus reaches them, and
// nothing in the About window takes the focus.
// Mend: a main window of dialog type is a dialog, whose texts are heard as it opens.
// Qt 6.8, Orca 48 (Debian 13): a dialog-type QMainWindow is still a frame; without the mend,
// tst_accessibility and orca_road fail there too.
// Qt 6.11 (Debian unstable): still a frame (Window); without the mend, tst_accessibility fails.
// Without it: tst_accessibility (controls, the About window's row) and orca_road fail.

#include <QString>

class QAccessibleInterface;
class QObject;

// A QAccessible::InterfaceFactory; the application installs it once (kestrineapplication.h).
QAccessibleInterface *screenReaderInterface(const QString &className, QObject *object);
