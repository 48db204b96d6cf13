#include "releasetrigger.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

namespace {

bool choosesItem(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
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
            // The keyboard's repeats of a held key choose nothing, nor do those of one held
            // since before the menu opened.
            if (!key->isAutoRepeat())
                m_heldKey = key->key();
            return true;
        }
        m_heldKey.reset();
    } else if (event->type() == QEvent::KeyRelease) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (m_heldKey == key->key() && !key->isAutoRepeat()) {
            m_heldKey.reset();
            // The menu chooses as it always does, only now.
            QKeyEvent press(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
            m_replaying = true;
            QCoreApplication::sendEvent(watched, &press);
            m_replaying = false;
            return true;
        }
    } else if (event->type() == QEvent::Hide) {
        m_heldKey.reset();
    }
    return QObject::eventFilter(watched, event);
}
