#include "dialogwindow.h"
#include "frmabout.h"
#include "frmmain.h"
#include "frmslayer.h"
#include "showmessage.h"
#include "titlebar.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPainter>
#include <QPalette>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

namespace {

// How light a region of a picture is, from 0 to 255.
double lightness(const QImage &picture, const QRect &region)
{
    double sum = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x)
            sum += qGray(picture.pixel(x, y));
    }
    return sum / (region.width() * region.height());
}

// The columns of the bar where something other than its background is drawn, left to right.
QList<int> inkedColumns(const QImage &bar, const QColor &background, int before)
{
    QList<int> columns;
    for (int x = 0; x < before; ++x) {
        for (int y = 0; y < bar.height() - 1; ++y) {
            if (bar.pixelColor(x, y) != background) {
                columns << x;
                break;
            }
        }
    }
    return columns;
}

// How wide the title is drawn, in pixels, left of the close box.
int inkedWidth(QWidget *bar)
{
    const QImage drawn = bar->grab().toImage();
    const QList<int> columns = inkedColumns(
        drawn, bar->palette().color(QPalette::Window), bar->findChild<QToolButton *>()->x());
    return columns.isEmpty() ? 0 : columns.last() - columns.first() + 1;
}

// The bar drawn at `scale` device pixels a pixel.
QImage renderedAt(QWidget *bar, qreal scale)
{
    QImage image(bar->size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::red);
    bar->render(&image);
    return image;
}

// The device pixels that a logical rectangle touches at `scale`.
QRect devicePixels(const QRectF &logical, qreal scale)
{
    const QRectF scaled(logical.topLeft() * scale, logical.size() * scale);
    return QRect(QPoint(int(std::floor(scaled.left())), int(std::floor(scaled.top()))),
        QPoint(int(std::ceil(scaled.right())) - 1, int(std::ceil(scaled.bottom())) - 1));
}

// The smallest rectangle of a region of the picture that holds every pixel unlike `other`'s.
QRect differingIn(
    const QImage &picture, const QRect &region, const std::function<QColor(QPoint)> &other)
{
    QRect found;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (picture.pixelColor(x, y) != other(QPoint(x, y)))
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

// What the screen shows of the bar: the part of the window's last frame that the window system
// has, alike in format to the bar as drawn.
QImage shownOnScreen(const QWidget *bar)
{
    QWidget *window = bar->window();
    const qreal scale = window->devicePixelRatio();
    const QRect area(bar->geometry().topLeft() * scale, bar->size() * scale);
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .copy(area)
        .convertToFormat(QImage::Format_RGB32);
}

QImage onScreenFormat(const QImage &drawn)
{
    return drawn.convertToFormat(QImage::Format_RGB32);
}

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// What share of the way from one colour to another a colour lies, channel by channel: the same
// share in every channel where the two differ for a mix of the two, and outside 0 to 1 for
// anything lighter or darker than both.
struct Share
{
    double least = 0;
    double most = 0;
};

Share shareBetween(const QColor &from, const QColor &to, const QColor &colour)
{
    Share share {std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
    const int channels[3][3] = {{from.red(), to.red(), colour.red()},
        {from.green(), to.green(), colour.green()}, {from.blue(), to.blue(), colour.blue()}};
    for (const auto &[start, end, value] : channels) {
        if (start == end)
            continue;
        const double part = double(value - start) / (end - start);
        share.least = std::min(share.least, part);
        share.most = std::max(share.most, part);
    }
    return share;
}

// How much of the ink covers a pixel of the drawn mark, from 0 (the ground) to 1 (the ink).
double coverage(const QColor &ground, const QColor &ink, QRgb pixel)
{
    return std::clamp(
        double(qGray(pixel) - qGray(ground.rgb())) / (qGray(ink.rgb()) - qGray(ground.rgb())), 0.0,
        1.0);
}

// The close box's mark as drawn over the middle of its box, in device pixels, each pixel's
// coverage by the ink.
struct Mark
{
    QRect area;
    QList<double> covered;
    double at(int x, int y) const
    {
        return covered[(y - area.top()) * area.width() + x - area.left()];
    }
};

Mark markOf(const QImage &drawn, const QRect &area, const QColor &ground, const QColor &ink)
{
    Mark mark {area, {}};
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            mark.covered << coverage(ground, ink, drawn.pixel(x, y));
    }
    return mark;
}

} // namespace

// The title bar that the program draws where the window system leaves the frame to it: it shows
// its window active while the window or one of its menus has the keyboard, and inactive while any
// other window has it, a message box of its own included. Qt's offscreen platform stands in for
// the compositor, which only decides which window has the keyboard here.
class TestTitleBar : public QObject
{
    Q_OBJECT

public:
    enum class Keyboard { Window, ItsMenu, ItsMessageBox, OtherWindow };
    Q_ENUM(Keyboard)
    enum class Press { BarLeft, BarRight, CloseBox };
    Q_ENUM(Press)
    enum class Kind { Main, Slayer, About, MessageBox };
    Q_ENUM(Kind)
    // A window of the kind, not yet shown: one of the program's three, or a message box of Qt's.
    static std::unique_ptr<QWidget> windowOfKind(Kind kind);
    enum class Box { Plain, Hovered, Pressed };
    Q_ENUM(Box)
    // A theme's window colours: grey on light grey, white on dark grey, and dark blue on a warm
    // light colour, whose red, green and blue all differ.
    enum class Colours { Light, Dark, Tinted };
    Q_ENUM(Colours)

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void activeLook_data();
    void activeLook();
    void followsTitle();
    void places();
    void placesFollowWidth();
    void pressMoves_data();
    void pressMoves();
    void closeBoxLooks();
    void closeBoxToolTip();
    void closeBoxPatchIsRound_data();
    void closeBoxPatchIsRound();
    void drawnLook_data();
    void drawnLook();
    void closeBoxShownOnHover();
    void stillWhenLeftAlone_data();
    void stillWhenLeftAlone();
    void sameBar_data();
    void sameBar();
    void flatLook();
    void squareCorners();
    void accessibleAsPane_data();
    void accessibleAsPane();
    void rightToLeft_data();
    void rightToLeft();

private:
    FrmMain *m_main = nullptr;
    TitleBar *m_bar = nullptr;
    QImage m_active;
    QImage m_inactive;
};

std::unique_ptr<QWidget> TestTitleBar::windowOfKind(Kind kind)
{
    switch (kind) {
    case Kind::Main:
        return std::make_unique<FrmMain>();
    case Kind::Slayer:
        return std::make_unique<FrmSlayer>();
    case Kind::About:
        return std::make_unique<frmabout>();
    case Kind::MessageBox:
        break;
    }
    auto box = std::make_unique<QMessageBox>();
    box->setText(QStringLiteral("Your rank is: Level 6 Capt. Keys"));
    return box;
}

void TestTitleBar::initTestCase()
{
    quietOffscreenPlatform();
}

// The bar's two looks, from a window that has the keyboard and one that has lost it.
void TestTitleBar::init()
{
    m_main = new FrmMain;
    m_bar = TitleBar::add(m_main, windowFont());
    m_main->show();
    QVERIFY(waitForActive(m_main));
    m_active = m_bar->grab().toImage();

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(waitForActive(&other));
    m_inactive = m_bar->grab().toImage();
    QVERIFY(m_active != m_inactive);

    m_main->activateWindow();
    QVERIFY(waitForActive(m_main));
}

void TestTitleBar::cleanup()
{
    // The next test's window opens where this one stood: the mouse leaves the close box while
    // this window is there to see it go.
    if (m_main)
        QTest::mouseMove(m_bar, QPoint(m_bar->width() / 3, m_bar->height() / 2));
    delete m_main;
    QCOMPARE(visibleTopLevelWindows(), QStringList());
}

void TestTitleBar::activeLook_data()
{
    QTest::addColumn<Keyboard>("keyboard");
    QTest::addColumn<bool>("active");
    QTest::newRow("the window") << Keyboard::Window << true;
    QTest::newRow("its menu") << Keyboard::ItsMenu << true;
    QTest::newRow("its message box") << Keyboard::ItsMessageBox << false;
    QTest::newRow("another window") << Keyboard::OtherWindow << false;
}

void TestTitleBar::activeLook()
{
    QFETCH(Keyboard, keyboard);
    QFETCH(bool, active);

    QImage drawn;
    QWidget other;
    QImage shown;
    // The look as drawn, and as the screen shows it once the window has drawn its next frame.
    const auto look = [&] {
        drawn = m_bar->grab().toImage();
        QTRY_COMPARE(shownOnScreen(m_bar), onScreenFormat(drawn));
        shown = shownOnScreen(m_bar);
    };
    switch (keyboard) {
    case Keyboard::Window:
        look();
        break;
    case Keyboard::ItsMenu: {
        auto *menu = findControl<QMenu>(m_main, "mnugames");
        menu->popup(m_main->mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(menu->windowHandle() && QGuiApplication::focusWindow() == menu->windowHandle());
        look();
        menu->close();
        break;
    }
    case Keyboard::ItsMessageBox:
        answerNextMessageBox([&](QMessageBox *) { look(); });
        showMessage(QStringLiteral("Text"), QStringLiteral("Caption"), m_main);
        break;
    case Keyboard::OtherWindow:
        other.show();
        other.activateWindow();
        QVERIFY(waitForActive(&other));
        look();
        break;
    }
    QCOMPARE(drawn, active ? m_active : m_inactive);
    QCOMPARE(shown, onScreenFormat(drawn));
}

// A new title is drawn, and named to a screen reader, as soon as the window takes it.
void TestTitleBar::followsTitle()
{
    const QImage before = m_bar->grab().toImage();
    QTRY_COMPARE(shownOnScreen(m_bar), onScreenFormat(before));
    m_main->setWindowTitle(QStringLiteral("Kestrine, renamed"));
    QCOMPARE(QAccessible::queryAccessibleInterface(m_bar)->text(QAccessible::Name),
        QStringLiteral("Kestrine, renamed"));
    const QImage renamed = m_bar->grab().toImage();
    QVERIFY(renamed != before);
    QTRY_COMPARE(shownOnScreen(m_bar), onScreenFormat(renamed));
}

// The bar is the title's line in the windows' font with four pixels above and below it, across
// the top of the window; the menu bar and the client area stand below it, and the close box at
// its right end.
void TestTitleBar::places()
{
    QCOMPARE(m_bar->font(), windowFont());
    QCOMPARE(m_bar->height(), QFontMetrics(m_bar->font()).height() + 8);
    QCOMPARE(m_bar->geometry(), QRect(0, 0, m_main->width(), m_bar->height()));
    QCOMPARE(m_main->menuWidget()->y(), m_bar->height());
    QCOMPARE(m_main->centralWidget()->y(), m_bar->height() + m_main->menuWidget()->height());

    const QRect closeBox = findControl<QToolButton>(m_bar, "closeBox")->geometry();
    QVERIFY(!closeBox.isEmpty());
    QVERIFY(m_bar->rect().contains(closeBox));
    QVERIFY(closeBox.right() >= m_bar->width() - m_bar->height());
}

// The bar spans the window however wide it is, over the window's own margins, and puts its
// height above them.
void TestTitleBar::placesFollowWidth()
{
    QWidget window;
    window.resize(300, 200);
    window.setContentsMargins(1, 2, 3, 4);
    TitleBar *bar = TitleBar::add(&window, windowFont());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.contentsMargins(), QMargins(1, 2 + bar->height(), 3, 4));
    const auto *closeBox = findControl<QToolButton>(bar, "closeBox");
    const QRect narrow = closeBox->geometry();
    QCOMPARE(bar->geometry(), QRect(0, 0, 300, bar->height()));

    window.resize(500, 200);
    QCOMPARE(bar->geometry(), QRect(0, 0, 500, bar->height()));
    QCOMPARE(closeBox->geometry(), narrow.translated(200, 0));
}

// A left press on the bar hands the window to the window system to move for as long as the
// button is held; another button, or a press on the close box, moves nothing.
void TestTitleBar::pressMoves_data()
{
    QTest::addColumn<Press>("press");
    QTest::addColumn<bool>("moves");
    QTest::newRow("left button on the title") << Press::BarLeft << true;
    QTest::newRow("right button on the title") << Press::BarRight << false;
    QTest::newRow("left button on the close box") << Press::CloseBox << false;
}

void TestTitleBar::pressMoves()
{
    QFETCH(Press, press);
    QFETCH(bool, moves);

    QList<QWindow *> moved;
    TitleBar::setSystemMove([&moved](QWindow *window) { moved << window; });
    const auto restore = qScopeGuard([] { TitleBar::setSystemMove({}); });
    auto *closeBox = findControl<QToolButton>(m_bar, "closeBox");
    const QPoint onTitle(m_bar->width() / 3, m_bar->height() / 2);
    switch (press) {
    case Press::BarLeft:
        QTest::mousePress(m_bar, Qt::LeftButton, {}, onTitle);
        QTest::mouseRelease(m_bar, Qt::LeftButton, {}, onTitle);
        break;
    case Press::BarRight:
        QTest::mousePress(m_bar, Qt::RightButton, {}, onTitle);
        QTest::mouseRelease(m_bar, Qt::RightButton, {}, onTitle);
        break;
    case Press::CloseBox:
        QTest::mousePress(closeBox, Qt::LeftButton);
        // Let go beside it, so that it does not close the window.
        QTest::mouseRelease(closeBox, Qt::LeftButton, {}, QPoint(-20, -20));
        break;
    }
    QCOMPARE(moved, moves ? QList<QWindow *>({m_main->windowHandle()}) : QList<QWindow *>());
    QVERIFY(m_main->isVisible());
}

// The close box lights up under the mouse and looks pushed in, darker, while it is held down;
// let go beside it, the bar looks as before.
void TestTitleBar::closeBoxLooks()
{
    auto *closeBox = findControl<QToolButton>(m_bar, "closeBox");
    const QRect box = closeBox->geometry();
    const QImage idle = m_bar->grab().toImage();
    QTest::mouseMove(closeBox);
    QTRY_VERIFY(closeBox->underMouse());
    const QImage hovered = m_bar->grab().toImage();
    QTest::mousePress(closeBox, Qt::LeftButton);
    const QImage pressed = m_bar->grab().toImage();
    // The screen shows the box held down, and let go.
    QTRY_COMPARE(shownOnScreen(m_bar), onScreenFormat(pressed));
    QTest::mouseRelease(closeBox, Qt::LeftButton, {}, QPoint(-20, -20));
    QTRY_COMPARE(shownOnScreen(m_bar), onScreenFormat(m_bar->grab().toImage()));
    QTest::mouseMove(m_bar, QPoint(m_bar->width() / 3, m_bar->height() / 2));
    QTRY_VERIFY(!closeBox->underMouse());
    const QImage after = m_bar->grab().toImage();

    QVERIFY(hovered != idle);
    QVERIFY(pressed != hovered);
    QVERIFY(lightness(pressed, box) < lightness(hovered, box));
    QCOMPARE(after, idle);
    QVERIFY(m_main->isVisible());
}

// Resting the mouse on the close box names it, as the window system's own close box does.
void TestTitleBar::closeBoxToolTip()
{
    auto *closeBox = findControl<QToolButton>(m_bar, "closeBox");
    QTest::mouseMove(closeBox);
    QTRY_VERIFY(closeBox->underMouse());
    const QPoint at = closeBox->rect().center();
    QHelpEvent rest(QEvent::ToolTip, at, closeBox->mapToGlobal(at));
    QApplication::sendEvent(closeBox, &rest);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Close"));
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
}

// As on GNOME's windows, the close box shows a round patch under the mouse, at every scale: it
// fills the box's square but for three pixels at the sides and the top and four at the bottom,
// clear of the bar's closing line, and the corners of what it fills keep the bar's background.
void TestTitleBar::closeBoxPatchIsRound_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("scale 1") << 1.0;
    QTest::newRow("scale 1.5") << 1.5;
    QTest::newRow("scale 2") << 2.0;
}

void TestTitleBar::closeBoxPatchIsRound()
{
    QFETCH(qreal, scale);
    auto *closeBox = findControl<QToolButton>(m_bar, "closeBox");
    const QRect box = closeBox->geometry();
    const QImage idle = renderedAt(m_bar, scale);
    QTest::mouseMove(closeBox);
    QTRY_VERIFY(closeBox->underMouse());
    const QImage hovered = renderedAt(m_bar, scale);
    const QRect patch = devicePixels(QRectF(box).adjusted(3, 3, -3, -4), scale);
    const QRect lit = differingIn(
        hovered, devicePixels(box, scale), [&idle](QPoint at) { return idle.pixelColor(at); });
    QCOMPARE(lit, patch);
    for (const QPoint corner :
        {patch.topLeft(), patch.topRight(), patch.bottomLeft(), patch.bottomRight()}) {
        QCOMPARE(hovered.pixelColor(corner), idle.pixelColor(corner));
    }
}

// The bar as drawn, in a light, a dark and a tinted palette, at one, one and a half and two
// device pixels a pixel, with the close box as it is, under the mouse and held down: the title
// stands where Qt centres it above the bar's closing line; the close box's mark is an × of two
// round, smooth strokes a pixel and a half wide crossing at the middle of the box above that
// line; the title of an inactive window is dimmed to a mix of the text colour into the
// background, and the line and the close box's patch are such mixes too.
void TestTitleBar::drawnLook_data()
{
    QTest::addColumn<Colours>("colours");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<Box>("box");
    const QMetaEnum palettes = QMetaEnum::fromType<Colours>();
    const QMetaEnum boxes = QMetaEnum::fromType<Box>();
    for (int p = 0; p < palettes.keyCount(); ++p) {
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            for (int i = 0; i < boxes.keyCount(); ++i) {
                QTest::addRow(
                    "%s palette, scale %g, close box %s", palettes.key(p), scale, boxes.key(i))
                    << Colours(palettes.value(p)) << scale << Box(boxes.value(i));
            }
        }
    }
}

void TestTitleBar::drawnLook()
{
    QFETCH(Colours, colours);
    QFETCH(qreal, scale);
    QFETCH(Box, box);

    if (colours != Colours::Light) {
        QPalette themed = m_bar->palette();
        const bool dark = colours == Colours::Dark;
        themed.setColor(
            QPalette::Window, dark ? QColor(0x40, 0x40, 0x48) : QColor(0xe8, 0xc8, 0xa0));
        themed.setColor(QPalette::WindowText, dark ? QColor(Qt::white) : QColor(0x10, 0x30, 0x60));
        m_bar->setPalette(themed);
    }
    const QColor background = m_bar->palette().color(QPalette::Window);
    const QColor text = m_bar->palette().color(QPalette::WindowText);
    auto *closeBox = findControl<QToolButton>(m_bar, "closeBox");
    if (box == Box::Plain)
        QTest::mouseMove(m_bar, QPoint(m_bar->width() / 3, m_bar->height() / 2));
    else
        QTest::mouseMove(closeBox);
    QTRY_COMPARE(closeBox->underMouse(), box != Box::Plain);
    if (box == Box::Pressed)
        QTest::mousePress(closeBox, Qt::LeftButton);
    const auto drawn = [&] {
        return renderedAt(m_bar, scale);
    };
    const QImage active = drawn();
    // Another window takes the keyboard, away from the mouse.
    QWidget other;
    other.setGeometry(QRect(m_main->frameGeometry().bottomLeft() + QPoint(0, 20), QSize(80, 40)));
    other.show();
    other.activateWindow();
    QVERIFY(waitForActive(&other));
    const QImage inactive = drawn();
    QCOMPARE(closeBox->underMouse(), box != Box::Plain);
    QCOMPARE(closeBox->isDown(), box == Box::Pressed);
    if (box == Box::Pressed)
        QTest::mouseRelease(closeBox, Qt::LeftButton, {}, QPoint(-20, -20));

    const int height = m_bar->height();
    const QRectF boxArea(closeBox->geometry());
    // The middle of the box's room for its mark, within its margins and above the bar's line.
    const QPointF middle = boxArea.adjusted(3, 3, -3, -4).center() * scale;
    // Inside the box's margins and above the bar's closing line; the patch's colour is read at
    // its left, clear of the mark.
    const QRect markArea = devicePixels(boxArea.adjusted(3, 3, -3, -4), scale);
    const QPoint patchPoint
        = devicePixels(QRectF(boxArea.left() + 4, boxArea.center().y(), 1, 1), scale).topLeft();

    for (const bool isActive : {true, false}) {
        const QImage &image = isActive ? active : inactive;
        const QString look = QLatin1String(isActive ? "active" : "inactive");

        // The bar's closing line, across the whole width.
        const QColor line = image.pixelColor(0, int((height - 1) * scale));
        for (int y = int((height - 1) * scale); y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixelColor(x, y), line);
        }
        const Share lineShare = shareBetween(background, text, line);
        QVERIFY2(lineShare.least >= 0.05 && lineShare.most <= 0.5
                && lineShare.most - lineShare.least <= 0.03,
            qPrintable(QStringLiteral("%1 line %2, %3 to %4 of the way to the text colour")
                           .arg(look, line.name())
                           .arg(lineShare.least)
                           .arg(lineShare.most)));

        // The title: in the text colour itself where the window has the keyboard, else in a mix
        // of it into the background a little short of halfway.
        const QRect titleArea
            = devicePixels(QRectF(height, 0, m_bar->width() - 2 * height, height - 1), scale);
        QColor titleInk = background;
        double titleShare = 0;
        for (int y = titleArea.top(); y <= titleArea.bottom(); ++y) {
            for (int x = titleArea.left(); x <= titleArea.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                const Share share = shareBetween(background, text, pixel);
                if (share.least > titleShare) {
                    titleShare = share.least;
                    titleInk = pixel;
                }
            }
        }
        if (isActive) {
            QCOMPARE(titleInk, text);
            // Where Qt puts the title, centred in the bar above its closing line.
            QImage centred(image.size(), image.format());
            centred.setDevicePixelRatio(scale);
            centred.fill(background);
            QPainter painter(&centred);
            painter.setFont(m_bar->font());
            painter.setPen(text);
            painter.drawText(
                QRect(0, 0, m_bar->width(), height - 1), Qt::AlignCenter, m_main->windowTitle());
            painter.end();
            const auto ground = [&background](QPoint) {
                return background;
            };
            QCOMPARE(
                differingIn(image, titleArea, ground), differingIn(centred, titleArea, ground));
        } else {
            const Share dimmed = shareBetween(background, text, titleInk);
            QVERIFY2(
                dimmed.least >= 0.4 && dimmed.most <= 0.5 && dimmed.most - dimmed.least <= 0.03,
                qPrintable(
                    QStringLiteral("inactive title in %1, %2 to %3 of the way to the text colour")
                        .arg(titleInk.name())
                        .arg(dimmed.least)
                        .arg(dimmed.most)));
        }

        // The ground of the mark: the bar's background, or the patch under the mouse.
        const QColor ground = image.pixelColor(patchPoint);
        if (box == Box::Plain) {
            QCOMPARE(ground, background);
        } else {
            const Share patch = shareBetween(background, text, ground);
            QVERIFY2(patch.least >= 0.05 && patch.most <= 0.5 && patch.most - patch.least <= 0.03,
                qPrintable(QStringLiteral("%1 patch %2, %3 to %4 of the way to the text colour")
                               .arg(look, ground.name())
                               .arg(patch.least)
                               .arg(patch.most)));
        }

        // The mark's ink: the text colour where the window has the keyboard, else the most
        // covered pixel's.
        QColor ink = text;
        if (!isActive) {
            double most = 0;
            for (int y = markArea.top(); y <= markArea.bottom(); ++y) {
                for (int x = markArea.left(); x <= markArea.right(); ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    const double towards = double(qGray(pixel.rgb()) - qGray(ground.rgb()))
                        / (qGray(text.rgb()) - qGray(ground.rgb()));
                    if (towards > most) {
                        most = towards;
                        ink = pixel;
                    }
                }
            }
            QVERIFY(most > 0.15);
        }
        const Mark mark = markOf(image, markArea, ground, ink);

        // Where the ink is gathered: at the box's middle.
        double total = 0;
        QPointF centre;
        for (int y = markArea.top(); y <= markArea.bottom(); ++y) {
            for (int x = markArea.left(); x <= markArea.right(); ++x) {
                total += mark.at(x, y);
                centre += mark.at(x, y) * QPointF(x + 0.5, y + 0.5);
            }
        }
        QVERIFY2(total > 0, qPrintable(look));
        centre /= total;
        QVERIFY2(std::abs(centre.x() - middle.x()) <= 0.1 * scale
                && std::abs(centre.y() - middle.y()) <= 0.1 * scale,
            qPrintable(QStringLiteral("%1 mark gathered at %2, %3; the box's middle at %4, %5")
                           .arg(look)
                           .arg(centre.x())
                           .arg(centre.y())
                           .arg(middle.x())
                           .arg(middle.y())));

        // Two strokes across each other: as much ink in each quarter around the middle, and
        // nearly all of it along the two diagonals.
        double quarters[2][2] = {{0, 0}, {0, 0}};
        double diagonal = 0;
        int inked = 0;
        int partly = 0;
        for (int y = markArea.top(); y <= markArea.bottom(); ++y) {
            for (int x = markArea.left(); x <= markArea.right(); ++x) {
                const double covered = mark.at(x, y);
                const double dx = x + 0.5 - centre.x();
                const double dy = y + 0.5 - centre.y();
                if (std::abs(dx) >= 0.5 && std::abs(dy) >= 0.5)
                    quarters[dx > 0][dy > 0] += covered;
                if (std::abs(std::abs(dx) - std::abs(dy)) / std::sqrt(2.0) <= 1.5 * scale)
                    diagonal += covered;
                inked += covered > 0.05;
                partly += covered > 0.05 && covered < 0.95;
            }
        }
        const double inQuarters = quarters[0][0] + quarters[0][1] + quarters[1][0] + quarters[1][1];
        for (const auto &column : quarters) {
            for (const double quarter : column) {
                QVERIFY2(quarter >= 0.15 * inQuarters && quarter <= 0.35 * inQuarters,
                    qPrintable(QStringLiteral("%1 mark: quarters %2 %3 %4 %5")
                                   .arg(look)
                                   .arg(quarters[0][0])
                                   .arg(quarters[1][0])
                                   .arg(quarters[0][1])
                                   .arg(quarters[1][1])));
            }
        }
        QVERIFY2(diagonal >= 0.9 * total,
            qPrintable(QStringLiteral("%1 mark: %2 of %3 along the diagonals")
                           .arg(look)
                           .arg(diagonal)
                           .arg(total)));
        // Smooth edges: a stroke across the pixels leaves many of them partly covered.
        QVERIFY2(partly >= 0.25 * inked,
            qPrintable(QStringLiteral("%1 mark: %2 of %3 pixels partly covered")
                           .arg(look)
                           .arg(partly)
                           .arg(inked)));

        // The stroke's width, across the upper left arm halfway out: a stroke w wide at 45
        // degrees covers w times the square root of 2 of each row it crosses.
        if (!isActive)
            continue;
        int top = markArea.bottom();
        for (int y = markArea.top(); y <= markArea.bottom() && top == markArea.bottom(); ++y) {
            for (int x = markArea.left(); x <= markArea.right(); ++x) {
                if (mark.at(x, y) > 0.1) {
                    top = y;
                    break;
                }
            }
        }
        const double reach = centre.y() - top;
        double across = 0;
        int rows = 0;
        for (int y = markArea.top(); y <= markArea.bottom(); ++y) {
            const double dy = centre.y() - (y + 0.5);
            if (dy < 0.3 * reach || dy > 0.7 * reach)
                continue;
            ++rows;
            for (int x = markArea.left(); x + 0.5 < centre.x(); ++x)
                across += mark.at(x, y);
        }
        QVERIFY(rows > 0);
        const double width = across / rows / std::sqrt(2.0) / scale;
        QVERIFY2(width >= 1.5 * 0.8 && width <= 1.5 * 1.2,
            qPrintable(QStringLiteral("strokes %1 pixels wide").arg(width)));
    }
}

// What the screen shows of the close box follows the mouse into it and out of it: the bar, which
// draws the box, is painted anew without anything else asking for it, whatever the style. Fusion
// repaints a button on hover, and the bar beneath it with it; Qt's Windows style does not.
void TestTitleBar::closeBoxShownOnHover()
{
    auto *closeBox = findControl<QToolButton>(m_bar, "closeBox");
    const std::unique_ptr<QStyle> windowsStyle(QStyleFactory::create(QStringLiteral("Windows")));
    QVERIFY(windowsStyle);
    closeBox->setStyle(windowsStyle.get());
    const auto restore = qScopeGuard([closeBox] { closeBox->setStyle(nullptr); });
    QVERIFY(!closeBox->testAttribute(Qt::WA_Hover));
    const qreal scale = m_main->devicePixelRatio();
    const QRect box = closeBox->geometry();
    const QRect shownBox(box.topLeft() * scale, box.size() * scale);
    const auto onScreen = [&] {
        return m_main->screen()
            ->grabWindow(m_main->winId())
            .toImage()
            .copy(shownBox)
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto drawn = [&] {
        return m_bar->grab().toImage().copy(shownBox).convertToFormat(QImage::Format_RGB32);
    };
    QTRY_COMPARE(onScreen(), drawn());
    const QImage idle = onScreen();
    QTest::mouseMove(closeBox);
    QTRY_VERIFY(closeBox->underMouse());
    QVERIFY(drawn() != idle);
    QTRY_COMPARE(onScreen(), drawn());
    QTest::mouseMove(m_bar, QPoint(m_bar->width() / 3, m_bar->height() / 2));
    QTRY_VERIFY(!closeBox->underMouse());
    QTRY_COMPARE(onScreen(), idle);
}

// The bar paints itself only when what it shows changes: left alone, with the mouse resting on
// its title or on its close box, it paints nothing, and leaves the window no frame to draw.
void TestTitleBar::stillWhenLeftAlone_data()
{
    QTest::addColumn<bool>("onCloseBox");
    QTest::newRow("mouse on the title") << false;
    QTest::newRow("mouse on the close box") << true;
}

void TestTitleBar::stillWhenLeftAlone()
{
    QFETCH(bool, onCloseBox);
    auto *closeBox = findControl<QToolButton>(m_bar, "closeBox");
    if (onCloseBox)
        QTest::mouseMove(closeBox);
    else
        QTest::mouseMove(m_bar, QPoint(m_bar->width() / 3, m_bar->height() / 2));
    QTRY_COMPARE(closeBox->underMouse(), onCloseBox);
    PaintCounter counter(m_bar);
    // What the move left to paint is painted within a fifth of a second, and then nothing. No
    // later event can show that a timer or an animation will never paint again: a fifth of a
    // second without a paint is itself the claim, looked for until it is seen.
    bool still = false;
    for (int tries = 0; tries < 25 && !still; ++tries) {
        counter.paints = 0;
        QTest::qWait(200);
        still = counter.paints == 0;
    }
    QVERIFY2(still, "the bar paints itself on and on");
}

// Every kind of window has the same bar: one height, and the title in the windows' font, even
// where the desktop gives its windows, or its message boxes alone, a larger font of their own.
void TestTitleBar::sameBar_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("messageBoxFontOnly");
    QTest::newRow("Slayer window, larger desktop font") << Kind::Slayer << false;
    QTest::newRow("About window, larger desktop font") << Kind::About << false;
    QTest::newRow("message box, larger desktop font") << Kind::MessageBox << false;
    QTest::newRow("message box, larger message box font") << Kind::MessageBox << true;
    QTest::newRow("main window, larger desktop font") << Kind::Main << false;
}

void TestTitleBar::sameBar()
{
    QFETCH(Kind, kind);
    QFETCH(bool, messageBoxFontOnly);
    const int height = m_bar->height();
    const int titleWidth = inkedWidth(m_bar);
    delete m_main;
    m_main = nullptr;

    const QFont desktopFont = QApplication::font();
    const auto restore = qScopeGuard([desktopFont] {
        QApplication::setFont(desktopFont);
        QApplication::setFont(desktopFont, "QMessageBox");
    });
    QFont larger(QStringLiteral("DejaVu Sans"));
    larger.setPointSizeF(13);
    if (messageBoxFontOnly)
        QApplication::setFont(larger, "QMessageBox");
    else
        QApplication::setFont(larger);

    std::unique_ptr<QWidget> window = windowOfKind(kind);
    if (kind == Kind::MessageBox)
        QVERIFY(window->font() != windowFont());
    window->setWindowTitle(QStringLiteral("Kestrine"));
    TitleBar *bar = TitleBar::add(window.get(), windowFont());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(bar->height(), height);
    QCOMPARE(bar->font(), windowFont());
    // The same title is drawn as wide as on the main window, whatever the window's own font.
    QCOMPARE(inkedWidth(bar), titleWidth);
}

// Flat, in the palette's window colours: the bar's background is the window colour from top to
// bottom, a line of the text colour mixed into it closes it, and the title stands in the middle
// in the window's text colour.
void TestTitleBar::flatLook()
{
    const QImage bar = m_active;
    const QColor background = m_bar->palette().color(QPalette::Window);
    const QColor text = m_bar->palette().color(QPalette::WindowText);
    for (int y = 0; y < bar.height() - 1; ++y) {
        QCOMPARE(bar.pixelColor(1, y), background);
        QCOMPARE(bar.pixelColor(bar.width() / 2 + 60, y), background);
    }
    const QColor line = bar.pixelColor(1, bar.height() - 1);
    QVERIFY(line != background);
    QVERIFY(qGray(line.rgb()) > qGray(text.rgb()));

    const int closeBoxLeft = findControl<QToolButton>(m_bar, "closeBox")->x();
    const QList<int> title = inkedColumns(bar, background, closeBoxLeft);
    QVERIFY(!title.isEmpty());
    const int middle = (title.first() + title.last() + 1) / 2;
    QVERIFY2(qAbs(middle - bar.width() / 2) <= 1,
        qPrintable(QStringLiteral("title from %1 to %2 in a bar %3 wide")
                       .arg(title.first())
                       .arg(title.last())
                       .arg(bar.width())));
    bool darkest = false;
    for (int y = 0; y < bar.height(); ++y) {
        for (int x = title.first(); x <= title.last(); ++x)
            darkest = darkest || bar.pixelColor(x, y) == text;
    }
    QVERIFY(darkest);
}

// The bar paints the window's top corners itself: no pixel of the window's own background is
// left there, at either end. The bar is given a darker palette to tell the two apart.
void TestTitleBar::squareCorners()
{
    QPalette darker = m_bar->palette();
    darker.setColor(QPalette::Window, QColor(0x40, 0x40, 0x48));
    darker.setColor(QPalette::WindowText, Qt::white);
    m_bar->setPalette(darker);
    const QImage window = m_main->grab().toImage();
    const int right = window.width() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(right, 0),
             QPoint(right - 1, 0), QPoint(right, 1)}) {
        QCOMPARE(window.pixelColor(corner), darker.color(QPalette::Window));
    }
}

// To a screen reader the bar is a pane named by the window's title, with the close box inside:
// only the role differs from what Qt's own interface for the widget answers.
void TestTitleBar::accessibleAsPane_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expected");
    QTest::newRow("role") << "role"
                          << "Pane";
    QTest::newRow("name") << "name"
                          << "Kestrine";
    QTest::newRow("children") << "children"
                              << "Button Close";
    QTest::newRow("parent") << "parent"
                            << "Window Kestrine";
}

void TestTitleBar::accessibleAsPane()
{
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    const auto describe = [&answer](QAccessibleInterface *node) {
        const auto roleName = [](QAccessible::Role role) {
            return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
        };
        const auto named = [&roleName](QAccessibleInterface *child) {
            return roleName(child->role()) + u' ' + child->text(QAccessible::Name);
        };
        if (answer == u"role")
            return roleName(node->role());
        if (answer == u"name")
            return node->text(QAccessible::Name);
        if (answer == u"parent")
            return named(node->parent());
        QStringList children;
        for (int i = 0; i < node->childCount(); ++i)
            children << named(node->child(i));
        return children.join(u", ");
    };
    QAccessibleInterface *ours = QAccessible::queryAccessibleInterface(m_bar);
    QVERIFY(ours);
    // Qt's interface for a plain widget; the registry owns it, as it owns every interface.
    QAccessibleInterface *qts = new QAccessibleWidget(m_bar);
    const QAccessible::Id registered = QAccessible::registerAccessibleInterface(qts);
    const auto release
        = qScopeGuard([registered] { QAccessible::deleteAccessibleInterface(registered); });
    QCOMPARE(describe(ours), expected);
    if (answer == u"role")
        QCOMPARE(describe(qts), QStringLiteral("Client"));
    else
        QCOMPARE(describe(ours), describe(qts));
    QCOMPARE(ours->rect(), qts->rect());
    QCOMPARE(ours->state().focusable, false);
}

// Laid out right to left, as on an Arabic or Hebrew desktop, the close box stands at the left end,
// as GNOME puts it in those languages, drawn as at the right end; the title stays where it is, in
// the middle. A screen reader finds the close box where it is drawn, a press on the title still
// lets the compositor move the window, and the close box closes it.
void TestTitleBar::rightToLeft_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("turnedWhileOpen");
    for (const Kind kind : {Kind::Main, Kind::Slayer, Kind::About, Kind::MessageBox}) {
        const char *name = QMetaEnum::fromType<Kind>().valueToKey(int(kind));
        QTest::addRow("%s opened right to left", name) << kind << false;
        QTest::addRow("%s turned right to left while open", name) << kind << true;
    }
}

void TestTitleBar::rightToLeft()
{
    QFETCH(Kind, kind);
    QFETCH(bool, turnedWhileOpen);
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    const auto opened = [kind] {
        std::unique_ptr<QWidget> window = windowOfKind(kind);
        window->setWindowTitle(QStringLiteral("Kestrine"));
        TitleBar *bar = TitleBar::add(window.get(), windowFont());
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("the window was not shown");
        // The mouse on the title, away from either end, so that neither close box is lit.
        QTest::mouseMove(bar, QPoint(bar->width() / 2, bar->height() / 2));
        return window;
    };
    const auto barOf = [](const QWidget *window) {
        return findControl<TitleBar>(window, "titleBar");
    };

    const std::unique_ptr<QWidget> leftToRight = opened();
    const QImage ltrDrawn = barOf(leftToRight.get())->grab().toImage();
    const int ltrWidth = barOf(leftToRight.get())->width();
    const QRect ltrBox = findControl<QToolButton>(barOf(leftToRight.get()), "closeBox")->geometry();

    if (!turnedWhileOpen)
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const std::unique_ptr<QWidget> window = opened();
    if (turnedWhileOpen)
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QVERIFY(window->isRightToLeft());
    TitleBar *bar = barOf(window.get());
    auto *closeBox = findControl<QToolButton>(bar, "closeBox");
    QCOMPARE(bar->width(), ltrWidth);
    QCOMPARE(bar->geometry(), QRect(0, 0, window->width(), bar->height()));
    QCOMPARE(ltrBox, QRect(ltrWidth - bar->height(), 0, bar->height(), bar->height()));
    QCOMPARE(closeBox->geometry(), QRect(0, 0, bar->height(), bar->height()));

    const QImage drawn = bar->grab().toImage();
    const qreal scale = drawn.devicePixelRatio();
    const int boxPixels = qRound(bar->height() * scale);
    const int widthPixels = drawn.width();
    // The close box as drawn at the right end; the title between the two ends, unmoved.
    QCOMPARE(drawn.copy(0, 0, boxPixels, drawn.height()),
        ltrDrawn.copy(widthPixels - boxPixels, 0, boxPixels, drawn.height()));
    QCOMPARE(drawn.copy(boxPixels, 0, widthPixels - 2 * boxPixels, drawn.height()),
        ltrDrawn.copy(boxPixels, 0, widthPixels - 2 * boxPixels, drawn.height()));
    QVERIFY(drawn != ltrDrawn);

    QAccessibleInterface *boxInterface = QAccessible::queryAccessibleInterface(closeBox);
    QCOMPARE(boxInterface->rect(),
        QRect(window->mapToGlobal(QPoint(0, 0)), QSize(bar->height(), bar->height())));

    QList<QWindow *> moved;
    TitleBar::setSystemMove([&moved](QWindow *handle) { moved << handle; });
    const auto restoreMove = qScopeGuard([] { TitleBar::setSystemMove({}); });
    // Through the window, as the compositor hands a press to the program: the bar is at its top.
    QWindow *handle = window->windowHandle();
    const QPoint onTitle(bar->width() / 2, bar->height() / 2);
    QTest::mouseClick(handle, Qt::LeftButton, {}, onTitle);
    QCOMPARE(moved, QList<QWindow *>({handle}));
    // A press at the right end is a press on the title now.
    moved.clear();
    const QPoint rightEnd(bar->width() - bar->height() / 2, bar->height() / 2);
    QTest::mouseClick(handle, Qt::LeftButton, {}, rightEnd);
    QCOMPARE(moved, QList<QWindow *>({handle}));
    QVERIFY(window->isVisible());
    moved.clear();
    // Kept once closed, as the test owns it.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(bar->height() / 2, bar->height() / 2));
    QTRY_VERIFY(!window->isVisible());
    QCOMPARE(moved, QList<QWindow *>());
}

KESTRINE_TEST_MAIN(TestTitleBar)
#include "tst_titlebar.moc"
