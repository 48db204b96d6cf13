#include "frmmain.h"
#include "frmslayer.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <utility>

// The whole road of one request by the keyboard alone, in a real X session with a window
// manager, which decides where the keyboard goes when windows open and close.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void wholeRoad_data();
    void wholeRoad();
    void helpByKeyboard();
    void disabledGameTypes_data();
    void disabledGameTypes();
    void menuBarOutlastsKeyCopies();
    void menuChoosesOnRelease_data();
    void menuChoosesOnRelease();

private:
    // Where a key goes: an open menu takes it before the focused widget.
    static QWidget *focus()
    {
        QWidget *popup = QApplication::activePopupWidget();
        return popup ? popup : QApplication::focusWidget();
    }
    static QString focusName() { return focus() ? focus()->objectName() : QString(); }
    static QMenu *openGameTypesMenu(FrmMain &main);
};

// Each row starts with no window of the program open, whatever the row before it did: a row that
// failed half way closes what it left open here, and fails for it, rather than leave it beside the
// next row's windows, in that row's lists of windows and on the window manager's screen.
void TestKeyboard::cleanup()
{
    const QStringList left = visibleTopLevelWindows();
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            windows << window;
    }
    // Guarded: a window deleted first may take others with it, as the main window takes the
    // Slayer window.
    for (const QPointer<QWidget> &window : std::as_const(windows))
        delete window.data();
    QCOMPARE(left, QStringList());
}

void TestKeyboard::wholeRoad_data()
{
    QTest::addColumn<Qt::Key>("closeKey");
    QTest::newRow("message closed by Enter") << Qt::Key_Return;
    QTest::newRow("message closed by Escape") << Qt::Key_Escape;
}

void TestKeyboard::wholeRoad()
{
    QFETCH(Qt::Key, closeKey);

    // Deleted however the row ends; at its end, before the check that the program left no window.
    auto owned = std::make_unique<FrmMain>();
    FrmMain *main = owned.get();
    main->show();
    QVERIFY(waitForActive(main));
    QCOMPARE(focusName(), QStringLiteral("CmdSlayer"));

    QTest::keyClick(focus(), Qt::Key_Space);
    auto *slayer = topLevelWindow<FrmSlayer>();
    QVERIFY(slayer);
    QVERIFY(waitForActive(slayer));
    QCOMPARE(focusName(), QStringLiteral("txtplscore"));
    for (const char *number : {"20", "25", "22", "3"}) {
        QTest::keyClicks(focus(), number);
        QTest::keyClick(focus(), Qt::Key_Tab);
    }
    QCOMPARE(focusName(), QStringLiteral("CmdRank"));

    QString text;
    answerNextMessageBox([&](QMessageBox *box) { text = box->text(); }, closeKey);
    QTest::keyClick(focus(), Qt::Key_Space);
    QCOMPARE(text, QStringLiteral("Your rank is: Level 6 Capt. Keys"));
    QVERIFY(!QApplication::activeModalWidget());

    QVERIFY(waitForActive(slayer));
    QCOMPARE(focusName(), QStringLiteral("CmdRank"));
    QTest::keyClick(focus(), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("CmdExit"));
    QTest::keyClick(focus(), Qt::Key_Space);
    QVERIFY(!slayer->isVisible());

    // The window manager hands the keyboard back to the main window.
    QVERIFY(waitForActive(main));
    QTest::keyClick(focus(), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("cmdExit"));
    QCOMPARE(runUntilProgramEnds(main, [] { QTest::keyClick(focus(), Qt::Key_Space); }), 0);

    owned.reset();
    QCOMPARE(visibleTopLevelWindows(), QStringList());
}

// The menus have no access keys, yet Alt on its own moves to the menu bar and the arrows open its
// menus: the help text is within reach of the keyboard too.
void TestKeyboard::helpByKeyboard()
{
    FrmMain main;
    main.show();
    QVERIFY(waitForActive(&main));

    QTest::keyClick(focus(), Qt::Key_Alt);
    QCOMPARE(focus(), main.menuBar());
    QTest::keyClick(focus(), Qt::Key_Right);
    QTest::keyClick(focus(), Qt::Key_Right);
    QCOMPARE(main.menuBar()->activeAction()->text(), QStringLiteral("Help"));
    QTest::keyClick(focus(), Qt::Key_Down);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(focus(), Qt::Key_Down);

    QString caption;
    QString text;
    answerNextMessageBox(
        [&](QMessageBox *box) {
            caption = box->windowTitle();
            text = box->text();
        },
        Qt::Key_Escape);
    QTest::keyClick(focus(), Qt::Key_Return);
    QCOMPARE(caption, QStringLiteral("Information"));
    QCOMPARE(text, QStringLiteral("Click on the game type you would like to rate your skills on."));
}

// The arrows stop on the disabled game types too, so that a screen reader names them, and
// choosing one still does nothing.
// Alt, Right and Down, as a keyboard user opens the Game Types menu; null if it did not open.
QMenu *TestKeyboard::openGameTypesMenu(FrmMain &main)
{
    main.show();
    if (!waitForActive(&main))
        return nullptr;
    QTest::keyClick(focus(), Qt::Key_Alt);
    QTest::keyClick(focus(), Qt::Key_Right);
    QTest::keyClick(focus(), Qt::Key_Down);
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
        return nullptr;
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    return menu && menu->objectName() == u"mnugames" ? menu : nullptr;
}

void TestKeyboard::disabledGameTypes_data()
{
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("Slayer") << 1 << "mnuslayer" << true;
    QTest::newRow("Capture The Flag") << 2 << "mnuCTF" << false;
    QTest::newRow("Oddball") << 3 << "mnuodd" << false;
    QTest::newRow("King of the Hill") << 4 << "mnuKotH" << false;
    QTest::newRow("Race") << 5 << "mnuRace" << false;
    QTest::newRow("round to Slayer again") << 6 << "mnuslayer" << true;
}

void TestKeyboard::disabledGameTypes()
{
    QFETCH(int, downs);
    QFETCH(QString, item);
    QFETCH(bool, enabled);

    FrmMain main;
    QMenu *menu = openGameTypesMenu(main);
    QVERIFY(menu);
    for (int i = 1; i < downs; ++i)
        QTest::keyClick(focus(), Qt::Key_Down);
    QAction *active = menu->activeAction();
    QVERIFY(active);
    QCOMPARE(active->objectName(), item);
    QCOMPARE(active->isEnabled(), enabled);
    // The item has the focus as a screen reader sees it.
    QAccessibleInterface *menuInterface = QAccessible::queryAccessibleInterface(menu);
    QAccessibleInterface *itemInterface = menuInterface->child(menu->actions().indexOf(active));
    QVERIFY(itemInterface->state().focused);
    QCOMPARE(bool(itemInterface->state().disabled), !enabled);
    if (enabled)
        return;

    // A sighted keyboard user sees where they are: the item's top edge is in the highlight colour.
    const QRect itemRect = menu->actionGeometry(active);
    const QImage drawn = menu->grab(itemRect).toImage();
    const QColor highlight = menu->palette().color(QPalette::Active, QPalette::Highlight);
    QCOMPARE(drawn.pixelColor(drawn.width() / 2, 0), highlight);

    QSignalSpy triggered(active, &QAction::triggered);
    QTest::keyClick(focus(), Qt::Key_Return);
    // No window opened, and the menu stays open on the item.
    QCOMPARE(triggered.count(), 0);
    QCOMPARE(visibleTopLevelWindows(), QStringList({"FrmMain", "mnugames"}));
    QCOMPARE(menu->activeAction(), active);
    QTest::keyClick(focus(), Qt::Key_Space);
    QCOMPARE(triggered.count(), 0);
    QCOMPARE(visibleTopLevelWindows(), QStringList({"FrmMain", "mnugames"}));
    QTest::keyClick(focus(), Qt::Key_Escape);
}

// A screen reader's accessibility bridge holds each key back and posts a copy of it once the
// screen reader has seen it, possibly after the real key. The copies of a lone Alt must not
// close the menu bar that the real Alt opened.
void TestKeyboard::menuBarOutlastsKeyCopies()
{
    FrmMain main;
    main.show();
    QVERIFY(waitForActive(&main));
    QWidget *before = focus();
    QTest::keyClick(focus(), Qt::Key_Alt);
    QCOMPARE(focus(), main.menuBar());

    QCoreApplication::postEvent(
        before, new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
    QCoreApplication::postEvent(
        before, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier));
    QCoreApplication::processEvents();
    QCOMPARE(focus(), main.menuBar());
    QTest::keyClick(focus(), Qt::Key_Right);
    QCOMPARE(main.menuBar()->activeAction()->text(), QStringLiteral("Game Types"));

    // The real Alt still leaves it.
    QTest::keyClick(focus(), Qt::Key_Alt);
    QCOMPARE(focus(), before);
}

// A menu item is chosen when its key comes up, as a push button is, so that the window it opens
// comes after the screen reader has taken the whole key and has nothing left to cut off.
void TestKeyboard::menuChoosesOnRelease_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void TestKeyboard::menuChoosesOnRelease()
{
    QFETCH(int, key);

    FrmMain main;
    QMenu *menu = openGameTypesMenu(main);
    QVERIFY(menu);
    QAction *slayer = menu->activeAction();
    QCOMPARE(slayer->objectName(), QStringLiteral("mnuslayer"));
    QSignalSpy triggered(slayer, &QAction::triggered);

    QTest::keyPress(menu, Qt::Key(key));
    QCOMPARE(triggered.count(), 0);
    QVERIFY(menu->isVisible());
    QTest::keyRelease(menu, Qt::Key(key));
    QCOMPARE(triggered.count(), 1);
    QVERIFY(!menu->isVisible());
    QTRY_VERIFY(visibleTopLevelWindows().contains(QStringLiteral("FrmSlayer")));
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"FrmSlayer")
            window->close();
    }
}

KESTRINE_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
