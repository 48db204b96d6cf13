#include "frmabout.h"
#include "frmmain.h"
#include "frmslayer.h"
#include "windowtesting.h"

#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>
#include <QWindow>

// The program as a native Wayland client of a real compositor (tests/wayland-session.sh starts
// weston): what the compositor is told about each window, and how the windows come through the
// states that the compositor or the frame may ask for. The client's requests are read back from
// WAYLAND_DEBUG's log as weston received them.
class TestWayland : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void clientAreas_data();
    void clientAreas();
    void parents();
    void fixedSizes();
    void rateOneMatch();
    void stateRequests_data();
    void stateRequests();
    void exitEndsProgram();

private:
    QMainWindow *window(const QString &name) const;
    QStringList protocolSince(qsizetype mark) const;
    qsizetype protocolMark() const;
    QString toplevelOf(const QString &title) const;

    FrmMain *m_main = nullptr;
};

namespace {

QString logPath()
{
    return qEnvironmentVariable("KESTRINE_WAYLAND_LOG");
}

const QStringList fieldNames = {"txtplscore", "cbomax", "txtkills", "txtdeaths"};

QStringList fieldTexts(const QMainWindow *slayer)
{
    QStringList texts;
    for (const QString &name : fieldNames)
        texts << slayer->findChild<QLineEdit *>(name)->text();
    return texts;
}

} // namespace

void TestWayland::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QVERIFY2(!logPath().isEmpty(), "run by tests/wayland-session.sh");
    m_main = new FrmMain;
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    QTest::mouseClick(findControl(m_main, "CmdSlayer"), Qt::LeftButton);
    findControl<QAction>(m_main, "mnuabout")->trigger();
    for (const char *name : {"FrmSlayer", "frmabout"})
        QVERIFY(QTest::qWaitForWindowExposed(window(QString::fromLatin1(name))));
}

QMainWindow *TestWayland::window(const QString &name) const
{
    return qobject_cast<QMainWindow *>(topLevelWindowNamed(name));
}

qsizetype TestWayland::protocolMark() const
{
    return QFileInfo(logPath()).size();
}

// The client's requests and the compositor's events logged after `mark`, one a line, with
// objects named "interface@id" as libwayland before 1.23 logs them; later ones log
// "interface#id", and the event queue's name before each message.
QStringList TestWayland::protocolSince(qsizetype mark) const
{
    static const QRegularExpression hashId(QStringLiteral("\\b([A-Za-z_][A-Za-z0-9_]*)#(\\d+)\\b"));
    QFile log(logPath());
    if (!log.open(QIODevice::ReadOnly))
        return {};
    log.seek(mark);
    QStringList lines = QString::fromUtf8(log.readAll()).split(u'\n');
    for (QString &line : lines)
        line.replace(hashId, QStringLiteral("\\1@\\2"));
    return lines;
}

// The xdg_toplevel object that last took the given title, as "xdg_toplevel@N".
QString TestWayland::toplevelOf(const QString &title) const
{
    static const QRegularExpression titled(
        QStringLiteral("(xdg_toplevel@\\d+)\\.set_title\\(\"(.*)\"\\)"));
    QString toplevel;
    for (const QString &line : protocolSince(0)) {
        const QRegularExpressionMatch match = titled.match(line);
        if (match.hasMatch() && match.captured(2) == title)
            toplevel = match.captured(1);
    }
    return toplevel;
}

void TestWayland::clientAreas_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("clientTwips");
    QTest::newRow("main") << "FrmMain" << QSize(4395, 3660);
    QTest::newRow("Slayer") << "FrmSlayer" << QSize(3960, 2790);
    QTest::newRow("About") << "frmabout" << QSize(4680, 3195);
}

// The client area below the menu bar has the size of the window's table, as on X11.
void TestWayland::clientAreas()
{
    QFETCH(QString, name);
    QFETCH(QSize, clientTwips);
    const QMainWindow *shown = window(name);
    const QWidget *client = shown->centralWidget();
    QCOMPARE(client->size(), clientTwips / 15);
    const int barHeight = shown->menuWidget() ? shown->menuWidget()->height() : 0;
    QCOMPARE(client->mapTo(shown, QPoint(0, 0)), QPoint(0, barHeight));
    QCOMPARE(shown->size(), QSize(client->width(), barHeight + client->height()));
}

// As the compositor is told: the About window belongs to the main window, the Slayer window to
// none.
void TestWayland::parents()
{
    const QString main = toplevelOf(QStringLiteral("Kestrine"));
    const QString slayer = toplevelOf(QStringLiteral("Slayer"));
    const QString about = toplevelOf(QStringLiteral("About Kestrine"));
    QVERIFY(!main.isEmpty() && !slayer.isEmpty() && !about.isEmpty());
    QStringList parentRequests;
    for (const QString &line : protocolSince(0)) {
        if (line.contains(u".set_parent("))
            parentRequests << line.section(QStringLiteral("-> "), 1);
    }
    QCOMPARE(parentRequests, QStringList({about + ".set_parent(" + main + ")"}));
}

// A minimum size equal to the maximum tells the compositor that the window cannot be resized
// nor maximised.
void TestWayland::fixedSizes()
{
    for (const char *caption : {"Kestrine", "Slayer", "About Kestrine"}) {
        const QString title = QString::fromLatin1(caption);
        const QString toplevel = toplevelOf(title);
        QString minimum;
        QString maximum;
        for (const QString &line : protocolSince(0)) {
            if (line.contains(toplevel + ".set_min_size("))
                minimum = line.section(QStringLiteral("set_min_size"), 1);
            if (line.contains(toplevel + ".set_max_size("))
                maximum = line.section(QStringLiteral("set_max_size"), 1);
        }
        QVERIFY2(!minimum.isEmpty() && minimum != u"(0, 0)", qPrintable(title));
        QCOMPARE(minimum, maximum);
    }
}

// The road of one request, with a real message box that belongs to the Slayer window.
void TestWayland::rateOneMatch()
{
    QMainWindow *slayer = window(QStringLiteral("FrmSlayer"));
    const QStringList numbers = {"20", "25", "22", "3"};
    for (qsizetype i = 0; i < fieldNames.size(); ++i)
        QTest::keyClicks(slayer->findChild<QLineEdit *>(fieldNames[i]), numbers[i]);

    const qsizetype mark = protocolMark();
    QString caption;
    QString text;
    QString boxParent;
    auto *timer = new QTimer(this);
    timer->setInterval(1);
    connect(timer, &QTimer::timeout, this, [&, timer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        timer->stop();
        caption = box->windowTitle();
        text = box->text();
        boxParent = toplevelOf(caption);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    timer->start();
    QTest::mouseClick(findControl(slayer, "CmdRank"), Qt::LeftButton);
    delete timer;

    QCOMPARE(caption, QStringLiteral("Your rank"));
    QCOMPARE(text, QStringLiteral("Your rank is: Level 6 Capt. Keys"));
    const QString slayerToplevel = toplevelOf(QStringLiteral("Slayer"));
    QVERIFY(protocolSince(mark).filter(".set_parent(" + slayerToplevel + ")").size() == 1);
    QCOMPARE(fieldTexts(slayer), numbers);
}

void TestWayland::stateRequests_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<Qt::WindowState>("state");
    QTest::addColumn<QString>("request");
    const QList<std::pair<const char *, const char *>> windows
        = {{"FrmMain", "Kestrine"}, {"FrmSlayer", "Slayer"}, {"frmabout", "About Kestrine"}};
    for (const auto &[name, title] : windows) {
        QTest::addRow("%s maximised", name)
            << name << title << Qt::WindowMaximized << "set_maximized()";
        QTest::addRow("%s minimised", name)
            << name << title << Qt::WindowMinimized << "set_minimized()";
        QTest::addRow("%s full screen", name)
            << name << title << Qt::WindowFullScreen << "set_fullscreen(";
    }
}

// Asked as the frame's buttons ask: the compositor gets the request and answers it, and the
// window ends where it was, at its own size, with its texts, and the program goes on.
void TestWayland::stateRequests()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(Qt::WindowState, state);
    QFETCH(QString, request);

    QMainWindow *shown = window(name);
    QMainWindow *slayer = window(QStringLiteral("FrmSlayer"));
    const QSize size = shown->size();
    const QStringList texts = fieldTexts(slayer);
    const QString before = toplevelOf(title);
    const qsizetype mark = protocolMark();

    shown->windowHandle()->setWindowStates(state);

    // Done when the compositor has configured the window's toplevel (a new one, for a window
    // mapped anew after a minimise) in no state but activation, and it has drawn itself there.
    const auto settled = [&] {
        const QStringList lines = protocolSince(mark);
        const QString toplevel = toplevelOf(title);
        if (lines.filter(before + "." + request).isEmpty())
            return false;
        const qsizetype last = [&] {
            for (qsizetype i = lines.size() - 1; i >= 0; --i) {
                if (lines[i].contains(toplevel + ".configure("))
                    return i;
            }
            return qsizetype(-1);
        }();
        if (last < 0 || lines[last].contains(u"configure(1280"))
            return false;
        const bool committedAfter
            = !lines.mid(last)
                   .filter(QRegularExpression(QStringLiteral("-> wl_surface@\\d+\\.commit")))
                   .isEmpty();
        return committedAfter && shown->windowHandle()->windowStates() == Qt::WindowNoState
            && shown->windowHandle()->isExposed();
    };
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);

    const QStringList lines = protocolSince(mark);
    QVERIFY(lines.filter(QStringLiteral("wl_display@1.error")).isEmpty());
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->size(), size);
    QCOMPARE(shown->windowHandle()->windowStates(), Qt::WindowNoState);
    QCOMPARE(fieldTexts(slayer), texts);
    QCOMPARE(visibleTopLevelWindows(), QStringList({"FrmMain", "FrmSlayer", "frmabout"}));
}

void TestWayland::exitEndsProgram()
{
    const auto endTheProgram = [this] {
        QTest::mouseClick(findControl(m_main, "cmdExit"), Qt::LeftButton);
    };
    QCOMPARE(runUntilProgramEnds(m_main, endTheProgram), 0);
    delete m_main;
    QCOMPARE(visibleTopLevelWindows(), QStringList());
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
