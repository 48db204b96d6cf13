#include "releasetrigger.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

namespace {

bool choosesItem(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat();
}

} // namespace

void ReleaseTrigger::install(QMenu *menu)
{
    menu->installEventFilter(new ReleaseTrigger(menu));
}

bool ReleaseTrigger::eventFilter(QObject *watched, QEvent *event)
{
    if (m_replaying)
        return false;
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (choosesItem(key)) {
            m_heldKey = key->key();
            return true;
        }
        m_heldKey = 0;
    } else if (event->type() == QEvent::KeyRelease) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (m_heldKey != 0 && key->key() == m_heldKey && !key->isAutoRepeat()) {
            m_heldKey = 0;
            // The menu chooses as it always does, only now.
            QKeyEvent press(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
            m_replaying = true;
            QCoreApplication::sendEvent(watched, &press);
            m_replaying = false;
            return true;
        }
    } else if (event->type() == QEvent::Hide) {
        m_heldKey = 0;
    }
    return QObject::eventFilter(watched, event);
}
