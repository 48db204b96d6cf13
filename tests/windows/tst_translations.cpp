#include "frmabout.h"
#include "frmmain.h"
#include "frmslayer.h"
#include "titlebar.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <iterator>
#include <memory>

// The program in each translated language: every text finished in the translation files, the
// language chosen from the desktop's, and every text that the windows show or that a screen
// reader speaks in that language, walked over Qt's accessibility tree as AT-SPI gets it and
// compared with the same walk in English. Only the game's names, and the words a language writes
// as English does, may stay as they are.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void translationFilesFinished_data();
    void translationFilesFinished();
    void languageOfTheDesktop_data();
    void languageOfTheDesktop();
    void directionOfTheLanguage_data();
    void directionOfTheLanguage();
    void directionWhateverQtSays_data();
    void directionWhateverQtSays();
    void desktopsOwnList_data();
    void desktopsOwnList();
    void spokenNames_data();
    void spokenNames();
    void messages_data();
    void messages();
    void qtsOwnTexts_data();
    void qtsOwnTexts();
    void exitOfEachWindow_data();
    void exitOfEachWindow();

private:
    KestrineApplication *app() const;
};

namespace {

const QStringList translatedLanguages = KestrineApplication::translatedLanguages();

// The program's name, the game types and the report's columns as the game's players call them,
// and a word that Qt's own translations keep.
const QSet<QString> keptNames = {"Kestrine", "Slayer", "King of the Hill", "Capture the Flag",
    "Capture The Flag", "Race", "Oddball", "Kills", "Deaths", "OK"};
// The words that a language writes as English does, and that its desktop uses.
const QMap<QString, QSet<QString>> sameWords = {{"it", {"File"}}};

bool mayStayEnglish(const QString &language, QString text)
{
    text.remove(QLatin1Char('&'));
    return keptNames.contains(text) || sameWords.value(language).contains(text);
}

struct Windows
{
    std::unique_ptr<FrmMain> main;
    FrmSlayer *slayer = nullptr;
    frmabout *about = nullptr;
};

// The three windows as a user opens them, built in the language now set.
Windows openWindows()
{
    Windows windows;
    const QList<FrmSlayer *> before = topLevelWindows<FrmSlayer>();
    windows.main = std::make_unique<FrmMain>();
    windows.main->show();
    findControl<QAction>(windows.main.get(), "mnuslayer")->trigger();
    findControl<QAction>(windows.main.get(), "mnuabout")->trigger();
    for (FrmSlayer *slayer : topLevelWindows<FrmSlayer>()) {
        if (!before.contains(slayer))
            windows.slayer = slayer;
    }
    windows.about = windows.main->findChild<frmabout *>();
    return windows;
}

// Every name and description a screen reader is given below the node, and a message box's text,
// in the order of the tree.
void walk(QAccessibleInterface *node, QStringList &spoken, int depth = 0)
{
    if (!node || depth > 32)
        return;
    const QAccessible::Text texts[] = {QAccessible::Name, QAccessible::Description};
    for (QAccessible::Text text : texts) {
        if (const QString said = node->text(text); !said.isEmpty())
            spoken << said;
    }
    if (node->role() == QAccessible::AlertMessage)
        spoken << node->text(QAccessible::Value);
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), spoken, depth + 1);
}

QStringList spokenIn(QWidget *widget)
{
    QStringList spoken;
    walk(QAccessible::queryAccessibleInterface(widget), spoken);
    // A closed menu is no child of the tree until it opens; a screen reader reads it then.
    for (QMenu *menu : widget->findChildren<QMenu *>())
        walk(QAccessible::queryAccessibleInterface(menu), spoken);
    return spoken;
}

// What a screen reader is given of the three windows with their menus, of a real message box,
// and of the title bar that the program draws where it draws the frames.
QStringList spokenNamesOfTheProgram()
{
    QStringList spoken;
    Windows windows = openWindows();
    for (QWidget *window : {static_cast<QWidget *>(windows.main.get()),
             static_cast<QWidget *>(windows.slayer), static_cast<QWidget *>(windows.about)})
        spoken << spokenIn(window);

    answerNextMessageBox([&](QMessageBox *box) { spoken << spokenIn(box); });
    findControl<QAction>(windows.slayer, "mnuslayerrate")->trigger();

    QMainWindow framed;
    framed.setWindowTitle(windows.slayer->windowTitle());
    TitleBar::add(&framed, framed.font());
    spoken << spokenIn(&framed);
    delete windows.slayer;
    return spoken;
}

QList<ShownMessage> everyMessage()
{
    MessageRecorder recorder;
    Windows windows = openWindows();
    findControl<QAction>(windows.main.get(), "mnurun")->trigger();
    findControl<QAction>(windows.slayer, "mnuslayerrate")->trigger();
    for (const auto &outcome : everySlayerOutcome)
        rankScores(windows.slayer, outcome.scores);
    delete windows.slayer;
    return recorder.take();
}

// The field's standard context menu, Qt's own texts, without their shortcuts.
QStringList contextMenuTexts()
{
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    return texts;
}

// Pairs each text of a language with the text in the same place in English, and reports those
// left English that may not be.
QStringList leftEnglish(
    const QString &language, const QStringList &english, const QStringList &translated)
{
    QStringList left;
    for (qsizetype i = 0; i < english.size() && i < translated.size(); ++i) {
        if (translated[i] == english[i] && !mayStayEnglish(language, english[i]))
            left << english[i];
    }
    return left;
}

} // namespace

KestrineApplication *TestTranslations::app() const
{
    return qobject_cast<KestrineApplication *>(QCoreApplication::instance());
}

void TestTranslations::initTestCase()
{
    quietOffscreenPlatform();
}

void TestTranslations::cleanup()
{
    app()->setLanguage({QStringLiteral("en")});
    QCOMPARE(visibleTopLevelWindows(), QStringList());
}

void TestTranslations::cleanupTestCase()
{
    app()->setLanguage(KestrineApplication::desktopLanguages());
}

void TestTranslations::translationFilesFinished_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : translatedLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

// Linguist marks what is new or changed in the sources as unfinished, and what the sources no
// longer have as vanished; a shipped language has neither, and no text left in English.
void TestTranslations::translationFilesFinished()
{
    QFETCH(QString, language);
    QFile file(QStringLiteral(KESTRINE_TRANSLATIONS_DIR "/kestrine_%1.ts").arg(language));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QXmlStreamReader ts(&file);
    QStringList unfinished;
    QStringList english;
    QStringList placeholdersLost;
    int messages = 0;
    QString source;
    while (!ts.atEnd()) {
        ts.readNext();
        if (!ts.isStartElement())
            continue;
        if (ts.name() == u"source") {
            source = ts.readElementText();
        } else if (ts.name() == u"translation") {
            ++messages;
            const QStringView type = ts.attributes().value(QStringLiteral("type"));
            const QString translation = ts.readElementText();
            if (!type.isEmpty() || translation.isEmpty())
                unfinished << source;
            else if (translation == source && !mayStayEnglish(language, source))
                english << source;
            static const QRegularExpression placeholder(QStringLiteral("%\\d"));
            for (const auto &match : placeholder.globalMatch(source)) {
                if (!translation.contains(match.captured()))
                    placeholdersLost << source;
            }
        }
    }
    QVERIFY2(!ts.hasError(), qPrintable(ts.errorString()));
    QVERIFY(messages > 50);
    QCOMPARE(unfinished, QStringList());
    QCOMPARE(english, QStringList());
    QCOMPARE(placeholdersLost, QStringList());
}

void TestTranslations::languageOfTheDesktop_data()
{
    QTest::addColumn<QStringList>("desktopLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("C") << QStringList {"C"} << "en";
    QTest::newRow("C.UTF-8") << QStringList {"C.UTF-8"} << "en";
    QTest::newRow("POSIX") << QStringList {"POSIX"} << "en";
    QTest::newRow("C first") << QStringList {"C", "de"} << "en";
    QTest::newRow("POSIX first") << QStringList {"POSIX", "de"} << "en";
    QTest::newRow("English first") << QStringList {"en_GB", "de"} << "en";
    QTest::newRow("German") << QStringList {"de"} << "de";
    QTest::newRow("German's locale") << QStringList {"de_DE.UTF-8@euro"} << "de";
    QTest::newRow("German's euro locale") << QStringList {"de_DE@euro"} << "de";
    QTest::newRow("Austrian German") << QStringList {"de_AT"} << "de";
    QTest::newRow("French") << QStringList {"fr_FR"} << "fr";
    QTest::newRow("Canadian French") << QStringList {"fr_CA.UTF-8"} << "fr";
    QTest::newRow("Mexican Spanish") << QStringList {"es_MX"} << "es";
    QTest::newRow("Swiss Italian") << QStringList {"it_CH"} << "it";
    QTest::newRow("Brazil's Portuguese") << QStringList {"pt_BR"} << "pt_BR";
    QTest::newRow("Brazil's, then Portuguese") << QStringList {"pt_BR", "pt"} << "pt_BR";
    // The desktop's plain "pt" is Portugal's: its own translations of that name read "Ficheiro".
    QTest::newRow("Portuguese alone") << QStringList {"pt"} << "en";
    QTest::newRow("Portugal's Portuguese") << QStringList {"pt_PT"} << "en";
    QTest::newRow("Portugal's locale") << QStringList {"pt_PT.UTF-8"} << "en";
    QTest::newRow("Portugal's, then Portuguese") << QStringList {"pt_PT", "pt"} << "en";
    QTest::newRow("Portugal's, then Brazil's") << QStringList {"pt_PT", "pt_BR"} << "pt_BR";
    QTest::newRow("Angola's Portuguese") << QStringList {"pt_AO"} << "en";
    QTest::newRow("Japanese") << QStringList {"ja_JP.UTF-8"} << "ja";
    QTest::newRow("Korean") << QStringList {"ko_KR"} << "ko";
    QTest::newRow("Chinese of China") << QStringList {"zh_CN"} << "zh_CN";
    QTest::newRow("Chinese of Singapore") << QStringList {"zh_SG.UTF-8"} << "zh_CN";
    QTest::newRow("Chinese alone") << QStringList {"zh"} << "zh_CN";
    QTest::newRow("Simplified Chinese") << QStringList {"zh-Hans"} << "zh_CN";
    QTest::newRow("Chinese of Taiwan") << QStringList {"zh_TW"} << "zh_TW";
    QTest::newRow("Chinese of Hong Kong") << QStringList {"zh_HK.UTF-8"} << "zh_TW";
    QTest::newRow("Chinese of Macao") << QStringList {"zh_MO"} << "zh_TW";
    QTest::newRow("Traditional Chinese") << QStringList {"zh-Hant"} << "zh_TW";
    QTest::newRow("Traditional Chinese of Hong Kong") << QStringList {"zh-Hant-HK"} << "zh_TW";
    QTest::newRow("Simplified Chinese of Hong Kong") << QStringList {"zh-Hans-HK"} << "zh_CN";
    QTest::newRow("Russian") << QStringList {"ru_RU"} << "ru";
    QTest::newRow("Ukraine's Russian") << QStringList {"ru_UA.UTF-8"} << "ru";
    QTest::newRow("Ukrainian") << QStringList {"uk_UA"} << "en";
    QTest::newRow("Polish") << QStringList {"pl_PL"} << "pl";
    QTest::newRow("Polish, then German") << QStringList {"pl", "de"} << "pl";
    QTest::newRow("Arabic") << QStringList {"ar"} << "ar";
    QTest::newRow("Egypt's Arabic") << QStringList {"ar_EG.UTF-8"} << "ar";
    QTest::newRow("Saudi Arabia's Arabic") << QStringList {"ar_SA"} << "ar";
    QTest::newRow("Morocco's Arabic") << QStringList {"ar_MA.UTF-8"} << "ar";
    QTest::newRow("Lebanon's Arabic") << QStringList {"ar_LB"} << "ar";
    QTest::newRow("Hebrew") << QStringList {"he"} << "he";
    QTest::newRow("Israel's Hebrew") << QStringList {"he_IL.UTF-8"} << "he";
    // Hebrew's code before 1989, which old locales and Java still give.
    QTest::newRow("Hebrew's old code") << QStringList {"iw"} << "he";
    QTest::newRow("Israel's Hebrew, old code") << QStringList {"iw_IL.UTF-8"} << "he";
    QTest::newRow("Hebrew, then Arabic") << QStringList {"he_IL", "ar"} << "he";
    QTest::newRow("untranslated first") << QStringList {"nl_NL", "nl", "it"} << "it";
    QTest::newRow("untranslated alone") << QStringList {"nl_NL"} << "en";
    QTest::newRow("empty entry") << QStringList {"", "fr"} << "fr";
    QTest::newRow("none") << QStringList() << "en";
}

// The first language the program speaks, in the desktop's order, English among them.
void TestTranslations::languageOfTheDesktop()
{
    QFETCH(QStringList, desktopLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(app()->setLanguage(desktopLanguages), chosen);
    const Windows windows = openWindows();
    const QString exit = findControl<QPushButton>(windows.main.get(), "cmdExit")->text();
    QCOMPARE(exit == u"Exit", chosen == u"en");
    delete windows.slayer;
}

void TestTranslations::directionOfTheLanguage_data()
{
    QTest::addColumn<QStringList>("chosenInTurn");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("Arabic") << QStringList {"ar"} << Qt::RightToLeft;
    QTest::newRow("Hebrew") << QStringList {"he"} << Qt::RightToLeft;
    QTest::newRow("German") << QStringList {"de"} << Qt::LeftToRight;
    QTest::newRow("English") << QStringList {"en"} << Qt::LeftToRight;
    QTest::newRow("Arabic, then English") << QStringList {"ar", "en"} << Qt::LeftToRight;
    QTest::newRow("Hebrew, then German") << QStringList {"he", "de"} << Qt::LeftToRight;
    QTest::newRow("Arabic, then Japanese") << QStringList {"ar", "ja"} << Qt::LeftToRight;
    QTest::newRow("German, then Arabic") << QStringList {"de", "ar"} << Qt::RightToLeft;
    QTest::newRow("Arabic, then Hebrew") << QStringList {"ar", "he"} << Qt::RightToLeft;
}

// Arabic and Hebrew windows read from the right, and the others from the left again once the
// language changes back.
void TestTranslations::directionOfTheLanguage()
{
    QFETCH(QStringList, chosenInTurn);
    QFETCH(Qt::LayoutDirection, direction);
    for (const QString &language : chosenInTurn)
        QCOMPARE(app()->setLanguage({language}), language);
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
    const Windows windows = openWindows();
    QCOMPARE(windows.main->layoutDirection(), direction);
    QCOMPARE(windows.slayer->layoutDirection(), direction);
    QCOMPARE(windows.about->layoutDirection(), direction);
    delete windows.slayer;
}

namespace {

// What Qt's own translation of a language says of its direction, or, saying "LTR", what Qt
// reckons where that translation is not installed: Qt reads the word as each translator is
// installed or removed.
class QtsOwnDirection : public QTranslator
{
public:
    explicit QtsOwnDirection(const char *word)
        : m_word(QString::fromLatin1(word))
    { }
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return qstrcmp(context, "QGuiApplication") == 0
                && qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0
            ? m_word
            : QString();
    }

private:
    QString m_word;
};

} // namespace

void TestTranslations::directionWhateverQtSays_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("qtsWord");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("Arabic without Qt's own") << "ar" << QByteArray("LTR") << Qt::RightToLeft;
    QTest::newRow("Hebrew without Qt's own") << "he" << QByteArray("LTR") << Qt::RightToLeft;
    QTest::newRow("Arabic with Qt's own") << "ar" << QByteArray("RTL") << Qt::RightToLeft;
    QTest::newRow("German with a stray RTL") << "de" << QByteArray("RTL") << Qt::LeftToRight;
    QTest::newRow("English with a stray RTL") << "en" << QByteArray("RTL") << Qt::LeftToRight;
}

// The direction is the language's whatever Qt's own translations are installed: Qt 6.4 reads
// its QT_LAYOUT_DIRECTION again on each change of translators, and the windows must not follow
// it there, before or after the language is chosen.
void TestTranslations::directionWhateverQtSays()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, qtsWord);
    QFETCH(Qt::LayoutDirection, direction);
    QtsOwnDirection before(qtsWord.constData());
    QCoreApplication::installTranslator(&before);
    const auto removeBefore = qScopeGuard([&] { QCoreApplication::removeTranslator(&before); });
    QCOMPARE(app()->setLanguage({language}), language);
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
    QtsOwnDirection after(qtsWord.constData());
    QCoreApplication::installTranslator(&after);
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
    QCoreApplication::removeTranslator(&after);
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
}

void TestTranslations::desktopsOwnList_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("desktopLanguages");
    QTest::newRow("LANGUAGE") << QStringList {"LANGUAGE=pt_PT:pt", "LANG=de_DE.UTF-8"}
                              << QStringList {"pt_PT", "pt"};
    QTest::newRow("LANGUAGE before LC_ALL")
        << QStringList {"LANGUAGE=it:de", "LC_ALL=fr_FR.UTF-8"} << QStringList {"it", "de"};
    QTest::newRow("LANGUAGE's empty entries")
        << QStringList {"LANGUAGE=:de::fr:"} << QStringList {"de", "fr"};
    QTest::newRow("LANGUAGE where the locale is C")
        << QStringList {"LANGUAGE=de", "LANG=C.UTF-8"} << QStringList {"de"};
    QTest::newRow("LANGUAGE empty")
        << QStringList {"LANGUAGE=", "LANG=pl_PL.UTF-8"} << QStringList {"pl_PL.UTF-8"};
    QTest::newRow("LC_ALL") << QStringList {"LC_ALL=fr_FR.UTF-8", "LC_MESSAGES=es_ES.UTF-8",
        "LANG=de_DE.UTF-8"} << QStringList {"fr_FR.UTF-8"};
    QTest::newRow("LC_MESSAGES") << QStringList {"LC_MESSAGES=es_ES.UTF-8", "LANG=de_DE.UTF-8"}
                                 << QStringList {"es_ES.UTF-8"};
    QTest::newRow("LANG") << QStringList {"LANG=pt_PT.UTF-8"} << QStringList {"pt_PT.UTF-8"};
    QTest::newRow("none") << QStringList() << QStringList();
}

// The desktop's languages as it gives them to every program, none added: the choice above is
// made from them alone, whatever a Qt adds to QLocale::uiLanguages().
void TestTranslations::desktopsOwnList()
{
    QFETCH(QStringList, variables);
    QFETCH(QStringList, desktopLanguages);
    const char *names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    QMap<QByteArray, QByteArray> saved;
    for (const char *name : names) {
        if (qEnvironmentVariableIsSet(name))
            saved[name] = qgetenv(name);
        qunsetenv(name);
    }
    const auto restore = qScopeGuard([&] {
        for (const char *name : names) {
            if (saved.contains(name))
                qputenv(name, saved[name]);
            else
                qunsetenv(name);
        }
    });
    for (const QString &variable : variables)
        qputenv(variable.section(u'=', 0, 0).toLatin1(), variable.section(u'=', 1).toLatin1());
    QCOMPARE(KestrineApplication::desktopLanguages(), desktopLanguages);
}

void TestTranslations::spokenNames_data()
{
    translationFilesFinished_data();
}

// Every name a screen reader speaks of the windows, their menus, a message box and the title
// bar is in the language, save the game's names.
void TestTranslations::spokenNames()
{
    QFETCH(QString, language);
    const QStringList english = spokenNamesOfTheProgram();
    QVERIFY(english.contains(u"Player Score"));
    QVERIFY(english.contains(u"Running Slayer Rating"));
    QVERIFY(english.contains(u"Close"));
    QCOMPARE(app()->setLanguage({language}), language);
    const QStringList translated = spokenNamesOfTheProgram();
    QCOMPARE(translated.size(), english.size());
    const QStringList left = leftEnglish(language, english, translated);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u" | ")));
}

void TestTranslations::messages_data()
{
    translationFilesFinished_data();
}

// Every message of the rule and of the help menus, text and caption, in the language. The
// numbers in the warning stay as the fields take them: a point, no group separator.
void TestTranslations::messages()
{
    QFETCH(QString, language);
    const QList<ShownMessage> english = everyMessage();
    QCOMPARE(english.size(), qsizetype(std::size(everySlayerOutcome)) + 2);
    QCOMPARE(app()->setLanguage({language}), language);
    const QList<ShownMessage> translated = everyMessage();
    QCOMPARE(translated.size(), english.size());
    QStringList englishTexts;
    QStringList translatedTexts;
    // A rank message's title is translated on its own, after the translated prefix.
    const QString rankPrefix = QStringLiteral("Your rank is: ");
    const QString translatedPrefix = QCoreApplication::translate("FrmSlayer", "Your rank is: ");
    for (qsizetype i = 0; i < english.size(); ++i) {
        englishTexts << english[i].text << english[i].caption;
        translatedTexts << translated[i].text << translated[i].caption;
        // A field's warning holds the translated label whether its own words are translated
        // or not.
        if (english[i].text.contains(u" must be a number from "))
            QVERIFY2(!translated[i].text.contains(u" must be a number from "),
                qPrintable(translated[i].text));
        if (english[i].text.startsWith(rankPrefix)) {
            QVERIFY2(
                translated[i].text.startsWith(translatedPrefix), qPrintable(translated[i].text));
            englishTexts << english[i].text.mid(rankPrefix.size());
            translatedTexts << translated[i].text.mid(translatedPrefix.size());
        }
    }
    const QStringList left = leftEnglish(language, englishTexts, translatedTexts);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u" | ")));
    const ShownMessage &warning = translated.last();
    // Seen as a user sees it: the isolates that keep a number in its own order draw nothing.
    static const QRegularExpression isolates(QStringLiteral("[\u2066-\u2069]"));
    const QString seen = QString(warning.text).remove(isolates);
    QVERIFY2(seen.contains(QStringLiteral("-32768\u00A0")), qPrintable(warning.text));
    QVERIFY2(seen.contains(QStringLiteral("\u00A032767")), qPrintable(warning.text));
    QVERIFY2(seen.contains(u"12.5"), qPrintable(warning.text));
    // The warning names the field by its translated label.
    const Windows windows = openWindows();
    QVERIFY2(warning.text.contains(findControl<QLabel>(windows.slayer, "Label1")->text()),
        qPrintable(warning.text));
    delete windows.slayer;
}

void TestTranslations::qtsOwnTexts_data()
{
    translationFilesFinished_data();
}

// The fields' context menu comes from Qt's own translations (qt6-translations-l10n).
void TestTranslations::qtsOwnTexts()
{
    QFETCH(QString, language);
    const QStringList english = contextMenuTexts();
    QVERIFY(english.contains(u"&Undo"));
    QCOMPARE(app()->setLanguage({language}), language);
    const QStringList translated = contextMenuTexts();
    QCOMPARE(translated.size(), english.size());
    const QStringList left = leftEnglish(language, english, translated);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u" | ")));
}

void TestTranslations::exitOfEachWindow_data()
{
    translationFilesFinished_data();
}

// The Slayer window's Exit only closes that window, so a translation says it as the title bar's
// close box does; the main window's ends the program, and says so.
void TestTranslations::exitOfEachWindow()
{
    QFETCH(QString, language);
    QCOMPARE(app()->setLanguage({language}), language);
    const QString close = QCoreApplication::translate("TitleBar", "Close");
    QVERIFY(close != u"Close");
    const Windows windows = openWindows();
    QCOMPARE(findControl<QPushButton>(windows.slayer, "CmdExit")->text(), close);
    QCOMPARE(findControl<QAction>(windows.slayer, "mnuexit")->text(), close);
    QVERIFY(findControl<QPushButton>(windows.main.get(), "cmdExit")->text() != close);
    QVERIFY(findControl<QAction>(windows.main.get(), "mnuExit")->text() != close);
    delete windows.slayer;
}

// Run by the suite once for each desktop's variables (LANGUAGE, LC_ALL, LANG, ...), built as
// tst_translations_desktop, with the language they ask for in KESTRINE_EXPECTED_LANGUAGE: the
// application, as the program creates it, has taken that language before any window is built.
class TestDesktopLanguage : public QObject
{
    Q_OBJECT

private slots:
    void startsInTheDesktopsLanguage();
};

void TestDesktopLanguage::startsInTheDesktopsLanguage()
{
    const QString expected = qEnvironmentVariable("KESTRINE_EXPECTED_LANGUAGE");
    QVERIFY2(!expected.isEmpty(), "the suite sets KESTRINE_EXPECTED_LANGUAGE");
    const Windows windows = openWindows();
    const struct
    {
        const char *language;
        const char *exit;
        Qt::LayoutDirection direction = Qt::LeftToRight;
    } exitIn[] = {{"en", "Exit"}, {"de", "Beenden"}, {"fr", "Quitter"}, {"es", "Salir"},
        {"it", "Esci"}, {"pt_BR", "Sair"}, {"ja", "終了"}, {"ko", "끝내기"}, {"zh_CN", "退出"},
        {"zh_TW", "離開"}, {"ru", "Выход"}, {"pl", "Zakończ"}, {"ar", "خروج", Qt::RightToLeft},
        {"he", "יציאה", Qt::RightToLeft}};
    QString shown;
    Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
    for (const auto &entry : exitIn) {
        if (findControl<QPushButton>(windows.main.get(), "cmdExit")->text()
            == QString::fromUtf8(entry.exit)) {
            shown = QString::fromLatin1(entry.language);
            direction = entry.direction;
        }
    }
    // The windows read in the language's direction from their first frame on.
    QCOMPARE(windows.main->layoutDirection(), direction);
    QCOMPARE(windows.slayer->layoutDirection(), direction);
    delete windows.slayer;
    QCOMPARE(shown, expected);
}

// The suite's plain run and its runs in each desktop's language are two programs built from this
// file, so that neither holds a test that only the other's run can make.
#ifdef KESTRINE_DESKTOP_LANGUAGE_RUN
KESTRINE_TEST_MAIN(TestDesktopLanguage)
#else
KESTRINE_TEST_MAIN(TestTranslations)
#endif
#include "tst_translations.moc"
