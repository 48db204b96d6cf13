#include "dialogwindow.h"

#include "kestrineapplication.h"

#include "altkeymenubar.h"
#include "focusedclientarea.h"
#include "normalstatekeeper.h"
#include "reachablemenustyle.h"
#include "releasetrigger.h"
#include "titlebar.h"
#include "windowiconpixels.h"
#include "windowpane.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QStyle>
#include <QWindow>

namespace {

// Chinese and Japanese share most characters but draw many of them differently, and the face a
// desktop gives for them follows its LC_CTYPE, not the language of the texts: under an English
// locale a Chinese text took Japanese forms. Each of those languages names its own face of Noto
// Sans CJK where it is installed, as Debian's Chinese and Korean desktops have it: the face that
// the windows' texts are fitted to.
QString faceForLanguage()
{
    const auto *app = qobject_cast<KestrineApplication *>(QCoreApplication::instance());
    if (!app)
        return {};
    static const QHash<QString, QString> faces = {
        {QStringLiteral("ja"), QStringLiteral("Noto Sans CJK JP")},
        {QStringLiteral("ko"), QStringLiteral("Noto Sans CJK KR")},
        {QStringLiteral("zh_CN"), QStringLiteral("Noto Sans CJK SC")},
        {QStringLiteral("zh_TW"), QStringLiteral("Noto Sans CJK TC")},
    };
    const QString face = faces.value(app->language());
    return !face.isEmpty() && QFontDatabase::hasFamily(face) ? face : QString();
}

} // namespace

QFont windowFont()
{
    // Where MS Sans Serif is missing, DejaVu Sans stands in by name: it is wider but still fits
    // every text of the windows at the same 8 pt, which the desktop's sans-serif need not (Noto
    // Sans has taller lines). The package depends on it; the style hint is the last resort. One
    // family is named, not both: Qt takes a second family for a fallback and then has fontconfig
    // sort every installed face for each font as it loads, which costs the start milliseconds.
    // Texts in a script that neither has need a fallback anyway.
    static const QString family
        = QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive)
        ? QStringLiteral("MS Sans Serif")
        : QStringLiteral("DejaVu Sans");
    QFont font(family);
    if (const QString face = faceForLanguage(); !face.isEmpty())
        font.setFamilies({family, face});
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

// Gives a window its icon once its first frame is drawn, which does not show it. Set before,
// the icon is converted and sent with the window's creation, all four sizes (30 KB), and the
// window manager takes it in as it maps the window; set after, all that follows the frame. The
// task bar and the window switcher show it from the moment it is set.
class IconAfterFirstFrame : public QObject
{
public:
    explicit IconAfterFirstFrame(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The native window exists from the first Show on; Qt draws the window's frame as its
        // first Expose is handled.
        if (watched == m_window && event->type() == QEvent::Show && m_window->windowHandle())
            m_window->windowHandle()->installEventFilter(this);
        if (watched == m_window->windowHandle() && event->type() == QEvent::Expose
            && m_window->windowHandle()->isExposed()) {
            m_window->removeEventFilter(this);
            watched->removeEventFilter(this);
            // Queued, it comes after the Expose, and with it the frame, has been handled.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_window->setWindowIcon(windowIcon());
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget *m_window;
};

// Mirrors the client area's controls each time its layout direction changes, a mirror being its
// own inverse: addControl placed them for the direction of the moment, and Qt moves only what its
// layouts place.
class MirrorOnDirectionChange : public QObject
{
public:
    explicit MirrorOnDirectionChange(QWidget *client)
        : QObject(client)
        , m_client(client)
    {
        client->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_client && event->type() == QEvent::LayoutDirectionChange) {
            for (QWidget *control : m_client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                control->setGeometry(
                    QStyle::visualRect(Qt::RightToLeft, m_client->rect(), control->geometry()));
        }
        return false;
    }

private:
    QWidget *m_client;
};

} // namespace

QIcon windowIcon()
{
    QIcon icon;
    for (const WindowIconImage &image : windowIconImages) {
        // The pixels stay where they are; the pixmap takes a copy.
        icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(image.argb),
            image.size, image.size, image.size * 4, QImage::Format_ARGB32)));
    }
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
    new IconAfterFirstFrame(window);
    TitleBar::install(window, windowFont());

    auto *client = new WindowPane(window);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(clientSize);
    new MirrorOnDirectionChange(client);
    window->setCentralWidget(client);
    FocusedClientArea::install(client);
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
