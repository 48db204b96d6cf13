#include "spokenmessagetext.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QMessageBox>

void SpokenMessageText::install(QMessageBox *box)
{
    QList<QLabel *> texts;
    // Qt's own names for the box's text and its informative text.
    for (const char *name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
        if (auto *label = box->findChild<QLabel *>(QString::fromLatin1(name))) {
            label->setFocusPolicy(Qt::NoFocus);
            texts.append(label);
        }
    }
    // The copy key that a text with the focus would have taken: it copies what the mouse has
    // selected in either text.
    auto *copy = new QAction(box);
    copy->setShortcut(QKeySequence::Copy);
    QObject::connect(copy, &QAction::triggered, box, [texts] {
        for (const QLabel *label : texts) {
            if (label->hasSelectedText())
                QGuiApplication::clipboard()->setText(label->selectedText());
        }
    });
    box->addAction(copy);
}
