#pragma once

// The style of a menu whose disabled items a keyboard user must be able to reach.
//
// Qt 6.4: the arrow keys pass over a menu's disabled items, so a screen reader never names them
// and a blind user cannot learn that they are there.
// Mend: the arrow keys stop on them too, and a screen reader names them as unavailable. They
// still do nothing when chosen, keep their grey text, and show an outline while the user is on
// one, which the style would leave unmarked.
// Qt 6.8, Orca 48 (Debian 13): Down still passes over disabled items; without the mend,
// tst_keyboard and orca_road fail there too.
// Qt 6.11 (Debian unstable): Down still passes over disabled items; tst_keyboard fails.
// Without it: tst_keyboard (disabledGameTypes) and orca_road fail.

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
