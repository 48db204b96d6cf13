#include "spokenmessagetext.h"

#include <QLabel>
#include <QMessageBox>

void SpokenMessageText::install(QMessageBox *box)
{
    // Qt's own names for the box's text and its informative text.
    for (const char *name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
        if (auto *label = box->findChild<QLabel *>(QString::fromLatin1(name)))
            label->setFocusPolicy(Qt::NoFocus);
    }
}
