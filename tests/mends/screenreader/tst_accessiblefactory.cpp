#include "accessiblefactory.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <memory>

// The factory of the screen-reader mends' interfaces (screenReaderInterface): what it leaves to
// Qt.
class TestAccessibleFactory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void otherWidgetsLeftToQt_data();
    void otherWidgetsLeftToQt();
};

void TestAccessibleFactory::initTestCase()
{
    quietOffscreenPlatform();
}

// A widget that the screen-reader mends do not cover is left to Qt: the factory has no interface
// for it, and a screen reader gets Qt's own.
void TestAccessibleFactory::otherWidgetsLeftToQt_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::newRow("button") << "QPushButton" << QAccessible::Button;
    QTest::newRow("label") << "QLabel" << QAccessible::StaticText;
    QTest::newRow("plain widget") << "QWidget" << QAccessible::Client;
    QTest::newRow("main window") << "QMainWindow" << QAccessible::Window;
}

void TestAccessibleFactory::otherWidgetsLeftToQt()
{
    QFETCH(QString, kind);
    QFETCH(QAccessible::Role, role);

    std::unique_ptr<QWidget> widget;
    if (kind == u"QPushButton")
        widget = std::make_unique<QPushButton>(QStringLiteral("Rank Me"));
    else if (kind == u"QLabel")
        widget = std::make_unique<QLabel>(QStringLiteral("Kills"));
    else if (kind == u"QMainWindow")
        widget = std::make_unique<QMainWindow>();
    else
        widget = std::make_unique<QWidget>();
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), kind);
    for (const QMetaObject *meta = widget->metaObject(); meta; meta = meta->superClass()) {
        QVERIFY2(!screenReaderInterface(QString::fromLatin1(meta->className()), widget.get()),
            meta->className());
    }
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget.get());
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), role);
}

KESTRINE_TEST_MAIN(TestAccessibleFactory)
#include "tst_accessiblefactory.moc"
