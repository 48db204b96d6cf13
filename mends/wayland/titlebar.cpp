#include "titlebar.h"

#include "waylandframe.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QToolButton>
#include <QWindow>

#include <utility>

namespace {

std::function<void(QWindow *)> &systemMove()
{
    static std::function<void(QWindow *)> move;
    return move;
}

QFont titleFont(const QWidget *window)
{
    QFont font = window->font();
    font.setBold(true);
    return font;
}

} // namespace

void TitleBar::install(QWidget *window)
{
    if (programDrawsFrames())
        add(window);
}

TitleBar *TitleBar::add(QWidget *window)
{
    // Qt then neither draws its frame nor asks the compositor for one. The frame's hints go:
    // Qt drops the frameless hint beside them.
    window->setWindowFlags((window->windowFlags() & Qt::WindowType_Mask) | Qt::FramelessWindowHint);
    return new TitleBar(window);
}

QAccessibleInterface *TitleBar::accessibleInterface(const QString &, QObject *object)
{
    if (auto *bar = qobject_cast<TitleBar *>(object))
        return new QAccessibleWidget(bar, QAccessible::TitleBar);
    return nullptr;
}

void TitleBar::setSystemMove(std::function<void(QWindow *)> move)
{
    systemMove() = std::move(move);
}

TitleBar::TitleBar(QWidget *window)
    : QWidget(window)
    , m_window(window)
    , m_closeBox(new QToolButton(this))
{
    setObjectName(QStringLiteral("titleBar"));
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(window->windowTitle());
    setFont(titleFont(window));
    setFixedHeight(QFontMetrics(font()).height() + 8);

    m_closeBox->setObjectName(QStringLiteral("closeBox"));
    m_closeBox->setFocusPolicy(Qt::NoFocus);
    // The style draws the close box as part of the bar, as on a window inside a workspace; the
    // button over it only takes the clicks, and tells a screen reader what is there.
    m_closeBox->setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: transparent; }"));
    m_closeBox->setAttribute(Qt::WA_Hover);
    m_closeBox->installEventFilter(this);
    connect(m_closeBox, &QToolButton::pressed, this, qOverload<>(&QWidget::update));
    connect(m_closeBox, &QToolButton::released, this, qOverload<>(&QWidget::update));
    m_closeBox->setAccessibleName(tr("Close"));
    m_closeBox->setToolTip(tr("Close"));
    connect(m_closeBox, &QToolButton::clicked, window, &QWidget::close);

    // The window's layout lays the menu bar and the client area out below the margin.
    const QMargins margins = window->contentsMargins();
    window->setContentsMargins(
        margins.left(), margins.top() + height(), margins.right(), margins.bottom());
    window->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, qOverload<>(&QWidget::update));
    place();
}

bool TitleBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_closeBox
        && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        update();
    }
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Resize:
            place();
            break;
        case QEvent::WindowTitleChange:
            setAccessibleName(m_window->windowTitle());
            update();
            break;
        default:
            break;
        }
    }
    return false;
}

void TitleBar::place()
{
    setGeometry(0, 0, m_window->width(), height());
    const QStyleOptionTitleBar option = titleBarOption();
    m_closeBox->setGeometry(style()->subControlRect(
        QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, this));
    raise();
}

QStyleOptionTitleBar TitleBar::titleBarOption() const
{
    QStyleOptionTitleBar option;
    option.initFrom(this);
    option.rect = QRect(0, 0, m_window->width(), height());
    option.text = m_window->windowTitle();
    // A close box goes with the system menu's hint in the styles; the menu itself is not drawn.
    option.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    option.subControls = QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarCloseButton;
    option.titleBarState = Qt::WindowNoState;
    option.state &= ~(QStyle::State_Active | QStyle::State_MouseOver | QStyle::State_Sunken);
    if (hasKeyboard()) {
        option.state |= QStyle::State_Active;
        option.titleBarState |= QStyle::State_Active;
    }
    if (m_closeBox->underMouse() || m_closeBox->isDown()) {
        option.activeSubControls = QStyle::SC_TitleBarCloseButton;
        option.state |= m_closeBox->isDown() ? QStyle::State_Sunken : QStyle::State_MouseOver;
    }
    return option;
}

bool TitleBar::hasKeyboard() const
{
    // A menu of the window keeps the bar active, as on any desktop; a window that it owns, such
    // as a message box, takes the active look from it, as window managers show it on X11.
    // QWindow::isActive counts both.
    QWindow *focus = QGuiApplication::focusWindow();
    while (focus && focus->type() == Qt::Popup)
        focus = focus->transientParent();
    return focus && focus == m_window->windowHandle();
}

void TitleBar::paintEvent(QPaintEvent *)
{
    const QStyleOptionTitleBar option = titleBarOption();
    QPainter painter(this);
    style()->drawComplexControl(QStyle::CC_TitleBar, &option, &painter, this);
}

void TitleBar::mousePressEvent(QMouseEvent *event)
{
    // The compositor moves the window for as long as the button is held.
    QWindow *handle = m_window->windowHandle();
    if (event->button() != Qt::LeftButton || !handle)
        return;
    if (systemMove())
        systemMove()(handle);
    else
        handle->startSystemMove();
}
