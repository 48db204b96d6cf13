#include "accessibility.h"

#include "caretprimer.h"
#include "lineeditaccessible.h"
#include "reachablemenustyle.h"
#include "windowpane.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>

namespace {

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object)
{
    if (className == u"QLineEdit")
        return new LineEditAccessible(static_cast<QLineEdit *>(object));
    if (className == u"WindowPane")
        return new WindowPaneAccessible(static_cast<WindowPane *>(object));
    if (className == u"TitleBar")
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::TitleBar);
    // A main window of dialog type, such as the About window, is a dialog to a screen reader as
    // well; Orca then reads the window's texts when it opens, even though nothing in it takes
    // the focus.
    if (className == u"QMainWindow") {
        auto *window = static_cast<QMainWindow *>(object);
        if (window->windowType() == Qt::Dialog)
            return new QAccessibleWidget(window, QAccessible::Dialog);
    }
    return nullptr;
}

} // namespace

void setUpAccessibility()
{
    // Qt keeps each factory once, however often it is installed.
    QAccessible::installFactory(accessibleFactory);
    static QPointer<CaretPrimer> primer;
    if (!primer) {
        primer = new CaretPrimer(qApp);
        qApp->installEventFilter(primer);
    }
}

void reachDisabledItems(QMenu *menu)
{
    auto *style = new ReachableMenuStyle;
    style->setParent(menu);
    menu->setStyle(style);
}
