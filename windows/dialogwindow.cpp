#include "dialogwindow.h"

#include "kestrineapplication.h"

#include "altkeymenubar.h"
#include "normalstatekeeper.h"
#include "reachablemenustyle.h"
#include "releasetrigger.h"
#include "titlebar.h"
#include "windowpane.h"

#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

QFont windowFont()
{
    // Where MS Sans Serif is missing, DejaVu Sans stands in by name: it is wider but still fits
    // every text of the windows at the same 8 pt, which the desktop's sans-serif need not (Noto
    // Sans has taller lines). The package depends on it; the style hint is the last resort.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8);
    return font;
}

namespace {

QFont boldWindowFont(qreal pointSize)
{
    QFont font = windowFont();
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

} // namespace

QIcon windowIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/kestrine-%1.png").arg(size), QSize(size, size));
    return icon;
}

QWidget *setUpDialogWindow(
    QMainWindow *window, const QString &caption, QSize clientSize, Qt::WindowType type)
{
    // Without its application a window would lack the mends set up there, unnoticed.
    if (!qobject_cast<KestrineApplication *>(QCoreApplication::instance()))
        qFatal("the windows need a KestrineApplication");
    window->setWindowFlags(
        type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(caption);
    window->setFont(windowFont());
    window->setWindowIcon(windowIcon());
    TitleBar::install(window, windowFont());

    auto *client = new WindowPane(window);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(clientSize);
    window->setCentralWidget(client);
    // The frame follows the client area and the menu bar's height, and the user cannot resize it.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    NormalStateKeeper::keep(window);
    return client;
}

QLabel *addHeading(
    QWidget *client, const char *name, const QRect &geometry, const QString &text, qreal pointSize)
{
    auto *heading = addControl<QLabel>(client, name, geometry, text);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(boldWindowFont(pointSize));
    if (auto *pane = qobject_cast<WindowPane *>(client))
        pane->setHeading(heading);
    return heading;
}

void setFocusOrder(std::initializer_list<QWidget *> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

QMenuBar *addMenuBar(QMainWindow *window)
{
    auto *bar = new AltKeyMenuBar;
    window->setMenuBar(bar);
    return bar;
}

QMenu *addMenu(QMenuBar *bar, const char *name, const QString &title)
{
    QMenu *menu = bar->addMenu(title);
    menu->setObjectName(QString::fromLatin1(name));
    ReleaseTrigger::install(menu);
    return menu;
}

QAction *addMenuItem(QMenu *menu, const char *name, const QString &text, bool enabled)
{
    QAction *item = menu->addAction(text);
    item->setObjectName(QString::fromLatin1(name));
    item->setEnabled(enabled);
    if (!enabled)
        ReachableMenuStyle::install(menu);
    return item;
}
