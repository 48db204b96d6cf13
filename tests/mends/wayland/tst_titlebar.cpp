#include "frmmain.h"
#include "showmessage.h"
#include "titlebar.h"
#include "windowtesting.h"

#include <QMenu>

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

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void activeLook_data();
    void activeLook();

private:
    FrmMain *m_main = nullptr;
    TitleBar *m_bar = nullptr;
    QImage m_active;
    QImage m_inactive;
};

void TestTitleBar::initTestCase()
{
    quietOffscreenPlatform();
}

// The bar's two looks, from a window that has the keyboard and one that has lost it.
void TestTitleBar::init()
{
    m_main = new FrmMain;
    m_bar = TitleBar::add(m_main);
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
    switch (keyboard) {
    case Keyboard::Window:
        drawn = m_bar->grab().toImage();
        break;
    case Keyboard::ItsMenu: {
        auto *menu = findControl<QMenu>(m_main, "mnugames");
        menu->popup(m_main->mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(menu->windowHandle() && QGuiApplication::focusWindow() == menu->windowHandle());
        drawn = m_bar->grab().toImage();
        menu->close();
        break;
    }
    case Keyboard::ItsMessageBox:
        answerNextMessageBox([&](QMessageBox *) { drawn = m_bar->grab().toImage(); });
        showMessage(QStringLiteral("Text"), QStringLiteral("Caption"), m_main);
        break;
    case Keyboard::OtherWindow:
        other.show();
        other.activateWindow();
        QVERIFY(waitForActive(&other));
        drawn = m_bar->grab().toImage();
        break;
    }
    QCOMPARE(drawn, active ? m_active : m_inactive);
}

KESTRINE_TEST_MAIN(TestTitleBar)
#include "tst_titlebar.moc"
