#include "altkeymenubar.h"

#include <QKeyEvent>

bool AltKeyMenuBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease && !event->spontaneous()
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt)
        return false;
    return QMenuBar::eventFilter(watched, event);
}
