#pragma once

// The title bar of a window whose frame the program draws itself.
//
// Qt 6.4, Qt 6.8: where a Wayland compositor leaves the frame to the client (weston 10, GNOME's
// mutter 43; see waylandframe.h), the frame that Qt draws has minimise and maximise buttons
// whatever the window's flags ask for. A style's title bar (QStyle::CC_TitleBar) has the style's
// gradient, a bold title and rounded top corners, whose unpainted pixels show the window's
// background. QAccessible::TitleBar reaches AT-SPI with the role of a text field, though it has
// no text, and no Qt role reaches AT-SPI's own title bar role.
// Mend: a bar with the window's title and a close box, nothing else, in a top margin of the
// window above the menu bar, so that the menu bar and the client area keep their places and
// sizes and only the window grows by the bar's height. It is drawn flat and square, in the
// palette's window colours, with the title centred in the font that the program gives it and a
// round close box as GNOME's windows have, so that every window's bar, a message box's included,
// has one height and one title font whatever the desktop's font. In a window laid out right to
// left the close box stands at the left end, as GNOME puts it in those languages, and the title
// stays in the middle. Pressing and dragging the bar lets the compositor move the window; the
// close box closes the window as the frame's own close box would. Neither takes the focus, so the
// window's focus order is the same as with the window system's frame. A screen reader finds the
// bar as a pane named by the title, which AT-SPI gets as a panel, as GTK's header bars are shown,
// with the close box inside it.
// Without it: tst_wayland (titleBars, messageBoxTitleBar, rightToLeftTitleBars), tst_titlebar
// (sameBar, flatLook, squareCorners, accessibleAsPane, rightToLeft) and atspi_frames fail; on
// Debian 13 (Qt 6.8.2, GNOME Shell 48.7) tst_wayland, atspi_frames, atspi_frames_gnome and
// tst_desktop under GNOME fail too.
// Qt 6.11 (Debian unstable): Qt draws its own frame again; the same tests as on Debian 13 fail.

#include <QWidget>

#include <functional>

class QAccessibleInterface;
class QToolButton;
class QWindow;

class TitleBar : public QWidget
{
    Q_OBJECT

public:
    // Gives a top-level window the bar, with its title in `font`, instead of the window system's
    // frame where the program draws the frames; elsewhere does nothing. Call once the window's
    // flags are set.
    static void install(QWidget *window, const QFont &font);
    // The same on any platform, as the tests of the bar itself need it.
    static TitleBar *add(QWidget *window, const QFont &font);
    // A QAccessible::InterfaceFactory that shows the bar to a screen reader as a pane; the
    // application installs it once (kestrineapplication.h).
    static QAccessibleInterface *accessibleInterface(const QString &className, QObject *object);
    // What a press on the bar asks of the window system; the tests put a recorder in its place,
    // as the offscreen platform moves no window. Empty: QWindow::startSystemMove.
    static void setSystemMove(std::function<void(QWindow *)> move);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    TitleBar(QWidget *window, const QFont &titleFont);
    void place();
    bool hasKeyboard() const;

    QWidget *m_window;
    QToolButton *m_closeBox;
};
