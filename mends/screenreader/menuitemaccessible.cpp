#include "menuitemaccessible.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QWindow>

namespace {

// Where the mnemonic's "&" stands in an item's text, or -1; "&&" is a plain "&".
qsizetype mnemonicIndex(const QString &text)
{
    for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size();
         at = text.indexOf(u'&', at + 2)) {
        if (text.at(at + 1) != u'&')
            return at;
    }
    return -1;
}

QString withoutMnemonic(QString text)
{
    if (const qsizetype at = mnemonicIndex(text); at >= 0)
        text.remove(at, 1);
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

} // namespace

MenuItemAccessible *MenuItemAccessible::create(QAction *action)
{
    // Qt names the item by the widget that asks for it; an action of this program's stands in
    // one menu or one menu bar.
    for (QObject *shownBy : action->associatedObjects()) {
        if (qobject_cast<QMenu *>(shownBy) || qobject_cast<QMenuBar *>(shownBy))
            return new MenuItemAccessible(static_cast<QWidget *>(shownBy), action);
    }
    return nullptr;
}

MenuItemAccessible::MenuItemAccessible(QWidget *owner, QAction *action)
    : m_action(action)
    , m_owner(owner)
{ }

bool MenuItemAccessible::isValid() const
{
    return m_action && m_owner;
}

QObject *MenuItemAccessible::object() const
{
    return m_action;
}

QWindow *MenuItemAccessible::window() const
{
    if (!m_owner)
        return nullptr;
    if (QWindow *window = m_owner->windowHandle())
        return window;
    const QWidget *nativeParent = m_owner->nativeParentWidget();
    return nativeParent ? nativeParent->windowHandle() : nullptr;
}

QAccessibleInterface *MenuItemAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_owner);
}

QAccessibleInterface *MenuItemAccessible::child(int index) const
{
    if (index == 0 && m_action->menu())
        return QAccessible::queryAccessibleInterface(m_action->menu());
    return nullptr;
}

int MenuItemAccessible::childCount() const
{
    return m_action->menu() ? 1 : 0;
}

int MenuItemAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (child && child->role() == QAccessible::PopupMenu && child->object() == m_action->menu())
        return 0;
    return -1;
}

QAccessibleInterface *MenuItemAccessible::childAt(int x, int y) const
{
    for (int index = childCount() - 1; index >= 0; --index) {
        QAccessibleInterface *shown = child(index);
        if (shown && shown->rect().contains(x, y))
            return shown;
    }
    return nullptr;
}

QString MenuItemAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return withoutMnemonic(m_action->text());
    case QAccessible::Accelerator: {
        if (const QKeySequence shortcut = m_action->shortcut(); !shortcut.isEmpty())
            return shortcut.toString();
        const QString text = m_action->text();
        const qsizetype at = mnemonicIndex(text);
        return at < 0 ? QString()
                      : QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + text.at(at + 1);
    }
    default:
        return {};
    }
}

void MenuItemAccessible::setText(QAccessible::Text, const QString &)
{
    // An item's texts are the program's own.
}

QRect MenuItemAccessible::rect() const
{
    QRect place;
    if (auto *bar = qobject_cast<QMenuBar *>(m_owner))
        place = bar->actionGeometry(m_action).translated(bar->mapToGlobal(QPoint(0, 0)));
    else if (auto *menu = qobject_cast<QMenu *>(m_owner))
        place = menu->actionGeometry(m_action).translated(menu->mapToGlobal(QPoint(0, 0)));
    return place;
}

QAccessible::Role MenuItemAccessible::role() const
{
    return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State MenuItemAccessible::state() const
{
    QAccessible::State state;
    if (m_owner && (!m_owner->testAttribute(Qt::WA_WState_Visible) || !m_action->isVisible()))
        state.invisible = true;
    if (auto *menu = qobject_cast<QMenu *>(m_owner); menu && menu->activeAction() == m_action)
        state.focused = true;
    if (auto *bar = qobject_cast<QMenuBar *>(m_owner); bar && bar->activeAction() == m_action)
        state.focused = true;
    if (m_owner && m_owner->style()->styleHint(QStyle::SH_Menu_MouseTracking))
        state.hotTracked = true;
    if (m_action->isSeparator() || !m_action->isEnabled())
        state.disabled = true;
    if (m_action->isCheckable())
        state.checkable = true;
    if (m_action->isChecked())
        state.checked = true;
    return state;
}

void *MenuItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList MenuItemAccessible::actionNames() const
{
    if (!m_action || m_action->isSeparator())
        return {};
    return {m_action->menu() ? showMenuAction() : pressAction()};
}

void MenuItemAccessible::doAction(const QString &actionName)
{
    if (!m_action || !m_action->isEnabled())
        return;
    if (actionName == pressAction()) {
        // After the caller has had its answer, as a button's press is.
        QMetaObject::invokeMethod(
            m_action,
            [action = m_action] {
                if (action && action->isEnabled())
                    action->trigger();
            },
            Qt::QueuedConnection);
        return;
    }
    if (actionName != showMenuAction())
        return;
    if (m_action->menu() && m_action->menu()->isVisible())
        m_action->menu()->hide();
    else if (auto *bar = qobject_cast<QMenuBar *>(m_owner))
        bar->setActiveAction(m_action);
    else if (auto *menu = qobject_cast<QMenu *>(m_owner))
        menu->setActiveAction(m_action);
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}
