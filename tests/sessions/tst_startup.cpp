#include "frmmain.h"
#include "windowtesting.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLibraryInfo>
#include <QMap>
#include <QPixmap>
#include <QSize>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <memory>

// The main window as it first shows on X11, and what the process has loaded by then: none of
// Qt's image-format plugins, and still the icon that task bars and window switchers show.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Before anything here reads a PNG, which loads the plugins.
    void noImagePluginAtStart_data();
    void noImagePluginAtStart();
    void iconSizesOnTheWindow();
    void iconOnTheWindow_data();
    void iconOnTheWindow();

private:
    FrmMain *m_main = nullptr;
};

namespace {

bool processHasLoaded(const QString &fileName)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return QString::fromLocal8Bit(maps.readAll()).contains(u'/' + fileName);
}

// The window's _NET_WM_ICON, as X11 task bars read it: width, height and the ARGB pixels of each
// image in turn.
QMap<int, QImage> iconsOnTheXWindow(QWidget *window)
{
    xcb_connection_t *connection
        = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const QByteArray name("_NET_WM_ICON");
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection,
            xcb_intern_atom(connection, true, uint16_t(name.size()), name.constData()), nullptr),
        &std::free);
    if (!atom)
        return {};
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(connection,
            xcb_get_property(connection, false, xcb_window_t(window->winId()), atom->atom,
                XCB_ATOM_CARDINAL, 0, 1 << 20),
            nullptr),
        &std::free);
    QMap<int, QImage> icons;
    if (!property || property->format != 32)
        return icons;
    const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(property.get()));
    const int count = xcb_get_property_value_length(property.get()) / 4;
    for (int at = 0; at + 2 <= count;) {
        const int width = int(values[at]);
        const int height = int(values[at + 1]);
        at += 2;
        if (width <= 0 || height <= 0 || at + width * height > count)
            break;
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, values[at + y * width + x]);
        }
        icons.insert(width, image);
        at += width * height;
    }
    return icons;
}

} // namespace

void TestStartup::initTestCase()
{
    m_main = new FrmMain;
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    QVERIFY(waitForActive(m_main));
}

void TestStartup::cleanupTestCase()
{
    delete m_main;
}

void TestStartup::noImagePluginAtStart_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QString>("library");
    QTest::newRow("gif") << "libqgif.so" << QString();
    QTest::newRow("ico") << "libqico.so" << QString();
    QTest::newRow("jpeg, with libjpeg") << "libqjpeg.so"
                                        << "libjpeg.so";
}

void TestStartup::noImagePluginAtStart()
{
    QFETCH(QString, plugin);
    QFETCH(QString, library);
    const QString installed
        = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats/") + plugin;
    if (!QFile::exists(installed))
        QSKIP(qPrintable(installed + QStringLiteral(" is not installed: nothing could load it")));
    QVERIFY2(!processHasLoaded(plugin), qPrintable(plugin));
    if (!library.isEmpty())
        QVERIFY2(!processHasLoaded(library), qPrintable(library));
}

// The icon comes as soon as the window's first frame is drawn.
void TestStartup::iconSizesOnTheWindow()
{
    QTRY_COMPARE(iconsOnTheXWindow(m_main).keys(), QList<int>({16, 32, 48, 64}));
}

void TestStartup::iconOnTheWindow_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 32, 48, 64})
        QTest::addRow("%d px", size) << size;
}

// The pixels that the window manager gets are those of the installed icon's PNG of that size,
// as a pixmap keeps them (premultiplied, which rounds the half-transparent edge), just as for an
// icon that Qt reads from the file.
void TestStartup::iconOnTheWindow()
{
    QFETCH(int, size);
    QTRY_VERIFY(iconsOnTheXWindow(m_main).contains(size));
    const QImage shown = iconsOnTheXWindow(m_main).value(size);
    QCOMPARE(shown.size(), QSize(size, size));
    const QImage png
        = QPixmap::fromImage(QImage(QStringLiteral(KESTRINE_ICON_DIR "/kestrine-%1.png").arg(size)))
              .toImage()
              .convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!png.isNull());
    QCOMPARE(shown, png);
}

KESTRINE_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
