#pragma once

// A menu bar that a lone Alt reaches while a screen reader runs.
//
// Qt 6.4: while a screen reader runs, Qt's AT-SPI bridge holds back every key event until the
// screen reader has seen it, then posts a copy to the widget that had the focus; the copy of
// Alt's release, arriving after the real one has opened the menu bar, closes it again whenever
// the screen reader answered late (seen with Orca 43).
// Mend: such copies are not spontaneous, and here they no longer toggle the menu bar; the real
// key and Qt Test's keys still do.
// Qt 6.8, Orca 48 (Debian 13): a late copy of Alt still closes a plain menu bar; without the
// mend, tst_keyboard fails there, and orca_road passes.
// Qt 6.11 (Debian unstable): a late copy still closes a plain menu bar; tst_keyboard fails.
// Without it: tst_keyboard (menuBarOutlastsKeyCopies) and orca_road fail.

#include <QMenuBar>

class AltKeyMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    using QMenuBar::QMenuBar;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
