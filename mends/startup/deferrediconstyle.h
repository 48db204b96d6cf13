#pragma once

// Qt 6.4: every QMenuBar asks the style for its extension button's icon as it is created, and
// Qt's styles read that icon's PNGs there and then through QImageReader, which loads every
// image-format plugin (gif, ico, jpeg, and libjpeg with them) to ask each whether it reads PNG.
// The button shows only on a menu bar too narrow for its menus, which no fixed-size window has.
// Mend: the application's style, a proxy of the one Qt would choose, hands that icon out as one
// that asks the real style for it when it is first drawn or measured.
// Qt 6.8 (Debian 13): QMenuBar still loads the gif, ico and jpeg plugins; without the mend,
// tst_startup fails there.
// Without it: tst_deferrediconstyle (menuBarLoadsNoImagePlugin) fails, and the program's start
// pays for the plugins (make bench).

#include <QProxyStyle>

class DeferredIconStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // The style that Qt would choose, -style and QT_STYLE_OVERRIDE included, comes with the
    // first use.
    DeferredIconStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
};
