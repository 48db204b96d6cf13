#include "deferrediconstyle.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include <memory>

// The application's style against Qt's own: a menu bar built under it reads no image, and the
// icons it defers are Qt's, pixel for pixel, once asked for.
class TestDeferredIconStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // First: once a plugin is loaded it stays for the process.
    void menuBarLoadsNoImagePlugin_data();
    void menuBarLoadsNoImagePlugin();
    void deferredIconIsQtsOwn_data();
    void deferredIconIsQtsOwn();
};

namespace {

bool jpegPluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libqjpeg.so");
}

} // namespace

void TestDeferredIconStyle::initTestCase()
{
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath)
        + QStringLiteral("/imageformats/libqjpeg.so");
    if (!QFile::exists(plugin))
        QSKIP(qPrintable(plugin + QStringLiteral(" is not installed: nothing could load it")));
    QApplication::setStyle(new DeferredIconStyle);
}

void TestDeferredIconStyle::menuBarLoadsNoImagePlugin_data()
{
    QTest::addColumn<bool>("qtsOwnStyle");
    QTest::addColumn<bool>("pluginLoaded");
    // The second row shows that Qt still loads them, and so that the first can see it.
    QTest::newRow("the application's style") << false << false;
    QTest::newRow("Qt's own style") << true << true;
}

void TestDeferredIconStyle::menuBarLoadsNoImagePlugin()
{
    QFETCH(bool, qtsOwnStyle);
    QFETCH(bool, pluginLoaded);
    std::unique_ptr<QStyle> own(
        qtsOwnStyle ? QStyleFactory::create(QStringLiteral("Fusion")) : nullptr);
    QMenuBar bar;
    if (own) {
        // What a menu bar's constructor asks of Qt's style.
        own->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &bar);
    }
    bar.addMenu(QStringLiteral("File"));
    bar.adjustSize();
    QCOMPARE(jpegPluginLoaded(), pluginLoaded);
}

void TestDeferredIconStyle::deferredIconIsQtsOwn_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("which");
    QTest::addColumn<int>("size");
    QTest::newRow("horizontal extension, 16 px")
        << QStyle::SP_ToolBarHorizontalExtensionButton << 16;
    QTest::newRow("horizontal extension, 32 px")
        << QStyle::SP_ToolBarHorizontalExtensionButton << 32;
    QTest::newRow("vertical extension, 16 px") << QStyle::SP_ToolBarVerticalExtensionButton << 16;
    QTest::newRow("message box information, 32 px") << QStyle::SP_MessageBoxInformation << 32;
}

void TestDeferredIconStyle::deferredIconIsQtsOwn()
{
    QFETCH(QStyle::StandardPixmap, which);
    QFETCH(int, size);
    const std::unique_ptr<QStyle> own(QStyleFactory::create(QStringLiteral("Fusion")));
    const QIcon expected = own->standardIcon(which);
    const QIcon icon = QApplication::style()->standardIcon(which);
    QVERIFY(!expected.isNull());
    QCOMPARE(icon.isNull(), false);
    QCOMPARE(icon.availableSizes(), expected.availableSizes());
    QCOMPARE(icon.actualSize(QSize(size, size)), expected.actualSize(QSize(size, size)));
    QCOMPARE(icon.pixmap(size).toImage(), expected.pixmap(size).toImage());
}

QTEST_MAIN(TestDeferredIconStyle)
#include "tst_deferrediconstyle.moc"
