#include "normalstatekeeper.h"
#include "waylandlog.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <qpa/qwindowsysteminterface.h>

#include <wayland-client.h>

#include <signal.h>
#include <sys/socket.h>

#include <memory>

// The keeper under a real compositor (tests/sessions/wayland-session.sh starts weston), on a
// fixed-size window without the window system's frame, as the program's windows are where it
// draws their title bars: where the window ends after each state that the compositor is asked
// for, again and again, and what it commits meanwhile. The client's requests are read back from
// WAYLAND_DEBUG's log as weston received them.
class TestNormalStateKeeper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void comesBack_data();
    void comesBack();
    void paintingAsConfigured_data();
    void paintingAsConfigured();
    void holdEnds();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    void maximisedWithoutKeeper();
#endif

private:
    QWindow *showKept();

    std::unique_ptr<QWidget> m_window;
};

namespace {

constexpr QSize ownSize(240, 160);

QStringList requests(const QStringList &lines, const QString &request)
{
    static const QRegularExpression sent(QStringLiteral("-> [a-z_]+@\\d+\\."));
    QStringList found;
    for (const QString &line : lines) {
        if (line.contains(sent) && line.contains(u'.' + request + u'('))
            found << line;
    }
    return found;
}

// Whether the compositor's last configure in `lines` puts the window in no state but activation,
// at no size of its own choice, and the window has committed a frame since.
bool configuredNormalAndDrawn(const QStringList &lines)
{
    qsizetype last = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(u"xdg_toplevel@") && lines[i].contains(u".configure("))
            last = i;
    }
    return last >= 0 && lines[last].contains(u"configure(0, 0,")
        && !requests(lines.mid(last), QStringLiteral("commit")).isEmpty();
}

// A window of fixed size, as the program's windows are, without Qt's frame, in place of which
// the program draws its own title bar.
std::unique_ptr<QWidget> fixedWindow()
{
    auto window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window->setWindowTitle(QStringLiteral("Kept"));
    window->setFixedSize(ownSize);
    return window;
}

// The compositor's process, as the socket of a connection of the test's own tells it.
pid_t compositorProcess()
{
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return 0;
    ucred peer {};
    socklen_t size = sizeof peer;
    const int asked = getsockopt(wl_display_get_fd(display), SOL_SOCKET, SO_PEERCRED, &peer, &size);
    wl_display_disconnect(display);
    return asked == 0 ? peer.pid : 0;
}

// Qt's Wayland display: the object that reads the compositor's events, found by the queued calls
// to itself with which its reading thread hands them over.
QObject *waylandDisplay()
{
    class Finder : public QObject
    {
    public:
        QPointer<QObject> display;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::MetaCall
                && watched->inherits("QtWaylandClient::QWaylandDisplay"))
                display = watched;
            return false;
        }
    };
    static QPointer<QObject> display;
    if (!display) {
        Finder finder;
        QCoreApplication::instance()->installEventFilter(&finder);
        if (QTest::qWaitFor([&] { return !finder.display.isNull(); }, 10000))
            display = finder.display;
        QCoreApplication::instance()->removeEventFilter(&finder);
    }
    return display;
}

// What makes a window paint, waiting in the queue: a repaint asked of the widget, whose request
// goes ahead of Qt's own for it; one asked of the window system's window; an expose of it.
enum class Repaint { Widget, Window, Expose };

// Holds the program back between the compositor's configure and Qt's handling of it, as a busy
// machine does: a repaint of the window is queued, then Qt's display reads and dispatches the
// compositor's events while nothing queued runs, until the configure for `state` has come.
// Whether it has: the compositor's configure events, as logged when dispatched.
bool configureBehindRepaint(QWidget *window, Repaint repaint, Qt::WindowState state, qsizetype mark)
{
    QObject *display = waylandDisplay();
    if (!display)
        return false;
    QWindow *handle = window->windowHandle();
    if (repaint == Repaint::Expose) {
        QWindowSystemInterface::handleExposeEvent(handle, QRect(QPoint(), handle->size()));
    } else {
        QObject *asked = repaint == Repaint::Widget ? static_cast<QObject *>(window) : handle;
        QCoreApplication::postEvent(asked, new QEvent(QEvent::UpdateRequest));
    }
    window->update();
    handle->setWindowStates(state);
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QMetaObject::invokeMethod(display, "flushRequests", Qt::DirectConnection);
        for (const QString &line : WaylandLog::since(mark)) {
            if (!line.contains(u"->") && line.contains(u"xdg_toplevel@")
                && line.contains(u".configure(") && !line.contains(u"configure(0, 0,"))
                return true;
        }
        QThread::msleep(1);
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Repaint)

void TestNormalStateKeeper::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QVERIFY2(!WaylandLog::path().isEmpty(), "run by tests/wayland-session.sh");
}

void TestNormalStateKeeper::init()
{
    m_window = fixedWindow();
}

void TestNormalStateKeeper::cleanup()
{
    m_window.reset();
}

// The window, kept and shown: its window system's window, once the compositor shows it.
QWindow *TestNormalStateKeeper::showKept()
{
    NormalStateKeeper::keep(m_window.get());
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window.get()) ? m_window->windowHandle() : nullptr;
}

void TestNormalStateKeeper::comesBack_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::addColumn<QString>("request");
    QTest::newRow("maximised") << Qt::WindowMaximized << "set_maximized";
    QTest::newRow("full screen") << Qt::WindowFullScreen << "set_fullscreen";
    QTest::newRow("minimised") << Qt::WindowMinimized << "set_minimized";
}

// Each time the compositor is asked for the state, as the frame's buttons and its keys ask it,
// the window comes back in the normal state at its own size: a minimised one mapped anew once,
// the others as they were. Back there, the window draws no frame until something in it changes,
// none for the pointer crossing it.
void TestNormalStateKeeper::comesBack()
{
    QFETCH(Qt::WindowState, state);
    QFETCH(QString, request);
    QWindow *handle = showKept();
    QVERIFY(handle);

    for (int time = 1; time <= 3; ++time) {
        const QString round = QStringLiteral("round %1").arg(time);
        const qsizetype mark = WaylandLog::mark();
        handle->setWindowStates(state);
        // Done once the compositor has been asked, and has then configured the window in no
        // state but activation and at no size of its own choice, and the window has committed a
        // frame since.
        const auto settled = [&] {
            const QStringList lines = WaylandLog::since(mark);
            return !requests(lines, request).isEmpty() && configuredNormalAndDrawn(lines)
                && handle->windowStates() == Qt::WindowNoState && handle->isExposed();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(settled(), qPrintable(round), 10000);
        QVERIFY2(WaylandLog::since(mark).filter(QStringLiteral("wl_display@1.error")).isEmpty(),
            qPrintable(round));
        QCOMPARE(m_window->size(), ownSize);
        QCOMPARE(handle->size(), ownSize);
        QVERIFY(m_window->isVisible());
        const QStringList lines = WaylandLog::since(mark);
        QCOMPARE(requests(lines, QStringLiteral("get_toplevel")).size(),
            state == Qt::WindowMinimized ? 1 : 0);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Where Qt sizes the window as configured, a maximised one comes back without covering
        // the whole screen, the panel included, on its way.
        if (state == Qt::WindowMaximized)
            QCOMPARE(requests(lines, QStringLiteral("set_fullscreen")), QStringList());
#endif

        // The window asks to be back in the normal state only once it has committed a frame in
        // the state that the compositor configured last: GNOME Shell 43 leaves a request made
        // before that unanswered now and then. A minimised one is mapped anew instead.
        qsizetype back = -1;
        qsizetype acked = -1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString &line = lines[i];
            if (!requests({line}, QStringLiteral("unset_maximized")).isEmpty()
                || !requests({line}, QStringLiteral("unset_fullscreen")).isEmpty()) {
                back = i;
            }
        }
        for (qsizetype i = 0; i < back; ++i) {
            if (!requests({lines[i]}, QStringLiteral("ack_configure")).isEmpty())
                acked = i;
        }
        QCOMPARE(back >= 0, state != Qt::WindowMinimized);
        if (back >= 0) {
            QVERIFY2(acked >= 0
                    && !requests(lines.mid(acked, back - acked), QStringLiteral("commit"))
                            .isEmpty(),
                qPrintable(round + QStringLiteral(": asked back before a frame in its state")));
        }

        // Whatever the last state left to draw is drawn: a fifth of a second passes without a
        // frame.
        const auto quiet = [] {
            const qsizetype since = WaylandLog::mark();
            QTest::qWait(200);
            return requests(WaylandLog::since(since), QStringLiteral("commit")).isEmpty();
        };
        bool stillNow = false;
        for (int tries = 0; tries < 25 && !stillNow; ++tries)
            stillNow = quiet();
        QVERIFY2(stillNow, qPrintable(round + QStringLiteral(": frames drawn on and on")));
        // The pointer crosses the window, which shows nothing that follows it.
        const qsizetype crossed = WaylandLog::mark();
        for (int x = 10; x < ownSize.width(); x += 20) {
            QTest::mouseMove(handle, QPoint(x, ownSize.height() / 2));
            QTest::qWait(20);
        }
        QTest::qWait(100);
        QVERIFY2(requests(WaylandLog::since(crossed), QStringLiteral("commit")).isEmpty(),
            qPrintable(round + QStringLiteral(": frames committed while nothing changed")));
        // And it draws what changes in it.
        m_window->update();
        QTRY_VERIFY2(!requests(WaylandLog::since(crossed), QStringLiteral("commit")).isEmpty(),
            qPrintable(round + QStringLiteral(": no frame drawn for a change")));
    }
}

void TestNormalStateKeeper::paintingAsConfigured_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::addColumn<Repaint>("repaint");
    QTest::newRow("maximised") << Qt::WindowMaximized << Repaint::Window;
    QTest::newRow("maximised, the widget repainting") << Qt::WindowMaximized << Repaint::Widget;
    QTest::newRow("maximised, exposed") << Qt::WindowMaximized << Repaint::Expose;
    QTest::newRow("full screen") << Qt::WindowFullScreen << Repaint::Window;
}

// A repaint that was waiting when the compositor configured the window in another state commits
// no frame that the state forbids: the program goes on, and the window comes back at its size.
void TestNormalStateKeeper::paintingAsConfigured()
{
    QFETCH(Qt::WindowState, state);
    QFETCH(Repaint, repaint);
    QWindow *handle = showKept();
    QVERIFY(handle);

    for (int time = 1; time <= 3; ++time) {
        const QString round = QStringLiteral("round %1").arg(time);
        const qsizetype mark = WaylandLog::mark();
        QVERIFY2(configureBehindRepaint(m_window.get(), repaint, state, mark), qPrintable(round));
        const auto back = [&] {
            return configuredNormalAndDrawn(WaylandLog::since(mark))
                && handle->windowStates() == Qt::WindowNoState;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(back(), qPrintable(round), 10000);
        QVERIFY2(WaylandLog::since(mark).filter(QStringLiteral("wl_display@1.error")).isEmpty(),
            qPrintable(round));
        QCOMPARE(handle->size(), ownSize);
    }
}

// Should the compositor never answer while the window's painting is held, the window paints again
// after the keeper's limit instead of staying frozen. The compositor is stopped, and the window is
// told of a maximised state that the compositor never configured, so that a frame at the window's
// own size is no fault once the compositor goes on; then the window comes back as ever.
void TestNormalStateKeeper::holdEnds()
{
    QWindow *handle = showKept();
    QVERIFY(handle);
    const pid_t compositor = compositorProcess();
    QVERIFY(compositor > 0);
    const qsizetype mark = WaylandLog::mark();

    QCOMPARE(kill(compositor, SIGSTOP), 0);
    auto resume = qScopeGuard([compositor] { kill(compositor, SIGCONT); });
    QWindowSystemInterface::handleWindowStateChanged<QWindowSystemInterface::SynchronousDelivery>(
        handle, Qt::WindowMaximized);
    QVERIFY(!m_window->updatesEnabled());
    // The limit is the point here; the margin holds with every core busy.
    QTRY_VERIFY_WITH_TIMEOUT(
        m_window->updatesEnabled(), int(NormalStateKeeper::holdLimit.count()) + 5000);
    resume.dismiss();
    QCOMPARE(kill(compositor, SIGCONT), 0);

    QTRY_VERIFY_WITH_TIMEOUT(handle->windowStates() == Qt::WindowNoState
            && !requests(WaylandLog::since(mark), QStringLiteral("unset_fullscreen")).isEmpty(),
        10000);
    QVERIFY(WaylandLog::since(mark).filter(QStringLiteral("wl_display@1.error")).isEmpty());
    QCOMPARE(handle->size(), ownSize);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// What the keeper mends: without it, Qt sizes a maximised fixed-size window as the compositor
// configures it, and leaves it maximised.
void TestNormalStateKeeper::maximisedWithoutKeeper()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QWindow *handle = m_window->windowHandle();
    handle->setWindowStates(Qt::WindowMaximized);
    QTRY_COMPARE(handle->windowStates(), Qt::WindowMaximized);
    QTRY_VERIFY(m_window->width() > ownSize.width() && m_window->height() > ownSize.height());
    QTest::qWait(300);
    QCOMPARE(handle->windowStates(), Qt::WindowMaximized);
    QVERIFY(m_window->size() != ownSize);
}
#endif

QTEST_MAIN(TestNormalStateKeeper)
#include "tst_normalstatekeeper.moc"
