#include "normalstatekeeper.h"
#include "waylandlog.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>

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
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    void maximisedWithoutKeeper();
#endif

private:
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

// A window of fixed size, as the program's windows are, without Qt's frame, in place of which
// the program draws its own title bar.
std::unique_ptr<QWidget> fixedWindow()
{
    auto window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window->setWindowTitle(QStringLiteral("Kept"));
    window->setFixedSize(ownSize);
    return window;
}

} // namespace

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
    NormalStateKeeper::keep(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QWindow *handle = m_window->windowHandle();

    for (int time = 1; time <= 3; ++time) {
        const QString round = QStringLiteral("round %1").arg(time);
        const qsizetype mark = WaylandLog::mark();
        handle->setWindowStates(state);
        // Done once the compositor has been asked, and has then configured the window in no
        // state but activation and at no size of its own choice, and the window has committed a
        // frame since.
        const auto settled = [&] {
            const QStringList lines = WaylandLog::since(mark);
            if (requests(lines, request).isEmpty())
                return false;
            qsizetype last = -1;
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (lines[i].contains(u"xdg_toplevel@") && lines[i].contains(u".configure("))
                    last = i;
            }
            if (last < 0 || !lines[last].contains(u"configure(0, 0,"))
                return false;
            return !requests(lines.mid(last), QStringLiteral("commit")).isEmpty()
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
