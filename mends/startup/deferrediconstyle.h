#pragma once

// Qt 6.4: every QMenuBar asks the style for its extension button's icon as it is created, and
// Qt's styles read that icon's PNGs there and then through QImageReader, which loads every
// image-format plugin (gif, ico, jpeg, and libjpeg with them) to ask each whether it reads PNG.
// The button shows only on a menu bar too narrow for its menus, which no fixed-size window has.
// Mend: the application's style, a proxy of the one Qt would choose, hands that icon out as one
// that asks the real style for it when it is first drawn or measured.
// Qt 6.8 (Debian 13): QMenuBar still loads the gif, ico and jpeg plugins; without the mend,
// tst_startup fails there.
// Qt 6.11 (Debian unstable): QMenuBar loads no image-format plugin. Since Qt 6.9.0 QImageReader
// asks only the plugins whose metadata names the format, then its own PNG handler, before it
// asks every plugin (qtbase's tst_qimageiohandler, row "builtin", no longer expects a plugin to
// be asked; in qtbase's dev branch at 6.9.0 alpha, commit 5c910583ec75, and not in 6.8.2; no
// QTBUG found), so the mend is built only before Qt 6.9.0.
// Without it: tst_deferrediconstyle (menuBarLoadsNoImagePlugin) fails, and the program's start
// pays for the plugins (make bench).

#include <QtGlobal>

#if QT_VERSION < QT_VERSION_CHECK(6, 9, 0)

#include <QIcon>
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

#endif
