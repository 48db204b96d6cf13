#pragma once

// Every message of the program goes through showMessage: a box with the text, the caption as its
// title, one OK button and no icon, modal for the whole program. It returns when the user has
// closed the box.

#include <QString>

#include <functional>

class QWidget;

void showMessage(const QString &text, const QString &caption, QWidget *parent = nullptr);

// Tests take the messages here instead of in a modal box; an empty handler brings the box back.
using MessageHandler = std::function<void(const QString &text, const QString &caption)>;
void setMessageHandler(MessageHandler handler);
