#include "frmmain.h"
#include "frmslayer.h"
#include "windowtesting.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// One request from start to Exit, as a user makes it: the real windows, a real message box,
// and the program's own event loop, which Exit must end with code 0.
class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rateOneMatch();
};

void TestEndToEnd::initTestCase()
{
    quietOffscreenPlatform();
}

void TestEndToEnd::rateOneMatch()
{
    auto *main = new FrmMain;
    main->show();
    QVERIFY(waitForActive(main));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CmdSlayer"));

    QTest::mouseClick(main->findChild<QPushButton *>("CmdSlayer"), Qt::LeftButton);
    auto *slayer = topLevelWindow<FrmSlayer>();
    QVERIFY(slayer);
    QVERIFY(waitForActive(slayer));
    // Tab follows each number, so the four land in player score, max score, kills and deaths, and
    // the fourth Tab reaches CmdRank.
    for (const char *number : {"20", "25", "22", "3"}) {
        QTest::keyClicks(QApplication::focusWidget(), number);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CmdRank"));

    QString caption;
    QString text;
    // Set up before the click, because the box opens and is answered inside it: the checks right
    // after the click already need both strings.
    answerNextMessageBox([&](QMessageBox *box) {
        caption = box->windowTitle();
        text = box->text();
    });
    QTest::mouseClick(slayer->findChild<QPushButton *>("CmdRank"), Qt::LeftButton);
    QCOMPARE(caption, QStringLiteral("Your rank"));
    QCOMPARE(text, QStringLiteral("Your rank is: Level 6 Capt. Keys"));
    for (const char *name : {"txtplscore", "cbomax", "txtkills", "txtdeaths"})
        QVERIFY(!slayer->findChild<QLineEdit *>(name)->text().isEmpty());

    QTest::mouseClick(slayer->findChild<QPushButton *>("CmdExit"), Qt::LeftButton);
    QCOMPARE(visibleTopLevelWindows(), QStringList({"FrmMain"}));

    const auto endTheProgram = [main] {
        QTest::mouseClick(main->findChild<QPushButton *>("cmdExit"), Qt::LeftButton);
    };
    QCOMPARE(runUntilProgramEnds(main, endTheProgram), 0);

    delete main;
    QCOMPARE(visibleTopLevelWindows(), QStringList());
}

KESTRINE_TEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
