#pragma once

// Has a menu choose its item on the release of Enter rather than on the press, as a push button
// does with Space.
//
// Orca 48: all speech stops on a key press, and a press that it learns of only after the message
// box that the item opened has appeared cuts the box's text off unsaid (Qt 6.4's AT-SPI bridge
// hands it the key only after the program has had it).
// Mend: the window that the item opens comes after the screen reader has taken the whole key;
// the keyboard's repeats of a held Enter choose nothing, so that a long press chooses once.
// Without it: tst_keyboard (menuChoosesOnRelease) fails; on Debian 12, orca_road still passes on
// this project's machines. Qt 6.8, Orca 48 (Debian 13): without it tst_keyboard and orca_road
// fail, the box's text cut off.
// Qt 6.11 (Debian unstable): Qt triggers the item on the press; tst_keyboard fails.

#include <QObject>

#include <optional>

class QMenu;

class ReleaseTrigger : public QObject
{
    Q_OBJECT

public:
    // Installs itself on the menu, which owns it.
    static void install(QMenu *menu);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;

    std::optional<int> m_heldKey;
    bool m_replaying = false;
};
