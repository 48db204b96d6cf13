#include "accessiblefactory.h"
#include "menuitemaccessible.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cstring>

namespace {

// One window with a menu bar and a menu of every kind of item a program has: plain, with a
// mnemonic, disabled, with a shortcut, checked, a separator, a submenu, and texts with a plain
// "&". Built twice, once with the program's interfaces and once with Qt's own (asked for while
// the program's factory is out: Qt keeps the first interface it makes for an object), and placed
// alike.
class MenuFixture
{
public:
    explicit MenuFixture(bool mended)
    {
        m_window.setObjectName(QStringLiteral("window"));
        m_window.setGeometry(40, 40, 300, 200);
        m_bar = new QMenuBar(&m_window);
        m_bar->setObjectName(QStringLiteral("bar"));
        m_menu = m_bar->addMenu(QStringLiteral("&File"));
        m_menu->setObjectName(QStringLiteral("file"));
        m_menu->addAction(QStringLiteral("&Slayer"));
        m_menu->addAction(QStringLiteral("Oddball"))->setEnabled(false);
        m_menu->addAction(QStringLiteral("Fish && Chips"))->setShortcut(QKeySequence::Save);
        QAction *checked = m_menu->addAction(QStringLiteral("Sound &&&On"));
        checked->setCheckable(true);
        checked->setChecked(true);
        m_menu->addSeparator();
        QMenu *more = m_menu->addMenu(QStringLiteral("&More"));
        more->setObjectName(QStringLiteral("more"));
        more->addAction(QStringLiteral("Race&"));
        m_menu->addAction(QStringLiteral("E&xit"));
        m_bar->addAction(QStringLiteral("&Help"));
        m_bar->setGeometry(0, 0, 300, 24);
        for (QAction *action : m_menu->actions())
            action->setObjectName(action->text());

        if (!mended)
            QAccessible::removeFactory(screenReaderInterface);
        // Every item's interface is made now, and kept for the fixture's life.
        QAccessibleInterface *barInterface = QAccessible::queryAccessibleInterface(m_bar);
        for (int i = 0; i < barInterface->childCount(); ++i)
            m_items << barInterface->child(i);
        for (QMenu *menu : {m_menu, more}) {
            QAccessibleInterface *menuInterface = QAccessible::queryAccessibleInterface(menu);
            for (int i = 0; i < menuInterface->childCount(); ++i)
                m_items << menuInterface->child(i);
        }
        if (!mended)
            QAccessible::installFactory(screenReaderInterface);
        m_window.show();
    }

    QWidget *window() { return &m_window; }
    QMenuBar *bar() const { return m_bar; }
    QMenu *menu() const { return m_menu; }
    // An item of the menu bar or of the File menu by its text; a submenu's item is not its child.
    QAction *action(const QString &text) const
    {
        for (QWidget *owner : {static_cast<QWidget *>(m_bar), static_cast<QWidget *>(m_menu)}) {
            for (QAction *action : owner->actions()) {
                if (action->text() == text)
                    return action;
            }
        }
        return nullptr;
    }
    const QList<QAccessibleInterface *> &items() const { return m_items; }

private:
    QWidget m_window;
    QMenuBar *m_bar;
    QMenu *m_menu;
    QList<QAccessibleInterface *> m_items;
};

QString objectName(const QAccessibleInterface *accessible)
{
    if (!accessible)
        return QStringLiteral("none");
    return accessible->object() ? accessible->object()->objectName() : QStringLiteral("no object");
}

// All that a screen reader can ask of a menu item but its action, as text.
QStringList describedItem(QAccessibleInterface *item)
{
    QAccessible::State state = item->state();
    quint64 stateBits = 0;
    static_assert(sizeof(state) == sizeof(stateBits));
    std::memcpy(&stateBits, &state, sizeof(stateBits));
    QStringList described = {
        objectName(item),
        QStringLiteral("valid %1").arg(item->isValid()),
        QStringLiteral("role %1").arg(item->role()),
        QStringLiteral("state %1").arg(stateBits, 0, 16),
        QStringLiteral("rect %1,%2 %3x%4")
            .arg(item->rect().x())
            .arg(item->rect().y())
            .arg(item->rect().width())
            .arg(item->rect().height()),
        QStringLiteral("window %1").arg(item->window() ? item->window()->objectName() : "none"),
        QStringLiteral("parent %1, at %2")
            .arg(objectName(item->parent()))
            .arg(item->parent() ? item->parent()->indexOfChild(item) : -9),
        QStringLiteral("children %1: %2, at %3")
            .arg(item->childCount())
            .arg(objectName(item->child(0)))
            .arg(item->child(0) ? item->indexOfChild(item->child(0)) : -9),
        QStringLiteral("child at its centre %1")
            .arg(objectName(item->childAt(item->rect().center().x(), item->rect().center().y()))),
        QStringLiteral("focus child %1").arg(objectName(item->focusChild())),
        QStringLiteral("colours %1 on %2")
            .arg(item->foregroundColor().name(QColor::HexArgb),
                item->backgroundColor().name(QColor::HexArgb)),
    };
    if (QAccessibleInterface *child = item->child(0)) {
        const QPoint centre = child->rect().center();
        described << QStringLiteral("child at its child's centre %1")
                         .arg(objectName(item->childAt(centre.x(), centre.y())));
    }
    for (const auto &[related, relation] : item->relations())
        described << QStringLiteral("related %1 %2").arg(objectName(related)).arg(relation.toInt());
    for (QAccessible::Text text : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
             QAccessible::Help, QAccessible::Accelerator})
        described << QStringLiteral("text %1 \"%2\"").arg(text).arg(item->text(text));
    QAccessibleActionInterface *actions = item->actionInterface();
    described << QStringLiteral("actions %1").arg(actions ? "yes" : "none");
    for (const QString &action : actions ? actions->actionNames() : QStringList()) {
        described << QStringLiteral("action %1 [%2] \"%3\" \"%4\"")
                         .arg(action, actions->keyBindingsForAction(action).join(u','),
                             actions->localizedActionName(action),
                             actions->localizedActionDescription(action));
    }
    for (QAccessible::InterfaceType type :
        {QAccessible::TextInterface, QAccessible::EditableTextInterface,
            QAccessible::ValueInterface, QAccessible::TableInterface})
        described
            << QStringLiteral("interface %1 %2").arg(type).arg(bool(item->interface_cast(type)));
    return described;
}

} // namespace

// An item of a menu or of the menu bar as the program gives it to a screen reader
// (MenuItemAccessible), beside Qt's own interface, in the application that sets it up as the
// program does.
class TestMenuItemAccessible : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void menuItemsReadAsQt_data();
    void menuItemsReadAsQt();
    void menuItemPressAnswersFirst_data();
    void menuItemPressAnswersFirst();
    void menusShownAsQt_data();
    void menusShownAsQt();
    void itemsOutsideMenusLeftToQt_data();
    void itemsOutsideMenusLeftToQt();
};

void TestMenuItemAccessible::initTestCase()
{
    quietOffscreenPlatform();
}

// A menu item answers a screen reader all that Qt's own answers, shut or open, under the
// keyboard or not; only what its press does and when differs (menuItemPressAnswersFirst).
void TestMenuItemAccessible::menuItemsReadAsQt_data()
{
    QTest::addColumn<QString>("active");
    QTest::newRow("menu shut") << "";
    QTest::newRow("menu open, on an item") << "&Slayer";
    QTest::newRow("menu open, on a disabled item") << "Oddball";
    QTest::newRow("menu open, on the submenu") << "&More";
}

void TestMenuItemAccessible::menuItemsReadAsQt()
{
    QFETCH(QString, active);

    const auto described = [&active](bool mended) {
        MenuFixture fixture(mended);
        QStringList answers;
        if (!QTest::qWaitForWindowExposed(fixture.window()))
            return answers;
        if (!active.isEmpty()) {
            fixture.menu()->popup(QPoint(60, 80));
            if (!QTest::qWaitForWindowExposed(fixture.menu()))
                return answers;
            QAction *onItem = fixture.action(active);
            if (!onItem)
                return answers;
            fixture.menu()->setActiveAction(onItem);
        }
        for (QAccessibleInterface *item : fixture.items()) {
            QAccessibleInterface *asked = QAccessible::queryAccessibleInterface(item->object());
            answers
                << QStringLiteral("mended %1").arg(bool(dynamic_cast<MenuItemAccessible *>(asked)))
                << describedItem(item);
        }
        fixture.menu()->hide();
        return answers;
    };
    const QStringList mended = described(true);
    QStringList qts = described(false);
    QCOMPARE(mended.size(), qts.size());
    QVERIFY(!mended.isEmpty());
    QVERIFY(mended.contains(QStringLiteral("mended 1")));
    QVERIFY(!qts.contains(QStringLiteral("mended 1")));
    qts.replaceInStrings(QStringLiteral("mended 0"), QStringLiteral("mended 1"));
    for (qsizetype i = 0; i < mended.size(); ++i)
        QCOMPARE(mended.at(i), qts.at(i));
}

// A screen reader's press of a menu item answers before the item acts, as a button's press
// does: the message the item opens comes after the call has returned, and stays open until
// the user closes it. A disabled item, or one disabled before its turn comes, does nothing.
void TestMenuItemAccessible::menuItemPressAnswersFirst_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("enabledAtItsTurn");
    QTest::addColumn<bool>("alsoOnTheWindow");
    QTest::addColumn<int>("messages");
    QTest::newRow("an item") << true << true << false << 1;
    QTest::newRow("a disabled item") << false << false << false << 0;
    QTest::newRow("an item disabled before its turn") << true << false << false << 0;
    QTest::newRow("a disabled item enabled before its turn") << false << true << false << 0;
    // Added to the window first, for its shortcut, as a program does.
    QTest::newRow("an item the window holds too") << true << true << true << 1;
}

void TestMenuItemAccessible::menuItemPressAnswersFirst()
{
    QFETCH(bool, enabled);
    QFETCH(bool, enabledAtItsTurn);
    QFETCH(bool, alsoOnTheWindow);
    QFETCH(int, messages);

    QWidget window;
    auto *bar = new QMenuBar(&window);
    QMenu *help = bar->addMenu(QStringLiteral("Help"));
    auto *item = new QAction(QStringLiteral("Running Program"), &window);
    if (alsoOnTheWindow)
        window.addAction(item);
    help->addAction(item);
    item->setEnabled(enabled);
    bool returned = false;
    QStringList seen;
    QObject::connect(item, &QAction::triggered, &window, [&] {
        answerNextMessageBox([&](QMessageBox *box) {
            seen << QStringLiteral("%1, %2").arg(box->text(), returned ? "after" : "before");
        });
        showMessage(QStringLiteral("Press Slayer."), QStringLiteral("Running"), &window);
        seen << QStringLiteral("closed");
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface *menuInterface = QAccessible::queryAccessibleInterface(help);
    QAccessibleInterface *itemInterface = menuInterface->child(0);
    QCOMPARE(itemInterface->object(), item);
    QCOMPARE(itemInterface->actionInterface()->actionNames(),
        QStringList({QAccessibleActionInterface::pressAction()}));
    itemInterface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    returned = true;
    item->setEnabled(enabledAtItsTurn);
    QCOMPARE(seen, QStringList());
    if (messages == 0) {
        // A call queued after the press runs after whatever the press queued, the item's turn
        // included: by then any message the item opened would have been seen.
        bool itsTurnCame = false;
        QMetaObject::invokeMethod(
            &window, [&itsTurnCame] { itsTurnCame = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(itsTurnCame);
        QCOMPARE(seen, QStringList());
        return;
    }
    QTRY_COMPARE(seen, QStringList({"Press Slayer., after", "closed"}));
    QVERIFY(!QApplication::activeModalWidget());
}

// A screen reader's "show menu" on an item that holds a menu does what Qt's own does: the menu
// opens under it, a second one closes it again, and no item is chosen.
void TestMenuItemAccessible::menusShownAsQt_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("File, on the menu bar") << "&File" << QStringList({"file", "", "chosen 0"});
    QTest::newRow("More, in the open File menu")
        << "&More" << QStringList({"file,more", "file", "chosen 0"});
}

void TestMenuItemAccessible::menusShownAsQt()
{
    QFETCH(QString, item);
    QFETCH(QStringList, shown);

    const auto shownMenus = [&item](bool mended) {
        MenuFixture fixture(mended);
        QStringList seen;
        QAction *action = fixture.action(item);
        QAccessibleInterface *accessible = nullptr;
        for (QAccessibleInterface *candidate : fixture.items()) {
            if (action && candidate->object() == action)
                accessible = candidate;
        }
        if (!accessible || !accessible->actionInterface()
            || !QTest::qWaitForWindowExposed(fixture.window()))
            return seen;
        if (fixture.menu() != action->menu()) {
            fixture.menu()->popup(QPoint(60, 80));
            if (!QTest::qWaitForWindowExposed(fixture.menu()))
                return seen;
        }
        const auto visibleMenus = [&fixture] {
            QStringList names;
            for (const QMenu *menu : fixture.window()->findChildren<QMenu *>()) {
                if (menu->isVisible())
                    names << menu->objectName();
            }
            return names.join(u',');
        };
        QSignalSpy chosen(fixture.bar(), &QMenuBar::triggered);
        for (int i = 0; i < 2; ++i) {
            accessible->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
            seen << visibleMenus();
        }
        QCoreApplication::processEvents();
        seen << QStringLiteral("chosen %1").arg(chosen.count());
        fixture.menu()->hide();
        return seen;
    };
    QCOMPARE(shownMenus(false), shown);
    QCOMPARE(shownMenus(true), shown);
}

// An action that stands in no menu, only on a window for its shortcut or nowhere, is no item to a
// screen reader: the factory has no interface for it, and Qt has none either.
void TestMenuItemAccessible::itemsOutsideMenusLeftToQt_data()
{
    QTest::addColumn<bool>("onTheWindow");
    QTest::newRow("on the window") << true;
    QTest::newRow("on no widget") << false;
}

void TestMenuItemAccessible::itemsOutsideMenusLeftToQt()
{
    QFETCH(bool, onTheWindow);

    QWidget window;
    auto *action = new QAction(QStringLiteral("Clear"), &window);
    action->setShortcut(Qt::Key_F2);
    if (onTheWindow)
        window.addAction(action);
    QCOMPARE(action->associatedObjects().size(), onTheWindow ? 1 : 0);
    QVERIFY(!screenReaderInterface(QStringLiteral("QAction"), action));
    QVERIFY(!QAccessible::queryAccessibleInterface(action));
}

KESTRINE_TEST_MAIN(TestMenuItemAccessible)
#include "tst_menuitemaccessible.moc"
