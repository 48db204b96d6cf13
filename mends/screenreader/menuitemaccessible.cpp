#include "menuitemaccessible.h"

#include <QAction>
#include <QColor>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QRect>
#include <QScopedValueRollback>
#include <QWidget>

#include <algorithm>

namespace {

// The action whose interface Qt is making for itself, while create() asks for it.
QAction *leftToQt = nullptr;

} // namespace

MenuItemAccessible *MenuItemAccessible::create(QAction *action)
{
    if (action == leftToQt)
        return nullptr;
    // Qt names the item by the menu that asks for it; an action of this program's stands in one
    // menu or one menu bar, whatever other widgets hold it for its shortcut.
    const QList<QObject *> shownBy = action->associatedObjects();
    const auto menu = std::find_if(shownBy.cbegin(), shownBy.cend(), [](QObject *object) {
        return qobject_cast<QMenu *>(object) || qobject_cast<QMenuBar *>(object);
    });
    if (menu == shownBy.cend())
        return nullptr;
    auto *owner = static_cast<QWidget *>(*menu);
    QAccessibleInterface *ownerInterface = QAccessible::queryAccessibleInterface(owner);
    const qsizetype index = owner->actions().indexOf(action);
    if (!ownerInterface || index < 0)
        return nullptr;
    // Qt asks the factories again for the item, and makes its own when this one declines. A Qt
    // built with its assertions on stops at the second interface of one object
    // (QAccessibleCache::insert); Debian's Qt is not.
    const QScopedValueRollback asking(leftToQt, action);
    QAccessibleInterface *qts = ownerInterface->child(int(index));
    if (!qts || qts->object() != action || !qts->actionInterface())
        return nullptr;
    return new MenuItemAccessible(action, qts);
}

MenuItemAccessible::MenuItemAccessible(QAction *action, QAccessibleInterface *qts)
    : m_action(action)
    , m_qts(qts)
    , m_qtsActions(qts->actionInterface())
{ }

bool MenuItemAccessible::isValid() const
{
    return m_qts->isValid();
}

QObject *MenuItemAccessible::object() const
{
    // Qt's cache asks this as it deletes the interface, when Qt's own may have gone before it.
    return m_action;
}

QWindow *MenuItemAccessible::window() const
{
    return m_qts->window();
}

QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> MenuItemAccessible::relations(
    QAccessible::Relation match) const
{
    return m_qts->relations(match);
}

QAccessibleInterface *MenuItemAccessible::focusChild() const
{
    return m_qts->focusChild();
}

QAccessibleInterface *MenuItemAccessible::parent() const
{
    return m_qts->parent();
}

QAccessibleInterface *MenuItemAccessible::child(int index) const
{
    return m_qts->child(index);
}

int MenuItemAccessible::childCount() const
{
    return m_qts->childCount();
}

int MenuItemAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return m_qts->indexOfChild(child);
}

QAccessibleInterface *MenuItemAccessible::childAt(int x, int y) const
{
    return m_qts->childAt(x, y);
}

QString MenuItemAccessible::text(QAccessible::Text t) const
{
    return m_qts->text(t);
}

void MenuItemAccessible::setText(QAccessible::Text t, const QString &text)
{
    m_qts->setText(t, text);
}

QRect MenuItemAccessible::rect() const
{
    return m_qts->rect();
}

QAccessible::Role MenuItemAccessible::role() const
{
    return m_qts->role();
}

QAccessible::State MenuItemAccessible::state() const
{
    return m_qts->state();
}

QColor MenuItemAccessible::foregroundColor() const
{
    return m_qts->foregroundColor();
}

QColor MenuItemAccessible::backgroundColor() const
{
    return m_qts->backgroundColor();
}

void *MenuItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Every interface Qt's own offers, its actions through this one.
    void *qts = m_qts->interface_cast(type);
    if (qts && type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return qts;
}

QStringList MenuItemAccessible::actionNames() const
{
    return m_qtsActions->actionNames();
}

QString MenuItemAccessible::localizedActionName(const QString &actionName) const
{
    return m_qtsActions->localizedActionName(actionName);
}

QString MenuItemAccessible::localizedActionDescription(const QString &actionName) const
{
    return m_qtsActions->localizedActionDescription(actionName);
}

void MenuItemAccessible::doAction(const QString &actionName)
{
    if (actionName != pressAction()) {
        m_qtsActions->doAction(actionName);
        return;
    }
    if (!m_action || !m_action->isEnabled())
        return;
    // After the caller has had its answer, as a button's press is; an item disabled meanwhile
    // ignores it.
    QMetaObject::invokeMethod(m_action, &QAction::trigger, Qt::QueuedConnection);
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString &actionName) const
{
    return m_qtsActions->keyBindingsForAction(actionName);
}
