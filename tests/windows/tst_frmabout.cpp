#include "frmabout.h"
#include "frmmain.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

class TestFrmAbout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowFrame();
    void belongsToMainWindow();
    void labels_data();
    void labels();
    void closeBoxDestroys();
    void escapeCloses_data();
    void escapeCloses();

private:
    FrmMain *m_main = nullptr;
    frmabout *about() const { return m_main->findChild<frmabout *>(); }
};

// Opened the way a user does, from the main window's Help menu.
void TestFrmAbout::initTestCase()
{
    quietOffscreenPlatform();
}

// Runs before each data row too, so a row that closes the window does not affect the next.
void TestFrmAbout::init()
{
    m_main = new FrmMain;
    m_main->show();
    QVERIFY(waitForActive(m_main));
    m_main->findChild<QAction *>("mnuabout")->trigger();
    QVERIFY(about());
    QVERIFY(waitForActive(about()));
}

void TestFrmAbout::cleanup()
{
    delete m_main;
    QCOMPARE(visibleTopLevelWindows(), QStringList());
}

// In a QMainWindow, menuWidget() only reports a bar, while menuBar() would create an empty one and
// hide the fact that there was none.
void TestFrmAbout::windowFrame()
{
    QCOMPARE(about()->objectName(), QStringLiteral("frmabout"));
    verifyDialogFrame(about(), QStringLiteral("About Kestrine"), QSize(4680, 3195));
    QVERIFY(!about()->menuWidget());
}

// A dialog of the main window: the window system keeps it with that window and task bars
// leave it out.
void TestFrmAbout::belongsToMainWindow()
{
    QCOMPARE(about()->windowType(), Qt::Dialog);
    QVERIFY(about()->windowHandle());
    QCOMPARE(about()->windowHandle()->transientParent(), m_main->windowHandle());
    QCOMPARE(about()->windowModality(), Qt::NonModal);
}

// Positions and sizes are in twips, 1440 to the inch: a height of 375 is 25 pixels at 96 dpi.
void TestFrmAbout::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twipsGeometry");
    QTest::addColumn<QString>("textStart");

    QTest::newRow("Label2") << "Label2" << QRect(240, 120, 4215, 1095)
                            << "This program is used to rate people in Halo, these ratings are "
                               "not to be used in any official game. ";
    QTest::newRow("Label1") << "Label1" << QRect(120, 1320, 1935, 375) << "Created by: ";
    QTest::newRow("Label3") << "Label3" << QRect(120, 1800, 2055, 375) << "Contact: ";
    QTest::newRow("Label4") << "Label4" << QRect(240, 2640, 3855, 375) << "Halo was made by Bungie";
}

void TestFrmAbout::labels()
{
    QFETCH(QString, name);
    QFETCH(QRect, twipsGeometry);
    QFETCH(QString, textStart);

    const auto *label = about()->findChild<QLabel *>(name);
    QVERIFY(label);
    QVERIFY2(label->text().startsWith(textStart), qPrintable(label->text()));
    // The start alone is not enough: the label must go on after it.
    QVERIFY(label->text().size() > textStart.size());
    // The expected text is the label's own, so the wording is tested by the prefix check above and
    // this call adds the kind and the place.
    verifyControl(about(), name, QStringLiteral("QLabel"), label->text(), twipsGeometry);
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QCOMPARE(label->font().pointSizeF(), 8.0);
}

void TestFrmAbout::closeBoxDestroys()
{
    // A QPointer turns null when its window is destroyed. That happens after close() has returned,
    // hence the wait, which lets events run.
    QPointer<frmabout> first = about();
    QVERIFY(first->close());
    QTRY_VERIFY(first.isNull());
    QCOMPARE(visibleTopLevelWindows(), QStringList({"FrmMain"}));

    // The main window must open About again after the first one is gone, not hold on to the
    // destroyed one.
    m_main->findChild<QAction *>("mnuabout")->trigger();
    QVERIFY(about());
    QVERIFY(waitForActive(about()));
}

// Escape closes it as the close box does, as it closes a dialog; other keys leave it open.
void TestFrmAbout::escapeCloses_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Escape") << Qt::Key_Escape << Qt::KeyboardModifiers() << true;
    // The key counts only without a modifier.
    QTest::newRow("Shift+Escape") << Qt::Key_Escape << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                  << false;
    QTest::newRow("Enter") << Qt::Key_Return << Qt::KeyboardModifiers() << false;
    QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers() << false;
}

void TestFrmAbout::escapeCloses()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, closes);

    QPointer<frmabout> window = about();
    // None of its texts takes the focus: its client area has it, and the keys go on from there
    // to the window.
    QWidget *focus = QApplication::focusWidget();
    QCOMPARE(focus, window->centralWidget());
    QTest::keyClick(focus, key, modifiers);
    if (closes) {
        QTRY_VERIFY(window.isNull());
        QCOMPARE(visibleTopLevelWindows(), QStringList({"FrmMain"}));
    } else {
        // Closing would have hidden it at once.
        QVERIFY(window->isVisible());
    }
}

KESTRINE_TEST_MAIN(TestFrmAbout)
#include "tst_frmabout.moc"
