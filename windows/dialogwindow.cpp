#include "dialogwindow.h"

#include "normalstatekeeper.h"
#include "releasetrigger.h"
#include "titlebar.h"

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

QFont boldWindowFont(qreal pointSize)
{
    QFont font = windowFont();
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

QIcon windowIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/kestrine-%1.png").arg(size), QSize(size, size));
    return icon;
}

WindowPane *setUpDialogWindow(
    QMainWindow *window, const QString &caption, QSize clientSize, Qt::WindowType type)
{
    window->setWindowFlags(
        type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(caption);
    window->setFont(windowFont());
    window->setWindowIcon(windowIcon());
    TitleBar::install(window);

    auto *client = new WindowPane(window);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(clientSize);
    window->setCentralWidget(client);
    // The frame follows the client area and the menu bar's height, and the user cannot resize it.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    NormalStateKeeper::keep(window);
    return client;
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
    return item;
}
