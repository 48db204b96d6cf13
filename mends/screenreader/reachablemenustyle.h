#pragma once

// The application's style for a menu whose disabled items a keyboard user must be able to reach:
// the arrow keys stop on them too, so that a screen reader names them as unavailable. They still
// do nothing when chosen, keep their grey text, and show an outline while the user is on one.

#include <QProxyStyle>

class QMenu;

class ReachableMenuStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Gives the menu the style, once; the menu owns it.
    static void install(QMenu *menu);

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr, QStyleHintReturn *returnData = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;

private:
    using QProxyStyle::QProxyStyle;
};
