#include "accessiblefactory.h"

#include "lineeditaccessible.h"
#include "menuitemaccessible.h"
#include "windowpane.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QLineEdit>
#include <QMainWindow>

QAccessibleInterface *screenReaderInterface(const QString &, QObject *object)
{
    // Qt asks for each class of the object's, the most derived first, and keeps the first answer.
    if (auto *field = qobject_cast<QLineEdit *>(object))
        return new LineEditAccessible(field);
    if (auto *pane = qobject_cast<WindowPane *>(object))
        return new WindowPaneAccessible(pane);
    if (auto *item = qobject_cast<QAction *>(object))
        return MenuItemAccessible::create(item);
    if (auto *window = qobject_cast<QMainWindow *>(object);
        window && window->windowType() == Qt::Dialog)
        return new QAccessibleWidget(window, QAccessible::Dialog);
    return nullptr;
}
