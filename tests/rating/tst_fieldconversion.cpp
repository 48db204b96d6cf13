#include "fieldconversion.h"

#include <QTest>

#include <string>
#include <string_view>

class TestFieldConversion : public QObject
{
    Q_OBJECT

private slots:
    void convertField_data();
    void convertField();
    void everyWholeNumber();
    void everyHalf();
};

void TestFieldConversion::convertField_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("value");

    QTest::newRow("whole number") << QByteArray("22") << true << 22;
    QTest::newRow("zero") << QByteArray("0") << true << 0;
    QTest::newRow("negative") << QByteArray("-5") << true << -5;
    QTest::newRow("plus sign") << QByteArray("+7") << true << 7;
    QTest::newRow("minus zero") << QByteArray("-0") << true << 0;
    QTest::newRow("surrounding spaces") << QByteArray("  22  ") << true << 22;
    QTest::newRow("surrounding tabs") << QByteArray("\t3\t") << true << 3;
    QTest::newRow("leading zeros") << QByteArray("007") << true << 7;
    QTest::newRow("many leading zeros") << QByteArray("000000000000000000000012") << true << 12;
    QTest::newRow("12.5 to even 12") << QByteArray("12.5") << true << 12;
    QTest::newRow("13.5 to even 14") << QByteArray("13.5") << true << 14;
    QTest::newRow("-2.5 to even -2") << QByteArray("-2.5") << true << -2;
    QTest::newRow("-3.5 to even -4") << QByteArray("-3.5") << true << -4;
    QTest::newRow("-0.5 to 0") << QByteArray("-0.5") << true << 0;
    QTest::newRow("0.5 to 0") << QByteArray("0.5") << true << 0;
    QTest::newRow("12.4 down") << QByteArray("12.4") << true << 12;
    QTest::newRow("12.6 up") << QByteArray("12.6") << true << 13;
    QTest::newRow("-12.6 away") << QByteArray("-12.6") << true << -13;
    QTest::newRow("trailing zeros keep the tie") << QByteArray("12.5000") << true << 12;
    QTest::newRow("just past the half") << QByteArray("12.50000000000000000001") << true << 13;
    QTest::newRow("just short of the half") << QByteArray("12.49999999999999999999") << true << 12;
    QTest::newRow("point without fraction") << QByteArray("5.") << true << 5;
    QTest::newRow("fraction without whole") << QByteArray(".7") << true << 1;
    QTest::newRow("highest") << QByteArray("32767") << true << 32767;
    QTest::newRow("lowest") << QByteArray("-32768") << true << -32768;
    QTest::newRow("highest with fraction") << QByteArray("32767.4") << true << 32767;
    QTest::newRow("lowest half rounds to even inside") << QByteArray("-32768.5") << true << -32768;

    QTest::newRow("empty") << QByteArray("") << false << 0;
    QTest::newRow("spaces only") << QByteArray("   ") << false << 0;
    QTest::newRow("words") << QByteArray("abc") << false << 0;
    QTest::newRow("number then words") << QByteArray("12abc") << false << 0;
    QTest::newRow("digit grouping comma") << QByteArray("1,000") << false << 0;
    QTest::newRow("digit grouping space") << QByteArray("1 000") << false << 0;
    QTest::newRow("exponent") << QByteArray("1e3") << false << 0;
    QTest::newRow("decimal comma") << QByteArray("12,5") << false << 0;
    QTest::newRow("two signs") << QByteArray("+-1") << false << 0;
    QTest::newRow("double minus") << QByteArray("--1") << false << 0;
    QTest::newRow("sign alone") << QByteArray("-") << false << 0;
    QTest::newRow("point alone") << QByteArray(".") << false << 0;
    QTest::newRow("space after sign") << QByteArray("- 5") << false << 0;
    QTest::newRow("sign after") << QByteArray("5-") << false << 0;
    // The characters next to '0' and '9' in ASCII, and a letter where a decimal digit belongs.
    QTest::newRow("slash after digits") << QByteArray("22/") << false << 0;
    QTest::newRow("colon between digits") << QByteArray("1:30") << false << 0;
    QTest::newRow("letter after the point") << QByteArray("22.x") << false << 0;
    QTest::newRow("two points") << QByteArray("1.2.3") << false << 0;
    QTest::newRow("hexadecimal") << QByteArray("0x10") << false << 0;
    QTest::newRow("infinity") << QByteArray("inf") << false << 0;
    QTest::newRow("not a number") << QByteArray("nan") << false << 0;
    QTest::newRow("other digits") << QByteArray("\xd9\xa1\xd9\xa2") << false
                                  << 0; // Arabic-Indic 12
    QTest::newRow("fraction sign") << QByteArray("\xc2\xbd") << false << 0; // ½
    QTest::newRow("embedded nul") << QByteArray("1\0"
                                                "2",
        3) << false << 0;
    QTest::newRow("above highest") << QByteArray("32768") << false << 0;
    QTest::newRow("below lowest") << QByteArray("-32769") << false << 0;
    QTest::newRow("highest half rounds to even outside") << QByteArray("32767.5") << false << 0;
    QTest::newRow("below lowest after rounding") << QByteArray("-32768.6") << false << 0;
    QTest::newRow("twenty digits") << QByteArray("99999999999999999999") << false << 0;
    QTest::newRow("wraps to a small number in 16 bits") << QByteArray("65537") << false << 0;
}

void TestFieldConversion::convertField()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, accepted);
    QFETCH(int, value);

    const auto converted = ::convertField(std::string_view(text.constData(), text.size()));
    QCOMPARE(converted.has_value(), accepted);
    if (accepted)
        QCOMPARE(int(*converted), value);
}

// Cheap enough to try them all: every number of the range, typed as a whole number, is itself.
void TestFieldConversion::everyWholeNumber()
{
    QStringList wrong;
    for (int n = -32768; n <= 32767; ++n) {
        const auto converted = ::convertField(std::to_string(n));
        if (!converted || *converted != n)
            wrong << QString::number(n);
    }
    QCOMPARE(wrong, QStringList());
}

// Every n + 0.5 from -32768.5 to 32767.5 goes to its even neighbour, and is refused where that
// neighbour lies outside the range.
void TestFieldConversion::everyHalf()
{
    QStringList wrong;
    for (long n = -32769; n <= 32767; ++n) {
        const std::string text
            = n < 0 ? "-" + std::to_string(-(n + 1)) + ".5" : std::to_string(n) + ".5";
        const long even = n % 2 == 0 ? n : n + 1;
        const bool inRange = even >= -32768 && even <= 32767;
        const auto converted = ::convertField(text);
        if (converted.has_value() != inRange || (converted && *converted != even))
            wrong << QString::fromStdString(text);
    }
    QCOMPARE(wrong, QStringList());
}

QTEST_GUILESS_MAIN(TestFieldConversion)
#include "tst_fieldconversion.moc"
