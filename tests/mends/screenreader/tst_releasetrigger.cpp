#include "reachablemenustyle.h"
#include "releasetrigger.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

// A menu that chooses its item on the release of Enter (ReleaseTrigger), beside Qt's own.
class TestReleaseTrigger : public QObject
{
    Q_OBJECT

public:
    enum class Afterward { SecondChoice, ReleaseAlone, MenuHidden, OtherKeyBetween, Redrawn };
    Q_ENUM(Afterward)

private slots:
    void initTestCase();
    void keysOnRelease_data();
    void keysOnRelease();
    void releaseAfterward_data();
    void releaseAfterward();
    void heldKeyRepeats_data();
    void heldKeyRepeats();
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
    QTest::newRow("a release after the menu was drawn again") << Afterward::Redrawn << 1;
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
    case Afterward::Redrawn:
        QVERIFY(open(first));
        QTest::keyPress(&menu, Qt::Key_Return);
        menu.repaint();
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

// Enter held down chooses once, on its release: the keyboard's repeats of it choose nothing, nor
// do those of an Enter held since before the menu opened (from the menu bar), which would choose
// an item the user never asked for and hand the rest of the repeats to the window it opens.
void TestReleaseTrigger::heldKeyRepeats_data()
{
    QTest::addColumn<bool>("pressedInMenu");
    QTest::addColumn<int>("chosen");
    QTest::newRow("held in the menu") << true << 1;
    QTest::newRow("held since before the menu opened") << false << 0;
}

void TestReleaseTrigger::heldKeyRepeats()
{
    QFETCH(bool, pressedInMenu);
    QFETCH(int, chosen);

    QMenu menu;
    QAction *first = menu.addAction(QStringLiteral("Slayer"));
    menu.addAction(QStringLiteral("About"));
    ReleaseTrigger::install(&menu);
    QSignalSpy choices(&menu, &QMenu::triggered);
    menu.popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    menu.setActiveAction(first);
    const auto send = [&menu](QEvent::Type type, bool repeated) {
        QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeated);
        QApplication::sendEvent(&menu, &key);
    };
    if (pressedInMenu)
        send(QEvent::KeyPress, false);
    // As X11 and Wayland repeat a held key: a release and a press, each marked as a repeat.
    for (int i = 0; i < 3; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    QCOMPARE(choices.count(), 0);
    QVERIFY(menu.isVisible());
    QCOMPARE(menu.activeAction(), first);
    send(QEvent::KeyRelease, false);
    QCOMPARE(choices.count(), chosen);
    QCOMPARE(menu.isVisible(), chosen == 0);
    menu.hide();
}

KESTRINE_TEST_MAIN(TestReleaseTrigger)
#include "tst_releasetrigger.moc"
