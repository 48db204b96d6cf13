#include "normalstatekeeper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>
#endif

void NormalStateKeeper::keep(QWidget *window)
{
    if (QGuiApplication::platformName() == u"wayland")
        new NormalStateKeeper(window);
}

NormalStateKeeper::NormalStateKeeper(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    m_holdEnd.setSingleShot(true);
    m_holdEnd.setInterval(holdLimit);
    connect(&m_holdEnd, &QTimer::timeout, this, &NormalStateKeeper::releasePainting);
    // The native window exists from the first Show on, and anew after each hide and show.
    window->installEventFilter(this);
}

void NormalStateKeeper::watch(QWindow *handle)
{
    if (m_handle == handle)
        return;
    m_handle = handle;
    handle->installEventFilter(this);
    connect(handle, &QWindow::windowStateChanged, this, &NormalStateKeeper::stateRequested);
}

bool NormalStateKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Show && m_window->windowHandle())
        watch(m_window->windowHandle());
    // What makes the window paint: the widget's own update, Qt's frame-paced one, an expose. The
    // configure, applied, may hold the painting, which the paint then heeds.
    if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose)
        applyReadConfigure();
    if (watched == m_handle && event->type() == QEvent::UpdateRequest && m_remapping) {
        remap();
        return true;
    }
    if (watched == m_handle && event->type() == QEvent::WindowStateChange) {
        // Sent once the compositor's configure is applied, before the next frame.
        stateApplied(m_handle);
    }
    if (watched == m_window && event->type() == QEvent::Paint && m_returning) {
        // The frame is committed once this paint is flushed; only after it may the window ask
        // for the normal state, or the compositor would not answer.
        m_returning = false;
        QTimer::singleShot(0, this, [this] {
            if (m_handle)
                m_handle->setWindowStates(Qt::WindowNoState);
        });
    }
    return false;
}

void NormalStateKeeper::applyReadConfigure()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Qt queues the application of a configure that it has read as a call to its own window; run
    // it now, so that the paint to come is of the configured state and cannot ack it. Qt tells
    // the applied state after the window system's events already queued, an expose among them:
    // hand those over too, but for input, so that the state is known before anything paints.
    if (!m_handle)
        return;
    if (auto *platformWindow = dynamic_cast<QObject *>(m_handle->handle()))
        QCoreApplication::sendPostedEvents(platformWindow, QEvent::MetaCall);
    QWindowSystemInterface::flushWindowSystemEvents(QEventLoop::ExcludeUserInputEvents);
#endif
}

void NormalStateKeeper::stateApplied(QWindow *handle)
{
    const Qt::WindowStates states = handle->windowStates();
    if (states & Qt::WindowMaximized) {
        // The native window has its new size by the time the state arrives. Qt 6.4 leaves a
        // fixed-size window at its size, where a frame would end the connection; later Qt takes
        // the configured size and draws a frame that the compositor accepts.
        if (handle->size() == m_window->maximumSize()) {
            holdPainting();
            handle->setWindowStates(Qt::WindowFullScreen);
        } else {
            returnAfterNextFrame();
        }
    } else if (states & Qt::WindowFullScreen) {
        returnAfterNextFrame();
    } else {
        // The compositor shows the normal state from the next frame on; without a frame of Qt's
        // own to redraw, nothing else may draw one soon.
        releasePainting();
    }
}

void NormalStateKeeper::holdPainting()
{
    m_window->setUpdatesEnabled(false);
    m_holdEnd.start();
}

void NormalStateKeeper::releasePainting()
{
    m_holdEnd.stop();
    m_window->setUpdatesEnabled(true);
    m_window->update();
}

void NormalStateKeeper::returnAfterNextFrame()
{
    // The compositor waits for a frame in this state before it configures another one.
    releasePainting();
    m_returning = true;
}

void NormalStateKeeper::stateRequested(Qt::WindowState state)
{
    if (state != Qt::WindowMinimized || m_remapping)
        return;
    // xdg-shell has no request to undo a minimise; a window mapped anew is a normal one. It is
    // hidden between frames: Qt 6.4 destroys the frame callback of a window it hides, and its
    // frame thread may be destroying the same one at that moment, as the compositor answers it.
    // Qt's next update request comes once the callback is done with; a compositor that draws no
    // minimised window may never answer it, and then none is under way after remapLimit.
    m_remapping = true;
    m_handle->requestUpdate();
    QTimer::singleShot(remapLimit, this, &NormalStateKeeper::remap);
}

void NormalStateKeeper::remap()
{
    if (!m_remapping)
        return;
    m_remapping = false;
    m_window->hide();
    m_window->windowHandle()->setWindowStates(Qt::WindowNoState);
    m_window->show();
}
