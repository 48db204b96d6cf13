#pragma once

// Keeps a fixed-size window in its normal state on Wayland.
//
// Qt 6.4: the frame that Qt draws offers maximise, minimise and full screen whatever the window's
// flags, and a compositor may ask for them on its own (weston's Super+Shift+M and Super+Shift+F).
// xdg-shell lets a compositor configure a window maximized at the size it chooses and ends the
// connection if the next frame has another size; Qt 6.4 keeps the window at its fixed size, so
// that frame must never be committed. Qt 6.4 also acks a configure that it has read but not yet
// applied at the end of the next paint, and then commits that paint's frame; and once it has
// applied one, it tells the window of the new state only after the window system's events
// queued before, whose expose paints the old state. When a repaint or an expose waits as the
// configure arrives, as on a busy machine, the frame of the old state answers the maximized one.
// Qt 6.8: even a fixed-size window is sized as configured.
// Mend: on Qt 6.4 the keeper has Qt apply a configure that it has read, and hand over the state
// it applied, before the window paints; it holds the window's painting while it is maximized,
// asks for full screen instead, where a smaller window is allowed, commits one frame there and
// asks to be back in the normal state. Should the compositor not answer, painting is let go
// again after holdLimit. On Qt 6.8 it lets that one frame through and asks for the normal state,
// where Qt gives the window its own size back. The compositor answers no request before a frame
// in the state it configured. A minimised window comes back at once, since the dialog frame has
// no minimise and not every compositor can restore it: mapped anew between two frames, since
// Qt 6.4 destroys a hidden window's frame callback without a lock while its frame thread may be
// destroying it too (a small program of Qt alone that hides a window as the compositor answers
// aborts so, 4 times in 23,000 hides).
// Without it: tst_wayland (stateRequests) and tst_normalstatekeeper (comesBack) fail, and
// tst_normalstatekeeper (paintingAsConfigured) ends in weston's protocol error every run; on
// Debian 13 (Qt 6.8.2), where no protocol error comes any more but a maximised fixed window stays
// at the compositor's size, they fail, and so does tst_desktop under GNOME Shell and KWin.
// Qt 6.11 (Debian unstable): the same as Qt 6.8; tst_wayland times out, tst_desktop fails.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

class QWidget;
class QWindow;

class NormalStateKeeper : public QObject
{
    Q_OBJECT

public:
    // Does nothing on other platforms, whose window managers honour the dialog frame.
    static void keep(QWidget *window);

    // How long the window's painting is held at most while the compositor is asked to leave a
    // state: a compositor answers at once, this only ends a wait for one that never does.
    static constexpr std::chrono::milliseconds holdLimit {2000};
    // How long a minimised window waits at most for a frame to end before it is mapped anew.
    static constexpr std::chrono::milliseconds remapLimit {200};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit NormalStateKeeper(QWidget *window);
    void watch(QWindow *handle);
    void stateApplied(QWindow *handle);
    void stateRequested(Qt::WindowState state);
    void remap();
    void holdPainting();
    void releasePainting();
    void returnAfterNextFrame();
    void applyReadConfigure();

    QWidget *m_window;
    QPointer<QWindow> m_handle;
    QTimer m_holdEnd;
    bool m_returning = false;
    bool m_remapping = false;
};
