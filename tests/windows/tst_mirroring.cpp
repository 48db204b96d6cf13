#include "controlplaces.h"
#include "frmabout.h"
#include "frmmain.h"
#include "frmslayer.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <memory>

// Each window laid out right to left, as on an Arabic or Hebrew desktop: every control stands
// where its table puts it seen from the right, the menu bar starts at the right and its menus
// open from there, and the keyboard goes through the same controls in the same order. The suite
// runs at one and at twice the display scale (tests/windows/CMakeLists.txt).
class TestMirroring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void controls_data();
    void controls();
    void directionChange_data();
    void directionChange();
    void menus_data();
    void menus();
    void tabOrder_data();
    void tabOrder();
    void texts_data();
    void texts();
    void messageBox_data();
    void messageBox();

private:
    QMainWindow *open(const QString &window);

    std::unique_ptr<FrmMain> m_main;
    QPointer<QMainWindow> m_window;
};

void TestMirroring::initTestCase()
{
    quietOffscreenPlatform();
    qInfo("display scale %g", QGuiApplication::primaryScreen()->devicePixelRatio());
}

void TestMirroring::cleanup()
{
    if (m_window && m_window != m_main.get())
        delete m_window;
    m_main.reset();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(visibleTopLevelWindows(), QStringList());
}

// The window by its objectName, shown and active, as a user opens it; the About window from the
// main window, whose dialog it is.
QMainWindow *TestMirroring::open(const QString &window)
{
    m_main = std::make_unique<FrmMain>();
    if (window == u"FrmMain")
        m_window = m_main.get();
    else if (window == u"FrmSlayer")
        m_window = new FrmSlayer;
    else
        m_window = new frmabout(m_main.get());
    m_window->show();
    if (!waitForActive(m_window))
        qFatal("the window %s did not take the keyboard", qPrintable(window));
    return m_window;
}

void TestMirroring::controls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("expected");
    for (const ControlPlace &place : controlPlaces()) {
        QTest::addRow("%s %s", place.window, place.name)
            << QString::fromLatin1(place.window) << QString::fromLatin1(place.name)
            << mirroredPixels(place);
    }
}

// A window opened right to left has each control at W - x - w, and the screen shows it there:
// its place in the window, and in the window's device pixels at the display's scale.
void TestMirroring::controls()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QRect, expected);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QMainWindow *shown = open(window);
    QVERIFY(shown->isRightToLeft());
    const QWidget *control = findControl(shown, name.toLatin1());
    QCOMPARE(control->parentWidget(), shown->centralWidget());
    QCOMPARE(control->geometry(), expected);
    const QPoint inWindow = control->mapTo(shown, QPoint(0, 0));
    QCOMPARE(inWindow.x(), expected.x());
    const QImage drawn = shown->grab().toImage();
    const qreal scale = QGuiApplication::primaryScreen()->devicePixelRatio();
    QCOMPARE(drawn.devicePixelRatio(), scale);
    QCOMPARE(drawn.width(), qRound(shown->width() * scale));
}

void TestMirroring::directionChange_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<Qt::LayoutDirection>("opened");
    for (const char *window : {"FrmMain", "FrmSlayer", "frmabout"}) {
        QTest::addRow("%s opened left to right", window)
            << QString::fromLatin1(window) << Qt::LeftToRight;
        QTest::addRow("%s opened right to left", window)
            << QString::fromLatin1(window) << Qt::RightToLeft;
    }
}

// The desktop's direction changes while the window is open: every control moves to its place
// for the new direction, and back again on the way back.
void TestMirroring::directionChange()
{
    QFETCH(QString, window);
    QFETCH(Qt::LayoutDirection, opened);
    QGuiApplication::setLayoutDirection(opened);
    QMainWindow *shown = open(window);
    const auto verifyPlaces = [&](Qt::LayoutDirection direction) {
        for (const ControlPlace &place : controlPlaces()) {
            if (window != QLatin1String(place.window))
                continue;
            const QWidget *control = findControl(shown, place.name);
            QCOMPARE(control->geometry(),
                direction == Qt::RightToLeft ? mirroredPixels(place) : tablePixels(place));
        }
    };
    const Qt::LayoutDirection other = opened == Qt::LeftToRight ? Qt::RightToLeft : Qt::LeftToRight;
    verifyPlaces(opened);
    QGuiApplication::setLayoutDirection(other);
    QCOMPARE(shown->layoutDirection(), other);
    verifyPlaces(other);
    QGuiApplication::setLayoutDirection(opened);
    verifyPlaces(opened);
}

void TestMirroring::menus_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<bool>("changedWhileOpen");
    const QStringList mainMenus = {"mnufile", "mnugames", "mnuHelp"};
    const QStringList slayerMenus = {"mnufile", "mnuHelp"};
    QTest::newRow("FrmMain opened right to left") << "FrmMain" << mainMenus << false;
    QTest::newRow("FrmMain turned right to left") << "FrmMain" << mainMenus << true;
    QTest::newRow("FrmSlayer opened right to left") << "FrmSlayer" << slayerMenus << false;
    QTest::newRow("FrmSlayer turned right to left") << "FrmSlayer" << slayerMenus << true;
}

// The menu bar runs from the right, its first menu at the right end, and each menu opens under
// its title with their right edges in line.
void TestMirroring::menus()
{
    QFETCH(QString, window);
    QFETCH(QStringList, menus);
    QFETCH(bool, changedWhileOpen);
    if (!changedWhileOpen)
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QMainWindow *shown = open(window);
    if (changedWhileOpen)
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QMenuBar *bar = shown->menuBar();
    QVERIFY(bar->isRightToLeft());
    int previousLeft = bar->width();
    for (const QString &name : menus) {
        auto *menu = findControl<QMenu>(shown, name.toLatin1());
        const QRect title = bar->actionGeometry(menu->menuAction());
        QVERIFY2(title.right() < previousLeft, qPrintable(name));
        if (name == menus.first())
            QVERIFY2(title.right() >= bar->width() - 12, qPrintable(name));
        previousLeft = title.left();

        QTest::mouseClick(bar, Qt::LeftButton, {}, title.center());
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(menu->isRightToLeft());
        const QPoint titleEnd = bar->mapToGlobal(title.bottomRight());
        QCOMPARE(menu->geometry().right(), titleEnd.x());
        QCOMPARE(menu->geometry().top(), titleEnd.y() + 1);
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        QTest::keyClick(bar, Qt::Key_Escape);
    }
}

void TestMirroring::tabOrder_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("FrmMain") << "FrmMain" << QStringList({"CmdSlayer", "cmdExit"});
    QTest::newRow("FrmSlayer") << "FrmSlayer"
                               << QStringList({"txtplscore", "cbomax", "txtkills", "txtdeaths",
                                      "CmdRank", "CmdExit", "CmdClear"});
}

// Tab goes through the same controls in the same order as left to right (the unrated game types
// are disabled and passed over), so that on the main window it now runs from right to left.
void TestMirroring::tabOrder()
{
    QFETCH(QString, window);
    QFETCH(QStringList, order);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QMainWindow *shown = open(window);
    QStringList visited;
    for (int i = 0; i < order.size(); ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, order);
    QCOMPARE(QApplication::focusWidget()->objectName(), order.first());
    if (window == u"FrmSlayer") {
        // Rank Me, then Exit to its left.
        QVERIFY(findControl(shown, "CmdExit")->x() < findControl(shown, "CmdRank")->x());
    }
}

void TestMirroring::texts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("side");
    // Qt aligns a label's or a field's text by the text's own direction: a Hebrew text to the
    // right, a heading in the middle whichever its direction.
    const QString hebrew = QStringLiteral("\u05e0\u05d9\u05e7\u05d5\u05d3");
    QTest::newRow("FrmMain heading") << "FrmMain"
                                     << "Label1" << QString() << "centre";
    QTest::newRow("FrmSlayer heading") << "FrmSlayer"
                                       << "Label5" << hebrew << "centre";
    QTest::newRow("FrmSlayer label") << "FrmSlayer"
                                     << "Label1" << hebrew << "right";
    QTest::newRow("FrmSlayer field") << "FrmSlayer"
                                     << "txtplscore" << hebrew << "right";
    QTest::newRow("frmabout label") << "frmabout"
                                    << "Label4" << hebrew << "right";
}

// Where a text is drawn in its control: the ink's distance from each side of the control.
void TestMirroring::texts()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, side);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QMainWindow *shown = open(window);
    QWidget *control = findControl(shown, name.toLatin1());
    if (auto *label = qobject_cast<QLabel *>(control); label && !text.isEmpty())
        label->setText(text);
    if (auto *field = qobject_cast<QLineEdit *>(control)) {
        field->setText(text);
        // Without the caret, which blinks.
        findControl(shown, "CmdRank")->setFocus();
    }
    const QImage drawn = shown
                             ->grab(control->geometry().translated(
                                 shown->centralWidget()->mapTo(shown, QPoint(0, 0))))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    // Dark on light: the text, not the field's lighter frame.
    int left = drawn.width();
    int right = -1;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (qGray(drawn.pixel(x, y)) < 128) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    QVERIFY2(right >= 0, "no text drawn");
    const int leftGap = left;
    const int rightGap = drawn.width() - 1 - right;
    if (side == u"centre")
        QVERIFY2(qAbs(leftGap - rightGap) <= 2 * drawn.devicePixelRatio(),
            qPrintable(QStringLiteral("%1 left, %2 right").arg(leftGap).arg(rightGap)));
    else
        QVERIFY2(4 * rightGap < leftGap,
            qPrintable(QStringLiteral("%1 left, %2 right").arg(leftGap).arg(rightGap)));
}

void TestMirroring::messageBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("text") << "qt_msgbox_label";
    QTest::newRow("buttons") << "qt_msgbox_buttonbox";
    QTest::newRow("OK") << "OK";
}

// A message box is laid out by its own layout, which Qt mirrors: each of its parts stands where
// it stands left to right, seen from the right.
void TestMirroring::messageBox()
{
    QFETCH(QString, name);
    const auto placeIn = [&name](Qt::LayoutDirection direction, QRect &place, int &width) {
        QGuiApplication::setLayoutDirection(direction);
        FrmSlayer owner;
        owner.show();
        QVERIFY(waitForActive(&owner));
        answerNextMessageBox([&](QMessageBox *box) {
            QVERIFY(box->isRightToLeft() == (direction == Qt::RightToLeft));
            const QWidget *part
                = name == u"OK" ? box->button(QMessageBox::Ok) : box->findChild<QWidget *>(name);
            QVERIFY(part);
            place = QRect(part->mapTo(box, QPoint(0, 0)), part->size());
            width = box->width();
        });
        showMessage(QStringLiteral("Type in the scores you get after a multiplayer game of Halo."),
            QStringLiteral("Information"), &owner);
    };
    QRect leftToRight;
    int ltrWidth = 0;
    placeIn(Qt::LeftToRight, leftToRight, ltrWidth);
    QRect rightToLeft;
    int rtlWidth = 0;
    placeIn(Qt::RightToLeft, rightToLeft, rtlWidth);
    QVERIFY(!leftToRight.isEmpty());
    QCOMPARE(rtlWidth, ltrWidth);
    QCOMPARE(rightToLeft,
        QRect(ltrWidth - leftToRight.x() - leftToRight.width(), leftToRight.y(),
            leftToRight.width(), leftToRight.height()));
}

KESTRINE_TEST_MAIN(TestMirroring)
#include "tst_mirroring.moc"
