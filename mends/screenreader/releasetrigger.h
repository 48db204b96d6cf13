#pragma once

// Has a menu choose its item on the release of Enter rather than on the press, as a push button
// does with Space. The window that the item opens, such as a message box, then comes after the
// screen reader has taken the whole key: Orca stops all speech on a key press, and a press it
// learns of only after the message box has opened cut the box's text off unsaid.

#include <QObject>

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

    int m_heldKey = 0;
    bool m_replaying = false;
};
