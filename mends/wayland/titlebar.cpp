#include "titlebar.h"

#include "waylandframe.h"

#include <QAccessibleWidget>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

#include <utility>

namespace {

std::function<void(QWindow *)> &systemMove()
{
    static std::function<void(QWindow *)> move;
    return move;
}

// `amount` of the way from one colour to another, as GNOME's themes mix the text colour into the
// background for borders, dim titles and the close box's patch.
QColor mixed(const QColor &from, const QColor &to, qreal amount)
{
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * amount,
        from.greenF() + (to.greenF() - from.greenF()) * amount,
        from.blueF() + (to.blueF() - from.blueF()) * amount);
}

} // namespace

void TitleBar::install(QWidget *window, const QFont &font)
{
    if (programDrawsFrames())
        add(window, font);
}

TitleBar *TitleBar::add(QWidget *window, const QFont &font)
{
    // Qt then neither draws its frame nor asks the compositor for one. The frame's hints go:
    // Qt drops the frameless hint beside them.
    window->setWindowFlags((window->windowFlags() & Qt::WindowType_Mask) | Qt::FramelessWindowHint);
    return new TitleBar(window, font);
}

QAccessibleInterface *TitleBar::accessibleInterface(const QString &, QObject *object)
{
    // A pane reaches AT-SPI as a panel, as GTK's header bars do; Qt's own title bar role would
    // reach it as a text field.
    if (auto *bar = qobject_cast<TitleBar *>(object))
        return new QAccessibleWidget(bar, QAccessible::Pane);
    return nullptr;
}

void TitleBar::setSystemMove(std::function<void(QWindow *)> move)
{
    systemMove() = std::move(move);
}

TitleBar::TitleBar(QWidget *window, const QFont &titleFont)
    : QWidget(window)
    , m_window(window)
    , m_closeBox(new QToolButton(this))
{
    setObjectName(QStringLiteral("titleBar"));
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(window->windowTitle());
    // Set on the bar itself, so that neither the window's font nor the desktop's font for a kind
    // of window (GNOME's for message boxes) reaches it.
    setFont(titleFont);
    setFixedHeight(QFontMetrics(font()).height() + 8);

    m_closeBox->setObjectName(QStringLiteral("closeBox"));
    m_closeBox->setFocusPolicy(Qt::NoFocus);
    // The bar draws the close box; the button over it only takes the clicks, and tells a screen
    // reader what is there.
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
        case QEvent::LayoutDirectionChange:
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
    // At the right end, or at the left where the window is laid out right to left, as GNOME puts
    // it in those languages.
    m_closeBox->setGeometry(QStyle::visualRect(
        layoutDirection(), rect(), QRect(width() - height(), 0, height(), height())));
    raise();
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
    // Every pixel of the bar is painted, corners included: a rounded bar would leave the
    // window's own background showing there, as the compositor draws no shadow under it.
    const QColor background = palette().color(QPalette::Active, QPalette::Window);
    const QColor text = palette().color(QPalette::Active, QPalette::WindowText);
    const QColor ink = hasKeyboard() ? text : mixed(background, text, 0.45);
    QPainter painter(this);
    painter.fillRect(rect(), background);
    painter.fillRect(QRect(0, height() - 1, width(), 1), mixed(background, text, 0.18));

    // Centred on the whole bar, as GNOME centres a window's title, and cut short before it would
    // reach the close box at either end.
    const QRect titleRoom(height(), 0, width() - 2 * height(), height() - 1);
    painter.setPen(ink);
    painter.drawText(titleRoom, Qt::AlignCenter,
        fontMetrics().elidedText(m_window->windowTitle(), Qt::ElideRight, titleRoom.width()));

    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(m_closeBox->geometry()).adjusted(3, 3, -3, -4);
    if (m_closeBox->isDown() || m_closeBox->underMouse()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(mixed(background, text, m_closeBox->isDown() ? 0.28 : 0.14));
        painter.drawEllipse(box);
    }
    const qreal arm = box.width() * 0.26;
    const QPointF centre = box.center();
    painter.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
    painter.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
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
