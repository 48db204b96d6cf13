#include "frmmain.h"
#include "frmslayer.h"
#include "windowtesting.h"

#include <QMenuBar>

// The whole road of one request by the keyboard alone, in a real X session with a window
// manager, which decides where the keyboard goes when windows open and close.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void wholeRoad_data();
    void wholeRoad();
    void helpByKeyboard();

private:
    // Where a key goes: an open menu takes it before the focused widget.
    static QWidget *focus()
    {
        QWidget *popup = QApplication::activePopupWidget();
        return popup ? popup : QApplication::focusWidget();
    }
    static QString focusName() { return focus() ? focus()->objectName() : QString(); }
};

void TestKeyboard::wholeRoad_data()
{
    QTest::addColumn<Qt::Key>("closeKey");
    QTest::newRow("message closed by Enter") << Qt::Key_Return;
    QTest::newRow("message closed by Escape") << Qt::Key_Escape;
}

void TestKeyboard::wholeRoad()
{
    QFETCH(Qt::Key, closeKey);

    auto *main = new FrmMain;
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

    delete main;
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

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
