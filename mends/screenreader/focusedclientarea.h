#pragma once

// Gives a window whose controls cannot take the focus a focus all the same: its client area.
//
// Orca 51 (Debian unstable): a window that becomes active with nothing in it focused is not
// presented; Orca stays with the last focus it was told of, in the window before. The About
// window holds only texts: opening it from the main window's Help menu, whose closing gives the
// main window's button the focus just before About comes, a user heard the main window again and
// never About. Orca 43 and 48 present the new window and read its texts either way.
// Qt 6.4, 6.8, 6.11: a window with no widget that takes the focus has no focus widget when it
// is active, and a screen reader is told of no focus in it.
// Mend: the client area of such a window takes the focus when the window is activated and from
// Tab, so that the screen reader is told the focus is in the window. A window with a control
// that takes the focus is left alone. Not fixed in Orca 51.
// Without it: tst_focusedclientarea (focusInWindowWithoutControls) and, under Orca 51,
// orca_road fail.

#include <QObject>

class QWidget;

class FocusedClientArea : public QObject
{
    Q_OBJECT

public:
    // Call as the window is set up; the controls are looked at when the client area is shown.
    static void install(QWidget *client);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
