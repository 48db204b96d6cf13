#include "reachablemenustyle.h"
#include "releasetrigger.h"
#include "windowtesting.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>

// A menu that chooses its item on the release of Enter (ReleaseTrigger), beside Qt's own.
class TestReleaseTrigger : public QObject
{
    Q_OBJECT

public:
    enum class Afterward { SecondChoice, ReleaseAlone, MenuHidden, OtherKeyBetween };
    Q_ENUM(Afterward)

private slots:
    void initTestCase();
    void keysOnRelease_data();
    void keysOnRelease();
    void releaseAfterward_data();
    void releaseAfterward();
};

void TestReleaseTrigger::initTestCase()
{
    quietOffscreenPlatform();
}

// Enter and Return choose the item on their release; every other key acts on its press as in
// any menu.
void TestReleaseTrigger::keysOnRelease_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("onRelease");
    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Down") << int(Qt::Key_Down) << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << false;
}

void TestReleaseTrigger::keysOnRelease()
{
    QFETCH(int, key);
    QFETCH(bool, onRelease);

    // What the menu does on a key press and on its release, without the trigger and with it.
    struct Done
    {
        int chosenOnPress = -1;
        bool shownAfterPress = false;
        QString activeAfterPress;
        int chosenOnRelease = -1;
        bool operator==(const Done &) const = default;
    };
    const auto pressed = [key](bool mended) {
        Done done;
        QMenu menu;
        QAction *first = menu.addAction(QStringLiteral("Slayer"));
        menu.addAction(QStringLiteral("About"));
        if (mended)
            ReleaseTrigger::install(&menu);
        menu.popup(QPoint(10, 10));
        if (!QTest::qWaitForWindowExposed(&menu))
            return done;
        menu.setActiveAction(first);
        QSignalSpy chosen(&menu, &QMenu::triggered);
        QTest::keyPress(&menu, Qt::Key(key));
        done.chosenOnPress = int(chosen.count());
        done.shownAfterPress = menu.isVisible();
        done.activeAfterPress = menu.activeAction() ? menu.activeAction()->text() : QString();
        QTest::keyRelease(&menu, Qt::Key(key));
        done.chosenOnRelease = int(chosen.count());
        return done;
    };
    const Done qts = pressed(false);
    const Done mended = pressed(true);
    QVERIFY(qts.chosenOnRelease >= 0 && mended.chosenOnRelease >= 0);
    if (!onRelease) {
        QVERIFY(mended == qts);
        return;
    }
    QCOMPARE(qts.chosenOnPress, 1);
    QCOMPARE(mended.chosenOnPress, 0);
    QVERIFY(mended.shownAfterPress);
    QCOMPARE(mended.activeAfterPress, QStringLiteral("Slayer"));
    QCOMPARE(mended.chosenOnRelease, 1);
}

// The trigger forgets a held key once it is replayed, once the menu hides, and once another key
// comes between: a later release alone chooses nothing, and a later press is held again.
void TestReleaseTrigger::releaseAfterward_data()
{
    QTest::addColumn<Afterward>("afterward");
    QTest::addColumn<int>("chosen");
    QTest::newRow("a second choice") << Afterward::SecondChoice << 2;
    QTest::newRow("a release alone") << Afterward::ReleaseAlone << 0;
    QTest::newRow("a release after the menu hid") << Afterward::MenuHidden << 0;
    QTest::newRow("a release after another key") << Afterward::OtherKeyBetween << 0;
}

void TestReleaseTrigger::releaseAfterward()
{
    QFETCH(Afterward, afterward);
    QFETCH(int, chosen);

    QMenu menu;
    QAction *first = menu.addAction(QStringLiteral("Slayer"));
    QAction *disabled = menu.addAction(QStringLiteral("Oddball"));
    disabled->setEnabled(false);
    ReachableMenuStyle::install(&menu);
    ReleaseTrigger::install(&menu);
    QSignalSpy choices(&menu, &QMenu::triggered);
    const auto open = [&](QAction *active) {
        menu.popup(QPoint(10, 10));
        const bool shown = QTest::qWaitForWindowExposed(&menu);
        menu.setActiveAction(active);
        return shown;
    };

    switch (afterward) {
    case Afterward::SecondChoice:
        for (int i = 0; i < 2; ++i) {
            QVERIFY(open(first));
            QTest::keyPress(&menu, Qt::Key_Return);
            QCOMPARE(choices.count(), i);
            QTest::keyRelease(&menu, Qt::Key_Return);
        }
        break;
    case Afterward::ReleaseAlone:
        // Return on a disabled item leaves the menu open; the mouse then moves to another.
        QVERIFY(open(disabled));
        QTest::keyClick(&menu, Qt::Key_Return);
        QVERIFY(menu.isVisible());
        menu.setActiveAction(first);
        QTest::keyRelease(&menu, Qt::Key_Return);
        break;
    case Afterward::MenuHidden:
        QVERIFY(open(first));
        QTest::keyPress(&menu, Qt::Key_Return);
        menu.hide();
        QVERIFY(open(first));
        QTest::keyRelease(&menu, Qt::Key_Return);
        break;
    case Afterward::OtherKeyBetween:
        QVERIFY(open(first));
        QTest::keyPress(&menu, Qt::Key_Return);
        QTest::keyClick(&menu, Qt::Key_Up);
        menu.setActiveAction(first);
        QTest::keyRelease(&menu, Qt::Key_Return);
        break;
    }
    QCOMPARE(choices.count(), chosen);
    menu.hide();
}

KESTRINE_TEST_MAIN(TestReleaseTrigger)
#include "tst_releasetrigger.moc"
