#include "controlplaces.h"
#include "frmmain.h"
#include "frmslayer.h"
#include "windowtesting.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>

// What a screen reader learns of every control of the three windows, as Qt's accessibility
// layer hands it on to AT-SPI: the role, the name and whether it can be used.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void controls_data();
    void controls();
    void messageBox();
    void menuItemPressAnswersFirst_data();
    void menuItemPressAnswersFirst();
    void headings_data();
    void headings();
    void mirroredExtents_data();
    void mirroredExtents();

private:
    static QAccessibleInterface *menuItemInterface(QAction *action);

    FrmMain *m_main = nullptr;
};

// A menu item is reached through its menu, as a screen reader walks to it.
QAccessibleInterface *TestAccessibility::menuItemInterface(QAction *action)
{
    for (QObject *owner : action->associatedObjects()) {
        auto *menu = qobject_cast<QMenu *>(owner);
        QAccessibleInterface *menuInterface
            = menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
        for (int i = 0; menuInterface && i < menuInterface->childCount(); ++i) {
            if (menuInterface->child(i)->object() == action)
                return menuInterface->child(i);
        }
    }
    return nullptr;
}

// All three windows open at once, the way a user opens them.
void TestAccessibility::initTestCase()
{
    quietOffscreenPlatform();
    m_main = new FrmMain;
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    findControl<QAction>(m_main, "mnuslayer")->trigger();
    findControl<QAction>(m_main, "mnuabout")->trigger();
    QCOMPARE(visibleTopLevelWindows(), QStringList({"FrmMain", "FrmSlayer", "frmabout"}));
}

void TestAccessibility::cleanupTestCase()
{
    delete m_main;
}

void TestAccessibility::controls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<bool>("disabled");

    const auto window = QAccessible::Window;
    const auto label = QAccessible::StaticText;
    const auto button = QAccessible::Button;
    const auto field = QAccessible::EditableText;
    const auto item = QAccessible::MenuItem;
    auto row = [](const char *window, const char *name, QAccessible::Role role,
                   const char *accessibleName, bool disabled = false) {
        QTest::addRow("%s %s", window, name)
            << QString::fromLatin1(window) << QString::fromLatin1(name) << role
            << QString::fromLatin1(accessibleName) << disabled;
    };

    row("FrmMain", "FrmMain", window, "Kestrine");
    row("FrmMain", "Label1", label, "Choose Game Type");
    row("FrmMain", "CmdSlayer", button, "Slayer");
    row("FrmMain", "CmdKotH", button, "King of the Hill", true);
    row("FrmMain", "CmdCTF", button, "Capture the Flag", true);
    row("FrmMain", "CmdRace", button, "Race", true);
    row("FrmMain", "CmdOddball", button, "Oddball", true);
    row("FrmMain", "cmdExit", button, "Exit");
    row("FrmMain", "mnuExit", item, "Exit");
    row("FrmMain", "mnuslayer", item, "Slayer");
    row("FrmMain", "mnuCTF", item, "Capture The Flag", true);
    row("FrmMain", "mnuodd", item, "Oddball", true);
    row("FrmMain", "mnuKotH", item, "King of the Hill", true);
    row("FrmMain", "mnuRace", item, "Race", true);
    row("FrmMain", "mnuabout", item, "About");
    row("FrmMain", "mnusep", QAccessible::Separator, "", true);
    row("FrmMain", "mnurun", item, "Running Program");

    row("FrmSlayer", "FrmSlayer", window, "Slayer");
    row("FrmSlayer", "Label5", label, "Enter Information");
    row("FrmSlayer", "Label1", label, "Player Score");
    row("FrmSlayer", "txtplscore", field, "Player Score");
    row("FrmSlayer", "CmdClear", button, "Clear");
    row("FrmSlayer", "Label2", label, "Max Score");
    row("FrmSlayer", "cbomax", field, "Max Score");
    row("FrmSlayer", "Label3", label, "Kills");
    row("FrmSlayer", "txtkills", field, "Kills");
    row("FrmSlayer", "Label4", label, "Deaths");
    row("FrmSlayer", "txtdeaths", field, "Deaths");
    row("FrmSlayer", "CmdRank", button, "Rank Me");
    row("FrmSlayer", "CmdExit", button, "Exit");
    row("FrmSlayer", "mnuexit", item, "Exit");
    row("FrmSlayer", "mnuslayerrate", item, "Running Slayer Rating");

    // A dialog, whose labels Orca reads as it opens.
    row("frmabout", "frmabout", QAccessible::Dialog, "About Kestrine");
    row("frmabout", "Label2", label,
        "This program is used to rate people in Halo, these ratings are not to be used in any "
        "official game. It is made for fun and is not connected with Bungie or any official "
        "ranking. It comes with no warranty of any kind.");
    row("frmabout", "Label1", label, "Created by: its authors");
    row("frmabout", "Label3", label, "Contact: not given");
    row("frmabout", "Label4", label, "Halo was made by Bungie; Microsoft owns it.");
}

void TestAccessibility::controls()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, accessibleName);
    QFETCH(bool, disabled);

    QObject *top = topLevelWindowNamed(window);
    QVERIFY(top);
    QObject *object = top->objectName() == name ? top : top->findChild<QObject *>(name);
    QVERIFY2(object, qPrintable(name));
    auto *action = qobject_cast<QAction *>(object);
    QAccessibleInterface *accessible
        = action ? menuItemInterface(action) : QAccessible::queryAccessibleInterface(object);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), role);
    QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
    QCOMPARE(bool(accessible->state().disabled), disabled);
    if (!action)
        QVERIFY(!accessible->state().invisible);
}

// The box is announced as an alert with its caption as name and its text as value, and its
// text is a label that cannot take the focus, which a screen reader reads as the box opens.
void TestAccessibility::messageBox()
{
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString value;
    QStringList buttons;
    QStringList texts;
    answerNextMessageBox([&](QMessageBox *box) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
        role = accessible->role();
        name = accessible->text(QAccessible::Name);
        value = accessible->text(QAccessible::Value);
        for (QAbstractButton *button : box->buttons())
            buttons << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
        for (QLabel *label : box->findChildren<QLabel *>()) {
            QAccessibleInterface *text = QAccessible::queryAccessibleInterface(label);
            if (label->isVisible() && !text->state().focusable)
                texts << text->text(QAccessible::Name);
        }
    });
    findControl<QAction>(m_main, "mnurun")->trigger();

    QCOMPARE(role, QAccessible::AlertMessage);
    QCOMPARE(name, QStringLiteral("Information"));
    QCOMPARE(
        value, QStringLiteral("Click on the game type you would like to rate your skills on."));
    QCOMPARE(buttons, QStringList({"OK"}));
    QCOMPARE(texts, QStringList({value}));
}

// A screen reader's press of a Help item answers at once, and the item's message follows, as
// when the user chooses it from the menu.
void TestAccessibility::menuItemPressAnswersFirst_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("item");
    QTest::newRow("main window, Running Program") << "FrmMain"
                                                  << "mnurun";
    QTest::newRow("Slayer window, Running Slayer Rating") << "FrmSlayer"
                                                          << "mnuslayerrate";
}

void TestAccessibility::menuItemPressAnswersFirst()
{
    QFETCH(QString, window);
    QFETCH(QString, item);

    QWidget *top = topLevelWindowNamed(window);
    QVERIFY(top);
    auto *action = top->findChild<QAction *>(item);
    QVERIFY(action);
    MessageRecorder messages;
    action->trigger();
    const QList<ShownMessage> chosen = messages.take();
    QCOMPARE(chosen.size(), 1);

    QAccessibleInterface *accessible = menuItemInterface(action);
    QVERIFY(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(messages.take().isEmpty());
    QList<ShownMessage> pressed;
    // Qt Test evaluates the condition once more after it holds.
    QTRY_COMPARE((pressed += messages.take()).size(), 1);
    QCOMPARE(pressed.first().text, chosen.first().text);
    QCOMPARE(pressed.first().caption, chosen.first().caption);
}

// A window's heading names its client area, a panel labelled by the heading, which Orca says on
// the way to the focused control each time the focus comes into the window.
void TestAccessibility::headings_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("heading");
    QTest::newRow("main window") << "FrmMain"
                                 << "Choose Game Type";
    QTest::newRow("Slayer window") << "FrmSlayer"
                                   << "Enter Information";
}

void TestAccessibility::headings()
{
    QFETCH(QString, window);
    QFETCH(QString, heading);

    auto *top = qobject_cast<QMainWindow *>(topLevelWindowNamed(window));
    QVERIFY(top);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(top);
    QCOMPARE(accessible->text(QAccessible::Name), top->windowTitle());
    QAccessibleInterface *pane = QAccessible::queryAccessibleInterface(top->centralWidget());
    QVERIFY(pane);
    QCOMPARE(pane->role(), QAccessible::Grouping);
    QCOMPARE(pane->text(QAccessible::Name), heading);
    QStringList labels;
    for (const auto &[label, relation] : pane->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    QCOMPARE(labels, QStringList({heading}));
}

void TestAccessibility::mirroredExtents_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("leftToRight");
    QTest::addColumn<QRect>("rightToLeft");
    for (const ControlPlace &place : controlPlaces()) {
        QTest::addRow("%s %s", place.window, place.name)
            << QString::fromLatin1(place.window) << QString::fromLatin1(place.name)
            << tablePixels(place) << mirroredPixels(place);
    }
}

// A screen reader finds each control where it is drawn: right to left, at its mirrored place in
// the client area; and back where it was once the windows turn left to right again.
void TestAccessibility::mirroredExtents()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QRect, leftToRight);
    QFETCH(QRect, rightToLeft);
    const auto *shown = qobject_cast<QMainWindow *>(topLevelWindowNamed(window));
    if (!shown)
        shown = m_main->findChild<QMainWindow *>(window);
    QVERIFY(shown);
    auto *control = findControl(shown, name.toLatin1());
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible);
    const auto inClient = [&] {
        return accessible->rect().translated(-shown->centralWidget()->mapToGlobal(QPoint(0, 0)));
    };
    QCOMPARE(inClient(), leftToRight);
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QCOMPARE(inClient(), rightToLeft);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(inClient(), leftToRight);
}

KESTRINE_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
