#include "deferrediconstyle.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

// The menu bar's start, under the application's style against Qt's own. Before Qt 6.9 a menu bar
// built under the application's style reads no image while one under Qt's own still loads the
// image-format plugins, and the icons that the style defers are Qt's, pixel for pixel, once asked
// for. From Qt 6.9 on, where the mend is not built, Qt's own menu bar loads none.
class TestDeferredIconStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // First: once a plugin is loaded it stays for the process.
    void menuBarLoadsNoImagePlugin_data();
    void menuBarLoadsNoImagePlugin();
#if QT_VERSION < QT_VERSION_CHECK(6, 9, 0)
    void deferredIconIsQtsOwn_data();
    void deferredIconIsQtsOwn();
#endif
};

namespace {

// The image-format plugins that the process has loaded.
QStringList imagePluginsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    QStringList plugins;
    if (!maps.open(QIODevice::ReadOnly))
        return plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString plugin = QString::fromLocal8Bit(line.mid(line.lastIndexOf('/') + 1));
        if (line.contains("/imageformats/") && !plugins.contains(plugin))
            plugins.append(plugin);
    }
    return plugins;
}

} // namespace

void TestDeferredIconStyle::initTestCase()
{
    // Qt's own library (libqt6gui6) ships the plugin, so that Qt could always load it.
    const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath)
        + QStringLiteral("/imageformats/libqjpeg.so");
    QVERIFY2(QFile::exists(plugin), qPrintable(plugin + QStringLiteral(" is not installed")));
    QVERIFY2(imagePluginsLoaded().isEmpty(), qPrintable(imagePluginsLoaded().join(u' ')));
#if QT_VERSION < QT_VERSION_CHECK(6, 9, 0)
    QApplication::setStyle(new DeferredIconStyle);
#endif
}

void TestDeferredIconStyle::menuBarLoadsNoImagePlugin_data()
{
    QTest::addColumn<bool>("qtsOwnStyle");
    QTest::addColumn<bool>("pluginLoaded");
#if QT_VERSION < QT_VERSION_CHECK(6, 9, 0)
    // The second row shows that Qt still loads them, and so that the first can see it.
    QTest::newRow("the application's style") << false << false;
    QTest::newRow("Qt's own style") << true << true;
#else
    QTest::newRow("Qt's own style") << true << false;
#endif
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
    const QStringList loaded = imagePluginsLoaded();
    QVERIFY2(loaded.isEmpty() != pluginLoaded, qPrintable(loaded.join(u' ')));
    QCOMPARE(loaded.contains(QStringLiteral("libqjpeg.so")), pluginLoaded);
}

#if QT_VERSION < QT_VERSION_CHECK(6, 9, 0)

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

#endif

QTEST_MAIN(TestDeferredIconStyle)
#include "tst_deferrediconstyle.moc"
