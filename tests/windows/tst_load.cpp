#include "frmabout.h"
#include "frmmain.h"
#include "frmslayer.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <unistd.h>

// A thousand times over: the Slayer window opened, typed into, rated in with a real message box
// answered, and closed with its close box; the About window opened and closed. Every step leaves
// exactly one window of each kind or none, and the program ends up no bigger than it began.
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
// What the heap may grow by over the cycles: allocator bookkeeping, not windows left behind.
constexpr long residentGrowthBoundKiB = 512;

long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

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
    const long residentBefore = residentKiB();

    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < cycles; ++i)
        QVERIFY2(cycle(), qPrintable(QStringLiteral("cycle %1").arg(i)));
    const qint64 elapsed = clock.elapsed();

    const long growth = residentKiB() - residentBefore;
    qInfo("%d cycles in %lld ms; widgets %lld before and %lld after; resident memory %ld KiB, "
          "then %+ld KiB",
        cycles, elapsed, qlonglong(widgetsBefore), qlonglong(QApplication::allWidgets().size()),
        residentBefore, growth);
    QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);
#if defined(__SANITIZE_ADDRESS__)
    qInfo("resident memory not bounded: AddressSanitizer holds freed memory in quarantine");
#else
    QVERIFY2(growth <= residentGrowthBoundKiB, qPrintable(QString::number(growth)));
#endif

    const auto endTheProgram = [this] {
        QTest::mouseClick(findControl<QPushButton>(m_main, "cmdExit"), Qt::LeftButton);
    };
    QCOMPARE(runUntilProgramEnds(m_main, endTheProgram), 0);
    delete m_main;
    QCOMPARE(visibleTopLevelWindows(), QStringList());
}

KESTRINE_TEST_MAIN(TestLoad)
#include "tst_load.moc"
