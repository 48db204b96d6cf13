#include "frmmain.h"
#include "frmslayer.h"
#include "windowtesting.h"

// The whole road of one request by the keyboard alone, in a real X session with a window
// manager, which decides where the keyboard goes when windows open and close.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void wholeRoad_data();
    void wholeRoad();

private:
    static QWidget *focus() { return QApplication::focusWidget(); }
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
    auto *slayer = main->findChild<FrmSlayer *>();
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

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
