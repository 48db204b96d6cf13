#include "waylandframe.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtGlobal>

#include <wayland-client.h>

#include <sys/socket.h>
#include <sys/un.h>

#include <poll.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

namespace {

// A compositor of a few lines on a socket of its own, for one client: it reads the client's
// first requests (wl_display.get_registry and wl_display.sync), offers its globals, and then
// either ends the roundtrip or drops the connection. It records whether the client then closed
// its connection within five seconds.
class StandInCompositor
{
public:
    enum class Ending { Roundtrip, Dropped };

    StandInCompositor(const QString &path, const QStringList &globals, Ending ending)
    {
        m_listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray name = path.toLocal8Bit();
        std::memcpy(address.sun_path, name.constData(), name.size());
        m_listening = bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
            && listen(m_listener, 1) == 0;
        m_thread = std::thread([this, globals, ending] { serve(globals, ending); });
    }
    ~StandInCompositor()
    {
        if (m_thread.joinable())
            m_thread.join();
        close(m_listener);
    }
    StandInCompositor(const StandInCompositor &) = delete;
    StandInCompositor &operator=(const StandInCompositor &) = delete;

    bool isListening() const { return m_listening; }
    // Waits for the client to be done with.
    bool clientClosed()
    {
        m_thread.join();
        return m_clientClosed;
    }

private:
    static constexpr std::uint32_t display = 1;
    static constexpr std::uint32_t registry = 2;
    static constexpr std::uint32_t callback = 3;

    static void add(std::vector<std::uint32_t> &to, std::uint32_t object, std::uint32_t opcode,
        const std::vector<std::uint32_t> &arguments)
    {
        to.push_back(object);
        to.push_back(std::uint32_t((arguments.size() + 2) * 4) << 16 | opcode);
        to.insert(to.end(), arguments.begin(), arguments.end());
    }

    static bool waitForInput(int fd)
    {
        return poll(std::vector<pollfd> {{fd, POLLIN, 0}}.data(), 1, 5000) > 0;
    }

    void serve(const QStringList &globals, Ending ending)
    {
        if (!m_listening || !waitForInput(m_listener))
            return;
        const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        char requests[24];
        for (std::size_t got = 0; got < sizeof requests;) {
            const ssize_t n
                = waitForInput(client) ? read(client, requests + got, sizeof requests - got) : -1;
            if (n <= 0) {
                close(client);
                return;
            }
            got += std::size_t(n);
        }
        std::vector<std::uint32_t> events;
        std::uint32_t number = 1;
        for (const QString &global : globals) {
            // A string: its length with the closing zero, then its bytes padded to 32 bits.
            const QByteArray interface = global.toLatin1();
            std::vector<std::uint32_t> arguments = {number++, std::uint32_t(interface.size() + 1)};
            std::vector<std::uint32_t> text((interface.size() + 4) / 4, 0);
            std::memcpy(text.data(), interface.constData(), interface.size());
            arguments.insert(arguments.end(), text.begin(), text.end());
            arguments.push_back(1);
            add(events, registry, 0, arguments);
        }
        if (ending == Ending::Roundtrip) {
            add(events, callback, 0, {0});
            add(events, display, 1, {callback});
        }
        const bool sent
            = write(client, events.data(), events.size() * 4) == ssize_t(events.size() * 4);
        if (sent && ending == Ending::Roundtrip) {
            char rest[64];
            while (waitForInput(client)) {
                if (read(client, rest, sizeof rest) <= 0) {
                    m_clientClosed = true;
                    break;
                }
            }
        }
        close(client);
    }

    int m_listener = -1;
    bool m_listening = false;
    bool m_clientClosed = false;
    std::thread m_thread;
};

} // namespace

// Who draws the frames, decided from the platform and the globals that a compositor offers; the
// lists are those that weston 10 and KWin 5.27 offer (cut to what matters here), and what the
// program reads where it cannot reach the compositor. tst_wayland asks a real weston.
class TestWaylandFrame : public QObject
{
    Q_OBJECT

public:
    enum class Compositor { None, Answering, Dropping };
    Q_ENUM(Compositor)

private slots:
    void decision_data();
    void decision();
    void globalsRead_data();
    void globalsRead();
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Qt 6.4 only: later Qt lends the probe its own display, as tst_wayland checks.
    void ownConnectionClosed();
#endif
};

void TestWaylandFrame::decision_data()
{
    const QStringList weston = {"wl_compositor", "wl_subcompositor", "wl_shm", "wl_seat",
        "wl_output", "xdg_wm_base", "zxdg_output_manager_v1", "wp_viewporter"};
    const QStringList kwin = weston
        + QStringList({"zxdg_decoration_manager_v1", "org_kde_kwin_server_decoration_manager",
            "org_kde_plasma_shell"});

    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("globals");
    QTest::addColumn<bool>("programDraws");
    QTest::newRow("weston") << "wayland" << weston << true;
    QTest::newRow("KWin") << "wayland" << kwin << false;
    // Qt 6 asks for a frame through xdg-decoration only, so KDE's older protocol does not help.
    QTest::newRow("KDE's server decoration alone")
        << "wayland" << (weston + QStringList({"org_kde_kwin_server_decoration_manager"})) << true;
    QTest::newRow("compositor not reached") << "wayland" << QStringList() << true;
    QTest::newRow("X11") << "xcb" << QStringList() << false;
    QTest::newRow("X11, globals at hand") << "xcb" << weston << false;
    QTest::newRow("offscreen") << "offscreen" << QStringList() << false;
}

void TestWaylandFrame::decision()
{
    QFETCH(QString, platform);
    QFETCH(QStringList, globals);
    QFETCH(bool, programDraws);
    QCOMPARE(programDrawsFrames(platform, globals), programDraws);
}

// The globals a compositor offers over a display, none where it drops the connection before the
// roundtrip ends.
void TestWaylandFrame::globalsRead_data()
{
    QTest::addColumn<Compositor>("compositor");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QStringList>("read");

    const QStringList weston = {"wl_compositor", "wl_shm", "xdg_wm_base"};
    const QStringList kwin = weston + QStringList({"zxdg_decoration_manager_v1"});
    QTest::newRow("weston") << Compositor::Answering << weston << weston;
    QTest::newRow("KWin") << Compositor::Answering << kwin << kwin;
    QTest::newRow("no globals") << Compositor::Answering << QStringList() << QStringList();
    QTest::newRow("dropped before the roundtrip ends")
        << Compositor::Dropping << kwin << QStringList();
}

void TestWaylandFrame::globalsRead()
{
    QFETCH(Compositor, compositor);
    QFETCH(QStringList, offered);
    QFETCH(QStringList, read);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString socketPath = folder.filePath(QStringLiteral("wayland-stand-in"));
    StandInCompositor standIn(socketPath, offered,
        compositor == Compositor::Answering ? StandInCompositor::Ending::Roundtrip
                                            : StandInCompositor::Ending::Dropped);
    QVERIFY(standIn.isListening());
    wl_display *display = wl_display_connect(qPrintable(socketPath));
    QVERIFY(display);
    QCOMPARE(waylandGlobals(display), read);
    wl_display_disconnect(display);
    QCOMPARE(waylandGlobals(nullptr), QStringList());
}

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
// Where Qt's display is not public, the probe's own connection, by WAYLAND_DISPLAY: the globals
// read, none where nothing listens, and the connection closed once they are read.
void TestWaylandFrame::ownConnectionClosed()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString socketPath = folder.filePath(QStringLiteral("wayland-stand-in"));
    qputenv("WAYLAND_DISPLAY", socketPath.toLocal8Bit());
    qunsetenv("WAYLAND_SOCKET");
    QCOMPARE(waylandGlobals(), QStringList());

    const QStringList kwin = {"wl_compositor", "xdg_wm_base", "zxdg_decoration_manager_v1"};
    StandInCompositor standIn(socketPath, kwin, StandInCompositor::Ending::Roundtrip);
    QVERIFY(standIn.isListening());
    QCOMPARE(waylandGlobals(), kwin);
    QVERIFY(standIn.clientClosed());
}
#endif

QTEST_GUILESS_MAIN(TestWaylandFrame)
#include "tst_waylandframe.moc"
