#include "frmabout.h"
#include "frmmain.h"
#include "frmslayer.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <optional>

class TestFrmMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsAlone();
    void windowFrame();
    void controls_data();
    void controls();
    void tabOrder();
    void menus();
    void showSlayer_data();
    void showSlayer();
    void showAbout();
    void slayerAndAboutTogether();
    void windowsStackOnTheirOwn();
    void helpText();
    void unratedGameTypesDoNothing();
    void exitEndsProgram_data();
    void exitEndsProgram();

private:
    // T is a widget class or QAction, since menu items are looked up by name in the same way.
    template<typename T = QWidget>
    T *control(const char *name) const
    {
        return findControl<T>(m_main, name);
    }
    QAction *menuItem(const char *name) const { return control<QAction>(name); }
    void press(const QString &command);

    // Optional so that each test gets a fresh recorder, built before the main window and dropped
    // before the window is deleted.
    std::optional<MessageRecorder> m_messages;
    FrmMain *m_main = nullptr;
};

// Each test starts as the program does: the main window shown and active.
void TestFrmMain::initTestCase()
{
    quietOffscreenPlatform();
}

void TestFrmMain::init()
{
    m_messages.emplace();
    m_main = new FrmMain;
    m_main->show();
    QVERIFY(waitForActive(m_main));
}

// A test that expects a message has to take it itself, or it is still here and fails the test.
// value(0) gives an empty message for an empty list, where an index would be out of range.
void TestFrmMain::cleanup()
{
    const QList<ShownMessage> unexpected = m_messages->take();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.value(0).text));
    m_messages.reset();
    delete m_main;
    QCOMPARE(visibleTopLevelWindows(), QStringList());
}

// A command by the name of its button or menu item, used as a user would.
void TestFrmMain::press(const QString &command)
{
    if (command.startsWith(u"mnu"))
        menuItem(command.toLatin1())->trigger();
    else
        QTest::mouseClick(control(command.toLatin1()), Qt::LeftButton);
}

void TestFrmMain::startsAlone()
{
    QCOMPARE(visibleTopLevelWindows(), QStringList({"FrmMain"}));
    QVERIFY(topLevelWindows<FrmSlayer>().isEmpty());
    QVERIFY(m_main->findChildren<frmabout *>().isEmpty());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CmdSlayer"));
}

void TestFrmMain::windowFrame()
{
    verifyDialogFrame(m_main, QStringLiteral("Kestrine"), QSize(4395, 3660));
}

// Geometry is x, y, width and height in twips. Neighbouring buttons overlap slightly: CmdSlayer
// ends at 480 + 1575 = 2055 while CmdKotH starts at 2040, which is one pixel at 96 dpi.
void TestFrmMain::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("twipsGeometry");
    QTest::addColumn<bool>("enabled");

    auto row
        = [](const char *name, const char *kind, const char *text, QRect geometry, bool enabled) {
              QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind)
                                  << QString::fromLatin1(text) << geometry << enabled;
          };
    row("Label1", "QLabel", "Choose Game Type", {240, 360, 3615, 375}, true);
    row("CmdSlayer", "QPushButton", "Slayer", {480, 720, 1575, 615}, true);
    row("CmdKotH", "QPushButton", "King of the Hill", {2040, 720, 1575, 615}, false);
    row("CmdCTF", "QPushButton", "Capture the Flag", {480, 1440, 1575, 615}, false);
    row("CmdRace", "QPushButton", "Race", {2040, 1440, 1575, 615}, false);
    row("CmdOddball", "QPushButton", "Oddball", {1320, 2160, 1575, 615}, false);
    row("cmdExit", "QPushButton", "Exit", {3120, 3120, 1215, 495}, true);
}

void TestFrmMain::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QRect, twipsGeometry);
    QFETCH(bool, enabled);

    verifyControl(m_main, name, kind, text, twipsGeometry);
    // A failed check inside a helper returns only from the helper. Without this stop the test
    // would go on to use a widget that may be missing or of another class, and the casts below
    // could give null.
    if (QTest::currentTestFailed())
        return;
    const QWidget *widget = control(name.toLatin1());
    QCOMPARE(widget->isEnabled(), enabled);

    const QFont font = widget->font();
    if (name == u"Label1") {
        QCOMPARE(font.pointSizeF(), 12.0);
        QVERIFY(font.bold());
        QCOMPARE(qobject_cast<const QLabel *>(widget)->alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignHCenter);
    } else {
        QCOMPARE(font.pointSizeF(), 8.0);
        QVERIFY(!font.bold());
        // An auto-default button in a dialog can be pressed by Enter without having been chosen,
        // so it must be off for each button here.
        QVERIFY(!qobject_cast<const QPushButton *>(widget)->autoDefault());
    }
}

// The disabled game types take no focus, so Tab runs between Slayer and Exit.
void TestFrmMain::tabOrder()
{
    QStringList visited;
    // Focus starts on CmdSlayer. The first Tab reaches cmdExit, the second wraps round to
    // CmdSlayer, and the backward step wraps to cmdExit again.
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    visited << QApplication::focusWidget()->objectName();
    QCOMPARE(visited, QStringList({"cmdExit", "CmdSlayer", "cmdExit"}));
}

// Flattens the whole menu bar into one list, so a single comparison covers the order, names, texts
// and disabled state, and an extra or lost item shows up too.
void TestFrmMain::menus()
{
    // Each item as "name text", "-" for the separator, "(disabled)" after a disabled one.
    QStringList seen;
    for (const QAction *menuAction : m_main->menuBar()->actions()) {
        const QMenu *menu = menuAction->menu();
        QVERIFY(menu);
        seen << menu->objectName() + u' ' + menu->title() + u':';
        for (const QAction *item : menu->actions()) {
            QString entry = item->objectName() + u' '
                + (item->isSeparator() ? QStringLiteral("-") : item->text());
            if (!item->isEnabled())
                entry += u" (disabled)";
            seen << entry;
        }
    }
    QCOMPARE(seen,
        QStringList({
            "mnufile File:",
            "mnuExit Exit",
            "mnugames Game Types:",
            "mnuslayer Slayer",
            "mnuCTF Capture The Flag (disabled)",
            "mnuodd Oddball (disabled)",
            "mnuKotH King of the Hill (disabled)",
            "mnuRace Race (disabled)",
            "mnuHelp Help:",
            "mnuabout About",
            "mnusep -",
            "mnurun Running Program",
        }));
}

void TestFrmMain::showSlayer_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("button twice") << "CmdSlayer"
                                  << "CmdSlayer";
    QTest::newRow("menu item twice") << "mnuslayer"
                                     << "mnuslayer";
    QTest::newRow("button, then menu item") << "CmdSlayer"
                                            << "mnuslayer";
}

// Opens beside the main window without blocking it; pressed again, the same window comes to
// the front with what was typed in it.
void TestFrmMain::showSlayer()
{
    QFETCH(QString, first);
    QFETCH(QString, second);

    press(first);
    QCOMPARE(topLevelWindows<FrmSlayer>().size(), 1);
    FrmSlayer *slayer = topLevelWindow<FrmSlayer>();
    QVERIFY(waitForActive(slayer));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtplscore"));
    // The typed number marks this window: it is looked for after the second press to show that the
    // window was neither replaced nor emptied.
    QTest::keyClicks(QApplication::focusWidget(), "20");

    // The main window has to be active again first. Otherwise Slayer would still be in front, and
    // the wait after the second press would succeed even if that press did nothing.
    m_main->activateWindow();
    QVERIFY(waitForActive(m_main));
    QVERIFY(m_main->isEnabled());
    press(second);
    // Compares the pointers, so it demands the same window as well as just one of them.
    QCOMPARE(topLevelWindows<FrmSlayer>(), QList<FrmSlayer *>({slayer}));
    QVERIFY(waitForActive(slayer));
    QCOMPARE(slayer->findChild<QLineEdit *>("txtplscore")->text(), QStringLiteral("20"));
    QCOMPARE(visibleTopLevelWindows(), QStringList({"FrmMain", "FrmSlayer"}));
}

// The same rule as for Slayer: a second request activates the open window and makes no second one.
// Here the windows are counted as children of the main window.
void TestFrmMain::showAbout()
{
    press("mnuabout");
    QCOMPARE(m_main->findChildren<frmabout *>().size(), 1);
    frmabout *about = m_main->findChild<frmabout *>();
    QVERIFY(waitForActive(about));

    m_main->activateWindow();
    QVERIFY(waitForActive(m_main));
    press("mnuabout");
    QCOMPARE(m_main->findChildren<frmabout *>(), QList<frmabout *>({about}));
    QVERIFY(waitForActive(about));
}

void TestFrmMain::slayerAndAboutTogether()
{
    press("CmdSlayer");
    press("mnuabout");
    QCOMPARE(visibleTopLevelWindows(), QStringList({"FrmMain", "FrmSlayer", "frmabout"}));
    QVERIFY(waitForActive(m_main->findChild<frmabout *>()));
    // About is the active window at this point, so Slayer can only become active through this
    // command, and About must stay open behind it.
    press("mnuslayer");
    QVERIFY(waitForActive(topLevelWindow<FrmSlayer>()));
    QCOMPARE(visibleTopLevelWindows(), QStringList({"FrmMain", "FrmSlayer", "frmabout"}));
}

// The Slayer window stacks and activates as a window of its own, with no transient parent for the
// window system to keep it above the main window; the About window stays the main window's
// dialog.
void TestFrmMain::windowsStackOnTheirOwn()
{
    press("CmdSlayer");
    press("mnuabout");
    FrmSlayer *slayer = topLevelWindow<FrmSlayer>();
    frmabout *about = m_main->findChild<frmabout *>();
    QVERIFY(slayer && about);
    // Having no parent, Slayer is not deleted through the main window's child list as About is.
    QCOMPARE(slayer->parentWidget(), nullptr);
    QCOMPARE(slayer->windowType(), Qt::Window);
    QCOMPARE(slayer->windowHandle()->transientParent(), nullptr);
    QCOMPARE(about->parentWidget(), m_main);
    QCOMPARE(about->windowHandle()->transientParent(), m_main->windowHandle());
}

void TestFrmMain::helpText()
{
    press("mnurun");
    const QList<ShownMessage> shown = m_messages->take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text,
        QStringLiteral("Click on the game type you would like to rate your skills on."));
    QCOMPARE(shown[0].caption, QStringLiteral("Information"));
}

// Covers each disabled game type by button and by menu item, eight commands in all. A disabled
// action ignores trigger(), so nothing may open and no message may appear.
void TestFrmMain::unratedGameTypesDoNothing()
{
    for (const char *command :
        {"CmdKotH", "CmdCTF", "CmdRace", "CmdOddball", "mnuCTF", "mnuodd", "mnuKotH", "mnuRace"})
        press(QString::fromLatin1(command));
    QCOMPARE(visibleTopLevelWindows(), QStringList({"FrmMain"}));
    QVERIFY(topLevelWindows<FrmSlayer>().isEmpty());
    QVERIFY(m_messages->take().isEmpty());
}

// How the Slayer window stands when the program is told to end. Hidden is what its own Exit button
// leaves, with the window still in memory; Closed means it went through the close box and was
// destroyed.
enum class SlayerState { NeverOpened, Visible, Hidden, Closed };

void TestFrmMain::exitEndsProgram_data()
{
    QTest::addColumn<SlayerState>("slayer");
    QTest::addColumn<bool>("aboutOpen");
    QTest::addColumn<QString>("command");

    QTest::newRow("Slayer never opened, Exit button")
        << SlayerState::NeverOpened << false << "cmdExit";
    QTest::newRow("Slayer visible, Exit button") << SlayerState::Visible << false << "cmdExit";
    QTest::newRow("Slayer hidden, Exit button") << SlayerState::Hidden << false << "cmdExit";
    QTest::newRow("Slayer closed, File Exit") << SlayerState::Closed << false << "mnuExit";
    QTest::newRow("Slayer hidden, File Exit") << SlayerState::Hidden << false << "mnuExit";
    QTest::newRow("Slayer and About visible, File Exit")
        << SlayerState::Visible << true << "mnuExit";
    // The close box rows matter because Qt by itself quits when the last visible primary window
    // closes. Slayer has no parent and counts as one, so while it is visible, closing the main
    // window must end the program by other means.
    QTest::newRow("Slayer hidden, close box") << SlayerState::Hidden << false << "close box";
    QTest::newRow("Slayer and About visible, close box")
        << SlayerState::Visible << true << "close box";
}

// The program's event loop ends with code 0 and no question; what main() then destroys takes
// every window with it.
void TestFrmMain::exitEndsProgram()
{
    QFETCH(SlayerState, slayer);
    QFETCH(bool, aboutOpen);
    QFETCH(QString, command);

    // Stays null when Slayer was never opened, so the check at the end holds for that row as well.
    QPointer<FrmSlayer> slayerWindow;
    if (slayer != SlayerState::NeverOpened) {
        press("CmdSlayer");
        slayerWindow = topLevelWindow<FrmSlayer>();
        // Leaves a number in the window, so that ending the program is also tested with input that
        // would be lost.
        QTest::keyClicks(slayerWindow->findChild<QLineEdit *>("txtplscore"), "20");
        if (slayer == SlayerState::Hidden)
            QTest::mouseClick(slayerWindow->findChild<QPushButton *>("CmdExit"), Qt::LeftButton);
        if (slayer == SlayerState::Closed) {
            slayerWindow->close();
            // Destruction comes after close() returns, and the row is only in its intended state
            // once it has happened.
            QTRY_VERIFY(slayerWindow.isNull());
        }
    }
    QPointer<frmabout> about;
    if (aboutOpen) {
        press("mnuabout");
        about = m_main->findChild<frmabout *>();
    }

    // Handed over as a function, not run here, because quitting takes effect only while the event
    // loop is running.
    const auto endTheProgram = [this, command] {
        if (command == u"close box")
            m_main->close();
        else
            press(command);
    };
    QCOMPARE(runUntilProgramEnds(m_main, endTheProgram), 0);
    QVERIFY(m_messages->take().isEmpty());

    delete m_main;
    // cleanup() deletes m_main as well; deleting null does nothing, whereas the old pointer would
    // be deleted twice.
    m_main = nullptr;
    QVERIFY(slayerWindow.isNull());
    QVERIFY(about.isNull());
    QCOMPARE(visibleTopLevelWindows(), QStringList());
}

KESTRINE_TEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
