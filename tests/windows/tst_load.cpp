#include "frmabout.h"
#include "frmmain.h"
#include "frmslayer.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QWindow>

#include <mutex>

// Qt's hooks for tools that follow every QObject, as GammaRay does: QObject's constructor and
// destructor call the functions set there.
#include <QtCore/private/qhooks_p.h>

// A thousand times over: the Slayer window opened, typed into, rated in with a real message box
// answered, and closed with its close box; the About window opened and closed. Every step leaves
// exactly one window of each kind or none, and no object made in a cycle outlives it: no
// widget, window of the window system, timer or other QObject is left behind.
class TestLoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openRateClose();

private:
    bool cycle();

    FrmMain *m_main = nullptr;
};

namespace {

constexpr int warmUpCycles = 20;
constexpr int cycles = 1000;

// The QObjects made while it is in place, in any thread, that are still alive.
class LiveObjects
{
public:
    LiveObjects()
    {
        if (qtHookData[QHooks::HookDataSize] <= QHooks::RemoveQObject || s_live)
            return;
        s_live = this;
        m_added = std::exchange(qtHookData[QHooks::AddQObject], reinterpret_cast<quintptr>(&added));
        m_removed = std::exchange(
            qtHookData[QHooks::RemoveQObject], reinterpret_cast<quintptr>(&removed));
    }
    ~LiveObjects()
    {
        if (s_live != this)
            return;
        qtHookData[QHooks::AddQObject] = m_added;
        qtHookData[QHooks::RemoveQObject] = m_removed;
        s_live = nullptr;
    }
    LiveObjects(const LiveObjects &) = delete;
    LiveObjects &operator=(const LiveObjects &) = delete;

    bool following() const { return s_live == this; }

    // Each one's class and name, as "QTimer" or "FrmSlayer \"FrmSlayer\"".
    QStringList described() const
    {
        const std::lock_guard lock(m_mutex);
        QStringList names;
        for (const QObject *object : m_objects) {
            const QString name = object->objectName();
            names << QString::fromLatin1(object->metaObject()->className())
                    + (name.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(name));
        }
        names.sort();
        return names;
    }

private:
    static void added(QObject *object)
    {
        {
            const std::lock_guard lock(s_live->m_mutex);
            s_live->m_objects.insert(object);
        }
        if (s_live->m_added)
            reinterpret_cast<QHooks::AddQObjectCallback>(s_live->m_added)(object);
    }
    static void removed(QObject *object)
    {
        {
            const std::lock_guard lock(s_live->m_mutex);
            s_live->m_objects.remove(object);
        }
        if (s_live->m_removed)
            reinterpret_cast<QHooks::RemoveQObjectCallback>(s_live->m_removed)(object);
    }

    static inline LiveObjects *s_live = nullptr;
    quintptr m_added = 0;
    quintptr m_removed = 0;
    mutable std::mutex m_mutex;
    QSet<QObject *> m_objects;
};

void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

bool TestLoad::cycle()
{
    QTest::mouseClick(findControl<QPushButton>(m_main, "CmdSlayer"), Qt::LeftButton);
    const QList<FrmSlayer *> slayers = topLevelWindows<FrmSlayer>();
    if (slayers.size() != 1 || !slayers[0]->isVisible())
        return false;
    FrmSlayer *slayer = slayers[0];
    QTest::keyClicks(findControl<QLineEdit>(slayer, "txtplscore"), "20");
    QTest::keyClicks(findControl<QLineEdit>(slayer, "cbomax"), "25");
    QTest::keyClicks(findControl<QLineEdit>(slayer, "txtkills"), "22");
    QTest::keyClicks(findControl<QLineEdit>(slayer, "txtdeaths"), "3");
    QString text;
    answerNextMessageBox([&](QMessageBox *box) { text = box->text(); });
    QTest::mouseClick(findControl<QPushButton>(slayer, "CmdRank"), Qt::LeftButton);
    if (text != u"Your rank is: Level 6 Capt. Keys" || QApplication::activeModalWidget())
        return false;
    slayer->close();
    deleteClosedWindows();
    if (!topLevelWindows<FrmSlayer>().isEmpty())
        return false;

    findControl<QAction>(m_main, "mnuabout")->trigger();
    const QList<frmabout *> abouts = m_main->findChildren<frmabout *>();
    if (abouts.size() != 1 || !abouts[0]->isVisible())
        return false;
    abouts[0]->close();
    deleteClosedWindows();
    return m_main->findChildren<frmabout *>().isEmpty()
        && visibleTopLevelWindows() == QStringList({"FrmMain"});
}

void TestLoad::initTestCase()
{
    quietOffscreenPlatform();
}

void TestLoad::openRateClose()
{
    m_main = new FrmMain;
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main));

    // The first windows fill the caches of the style, the fonts and the message box.
    for (int i = 0; i < warmUpCycles; ++i)
        QVERIFY2(cycle(), qPrintable(QStringLiteral("warm-up cycle %1").arg(i)));
    const qsizetype widgetsBefore = QApplication::allWidgets().size();
    const qsizetype windowsBefore = QGuiApplication::allWindows().size();

    QElapsedTimer clock;
    clock.start();
    {
        const LiveObjects madeInCycles;
        QVERIFY2(madeInCycles.following(), "Qt's hooks for QObjects are not there");
        for (int i = 0; i < cycles; ++i)
            QVERIFY2(cycle(), qPrintable(QStringLiteral("cycle %1").arg(i)));
        const QStringList leftBehind = madeInCycles.described();
        qInfo("%d cycles in %lld ms; widgets %lld before and %lld after, windows %lld and %lld; "
              "%lld objects made in them still alive",
            cycles, clock.elapsed(), qlonglong(widgetsBefore),
            qlonglong(QApplication::allWidgets().size()), qlonglong(windowsBefore),
            qlonglong(QGuiApplication::allWindows().size()), qlonglong(leftBehind.size()));
        QVERIFY2(leftBehind.isEmpty(), qPrintable(leftBehind.mid(0, 20).join(u", ")));
    }
    QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);
    QCOMPARE(QGuiApplication::allWindows().size(), windowsBefore);

    const auto endTheProgram = [this] {
        QTest::mouseClick(findControl<QPushButton>(m_main, "cmdExit"), Qt::LeftButton);
    };
    QCOMPARE(runUntilProgramEnds(m_main, endTheProgram), 0);
    delete m_main;
    QCOMPARE(visibleTopLevelWindows(), QStringList());
}

KESTRINE_TEST_MAIN(TestLoad)
#include "tst_load.moc"
