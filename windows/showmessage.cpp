#include "showmessage.h"

#include "dialogwindow.h"
#include "spokenmessagetext.h"
#include "titlebar.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>

#include <utility>

namespace {

MessageHandler &messageHandler()
{
    static MessageHandler handler;
    return handler;
}

} // namespace

void showMessage(const QString &text, const QString &caption, QWidget *parent)
{
    if (const MessageHandler &handler = messageHandler()) {
        handler(text, caption);
        return;
    }

    QMessageBox box(parent);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    // Some desktops' themes put an icon on the button; the box shows none anywhere.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.setWindowModality(Qt::ApplicationModal);
    SpokenMessageText::install(&box);
    // The bar has the windows' font, not the one the desktop gives message boxes, so that it
    // is the same bar as on every other window of the program.
    TitleBar::install(&box, windowFont());
    box.exec();
}

void setMessageHandler(MessageHandler handler)
{
    messageHandler() = std::move(handler);
}
