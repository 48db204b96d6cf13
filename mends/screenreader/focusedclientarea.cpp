#include "focusedclientarea.h"

#include <QEvent>
#include <QList>
#include <QWidget>

#include <algorithm>

namespace {

bool hasFocusableControl(const QWidget *client)
{
    const QList<QWidget *> controls = client->findChildren<QWidget *>();
    return std::any_of(controls.cbegin(), controls.cend(), [](const QWidget *control) {
        return (control->focusPolicy() & Qt::TabFocus) && control->isEnabled()
            && !control->isHidden();
    });
}

} // namespace

void FocusedClientArea::install(QWidget *client)
{
    client->installEventFilter(new FocusedClientArea(client));
}

bool FocusedClientArea::eventFilter(QObject *watched, QEvent *event)
{
    // Shown with its window, before the window is activated and Qt looks for what to focus.
    if (event->type() == QEvent::Show) {
        auto *client = static_cast<QWidget *>(watched);
        client->setFocusPolicy(hasFocusableControl(client) ? Qt::NoFocus : Qt::TabFocus);
    }
    return false;
}
