#include "caretprimer.h"

#include <QEvent>
#include <QLineEdit>

bool CaretPrimer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Polish) {
        // Setting the caret where it stands makes the field report it.
        if (auto *field = qobject_cast<QLineEdit *>(watched))
            field->setCursorPosition(field->cursorPosition());
    }
    return QObject::eventFilter(watched, event);
}
