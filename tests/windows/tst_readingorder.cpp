#include "dialogwindow.h"
#include "frmabout.h"
#include "frmmain.h"
#include "frmslayer.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <memory>

// The order in which a reader of Arabic or Hebrew meets the runs of each text where Latin names
// and numbers stand inside a sentence of the language: each rank message, each warning, the help
// texts and the About window's texts, laid out as the message box or the label draws them. The
// Unicode bidirectional algorithm alone puts a sign or a point at the wrong end of its run in
// some of them ("-1" drawn as "1-"); the translations isolate those runs, and only those.
class TestReadingOrder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void boxReadsByTheText_data();
    void boxReadsByTheText();
    void messages_data();
    void messages();
    void aboutTexts_data();
    void aboutTexts();
    void configuredLines_data();
    void configuredLines();

private:
    KestrineApplication *app() const;
};

namespace {

// A letter of Arabic or Hebrew, or a vowel mark, which only those carry here.
bool isOfTheScript(QChar c)
{
    const QChar::Script script = c.script();
    return script == QChar::Script_Arabic || script == QChar::Script_Hebrew || c.isMark();
}

// The runs of a paragraph as they stand on screen, left to right: Latin names (of several words,
// or an address, as one run), numbers with their sign and point, phrases of Arabic or Hebrew
// words (each spelt as written, though drawn from the right) and each other mark on its own. A
// mirrored mark stands as its character, not as the glyph drawn for it.
QStringList runsOnScreen(const QString &text, const QFont &font, Qt::LayoutDirection direction)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();

    // Where each character is drawn: the left edge of its glyphs. The marks that only order the
    // text draw nothing.
    struct Placed
    {
        qreal x;
        qsizetype index;
    };
    QList<Placed> placed;
    qreal previousX = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).category() == QChar::Other_Format)
            continue;
        // A vowel mark stands where its letter does, whatever offset its glyph is drawn at.
        if (text.at(i).isMark() && !placed.isEmpty()) {
            placed.append({placed.last().x, i});
            continue;
        }
        bool drawn = false;
        qreal x = 0;
        for (const QGlyphRun &run : layout.glyphRuns(int(i), 1)) {
            for (const QPointF &position : run.positions()) {
                x = drawn ? qMin(x, position.x()) : position.x();
                drawn = true;
            }
        }
        // A character that shares its glyph with the one before stands where that one does.
        placed.append({drawn ? x : previousX, i});
        previousX = placed.last().x;
    }
    // Characters drawn at one place: in a word of the script the later stands further left.
    std::stable_sort(placed.begin(), placed.end(), [&](const Placed &a, const Placed &b) {
        if (a.x != b.x)
            return a.x < b.x;
        return isOfTheScript(text.at(a.index)) && isOfTheScript(text.at(b.index))
            ? a.index > b.index
            : a.index < b.index;
    });
    QString onScreen;
    for (const Placed &each : std::as_const(placed))
        onScreen += text.at(each.index) == QChar(0x00A0) ? QChar(u' ') : text.at(each.index);

    static const QRegularExpression run(
        QStringLiteral("-?\\d+(?:\\.\\d+)?"
                       "|[A-Za-z](?:[A-Za-z.@<> ]*[A-Za-z])?"
                       "|(?:(?=[\\p{L}\\p{M}])[\\p{Arabic}\\p{Hebrew}])+(?: "
                       "(?:(?=[\\p{L}\\p{M}])[\\p{Arabic}\\p{Hebrew}])+)*"
                       "|\\S"));
    QStringList runs;
    for (const QRegularExpressionMatch &match : run.globalMatch(onScreen)) {
        QString found = match.captured();
        // Drawn from the right, a phrase of the script is written backwards on screen.
        if (isOfTheScript(found.front()))
            std::reverse(found.begin(), found.end());
        runs << found;
    }
    return runs;
}

// The direction Qt gives a paragraph of plain text that sets none: that of its first letter, as a
// message box's label and a window's label take it.
Qt::LayoutDirection paragraphDirection(const QString &text)
{
    QTextDocument document;
    document.setPlainText(text);
    return document.begin().textDirection();
}

const SlayerFieldTexts *scoresFor(const QByteArray &name)
{
    for (const auto &outcome : everySlayerOutcome) {
        if (name == outcome.name)
            return &outcome.scores;
    }
    return nullptr;
}

// What the real message box shows: its label's text, font and the direction its paragraph is
// laid out in.
struct BoxText
{
    QString text;
    QFont font;
    Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
};

// Qt 6.4 lays a message box's text out in a document of the label's own where the style lets
// the user select it, and draws it itself where not; either way by the text's own direction.
BoxText shownIn(const QMessageBox *box)
{
    const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return {};
    const auto *document = label->findChild<QTextDocument *>();
    return {label->text(), label->font(),
        document ? document->begin().textDirection() : paragraphDirection(label->text())};
}

} // namespace

KestrineApplication *TestReadingOrder::app() const
{
    return qobject_cast<KestrineApplication *>(QCoreApplication::instance());
}

void TestReadingOrder::initTestCase()
{
    quietOffscreenPlatform();
}

void TestReadingOrder::cleanup()
{
    app()->setLanguage({QStringLiteral("en")});
    QCOMPARE(visibleTopLevelWindows(), QStringList());
}

void TestReadingOrder::boxReadsByTheText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("Arabic") << "ar" << QStringLiteral("رتبتك: المستوى 10 Spartan II")
                            << Qt::RightToLeft;
    QTest::newRow("Hebrew") << "he" << QStringLiteral("הדרגה שלך: רמה 10 Spartan II")
                            << Qt::RightToLeft;
    // A sentence that opened with a name would read from the left, even in an Arabic window:
    // each translation opens with a word of its own script.
    QTest::newRow("Arabic opening with a name")
        << "ar" << QStringLiteral("Spartan II هي رتبتك") << Qt::LeftToRight;
    QTest::newRow("English") << "en" << QStringLiteral("Your rank is: Level 10 Spartan II")
                             << Qt::LeftToRight;
}

// The message box lays its text out in the direction of the text's first letter, whatever the
// windows' direction: the rows below lay each message out as the box does.
void TestReadingOrder::boxReadsByTheText()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(Qt::LayoutDirection, direction);
    QCOMPARE(app()->setLanguage({language}), language);
    BoxText shown;
    answerNextMessageBox([&](QMessageBox *box) { shown = shownIn(box); });
    showMessage(text, QStringLiteral("Kestrine"));
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.direction, direction);
    QCOMPARE(paragraphDirection(text), direction);
}

void TestReadingOrder::messages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("shownBy");
    // Each row lists the runs as they stand on screen, left to right.
    QTest::addColumn<QStringList>("runs");

    const auto rank = [](const char *name, const QString &language, const QByteArray &outcome,
                          const QStringList &prefix, const QStringList &title) {
        QTest::addRow("%s %s", qPrintable(language), name) << language << outcome << title + prefix;
    };
    const QStringList ar = {":", "رتبتك"};
    rank("level 1", "ar", "level 1", ar, {"Grunt", "1", "المستوى"});
    rank("level 2", "ar", "level 2", ar, {"Marine", "2", "المستوى"});
    rank("level 3", "ar", "level 3", ar, {"Jackal", "3", "المستوى"});
    rank("level 4", "ar", "level 4", ar, {"Sarge", "4", "المستوى"});
    rank("level 5", "ar", "level 5", ar, {"Elite", "5", "المستوى"});
    rank("level 6", "ar", "level 6", ar, {"Capt. Keys", "6", "المستوى"});
    rank("level 7", "ar", "level 7", ar, {"Hunter", "7", "المستوى"});
    rank("level 8", "ar", "level 8", ar, {"Cortana", "8", "المستوى"});
    rank("level 9", "ar", "level 9", ar, {"Platinum Elite", "9", "المستوى"});
    rank("level 10", "ar", "level 10", ar, {"Spartan II", "10", "المستوى"});
    rank("level -1", "ar", "level -1", ar, {"Noob", "-1", "المستوى"});
    rank("level -2", "ar", "level -2", ar, {"هريرة", "-2", "المستوى"});
    rank("level -3", "ar", "level -3", ar, {"Noob", "أسوأ من", "-3", "المستوى"});
    rank("too bad", "ar", "too bad", ar, {"أسوأ من أن تُحسب"});
    const QStringList he = {":", "הדרגה שלך"};
    rank("level 1", "he", "level 1", he, {"Grunt", "1", "רמה"});
    rank("level 2", "he", "level 2", he, {"Marine", "2", "רמה"});
    rank("level 3", "he", "level 3", he, {"Jackal", "3", "רמה"});
    rank("level 4", "he", "level 4", he, {"Sarge", "4", "רמה"});
    rank("level 5", "he", "level 5", he, {"Elite", "5", "רמה"});
    rank("level 6", "he", "level 6", he, {"Capt. Keys", "6", "רמה"});
    rank("level 7", "he", "level 7", he, {"Hunter", "7", "רמה"});
    rank("level 8", "he", "level 8", he, {"Cortana", "8", "רמה"});
    rank("level 9", "he", "level 9", he, {"Platinum Elite", "9", "רמה"});
    rank("level 10", "he", "level 10", he, {"Spartan II", "10", "רמה"});
    rank("level -1", "he", "level -1", he, {"Noob", "-1", "רמה"});
    rank("level -2", "he", "level -2", he, {"חתלתול", "-2", "רמה"});
    rank("level -3", "he", "level -3", he, {"Noob", "-", "גרוע מ", "-3", "רמה"});
    rank("too bad", "he", "too bad", he, {"גרועה מכדי לחשב אותה"});

    const auto row = [](const char *name, const QString &language, const QByteArray &shownBy,
                         const QStringList &runs) {
        QTest::addRow("%s %s", qPrintable(language), name) << language << shownBy << runs;
    };
    row("max score 0", "ar", "max score 0", {".", "0", "لا يمكن أن تكون النقاط القصوى"});
    row("too large", "ar", "too large", {".", "الأرقام أكبر من أن تُقيَّم"});
    row("above max", "ar", "above max", {".", "لا يمكن أن تتجاوز نقاطك النقاط القصوى"});
    const auto arField = [](const QString &label) {
        return QStringList {".", "12.5", "أو", "22", "مثل", "،", "32767", "إلى", "-32768",
            "رقمًا من", "»", label, "«", "يجب أن تكون قيمة"};
    };
    row("player not a number", "ar", "player not a number", arField("نقاطك"));
    row("max not a number", "ar", "max not a number", arField("النقاط القصوى"));
    row("kills not a number", "ar", "kills not a number", arField("مرات القتل"));
    row("deaths not a number", "ar", "deaths not a number", arField("مرات الموت"));
    row("Slayer help", "ar", "FrmSlayer mnuslayerrate",
        {".", "Halo", "بعد مباراة جماعية في", "Post Game Carnage Report",
            "أدخل الأرقام التي يعرضها"});
    row("main help", "ar", "FrmMain mnurun", {".", "انقر نوع اللعب الذي تريد أن تقيّم مهارتك فيه"});

    row("max score 0", "he", "max score 0", {".", "0", "הניקוד המרבי לא יכול להיות"});
    row("too large", "he", "too large", {".", "המספרים גדולים מכדי לדרג אותם"});
    row("above max", "he", "above max", {".", "הניקוד שלך לא יכול לעלות על הניקוד המרבי"});
    const auto heField = [](const QString &label) {
        return QStringList {".", "12.5", "או", "22", "כגון", ",", "32767", "לבין", "-32768",
            "יש להזין מספר בין", "\"", label, "\"", "בשדה"};
    };
    row("player not a number", "he", "player not a number", heField("הניקוד שלך"));
    row("max not a number", "he", "max not a number", heField("ניקוד מרבי"));
    row("kills not a number", "he", "kills not a number", heField("הריגות"));
    row("deaths not a number", "he", "deaths not a number", heField("מיתות"));
    row("Slayer help", "he", "FrmSlayer mnuslayerrate",
        {".", "Halo", "-", "אחרי משחק מרובה משתתפים ב", "Post Game Carnage Report", "-",
            "יש להזין את התוצאות שמופיעות ב"});
    row("main help", "he", "FrmMain mnurun",
        {".", "יש ללחוץ על סוג המשחק שבו ברצונך לדרג את הכישורים שלך"});
}

// Each message as the real box shows it, brought up by the user's numbers or the help menu.
void TestReadingOrder::messages()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, shownBy);
    QFETCH(QStringList, runs);
    QCOMPARE(app()->setLanguage({language}), language);

    const QList<FrmSlayer *> before = topLevelWindows<FrmSlayer>();
    const auto main = std::make_unique<FrmMain>();
    main->show();
    findControl<QAction>(main.get(), "mnuslayer")->trigger();
    FrmSlayer *slayer = nullptr;
    for (FrmSlayer *each : topLevelWindows<FrmSlayer>()) {
        if (!before.contains(each))
            slayer = each;
    }
    QVERIFY(slayer);
    const std::unique_ptr<FrmSlayer> slayerOwned(slayer);

    BoxText shown;
    answerNextMessageBox([&](QMessageBox *box) { shown = shownIn(box); });
    if (const SlayerFieldTexts *scores = scoresFor(shownBy)) {
        rankScores(slayer, *scores);
    } else {
        const QList<QByteArray> where = shownBy.split(' ');
        QWidget *window = where.first() == "FrmMain" ? static_cast<QWidget *>(main.get())
                                                     : static_cast<QWidget *>(slayer);
        findControl<QAction>(window, where.last().constData())->trigger();
    }
    QVERIFY2(!shown.text.isEmpty(), "no message box came up");
    QCOMPARE(shown.direction, Qt::RightToLeft);
    QCOMPARE(runsOnScreen(shown.text, shown.font, shown.direction), runs);
}

void TestReadingOrder::aboutTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("runs");
    QTest::newRow("ar Label2") << "ar"
                               << "Label2"
                               << QStringList {".", "ويأتي دون أي ضمان من أي نوع", "،",
                                      "ولا بأي تصنيف رسمي", "Bungie", "ولا صلة له بشركة", "،",
                                      "صُنع للتسلية", ".", "ولا تُعتمد تقييماته في أي مباراة رسمية",
                                      "،", "Halo", "يُستخدم هذا البرنامج لتقييم اللاعبين في"};
    QTest::newRow("ar Label1") << "ar"
                               << "Label1" << QStringList {"مؤلفيه", ":", "من إعداد"};
    QTest::newRow("ar Label3") << "ar"
                               << "Label3" << QStringList {"غير محدد", ":", "للتواصل"};
    QTest::newRow("ar Label4") << "ar"
                               << "Label4"
                               << QStringList {".", "Microsoft", "وتملكها", "،", "Halo", "لعبة",
                                      "Bungie", "طوّرت"};
    QTest::newRow("he Label2") << "he"
                               << "Label2"
                               << QStringList {".", "היא מסופקת ללא אחריות מכל סוג שהוא", ".",
                                      "או לדירוג רשמי כלשהו", "Bungie", "-",
                                      "היא נוצרה לשם הנאה ואינה קשורה ל", ".",
                                      "ואין להשתמש בדירוגים אלה בשום משחק רשמי", ",", "Halo", "-",
                                      "תוכנית זו משמשת לדירוג שחקנים ב"};
    QTest::newRow("he Label1") << "he"
                               << "Label1" << QStringList {"מחברי התוכנית", ":", "מאת"};
    QTest::newRow("he Label3") << "he"
                               << "Label3" << QStringList {"לא צוין", ":", "יצירת קשר"};
    QTest::newRow("he Label4") << "he"
                               << "Label4"
                               << QStringList {".", "Microsoft", "-", "והוא שייך ל", ",", "Bungie",
                                      "פיתחה", "Halo", "את"};
}

// The About window's labels, in their own font and their text's direction, as a label draws
// plain text.
void TestReadingOrder::aboutTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, label);
    QFETCH(QStringList, runs);
    QCOMPARE(app()->setLanguage({language}), language);
    const auto main = std::make_unique<FrmMain>();
    main->show();
    findControl<QAction>(main.get(), "mnuabout")->trigger();
    const auto *about = main->findChild<frmabout *>();
    QVERIFY(about);
    const auto *shown = findControl<QLabel>(about, label.toLatin1().constData());
    const QString text = shown->text();
    QCOMPARE(paragraphDirection(text), Qt::RightToLeft);
    QCOMPARE(runsOnScreen(text, shown->font(), paragraphDirection(text)), runs);
}

void TestReadingOrder::configuredLines_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QStringList>("runs");
    // A packager's name and address, as the About window joins them to its words: a name that
    // ends in a point, or an address in brackets, keeps them at its own end.
    QTest::newRow("ar name") << "ar" << QByteArray("Created by: %1") << "A. Name"
                             << QStringList {"A. Name", ":", "من إعداد"};
    QTest::newRow("ar name with a point") << "ar" << QByteArray("Created by: %1") << "J. Smith Jr."
                                          << QStringList {"J. Smith Jr", ".", ":", "من إعداد"};
    QTest::newRow("ar address") << "ar" << QByteArray("Contact: %1") << "name@example.org"
                                << QStringList {"name@example.org", ":", "للتواصل"};
    QTest::newRow("ar name and address")
        << "ar" << QByteArray("Contact: %1") << "Jane Doe <jane@example.org>"
        << QStringList {"Jane Doe <jane@example.org", ">", ":", "للتواصل"};
    QTest::newRow("he name with a point") << "he" << QByteArray("Created by: %1") << "J. Smith Jr."
                                          << QStringList {"J. Smith Jr", ".", ":", "מאת"};
    QTest::newRow("he name and address")
        << "he" << QByteArray("Contact: %1") << "Jane Doe <jane@example.org>"
        << QStringList {"Jane Doe <jane@example.org", ">", ":", "יצירת קשר"};
}

// The configured name and address read in their own order, whatever their marks.
void TestReadingOrder::configuredLines()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, line);
    QFETCH(QString, configured);
    QFETCH(QStringList, runs);
    QCOMPARE(app()->setLanguage({language}), language);
    const QString text = QCoreApplication::translate("frmabout", line.constData()).arg(configured);
    QCOMPARE(paragraphDirection(text), Qt::RightToLeft);
    QCOMPARE(runsOnScreen(text, windowFont(), Qt::RightToLeft), runs);
}

KESTRINE_TEST_MAIN(TestReadingOrder)
#include "tst_readingorder.moc"
