#pragma once

// The kit the program's windows are built with: a fixed dialog frame with a close box alone, a
// client area of a given size below the menu bar, one explicit font, controls placed by their
// twips, and the rule that each window exists at most once. It is also the one door through which
// the desktop mends (mends/) reach a window: a window built with it gets every one of them.

#include <QFont>
#include <QIcon>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QWidget>

#include <initializer_list>
#include <utility>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QMenuBar;

// The font the windows were drawn for, or a stand-in chosen by name for metrics that fit the
// same boxes. Set on each window so that neither the desktop's default size nor its default
// face decides whether a text fits.
QFont windowFont();

// The program's icon, for each of its windows.
QIcon windowIcon();

// Gives the window its frame, font and icon and returns its client area, which the window owns.
// A Qt::Dialog belongs to its parent window; a Qt::Window stands on its own. Needs a
// KestrineApplication.
QWidget *setUpDialogWindow(QMainWindow *window, const QString &caption, QSize clientSize,
    Qt::WindowType type = Qt::Window);

// A control at its place in the window's table, which is seen from the right where the window is
// laid out right to left, as Qt's layouts mirror what they place. The client area mirrors its
// controls again whenever the direction changes.
template<typename Control, typename... Args>
Control *addControl(QWidget *client, const char *name, const QRect &geometry, Args &&...args)
{
    auto *control = new Control(std::forward<Args>(args)..., client);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(QStyle::visualRect(client->layoutDirection(), client->rect(), geometry));
    return control;
}

// The window's heading: a centred bold label, which names the client area to a screen reader.
QLabel *addHeading(
    QWidget *client, const char *name, const QRect &geometry, const QString &text, qreal pointSize);

// The keyboard's focus order through the controls, first to last.
void setFocusOrder(std::initializer_list<QWidget *> controls);

QMenuBar *addMenuBar(QMainWindow *window);
QMenu *addMenu(QMenuBar *bar, const char *name, const QString &title);
QAction *addMenuItem(QMenu *menu, const char *name, const QString &text, bool enabled = true);

// Creates the window on its first Show; after that, brings the same one to the front.
template<typename Window>
Window *showSingle(QPointer<Window> &window, QWidget *owner = nullptr)
{
    if (!window)
        window = new Window(owner);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
