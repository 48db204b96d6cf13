#include "slayerrating.h"

#include <QTest>

#include <cstdint>
#include <string>

class TestSlayerRating : public QObject
{
    Q_OBJECT

private slots:
    void rateSlayer_data();
    void rateSlayer();
};

void TestSlayerRating::rateSlayer_data()
{
    QTest::addColumn<int>("playerScore");
    QTest::addColumn<int>("maxScore");
    QTest::addColumn<int>("kills");
    QTest::addColumn<int>("deaths");
    QTest::addColumn<QString>("text"); // empty: no message at all
    QTest::addColumn<QString>("caption");

    const QString rank = QStringLiteral("Your rank");
    const QString warning = QStringLiteral("Warning");
    const QString exceed = QStringLiteral("Player score cannot exceed max score.");
    const QString tooLarge = QStringLiteral("The numbers are too large to rate.");
    const QString zeroMax = QStringLiteral("Max score cannot be 0.");

    // With a max score of 10 and no deaths, the level is 20 - kills: one row per level.
    QTest::newRow("level 11 shows nothing") << 10 << 10 << 9 << 0 << QString() << QString();
    QTest::newRow("level 10") << 10 << 10 << 10 << 0 << "Your rank is: Level 10 Spartan II" << rank;
    QTest::newRow("level 9") << 10 << 10 << 11 << 0 << "Your rank is: Level 9 Platinum Elite"
                             << rank;
    QTest::newRow("level 8") << 10 << 10 << 12 << 0 << "Your rank is: Level 8 Cortana" << rank;
    QTest::newRow("level 7") << 10 << 10 << 13 << 0 << "Your rank is: Level 7 Hunter" << rank;
    QTest::newRow("level 6") << 10 << 10 << 14 << 0 << "Your rank is: Level 6 Capt. Keys" << rank;
    QTest::newRow("level 5") << 10 << 10 << 15 << 0 << "Your rank is: Level 5 Elite" << rank;
    QTest::newRow("level 4") << 10 << 10 << 16 << 0 << "Your rank is: Level 4 Sarge" << rank;
    QTest::newRow("level 3") << 10 << 10 << 17 << 0 << "Your rank is: Level 3 Jackal" << rank;
    QTest::newRow("level 2, lower-case title")
        << 10 << 10 << 18 << 0 << "Your rank is: level 2 Marine" << rank;
    QTest::newRow("level 1") << 10 << 10 << 19 << 0 << "Your rank is: Level 1 Grunt" << rank;
    QTest::newRow("level 0 shows level 1")
        << 10 << 10 << 20 << 0 << "Your rank is: Level 1 Grunt" << rank;
    QTest::newRow("level -1") << 10 << 10 << 21 << 0 << "Your rank is: Level -1 Noob" << rank;
    QTest::newRow("level -2") << 10 << 10 << 22 << 0 << "Your rank is: Level -2 Kitten" << rank;
    QTest::newRow("level -3") << 10 << 10 << 23 << 0 << "Your rank is: Level -3 Worse Than Noob"
                              << rank;
    QTest::newRow("level -4") << 10 << 10 << 24 << 0 << "Your rank is: Too bad to calculate"
                              << rank;
    QTest::newRow("lowest level") << 0 << 1 << 0 << 3276 << "Your rank is: Too bad to calculate"
                                  << rank;

    QTest::newRow("the usual match")
        << 20 << 25 << 22 << 3 << "Your rank is: Level 6 Capt. Keys" << rank;
    QTest::newRow("perfect match")
        << 25 << 25 << 25 << 0 << "Your rank is: Level 10 Spartan II" << rank;
    QTest::newRow("4.8 rounds up") << 18 << 25 << 20 << 4 << "Your rank is: Level 5 Elite" << rank;
    QTest::newRow("1.2 rounds down")
        << 15 << 25 << 17 << 10 << "Your rank is: Level 1 Grunt" << rank;
    QTest::newRow("net 0") << 25 << 25 << 25 << 25 << "Your rank is: Level 1 Grunt" << rank;
    QTest::newRow("-0.8 rounds to -1")
        << 0 << 25 << 0 << 2 << "Your rank is: Level -1 Noob" << rank;
    QTest::newRow("-3.2 rounds to -3")
        << 0 << 25 << 0 << 8 << "Your rank is: Level -3 Worse Than Noob" << rank;
    QTest::newRow("negative shortfall lifts above 10")
        << 10 << 10 << 5 << 0 << QString() << QString();

    // Halves go to the even neighbour, on both sides of zero.
    QTest::newRow("0.5 goes to 0") << 1 << 20 << 1 << 0 << "Your rank is: Level 1 Grunt" << rank;
    QTest::newRow("1.5 goes to 2") << 3 << 20 << 3 << 0 << "Your rank is: level 2 Marine" << rank;
    QTest::newRow("2.5 goes to 2") << 5 << 20 << 5 << 0 << "Your rank is: level 2 Marine" << rank;
    QTest::newRow("3.5 goes to 4") << 7 << 20 << 7 << 0 << "Your rank is: Level 4 Sarge" << rank;
    QTest::newRow("-0.5 goes to 0") << 0 << 20 << 0 << 1 << "Your rank is: Level 1 Grunt" << rank;
    QTest::newRow("-2.5 goes to -2")
        << 0 << 20 << 0 << 5 << "Your rank is: Level -2 Kitten" << rank;
    QTest::newRow("-3.5 goes to -4")
        << 0 << 20 << 0 << 7 << "Your rank is: Too bad to calculate" << rank;

    QTest::newRow("player above max") << 26 << 25 << 26 << 0 << exceed << warning;
    QTest::newRow("player equal to max passes")
        << 25 << 25 << 30 << 0 << "Your rank is: Level 8 Cortana" << rank;
    QTest::newRow("negative max score divides")
        << -100 << -100 << -210 << 0 << "Your rank is: Level -1 Noob" << rank;

    // Exact results at the ends of the 16-bit range are numbers like any other.
    QTest::newRow("shortfall of exactly 32767")
        << 0 << 32767 << 32767 << 0 << "Your rank is: Too bad to calculate" << rank;
    QTest::newRow("player less shortfall of exactly 32767")
        << 0 << 32767 << -32767 << 0 << "Your rank is: Level 10 Spartan II" << rank;
    QTest::newRow("net of exactly -32768")
        << -1 << 32767 << -1 << 32767 << "Your rank is: Too bad to calculate" << rank;
    QTest::newRow("level of exactly -32768")
        << -1 << 10 << -1 << 32767 << "Your rank is: Too bad to calculate" << rank;
    QTest::newRow("level of exactly 32767 shows nothing")
        << 10 << 10 << -32747 << 0 << QString() << QString();

    // Numbers for which the rule has no result of its own.
    QTest::newRow("max score 0") << 0 << 0 << 3 << 1 << zeroMax << warning;
    QTest::newRow("max score 0, negative player") << -5 << 0 << -5 << 0 << zeroMax << warning;
    QTest::newRow("max score 0 below player warns of the excess")
        << 5 << 0 << 5 << 0 << exceed << warning;
    QTest::newRow("shortfall out of range") << -1 << 10 << 32767 << 0 << tooLarge << warning;
    QTest::newRow("player less shortfall out of range")
        << 20000 << 20000 << 0 << 20000 << tooLarge << warning;
    QTest::newRow("net out of range") << 0 << 10 << 0 << -32768 << tooLarge << warning;
    QTest::newRow("tenfold out of range") << 1 << 1 << -4998 << 0 << tooLarge << warning;
    QTest::newRow("negative tenfold out of range") << 0 << 1 << 0 << 3277 << tooLarge << warning;
    QTest::newRow("out of range and above max warns of the excess")
        << 32767 << -32768 << -32768 << 0 << exceed << warning;
}

void TestSlayerRating::rateSlayer()
{
    QFETCH(int, playerScore);
    QFETCH(int, maxScore);
    QFETCH(int, kills);
    QFETCH(int, deaths);
    QFETCH(QString, text);
    QFETCH(QString, caption);

    const SlayerScores scores {std::int16_t(playerScore), std::int16_t(maxScore),
        std::int16_t(kills), std::int16_t(deaths)};
    const RankOutcome outcome = ::rateSlayer(scores);

    if (text.isEmpty()) {
        QVERIFY2(!outcome, outcome ? std::string(outcome->text).c_str() : "");
        return;
    }
    QVERIFY(outcome);
    QCOMPARE(QString::fromUtf8(outcome->text.data(), qsizetype(outcome->text.size())), text);
    QCOMPARE(
        QString::fromUtf8(outcome->caption.data(), qsizetype(outcome->caption.size())), caption);
}

QTEST_GUILESS_MAIN(TestSlayerRating)
#include "tst_slayerrating.moc"
