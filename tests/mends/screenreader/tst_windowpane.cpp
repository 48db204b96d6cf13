#include "windowpane.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <QWidget>

// A window's client area under a heading, as a screen reader is told of it (WindowPane).
class TestWindowPane : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void paneUnderHeading();
};

void TestWindowPane::initTestCase()
{
    quietOffscreenPlatform();
}

// Under a heading, a client area is a panel named and labelled by it, which Orca says on the way
// into the window; without one it is the plain client area that Qt makes of any widget.
void TestWindowPane::paneUnderHeading()
{
    QWidget window;
    auto *pane = new WindowPane(&window);
    auto *heading = new QLabel(QStringLiteral("Enter Information"), pane);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(pane);
    QCOMPARE(accessible->role(), QAccessible::Client);
    QCOMPARE(accessible->text(QAccessible::Name), QString());
    QVERIFY(accessible->relations(QAccessible::Label).isEmpty());

    pane->setHeading(heading);
    QCOMPARE(accessible->role(), QAccessible::Grouping);
    QCOMPARE(accessible->text(QAccessible::Name), heading->text());
    QStringList labels;
    for (const auto &[label, relation] : accessible->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    QCOMPARE(labels, QStringList({heading->text()}));
}

KESTRINE_TEST_MAIN(TestWindowPane)
#include "tst_windowpane.moc"
