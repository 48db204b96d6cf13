#include "waylandframe.h"

#include <QTest>

// Who draws the frames, decided from the platform and the globals that a compositor offers; the
// lists are those that weston 10 and KWin 5.27 offer (cut to what matters here), and what the
// program reads where it cannot reach the compositor. tst_wayland asks a real weston.
class TestWaylandFrame : public QObject
{
    Q_OBJECT

private slots:
    void decision_data();
    void decision();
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

QTEST_GUILESS_MAIN(TestWaylandFrame)
#include "tst_waylandframe.moc"
