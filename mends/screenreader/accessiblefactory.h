#pragma once

// The accessible interfaces that the screen-reader mends give in place of Qt's own: a text
// field's (lineeditaccessible.h), a client area's under a heading (windowpane.h), and a dialog's
// for a main window of dialog type.
//
// Qt 6.4, Qt 6.8: a QMainWindow is a plain window to a screen reader whatever its window type.
// Orca 43, Orca 48 read a dialog's texts as it opens but a window's only as the focus reaches
// them, and nothing in the About window takes the focus; as a dialog, its texts are heard.
// Without it: tst_accessibility (controls, frmabout) and orca_road fail.

#include <QString>

class QAccessibleInterface;
class QObject;

// A QAccessible::InterfaceFactory; the application installs it once (kestrineapplication.h).
QAccessibleInterface *screenReaderInterface(const QString &className, QObject *object);
