#pragma once

// What the window tests share: a recorder that takes the place of the message box, a way to
// answer a real message box, and the check that a test left no window open.

#include "showmessage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

struct ShownMessage
{
    QString text;
    QString caption;
};

class MessageRecorder
{
public:
    MessageRecorder()
    {
        setMessageHandler([this](const QString &text, const QString &caption) {
            m_messages.append({text, caption});
        });
    }
    ~MessageRecorder() { setMessageHandler({}); }
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    QList<ShownMessage> take() { return std::exchange(m_messages, {}); }

private:
    QList<ShownMessage> m_messages;
};

// Waits, inside the modal loop that is about to start, for the message box, hands it to `inspect`
// and then presses its OK button as a user would.
inline void answerNextMessageBox(std::function<void(QMessageBox *)> inspect)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, inspect = std::move(inspect)] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        timer->deleteLater();
        timer->stop();
        inspect(box);
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
    });
    timer->start();
}

inline QStringList visibleTopLevelWindows()
{
    QStringList names;
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            names << (widget->objectName().isEmpty() ? widget->metaObject()->className()
                                                     : widget->objectName());
    }
    return names;
}
