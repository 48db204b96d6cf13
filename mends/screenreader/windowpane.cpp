#include "windowpane.h"

#include <QLabel>

#include <utility>

void WindowPane::setHeading(QLabel *heading)
{
    m_heading = heading;
}

QLabel *WindowPane::heading() const
{
    return m_heading;
}

WindowPaneAccessible::WindowPaneAccessible(WindowPane *pane)
    : QAccessibleWidget(pane, QAccessible::Client)
{ }

QLabel *WindowPaneAccessible::heading() const
{
    return static_cast<WindowPane *>(widget())->heading();
}

QAccessible::Role WindowPaneAccessible::role() const
{
    return heading() ? QAccessible::Grouping : QAccessibleWidget::role();
}

QString WindowPaneAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && heading())
        return heading()->text();
    return QAccessibleWidget::text(t);
}

QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> WindowPaneAccessible::relations(
    QAccessible::Relation match) const
{
    auto result = QAccessibleWidget::relations(match);
    // Labelled by its heading, the heading is no loose text of the window to Orca, which would
    // otherwise read it a second time with the panel.
    if (heading() && (match & QAccessible::Label)) {
        if (QAccessibleInterface *label = QAccessible::queryAccessibleInterface(heading()))
            result.append({label, QAccessible::Label});
    }
    return result;
}
