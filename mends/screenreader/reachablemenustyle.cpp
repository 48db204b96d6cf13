#include "reachablemenustyle.h"

#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionMenuItem>

void ReachableMenuStyle::install(QMenu *menu)
{
    if (qobject_cast<ReachableMenuStyle *>(menu->style()))
        return;
    auto *style = new ReachableMenuStyle;
    style->setParent(menu);
    menu->setStyle(style);
}

int ReachableMenuStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
    QStyleHintReturn *returnData) const
{
    if (hint == QStyle::SH_Menu_AllowActiveAndDisabled)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ReachableMenuStyle::drawControl(ControlElement element, const QStyleOption *option,
    QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    // The style highlights enabled items only; a keyboard user on a disabled one must still see
    // where they are, so it gets an outline in the highlight colour and keeps its grey text.
    const bool onDisabledItem = element == CE_MenuItem && (option->state & State_Selected)
        && !(option->state & State_Enabled);
    if (onDisabledItem) {
        painter->save();
        painter->setPen(option->palette.color(QPalette::Active, QPalette::Highlight));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(1, 0, -2, -1));
        painter->restore();
    }
}
