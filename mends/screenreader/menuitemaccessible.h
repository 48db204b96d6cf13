#pragma once

// What a screen reader is told of an item of a menu or of the menu bar, and what its press does.
//
// Qt 6.4: an item's accessible press triggers the item before the call returns, so a client's
// call (AT-SPI's DoAction) waits for all that the item does; for a message box, until the user
// has closed it, and the client's call times out meanwhile. A button's press is queued
// (QAbstractButton::animateClick) and answers at once.
// Qt 6.8 (Debian 13): the same; without the mend, the tests below fail there too.
// Mend: this interface answers every question as Qt's own does (QAccessibleMenuItem, which is
// private to Qt), and has the item triggered after the call has returned. The keyboard and the
// mouse choose items as before.
// Without it: tst_menuitemaccessible and tst_accessibility (menuItemPressAnswersFirst) and
// atspi_answers fail; menuItemsReadAsQt shows the rest as Qt gives it.

#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QWidget;

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    // The interface of an action that stands in a menu or a menu bar, or none for any other.
    static MenuItemAccessible *create(QAction *action);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    MenuItemAccessible(QWidget *owner, QAction *action);

    QPointer<QAction> m_action;
    // The menu or the menu bar that shows the item.
    QPointer<QWidget> m_owner;
};
