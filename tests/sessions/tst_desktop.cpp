#include "frmmain.h"
#include "waylandframe.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <fake-input-client-protocol.h>
#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

// The program as a native Wayland client of a desktop's own compositor: GNOME Shell
// (tests/sessions/gnome-session.sh) or KDE's KWin (kwin-session.sh). What the user meets is asked
// of the compositor itself: who draws the frames, each window's size and parent, which window is
// on top and has the keyboard after a real click, and where a window ends after the compositor
// asks for maximise, full screen or minimise.

namespace {

// A window of this process as the compositor sees it.
struct Shown
{
    QString title;
    QSize size; // the client's surface, without any frame the compositor draws
    QPoint position; // the top left corner of the window and its frame on the screen
    QString parent;
    bool framedByCompositor = false;
    bool minimized = false;
    bool focused = false;
    int stacking = 0; // higher is nearer the top
};

class Compositor
{
public:
    virtual ~Compositor() = default;
    virtual QString name() const = 0;
    virtual bool drawsFrames() const = 0;
    // Every window of this process, in no order.
    virtual QList<Shown> windows() = 0;
    virtual void request(const QString &title, const QString &state) = 0;
    // Whether the compositor puts the window in the state when asked. Where it does not, it
    // refuses the request there and then, and nothing of it ever comes to the program.
    virtual bool takes(const QString &, const QString &) { return true; }
    virtual void unminimize(const QString &title) = 0;
    // Moves the window, as the user may drag it, so that its top left corner is at `to`.
    virtual void place(const QString &title, const QPoint &to) = 0;
    // The compositor's pointer moved to a point of the window's surface, as the user moves it.
    virtual bool pointAt(const QString &title, const QPoint &at) = 0;
    // A real left click of the compositor's pointer, where it is.
    virtual bool press() = 0;
    // What the compositor has under its pointer, to tell where a click went that no window saw;
    // empty where it does not say.
    virtual QString underPointer() { return {}; }
};

QList<Shown> fromJson(const QByteArray &json)
{
    QList<Shown> shown;
    for (const QJsonValue value : QJsonDocument::fromJson(json).array()) {
        const QJsonObject window = value.toObject();
        if (window[u"pid"].toInt() != QCoreApplication::applicationPid())
            continue;
        shown.append({window[u"title"].toString(),
            QSize(window[u"width"].toInt(), window[u"height"].toInt()),
            QPoint(window[u"x"].toInt(), window[u"y"].toInt()), window[u"parent"].toString(),
            window[u"framed"].toBool(), window[u"minimized"].toBool(), window[u"focused"].toBool(),
            window[u"stacking"].toInt()});
    }
    return shown;
}

// GNOME Shell, through the Eval that --unsafe-mode opens.
class GnomeShell : public Compositor
{
public:
    QString name() const override { return QStringLiteral("GNOME Shell"); }
    bool drawsFrames() const override { return false; }

    QList<Shown> windows() override
    {
        return fromJson(eval(QStringLiteral(
            "const all = global.display.list_all_windows();"
            "const stack = global.display.sort_windows_by_stacking(all);"
            "JSON.stringify(all.map(w => ({title: w.get_title(), pid: w.get_pid(),"
            "  width: w.get_buffer_rect().width, height: w.get_buffer_rect().height,"
            "  x: w.get_frame_rect().x, y: w.get_frame_rect().y,"
            "  parent: w.get_transient_for() ? w.get_transient_for().get_title() : '',"
            "  framed: w.get_frame_rect().height > w.get_buffer_rect().height,"
            "  minimized: w.minimized, focused: w.has_focus(), stacking: stack.indexOf(w)})))")));
    }

    void request(const QString &title, const QString &state) override
    {
        static const QHash<QString, QString> calls
            = {{"maximise", "w.maximize(imports.gi.Meta.MaximizeFlags.BOTH)"},
                {"full screen", "w.make_fullscreen()"}, {"minimise", "w.minimize()"}};
        eval(windowNamed(title) + calls.value(state) + QStringLiteral("; 'ok'"));
    }

    void unminimize(const QString &title) override
    {
        eval(windowNamed(title)
            + QStringLiteral("w.unminimize(); w.activate(global.get_current_time()); 'ok'"));
    }

    void place(const QString &title, const QPoint &to) override
    {
        eval(windowNamed(title)
            + QStringLiteral("w.move_frame(true, %1, %2); 'ok'").arg(to.x()).arg(to.y()));
    }

    bool pointAt(const QString &title, const QPoint &at) override
    {
        // A virtual pointer of the shell's own seat, kept for the whole test. Like the shell's
        // virtual keyboard it drops events while it is new, so its first click goes where a click
        // does nothing: the desktop at the bottom right corner of the screen, beside and below
        // the windows as the test places them. It is moved there before it is pressed, as the
        // shell starts it on the Activities button (GNOME Shell 43 and 48 at 16, 16, GNOME Shell
        // 51 at 0, 0), where a click opens the overview, which then takes the next click.
        if (!m_pointerReady) {
            if (!pointTo(QStringLiteral("const x = global.screen_width - 10,"
                                        "  y = global.screen_height - 10;"))
                || !press())
                return false;
            m_pointerReady = true;
        }
        return pointTo(windowNamed(title)
            + QStringLiteral("const r = w.get_buffer_rect();"
                             "const x = r.x + %1, y = r.y + %2;")
                  .arg(at.x())
                  .arg(at.y()));
    }

    bool press() override
    {
        return eval(pointer()
                   + QStringLiteral("p.notify_button(now(), Clutter.BUTTON_PRIMARY,"
                                    "  Clutter.ButtonState.PRESSED);"
                                    "p.notify_button(now(), Clutter.BUTTON_PRIMARY,"
                                    "  Clutter.ButtonState.RELEASED);"
                                    "'clicked'"))
            == "clicked";
    }

    QString underPointer() override
    {
        return QString::fromUtf8(eval(
            QStringLiteral("const Clutter = imports.gi.Clutter;"
                           "const [x, y] = global.get_pointer();"
                           "const chain = [];"
                           "let a = global.stage.get_actor_at_pos(Clutter.PickMode.REACTIVE, x, y);"
                           "for (; a; a = a.get_parent()) {"
                           "  const w = a.get_meta_window?.();"
                           "  chain.push(a.constructor.name + (w ? ` of ${w.get_title()}` : ''));"
                           "}"
                           "`${x}, ${y}: ${chain.join(' in ')}`")));
    }

private:
    // The pointer and the calls that drive it. GNOME Shell 51 has no
    // Clutter.get_default_backend; the stage's context gives the backend there.
    static QString pointer()
    {
        return QStringLiteral("const Clutter = imports.gi.Clutter;"
                              "const now = () => imports.gi.GLib.get_monotonic_time();"
                              "if (!global.kestrinePointer) {"
                              "  const backend = global.stage.context?.get_backend()"
                              "    ?? Clutter.get_default_backend();"
                              "  global.kestrinePointer = backend.get_default_seat()"
                              "    .create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);"
                              "}"
                              "const p = global.kestrinePointer;");
    }

    // Moves the pointer to the point x, y that `where` defines, until the shell has it there.
    bool pointTo(const QString &where)
    {
        QDeadlineTimer deadline(5000);
        while (
            eval(pointer() + where
                + QStringLiteral("const [px, py] = global.get_pointer();"
                                 "if (px !== x || py !== y) p.notify_absolute_motion(now(), x, y);"
                                 "px === x && py === y ? 'there' : 'moving'"))
            != "there") {
            if (deadline.hasExpired())
                return false;
            QTest::qWait(50);
        }
        return true;
    }

    static QString windowNamed(const QString &title)
    {
        return QStringLiteral("const w = global.display.list_all_windows().find(w => "
                              "w.get_title() === %1 && w.get_pid() === %2);")
            .arg(QString::fromUtf8(QJsonDocument(QJsonArray {title}).toJson(QJsonDocument::Compact))
                     .mid(1)
                     .chopped(1))
            .arg(QCoreApplication::applicationPid());
    }

    QByteArray eval(const QString &script)
    {
        QDBusInterface shell(QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
            QStringLiteral("org.gnome.Shell"));
        const QDBusMessage reply = shell.call(QStringLiteral("Eval"), script);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2
            || !reply.arguments().at(0).toBool()) {
            qWarning("Eval failed: %s",
                qPrintable(reply.errorMessage() + reply.arguments().value(1).toString()));
            return {};
        }
        // A string result comes back as JSON itself.
        QString result = reply.arguments().at(1).toString();
        if (result.startsWith(u'"'))
            result = QJsonDocument::fromJson("[" + result.toUtf8() + "]").array().at(0).toString();
        return result.toUtf8();
    }

    bool m_pointerReady = false;
};

// KWin's fake input, over a Wayland connection of the test's own, which KWin lets a client use
// where KWIN_WAYLAND_NO_PERMISSION_CHECKS is set (kwin-session.sh).
class FakeInput
{
public:
    FakeInput()
        : m_display(wl_display_connect(nullptr))
    {
        if (!m_display)
            return;
        static const wl_registry_listener listener
            = {[](void *data, wl_registry *registry, uint32_t name, const char *interface,
                   uint32_t version) {
                   if (qstrcmp(interface, org_kde_kwin_fake_input_interface.name) == 0) {
                       static_cast<FakeInput *>(data)->m_input
                           = static_cast<org_kde_kwin_fake_input *>(wl_registry_bind(registry, name,
                               &org_kde_kwin_fake_input_interface, std::min(version, 4u)));
                   }
               },
                [](void *, wl_registry *, uint32_t) {
                }};
        wl_registry *registry = wl_display_get_registry(m_display);
        wl_registry_add_listener(registry, &listener, this);
        wl_display_roundtrip(m_display);
        wl_registry_destroy(registry);
        if (m_input) {
            org_kde_kwin_fake_input_authenticate(m_input, "tst_desktop", "clicks the windows");
            wl_display_roundtrip(m_display);
        }
    }
    ~FakeInput()
    {
        if (m_input)
            org_kde_kwin_fake_input_destroy(m_input);
        if (m_display)
            wl_display_disconnect(m_display);
    }
    FakeInput(const FakeInput &) = delete;
    FakeInput &operator=(const FakeInput &) = delete;

    bool moveTo(const QPoint &at)
    {
        if (!m_input)
            return false;
        org_kde_kwin_fake_input_pointer_motion_absolute(
            m_input, wl_fixed_from_int(at.x()), wl_fixed_from_int(at.y()));
        return wl_display_roundtrip(m_display) >= 0;
    }

    bool click()
    {
        if (!m_input)
            return false;
        org_kde_kwin_fake_input_button(m_input, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
        org_kde_kwin_fake_input_button(m_input, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
        return wl_display_roundtrip(m_display) >= 0;
    }

private:
    wl_display *m_display;
    org_kde_kwin_fake_input *m_input = nullptr;
};

// KWin, through its scripting: a script loaded over D-Bus prints what it finds into KWin's log.
class KWin : public Compositor
{
public:
    QString name() const override { return QStringLiteral("KWin"); }
    bool drawsFrames() const override { return true; }

    QList<Shown> windows() override
    {
        return fromJson(run(QStringLiteral(
            "var list = windows(); var out = [];"
            "for (var i = 0; i < list.length; ++i) { var c = list[i];"
            "  out.push({title: c.caption, pid: c.pid, width: c.bufferGeometry.width,"
            "    height: c.bufferGeometry.height, x: c.frameGeometry.x, y: c.frameGeometry.y,"
            "    parent: c.transientFor ? c.transientFor.caption : '', framed: !c.noBorder,"
            "    minimized: c.minimized, focused: c.active, stacking: c.stackingOrder}); }"
            "return JSON.stringify(out);")));
    }

    void request(const QString &title, const QString &state) override
    {
        static const QHash<QString, QString> calls = {{"maximise", "c.setMaximize(true, true)"},
            {"full screen", "c.fullScreen = true"}, {"minimise", "c.minimized = true"}};
        run(clientNamed(title) + calls.value(state) + QStringLiteral("; return 'ok';"));
    }

    // KWin maximises only a window that it counts as maximizable, which a window of fixed size
    // is not.
    bool takes(const QString &title, const QString &state) override
    {
        static const QHash<QString, QString> abilities = {{"maximise", "c.maximizable"},
            {"full screen", "c.fullScreenable"}, {"minimise", "c.minimizable"}};
        return run(clientNamed(title)
                   + QStringLiteral("return String(%1);").arg(abilities.value(state)))
            == "true";
    }

    void unminimize(const QString &title) override
    {
        run(clientNamed(title)
            + QStringLiteral("c.minimized = false;"
                             "if ('activeWindow' in workspace) workspace.activeWindow = c;"
                             "else workspace.activeClient = c;"
                             "return 'ok';"));
    }

    void place(const QString &title, const QPoint &to) override
    {
        run(clientNamed(title)
            + QStringLiteral("var g = c.frameGeometry;"
                             "c.frameGeometry = {x: %1, y: %2, width: g.width, height: g.height};"
                             "return 'ok';")
                  .arg(to.x())
                  .arg(to.y()));
    }

    bool pointAt(const QString &title, const QPoint &at) override
    {
        const QJsonArray origin
            = QJsonDocument::fromJson(run(clientNamed(title)
                                          + QStringLiteral("var g = c.bufferGeometry;"
                                                           "return JSON.stringify([g.x, g.y]);")))
                  .array();
        if (origin.size() != 2)
            return false;
        return m_fakeInput.moveTo(QPoint(origin[0].toInt(), origin[1].toInt()) + at);
    }

    bool press() override { return m_fakeInput.click(); }

private:
    static QString clientNamed(const QString &title)
    {
        return QStringLiteral("var c = windows().filter(function (c) {"
                              "  return c.caption === %1 && c.pid === %2; })[0];")
            .arg(QString::fromUtf8(QJsonDocument(QJsonArray {title}).toJson(QJsonDocument::Compact))
                     .mid(1)
                     .chopped(1))
            .arg(QCoreApplication::applicationPid());
    }

    // Runs the statements of a function's body, which returns a string.
    QByteArray run(const QString &body)
    {
        const QString marker = QStringLiteral("kestrine-%1 ").arg(++m_runs);
        QTemporaryFile script(QDir::tempPath() + QStringLiteral("/kestrine-XXXXXX.js"));
        if (!script.open())
            return {};
        // KWin 6 lists the windows by windowList(), KWin 5 by clientList().
        script.write(QStringLiteral("function windows() { return workspace.windowList ?"
                                    " workspace.windowList() : workspace.clientList(); }\n"
                                    "print(%1 + (function () { %2 })());\n")
                         .arg(QString::fromUtf8(
                                  QJsonDocument(QJsonArray {marker}).toJson(QJsonDocument::Compact))
                                  .mid(1)
                                  .chopped(1),
                             body)
                         .toUtf8());
        script.close();
        QDBusInterface scripting(QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
            QStringLiteral("org.kde.kwin.Scripting"));
        const QString plugin = QStringLiteral("kestrine%1").arg(m_runs);
        scripting.call(QStringLiteral("loadScript"), script.fileName(), plugin);
        scripting.call(QStringLiteral("start"));
        QByteArray answer;
        QFile log(qEnvironmentVariable("KESTRINE_KWIN_LOG"));
        const QByteArray prefix = "js: " + marker.toUtf8();
        QDeadlineTimer deadline(5000);
        while (answer.isEmpty() && !deadline.hasExpired()) {
            if (log.open(QIODevice::ReadOnly)) {
                for (const QByteArray &line : log.readAll().split('\n')) {
                    if (line.startsWith(prefix))
                        answer = line.mid(prefix.size());
                }
                log.close();
            }
            if (answer.isEmpty())
                QTest::qWait(20);
        }
        scripting.call(QStringLiteral("unloadScript"), plugin);
        return answer;
    }

    int m_runs = 0;
    FakeInput m_fakeInput;
};

// Counts the presses of a mouse button that reach a window of the program.
class PressCounter : public QObject
{
public:
    explicit PressCounter(QWindow *window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }
    ~PressCounter() override { m_window->removeEventFilter(this); }
    int presses() const { return m_presses; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++m_presses;
        return false;
    }

private:
    QWindow *m_window;
    int m_presses = 0;
};

// The states that the compositor puts a window of the program in, as the program learns them:
// each configure that it applies.
class StateRecorder : public QObject
{
public:
    explicit StateRecorder(QWindow *window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }
    ~StateRecorder() override { m_window->removeEventFilter(this); }
    bool seen(Qt::WindowState state) const
    {
        return std::any_of(m_states.cbegin(), m_states.cend(),
            [state](Qt::WindowStates states) { return states.testFlag(state); });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange && event->spontaneous())
            m_states << m_window->windowStates();
        return false;
    }

private:
    QWindow *m_window;
    QList<Qt::WindowStates> m_states;
};

std::unique_ptr<Compositor> desktopCompositor()
{
    const QString desktop = qEnvironmentVariable("KESTRINE_DESKTOP");
    if (desktop == u"gnome")
        return std::make_unique<GnomeShell>();
    if (desktop == u"kwin")
        return std::make_unique<KWin>();
    return nullptr;
}

const QStringList fieldNames = {"txtplscore", "cbomax", "txtkills", "txtdeaths"};

QStringList fieldTexts(const QMainWindow *slayer)
{
    QStringList texts;
    for (const QString &name : fieldNames)
        texts << slayer->findChild<QLineEdit *>(name)->text();
    return texts;
}

QWidget *titleBarOf(const QWidget *window)
{
    return window->findChild<QWidget *>(QStringLiteral("titleBar"), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void framesDrawnBy();
    void windows_data();
    void windows();
    void rateOneMatch();
    void clicks_data();
    void clicks();
    void stateRequests_data();
    void stateRequests();

private:
    QMainWindow *window(const QString &name) const
    {
        return qobject_cast<QMainWindow *>(topLevelWindowNamed(name));
    }
    std::optional<Shown> shown(const QString &title);
    bool click(const QString &title, QWidget *window, const QPoint &at);

    std::unique_ptr<Compositor> m_compositor;
    FrmMain *m_main = nullptr;
};

std::optional<Shown> TestDesktop::shown(const QString &title)
{
    for (const Shown &window : m_compositor->windows()) {
        if (window.title == title)
            return window;
    }
    return std::nullopt;
}

// A real click of the compositor's pointer at a point of the window, made once the compositor has
// given the window its pointer, as the user's press comes after the pointer is seen on the
// window: the compositor sends the press to the surface that has its pointer, and says which one
// that is as it moves it there (wl_pointer.enter, which Qt turns into the window's Enter). Made
// once: a click that the window does not see is a fault to find, of the program's or of the
// compositor's, not one to hide with another try.
bool TestDesktop::click(const QString &title, QWidget *window, const QPoint &at)
{
    const auto where = [this] {
        const QString under = m_compositor->underPointer();
        return under.isEmpty() ? under : QStringLiteral(" (under the pointer: %1)").arg(under);
    };
    if (!m_compositor->pointAt(title, at)) {
        qWarning("the compositor's pointer did not come to %s", qPrintable(title));
        return false;
    }
    if (!QTest::qWaitFor([window] { return window->underMouse(); }, 5000)) {
        qWarning("the pointer came to %s, but the compositor never told the window%s",
            qPrintable(title), qPrintable(where()));
        return false;
    }
    const PressCounter counter(window->windowHandle());
    if (!m_compositor->press())
        return false;
    if (QTest::qWaitFor([&] { return counter.presses() > 0; }, 5000))
        return true;
    qWarning("the click on %s did not reach it%s", qPrintable(title), qPrintable(where()));
    return false;
}

void TestDesktop::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    m_compositor = desktopCompositor();
    QVERIFY2(m_compositor, "run by tests/sessions/gnome-session.sh or kwin-session.sh");
    qInfo("the compositor: %s", qPrintable(m_compositor->name()));
    m_main = new FrmMain;
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    QTest::mouseClick(findControl(m_main, "CmdSlayer"), Qt::LeftButton);
    findControl<QAction>(m_main, "mnuabout")->trigger();
    for (const char *name : {"FrmSlayer", "frmabout"})
        QVERIFY(QTest::qWaitForWindowExposed(window(QString::fromLatin1(name))));
    QTRY_COMPARE_WITH_TIMEOUT(m_compositor->windows().size(), 3, 10000);
    // Side by side, so that a click on one lands on it whatever the compositor's placement. A
    // compositor may still place a window that it has just mapped, over the test's move; the
    // move is made again until it holds.
    const QList<std::pair<QString, QPoint>> places = {{"Kestrine", QPoint(20, 60)},
        {"Slayer", QPoint(400, 60)}, {"About Kestrine", QPoint(760, 60)}};
    const auto placed = [&] {
        QStringList misplaced;
        for (const auto &[title, to] : places) {
            const std::optional<Shown> seen = shown(title);
            if (!seen || seen->position != to) {
                misplaced << title;
                m_compositor->place(title, to);
            }
        }
        return misplaced;
    };
    QDeadlineTimer deadline(10000);
    QStringList misplaced;
    while (!(misplaced = placed()).isEmpty() && !deadline.hasExpired())
        QTest::qWait(100);
    QCOMPARE(misplaced, QStringList());
}

void TestDesktop::cleanupTestCase()
{
    // Exit ends the program with code 0, closing every window.
    const auto pressExit = [this] {
        QTest::mouseClick(findControl(m_main, "cmdExit"), Qt::LeftButton);
    };
    QCOMPARE(runUntilProgramEnds(m_main, pressExit), 0);
    delete m_main;
    QCOMPARE(visibleTopLevelWindows(), QStringList());
}

// GNOME Shell leaves the frames to the program, which draws its own bar; KWin draws them, and the
// program draws none.
void TestDesktop::framesDrawnBy()
{
    const bool compositorFrames = m_compositor->drawsFrames();
    QCOMPARE(programDrawsFrames(), !compositorFrames);
    QCOMPARE(waylandGlobals().contains(u"zxdg_decoration_manager_v1"), compositorFrames);
    for (const char *name : {"FrmMain", "FrmSlayer", "frmabout"}) {
        const QMainWindow *shownWindow = window(QString::fromLatin1(name));
        QCOMPARE(titleBarOf(shownWindow) != nullptr, !compositorFrames);
        const std::optional<Shown> seen = shown(shownWindow->windowTitle());
        QVERIFY(seen);
        QCOMPARE(seen->framedByCompositor, compositorFrames);
    }
}

void TestDesktop::windows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("parent");
    QTest::newRow("main") << "FrmMain"
                          << "Kestrine"
                          << "";
    QTest::newRow("Slayer") << "FrmSlayer"
                            << "Slayer"
                            << "";
    QTest::newRow("About") << "frmabout"
                           << "About Kestrine"
                           << "Kestrine";
}

// As the compositor sees them: each window at its own size, the About window belonging to the
// main window and the Slayer window to none.
void TestDesktop::windows()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, parent);
    const std::optional<Shown> seen = shown(title);
    QVERIFY(seen);
    QCOMPARE(seen->size, window(name)->size());
    QCOMPARE(seen->parent, parent);
}

// The road of one request, with a real message box that belongs to the Slayer window.
void TestDesktop::rateOneMatch()
{
    QMainWindow *slayer = window(QStringLiteral("FrmSlayer"));
    const QStringList numbers = {"20", "25", "22", "3"};
    for (qsizetype i = 0; i < fieldNames.size(); ++i)
        QTest::keyClicks(slayer->findChild<QLineEdit *>(fieldNames[i]), numbers[i]);

    std::optional<Shown> box;
    QString text;
    auto *timer = new QTimer;
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, [&, timer] {
        auto *shownBox = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!shownBox || !shownBox->windowHandle() || !shownBox->windowHandle()->isExposed())
            return;
        box = shown(QStringLiteral("Your rank"));
        if (!box)
            return;
        timer->stop();
        timer->deleteLater();
        text = shownBox->text();
        QTest::mouseClick(shownBox->button(QMessageBox::Ok), Qt::LeftButton);
    });
    timer->start();
    QTest::mouseClick(findControl(slayer, "CmdRank"), Qt::LeftButton);

    QVERIFY(box);
    QCOMPARE(text, QStringLiteral("Your rank is: Level 6 Capt. Keys"));
    QCOMPARE(box->parent, QStringLiteral("Slayer"));
    QCOMPARE(fieldTexts(slayer), numbers);
    QTRY_VERIFY(!shown(QStringLiteral("Your rank")));
}

void TestDesktop::clicks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    // Each click moves the keyboard from another window. After the request's message box GNOME
    // Shell gives it to the Slayer window, which owned the box, and KWin to the About window.
    QTest::newRow("main") << "FrmMain"
                          << "Kestrine";
    QTest::newRow("About") << "frmabout"
                           << "About Kestrine";
    QTest::newRow("Slayer") << "FrmSlayer"
                            << "Slayer";
}

// A real click on a window's heading brings it above every window but those it owns, which the
// compositor keeps above it, and gives it the keyboard, as the compositor and the program both
// see it.
void TestDesktop::clicks()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QMainWindow *clicked = window(name);
    QWidget *heading = clicked->centralWidget()->findChild<QLabel *>();
    QVERIFY(heading);
    const QPoint at = heading->mapTo(clicked, heading->rect().center());
    const auto focused = [this] {
        for (const Shown &other : m_compositor->windows()) {
            if (other.focused)
                return other.title;
        }
        return QString();
    };
    QVERIFY2(focused() != title, "the window had the keyboard before the click");
    QVERIFY2(click(title, clicked, at), "the click did not reach the window");
    QTRY_COMPARE_WITH_TIMEOUT(focused(), title, 5000);
    QTRY_COMPARE(QGuiApplication::focusWindow(), clicked->windowHandle());
    const QList<Shown> all = m_compositor->windows();
    const auto clickedOne
        = std::find_if(all.begin(), all.end(), [&](const Shown &w) { return w.title == title; });
    QStringList above;
    for (const Shown &other : all) {
        if (other.stacking > clickedOne->stacking)
            above << other.title + (other.parent == title ? " (its own)" : "");
    }
    above.removeIf([](const QString &other) { return other.endsWith(u" (its own)"); });
    QCOMPARE(above, QStringList());
}

void TestDesktop::stateRequests_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("state");
    const QList<std::pair<const char *, const char *>> windows
        = {{"FrmMain", "Kestrine"}, {"FrmSlayer", "Slayer"}, {"frmabout", "About Kestrine"}};
    for (const auto &[name, title] : windows) {
        for (const char *state : {"maximise", "full screen", "minimise"})
            QTest::addRow("%s %s", name, state) << name << title << state;
    }
}

// Asked by the compositor: the program goes on, with the window at its own size as the
// compositor shows it and the program draws it, and the texts that the user typed.
void TestDesktop::stateRequests()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, state);
    QMainWindow *target = window(name);
    QMainWindow *slayer = window(QStringLiteral("FrmSlayer"));
    const QSize size = target->size();
    const QStringList texts = fieldTexts(slayer);

    const bool taken = m_compositor->takes(title, state);
    const StateRecorder states(target->windowHandle());
    m_compositor->request(title, state);
    // What follows holds once the compositor has acted on its request: a check made before would
    // pass whatever the program then does.
    if (!taken) {
        qInfo("%s does not take %s for %s", qPrintable(m_compositor->name()), qPrintable(state),
            qPrintable(title));
    } else if (state == u"minimise") {
        // Wayland tells a client nothing of a minimise: the compositor's own word is the mark.
        QTRY_VERIFY(shown(title) && shown(title)->minimized);
        m_compositor->unminimize(title);
        QTRY_VERIFY(shown(title) && !shown(title)->minimized);
    } else {
        // The compositor has configured the window in the state it asked for.
        const Qt::WindowState asked
            = state == u"maximise" ? Qt::WindowMaximized : Qt::WindowFullScreen;
        QTRY_VERIFY_WITH_TIMEOUT(states.seen(asked), 5000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(target->windowHandle()->windowStates(), Qt::WindowNoState, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(shown(title)->size, size, 5000);
    QVERIFY(target->isVisible());
    QCOMPARE(target->size(), size);
    QCOMPARE(target->windowHandle()->windowStates(), Qt::WindowNoState);
    QCOMPARE(fieldTexts(slayer), texts);
    QCOMPARE(visibleTopLevelWindows(), QStringList({"FrmMain", "FrmSlayer", "frmabout"}));
}

KESTRINE_TEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
