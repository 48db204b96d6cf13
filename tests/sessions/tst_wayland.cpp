#include "frmabout.h"
#include "frmmain.h"
#include "frmslayer.h"
#include "waylandframe.h"
#include "waylandlog.h"
#include "windowtesting.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <utility>

// The program as a native Wayland client of a real compositor (tests/wayland-session.sh starts
// weston): what the compositor is told about each window, the title bars that the program draws
// where weston leaves the frames to it, and how the windows come through the states that the
// compositor may ask for. The client's requests are read back from WAYLAND_DEBUG's log as weston
// received them.
class TestWayland : public QObject
{
    Q_OBJECT

public:
    // Who asks for the state: the window system's window, as the frame's buttons and the
    // compositor's keys do; the same, with the window repainting itself at once on each change of
    // state; or the widget.
    enum class Asker { Window, Repainting, Widget };
    Q_ENUM(Asker)

private slots:
    void initTestCase();
    void framesLeftToProgram();
    void titleBars_data();
    void titleBars();
    void rightToLeftTitleBars_data();
    void rightToLeftTitleBars();
    void clientAreas_data();
    void clientAreas();
    void focusOrder_data();
    void focusOrder();
    void parents();
    void fixedSizes();
    void rateOneMatch();
    void messageBoxTitleBar();
    void rightToLeftMessageBox();
    void stateRequests_data();
    void stateRequests();
    void closeBoxes_data();
    void closeBoxes();
    void exitEndsProgram_data();
    void exitEndsProgram();

private:
    QMainWindow *window(const QString &name) const;
    QString toplevelOf(const QString &title) const;

    FrmMain *m_main = nullptr;
};

namespace {

const QStringList fieldNames = {"txtplscore", "cbomax", "txtkills", "txtdeaths"};

QWidget *titleBarOf(const QWidget *window)
{
    return window->findChild<QWidget *>(QStringLiteral("titleBar"), Qt::FindDirectChildrenOnly);
}

// The names of the buttons that the window shows outside its client area, as a screen reader
// finds them; for a message box, outside its row of buttons. Those of a window that it owns
// (the About window) are that window's.
QStringList frameButtons(const QWidget *window, const QWidget *client)
{
    QStringList names;
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->window() == window && button->isVisibleTo(window)
            && !client->isAncestorOf(button)) {
            QAccessibleInterface *accessible
                = QAccessible::queryAccessibleInterface(const_cast<QAbstractButton *>(button));
            names << accessible->text(QAccessible::Name);
        }
    }
    return names;
}

QAbstractButton *closeBoxOf(const QWidget *window)
{
    const QWidget *bar = titleBarOf(window);
    return bar ? bar->findChild<QAbstractButton *>() : nullptr;
}

QStringList fieldTexts(const QMainWindow *slayer)
{
    QStringList texts;
    for (const QString &name : fieldNames)
        texts << slayer->findChild<QLineEdit *>(name)->text();
    return texts;
}

// Hands the next message box to `handle`, inside its modal loop, once weston shows it. The shared
// answerNextMessageBox waits for the box to have the keyboard, which no window gets from the
// headless compositor.
void whenMessageBoxShown(std::function<void(QMessageBox *)> handle)
{
    auto *timer = new QTimer;
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, [timer, handle = std::move(handle)] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        timer->stop();
        timer->deleteLater();
        handle(box);
    });
    timer->start();
}

// Repaints a window at once on each change of its state, as a widget that draws itself anew for
// the state may: the frame is committed there and then, before any later event.
class RepaintOnStateChange : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange)
            static_cast<QWidget *>(watched)->repaint();
        return false;
    }
};

} // namespace

void TestWayland::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QVERIFY2(!WaylandLog::path().isEmpty(), "run by tests/wayland-session.sh");
    m_main = new FrmMain;
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    QTest::mouseClick(findControl(m_main, "CmdSlayer"), Qt::LeftButton);
    findControl<QAction>(m_main, "mnuabout")->trigger();
    for (const char *name : {"FrmSlayer", "frmabout"})
        QVERIFY(QTest::qWaitForWindowExposed(window(QString::fromLatin1(name))));
}

QMainWindow *TestWayland::window(const QString &name) const
{
    return qobject_cast<QMainWindow *>(topLevelWindowNamed(name));
}

// Asked as the program asks: weston offers no xdg-decoration, so the program draws the frames.
// From Qt 6.5 on the probe asks over Qt's own connection: its registry is not the first object
// of a connection of its own (wl_registry@2).
void TestWayland::framesLeftToProgram()
{
    const qsizetype mark = WaylandLog::mark();
    const QStringList globals = waylandGlobals();
    QVERIFY2(globals.contains(u"xdg_wm_base"), qPrintable(globals.join(u' ')));
    QVERIFY(!globals.contains(u"zxdg_decoration_manager_v1"));
    QVERIFY(programDrawsFrames());

    const QStringList asked = WaylandLog::since(mark).filter(QStringLiteral("get_registry"));
    QCOMPARE(asked.size(), 1);
    const bool ownConnection = asked.first().contains(u"new id wl_registry@2)");
    QCOMPARE(ownConnection, QT_VERSION < QT_VERSION_CHECK(6, 5, 0));
}

void TestWayland::titleBars_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::newRow("main") << "FrmMain"
                          << "Kestrine";
    QTest::newRow("Slayer") << "FrmSlayer"
                            << "Slayer";
    QTest::newRow("About") << "frmabout"
                           << "About Kestrine";
}

// Each window has a bar across its top with its title and a close box alone, and no frame of
// Qt's own, whose minimise and maximise buttons would stand beside them.
void TestWayland::titleBars()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QMainWindow *shown = window(name);
    QWidget *bar = titleBarOf(shown);
    QVERIFY(bar && bar->isVisible());
    QVERIFY(bar->height() > 0);
    QCOMPARE(bar->geometry(), QRect(0, 0, shown->width(), bar->height()));
    QCOMPARE(shown->windowHandle()->frameMargins(), QMargins());

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(bar);
    QCOMPARE(accessible->role(), QAccessible::Pane);
    QCOMPARE(accessible->text(QAccessible::Name), title);
    QCOMPARE(frameButtons(shown, shown->centralWidget()), QStringList({"Close"}));

    // The bar draws the title, and follows it.
    const QImage drawn = bar->grab().toImage();
    shown->setWindowTitle(title + " (renamed)");
    const QImage renamed = bar->grab().toImage();
    QCOMPARE(accessible->text(QAccessible::Name), title + " (renamed)");
    shown->setWindowTitle(title);
    QVERIFY(drawn != renamed);
    QCOMPARE(bar->grab().toImage(), drawn);
}

void TestWayland::rightToLeftTitleBars_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("main") << "FrmMain";
    QTest::newRow("Slayer") << "FrmSlayer";
    QTest::newRow("About") << "frmabout";
}

// Turned right to left, as on an Arabic or Hebrew desktop, each window's close box moves to the
// left end of its bar and the title stays in the middle, drawn where it was; the controls below
// are mirrored, and a screen reader finds the close box where it is drawn.
void TestWayland::rightToLeftTitleBars()
{
    QFETCH(QString, name);
    QMainWindow *shown = window(name);
    QWidget *bar = titleBarOf(shown);
    QVERIFY(bar);
    const QImage leftToRight = bar->grab().toImage();
    QHash<QString, QRect> places;
    for (const QWidget *control :
        shown->centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        places.insert(control->objectName(), control->geometry());
    QVERIFY(!places.isEmpty());

    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QVERIFY(shown->isRightToLeft());
    QAbstractButton *closeBox = closeBoxOf(shown);
    QCOMPARE(closeBox->geometry(), QRect(0, 0, bar->height(), bar->height()));
    const QImage drawn = bar->grab().toImage();
    const int end = qRound(bar->height() * drawn.devicePixelRatio());
    const QRect title(end, 0, drawn.width() - 2 * end, drawn.height());
    QCOMPARE(drawn.copy(title), leftToRight.copy(title));

    const int width = shown->centralWidget()->width();
    for (auto place = places.cbegin(); place != places.cend(); ++place) {
        const QRect ltr = place.value();
        QCOMPARE(findControl(shown->centralWidget(), qPrintable(place.key()))->geometry(),
            QRect(width - ltr.x() - ltr.width(), ltr.y(), ltr.width(), ltr.height()));
    }

    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(shown);
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(closeBox);
    QCOMPARE(box->rect().topLeft(), window->rect().topLeft());
    QCOMPARE(box->rect().size(), closeBox->size());
}

// A message box shown right to left is laid out by its own layout, mirrored; its bar's close box
// stands at the left end and closes it.
void TestWayland::rightToLeftMessageBox()
{
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QRect closeBox;
    int barHeight = -1;
    QRect ok;
    int boxWidth = -1;
    bool clicked = false;
    bool answeredByOk = false;
    whenMessageBoxShown([&](QMessageBox *box) {
        // Should the box have no close box, or the close box fail, OK still ends the modal loop,
        // so that the test fails below rather than hangs; it only counts where the box is still
        // shown. The click below is delivered before this returns, so the wait is no bound on
        // how soon the close box answers.
        QTimer::singleShot(5000, box, [box, &answeredByOk] {
            if (!box->isVisible())
                return;
            answeredByOk = true;
            box->button(QMessageBox::Ok)->click();
        });
        const QWidget *bar = titleBarOf(box);
        QAbstractButton *close = closeBoxOf(box);
        if (!bar || !close)
            return;
        barHeight = bar->height();
        closeBox = QRect(close->mapTo(box, QPoint(0, 0)), close->size());
        const QAbstractButton *button = box->button(QMessageBox::Ok);
        ok = QRect(button->mapTo(box, QPoint(0, 0)), button->size());
        boxWidth = box->width();
        // Through the window, as weston hands a click to the program.
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, closeBox.center());
        clicked = true;
    });
    findControl<QAction>(m_main, "mnurun")->trigger();
    QVERIFY2(clicked, "the message box had no close box to click");
    QVERIFY2(!answeredByOk, "the close box left the message box open");
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(barHeight > 0);
    QCOMPARE(closeBox, QRect(0, 0, barHeight, barHeight));
    // OK stands at the box's left, where left to right it stands at its right.
    QVERIFY2(ok.left() < boxWidth - ok.right(), qPrintable(QString::number(ok.left())));
    QCOMPARE(visibleTopLevelWindows(), QStringList({"FrmMain", "FrmSlayer", "frmabout"}));
}

// The xdg_toplevel object that last took the given title, as "xdg_toplevel@N".
QString TestWayland::toplevelOf(const QString &title) const
{
    static const QRegularExpression titled(
        QStringLiteral("(xdg_toplevel@\\d+)\\.set_title\\(\"(.*)\"\\)"));
    QString toplevel;
    for (const QString &line : WaylandLog::since(0)) {
        const QRegularExpressionMatch match = titled.match(line);
        if (match.hasMatch() && match.captured(2) == title)
            toplevel = match.captured(1);
    }
    return toplevel;
}

void TestWayland::clientAreas_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("clientTwips");
    QTest::newRow("main") << "FrmMain" << QSize(4395, 3660);
    QTest::newRow("Slayer") << "FrmSlayer" << QSize(3960, 2790);
    QTest::newRow("About") << "frmabout" << QSize(4680, 3195);
}

// The client area has the size of the window's table and stands right below the menu bar, as on
// X11; the title bar above them only makes the window taller.
void TestWayland::clientAreas()
{
    QFETCH(QString, name);
    QFETCH(QSize, clientTwips);
    const QMainWindow *shown = window(name);
    const QWidget *client = shown->centralWidget();
    QCOMPARE(client->size(), clientTwips / 15);
    const QWidget *titleBar = titleBarOf(shown);
    QVERIFY(titleBar);
    const int titleHeight = titleBar->height();
    const QWidget *menuBar = shown->menuWidget();
    const int menuHeight = menuBar ? menuBar->height() : 0;
    if (menuBar)
        QCOMPARE(menuBar->geometry(), QRect(0, titleHeight, client->width(), menuHeight));
    QCOMPARE(client->mapTo(shown, QPoint(0, 0)), QPoint(0, titleHeight + menuHeight));
    QCOMPARE(shown->size(), QSize(client->width(), titleHeight + menuHeight + client->height()));
}

void TestWayland::focusOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("main") << "FrmMain" << QStringList({"CmdSlayer", "cmdExit"});
    QTest::newRow("Slayer") << "FrmSlayer"
                            << QStringList({"txtplscore", "cbomax", "txtkills", "txtdeaths",
                                   "CmdRank", "CmdExit", "CmdClear"});
}

// Tab runs through the window's controls as with the window system's frame, and from the last
// back to the first: the close box is not on the way.
void TestWayland::focusOrder()
{
    QFETCH(QString, name);
    QFETCH(QStringList, order);
    QMainWindow *shown = window(name);
    findControl(shown, qPrintable(order.first()))->setFocus();
    QStringList walked;
    for (qsizetype i = 0; i <= order.size(); ++i) {
        walked << shown->focusWidget()->objectName();
        QTest::keyClick(shown->focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(walked, order + QStringList({order.first()}));
}

// As the compositor is told: the About window belongs to the main window, the Slayer window to
// none.
void TestWayland::parents()
{
    const QString main = toplevelOf(QStringLiteral("Kestrine"));
    const QString slayer = toplevelOf(QStringLiteral("Slayer"));
    const QString about = toplevelOf(QStringLiteral("About Kestrine"));
    QVERIFY(!main.isEmpty() && !slayer.isEmpty() && !about.isEmpty());
    QStringList parentRequests;
    for (const QString &line : WaylandLog::since(0)) {
        if (line.contains(u".set_parent("))
            parentRequests << line.section(QStringLiteral("-> "), 1);
    }
    QCOMPARE(parentRequests, QStringList({about + ".set_parent(" + main + ")"}));
}

// A minimum size equal to the maximum tells the compositor that the window cannot be resized
// nor maximised.
void TestWayland::fixedSizes()
{
    for (const char *caption : {"Kestrine", "Slayer", "About Kestrine"}) {
        const QString title = QString::fromLatin1(caption);
        const QString toplevel = toplevelOf(title);
        QString minimum;
        QString maximum;
        for (const QString &line : WaylandLog::since(0)) {
            if (line.contains(toplevel + ".set_min_size("))
                minimum = line.section(QStringLiteral("set_min_size"), 1);
            if (line.contains(toplevel + ".set_max_size("))
                maximum = line.section(QStringLiteral("set_max_size"), 1);
        }
        QVERIFY2(!minimum.isEmpty() && minimum != u"(0, 0)", qPrintable(title));
        QCOMPARE(minimum, maximum);
    }
}

// The road of one request, with a real message box that belongs to the Slayer window.
void TestWayland::rateOneMatch()
{
    QMainWindow *slayer = window(QStringLiteral("FrmSlayer"));
    const QStringList numbers = {"20", "25", "22", "3"};
    for (qsizetype i = 0; i < fieldNames.size(); ++i)
        QTest::keyClicks(slayer->findChild<QLineEdit *>(fieldNames[i]), numbers[i]);

    const qsizetype mark = WaylandLog::mark();
    QString caption;
    QString text;
    whenMessageBoxShown([&](QMessageBox *box) {
        caption = box->windowTitle();
        text = box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(findControl(slayer, "CmdRank"), Qt::LeftButton);

    QCOMPARE(caption, QStringLiteral("Your rank"));
    QCOMPARE(text, QStringLiteral("Your rank is: Level 6 Capt. Keys"));
    const QString slayerToplevel = toplevelOf(QStringLiteral("Slayer"));
    QVERIFY(WaylandLog::since(mark).filter(".set_parent(" + slayerToplevel + ")").size() == 1);
    QCOMPARE(fieldTexts(slayer), numbers);
}

// A message box has the same bar as the other windows, of the same height and with its title in
// the same font, above its text and its OK button, and its close box closes it as OK does.
void TestWayland::messageBoxTitleBar()
{
    int barHeight = -1;
    QFont titleFont;
    QString title;
    QStringList buttons;
    QStringList underTheBar;
    QMargins frame(-1, -1, -1, -1);
    bool clicked = false;
    bool answeredByOk = false;
    whenMessageBoxShown([&](QMessageBox *box) {
        const QWidget *bar = titleBarOf(box);
        if (bar) {
            barHeight = bar->height();
            titleFont = bar->font();
            title = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(bar))
                        ->text(QAccessible::Name);
            buttons = frameButtons(box, box->findChild<QDialogButtonBox *>());
            for (const QWidget *child : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (child != bar && child->isVisible() && child->geometry().top() < bar->height())
                    underTheBar << child->metaObject()->className();
            }
        }
        frame = box->windowHandle()->frameMargins();
        if (QAbstractButton *closeBox = closeBoxOf(box)) {
            QTest::mouseClick(closeBox, Qt::LeftButton);
            clicked = true;
        }
        // Should the close box fail, OK still ends the modal loop, and the test fails below.
        QTimer::singleShot(5000, box, [box, &answeredByOk] {
            answeredByOk = true;
            box->button(QMessageBox::Ok)->click();
        });
    });
    findControl<QAction>(m_main, "mnurun")->trigger();

    QCOMPARE(title, QStringLiteral("Information"));
    QCOMPARE(barHeight, titleBarOf(m_main)->height());
    QCOMPARE(titleFont, titleBarOf(m_main)->font());
    QCOMPARE(buttons, QStringList({"Close"}));
    QCOMPARE(underTheBar, QStringList());
    QCOMPARE(frame, QMargins());
    QVERIFY(clicked);
    QVERIFY2(!answeredByOk, "the close box left the message box open");
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(visibleTopLevelWindows(), QStringList({"FrmMain", "FrmSlayer", "frmabout"}));
}

void TestWayland::stateRequests_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<Qt::WindowState>("state");
    QTest::addColumn<QString>("request");
    QTest::addColumn<Asker>("asker");
    const QList<std::pair<const char *, const char *>> windows
        = {{"FrmMain", "Kestrine"}, {"FrmSlayer", "Slayer"}, {"frmabout", "About Kestrine"}};
    for (const auto &[name, title] : windows) {
        QTest::addRow("%s maximised", name)
            << name << title << Qt::WindowMaximized << "set_maximized()" << Asker::Window;
        QTest::addRow("%s minimised", name)
            << name << title << Qt::WindowMinimized << "set_minimized()" << Asker::Window;
        QTest::addRow("%s full screen", name)
            << name << title << Qt::WindowFullScreen << "set_fullscreen(" << Asker::Window;
        QTest::addRow("%s maximised, repainting at once", name)
            << name << title << Qt::WindowMaximized << "set_maximized()" << Asker::Repainting;
        QTest::addRow("%s maximised through the widget", name)
            << name << title << Qt::WindowMaximized << "set_maximized()" << Asker::Widget;
    }
}

// Asked as the frame's buttons ask: the compositor gets the request and answers it, and the
// window ends where it was, at its own size, with its texts, and the program goes on.
void TestWayland::stateRequests()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(Qt::WindowState, state);
    QFETCH(QString, request);
    QFETCH(Asker, asker);

    QMainWindow *shown = window(name);
    QMainWindow *slayer = window(QStringLiteral("FrmSlayer"));
    const QSize size = shown->size();
    const QStringList texts = fieldTexts(slayer);
    const QString before = toplevelOf(title);
    const qsizetype mark = WaylandLog::mark();

    RepaintOnStateChange repaints;
    if (asker == Asker::Repainting)
        shown->installEventFilter(&repaints);
    if (asker == Asker::Widget)
        shown->setWindowState(state);
    else
        shown->windowHandle()->setWindowStates(state);

    // Done when the compositor has configured the window's toplevel (a new one, for a window
    // mapped anew after a minimise) in no state but activation, and it has drawn itself there.
    const auto settled = [&] {
        const QStringList lines = WaylandLog::since(mark);
        const QString toplevel = toplevelOf(title);
        if (lines.filter(before + "." + request).isEmpty())
            return false;
        const qsizetype last = [&] {
            for (qsizetype i = lines.size() - 1; i >= 0; --i) {
                if (lines[i].contains(toplevel + ".configure("))
                    return i;
            }
            return qsizetype(-1);
        }();
        if (last < 0 || lines[last].contains(u"configure(1280"))
            return false;
        const bool committedAfter
            = !lines.mid(last)
                   .filter(QRegularExpression(QStringLiteral("-> wl_surface@\\d+\\.commit")))
                   .isEmpty();
        return committedAfter && shown->windowHandle()->windowStates() == Qt::WindowNoState
            && shown->windowHandle()->isExposed();
    };
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
    shown->removeEventFilter(&repaints);

    const QStringList lines = WaylandLog::since(mark);
    QVERIFY(lines.filter(QStringLiteral("wl_display@1.error")).isEmpty());
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->size(), size);
    QCOMPARE(shown->windowHandle()->windowStates(), Qt::WindowNoState);
    QCOMPARE(fieldTexts(slayer), texts);
    QCOMPARE(visibleTopLevelWindows(), QStringList({"FrmMain", "FrmSlayer", "frmabout"}));
}

void TestWayland::closeBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("Slayer") << "FrmSlayer"
                            << "mnuslayer" << QStringList({"FrmMain", "frmabout"});
    QTest::newRow("About") << "frmabout"
                           << "mnuabout" << QStringList({"FrmMain", "FrmSlayer"});
}

// The close box destroys the Slayer or About window, as the frame's does; the next Show creates
// it afresh, the Slayer window with empty fields, and with a bar of its own.
void TestWayland::closeBoxes()
{
    QFETCH(QString, name);
    QFETCH(QString, opener);
    QFETCH(QStringList, left);
    QPointer<QMainWindow> shown = window(name);
    QAbstractButton *closeBox = closeBoxOf(shown);
    QVERIFY(closeBox);
    QTest::mouseClick(closeBox, Qt::LeftButton);
    QTRY_VERIFY(shown.isNull());
    QCOMPARE(visibleTopLevelWindows(), left);

    findControl<QAction>(m_main, qPrintable(opener))->trigger();
    QMainWindow *again = window(name);
    QVERIFY(QTest::qWaitForWindowExposed(again));
    QVERIFY(closeBoxOf(again));
    if (name == u"FrmSlayer")
        QCOMPARE(fieldTexts(again), QStringList({"", "", "", ""}));
    QCOMPARE(visibleTopLevelWindows(), QStringList({"FrmMain", "FrmSlayer", "frmabout"}));
}

void TestWayland::exitEndsProgram_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Exit button") << false;
    QTest::newRow("close box") << true;
}

// Exit and the main window's close box end the program with code 0, closing every window.
void TestWayland::exitEndsProgram()
{
    QFETCH(bool, closeBox);
    if (!m_main) {
        m_main = new FrmMain;
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main));
    }
    QWidget *control = closeBox ? closeBoxOf(m_main) : findControl(m_main, "cmdExit");
    QVERIFY(control);
    const auto endTheProgram = [control] {
        QTest::mouseClick(control, Qt::LeftButton);
    };
    QCOMPARE(runUntilProgramEnds(m_main, endTheProgram), 0);
    delete m_main;
    m_main = nullptr;
    QCOMPARE(visibleTopLevelWindows(), QStringList());
}

KESTRINE_TEST_MAIN(TestWayland)
#include "tst_wayland.moc"
