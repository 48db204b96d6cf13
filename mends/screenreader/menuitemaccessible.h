#pragma once

// What a screen reader is told of an item of a menu or of the menu bar, and what its press does.
//
// Qt 6.4: an item's accessible press triggers the item before the call returns, so a client's
// call (AT-SPI's DoAction) waits for all that the item does; for a message box, until the user
// has closed it, and the client's call times out meanwhile. A button's press is queued
// (QAbstractButton::animateClick) and answers at once.
// Qt 6.8 (Debian 13): the same; without the mend, the tests below fail there too.
// Qt 6.11 (Debian unstable): the press still waits; without the mend, tst_menuitemaccessible and
// tst_accessibility fail there too.
// Mend: this interface stands in for Qt's own (QAccessibleMenuItem, which is private to Qt) and
// hands every question but the press on to it, so that each answer is the running Qt's (Qt 6.11
// gives an item's mnemonic as "Alt+X", Qt 6.4 and 6.8 as "Alt+x"); the press has the item
// triggered after the call has returned. The keyboard and the mouse choose items as before.
// Without it: tst_menuitemaccessible and tst_accessibility (menuItemPressAnswersFirst) and
// atspi_answers fail; menuItemsReadAsQt shows the rest as Qt gives it.

#include <QAccessibleInterface>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <utility>

class QAction;

// Qt makes its own interface for an item only where no factory gives one, as a menu or the menu
// bar is asked for its children. create() has Qt make it, with the program's factory declining
// that one item, and keeps it. Qt's cache then holds both for the action, finds this one first
// and deletes both with the action.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    // The interface of an action that stands in a menu or a menu bar, or none for any other.
    static MenuItemAccessible *create(QAction *action);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match = QAccessible::AllRelations) const override;
    QAccessibleInterface *focusChild() const override;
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
    QColor foregroundColor() const override;
    QColor backgroundColor() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    QString localizedActionName(const QString &actionName) const override;
    QString localizedActionDescription(const QString &actionName) const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    MenuItemAccessible(QAction *action, QAccessibleInterface *qts);

    QPointer<QAction> m_action;
    // Qt's own interface for the item, which Qt's cache owns.
    QAccessibleInterface *m_qts;
    QAccessibleActionInterface *m_qtsActions;
};
