#include "frmabout.h"
#include "frmmain.h"
#include "frmslayer.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextLayout>

#include <utility>

// Each window as it is drawn at the display scale that QT_SCALE_FACTOR sets (the suite runs this
// at 1, 1.5 and 2, and once more at each where the desktop's sans-serif is Noto Sans, whose lines
// are taller than DejaVu Sans'), and under a desktop font larger than the default. Text fit is
// judged on the drawn pixels, not on font metrics, since hinting differs from one scale to the
// next. Each window is built once in English and once in each translated language that the run
// asks for (KESTRINE_SCALING_LANGUAGES, all where unset), whose texts must fit the same controls
// and be drawn with a glyph for every character: the languages written in Chinese characters or
// Hangul run where Noto Sans CJK is installed.
class TestScaling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void faceOfTheWindows();
    void windowKeepsProportions_data();
    void windowKeepsProportions();
    void textsInsideControls_data();
    void textsInsideControls();
    void glyphsOfEveryText_data();
    void glyphsOfEveryText();
    void largerDesktopFont();

private:
    QMainWindow *window(const QString &language, const QString &name) const;

    FrmMain *m_main = nullptr;
    // The three windows of each language, by language and then by name.
    QMap<QString, QMap<QString, QMainWindow *>> m_windows;
    QList<FrmMain *> m_translatedMains;
};

namespace {

QStringList languagesOfTheRun()
{
    const QString asked = qEnvironmentVariable("KESTRINE_SCALING_LANGUAGES");
    return QStringList {QStringLiteral("en")}
    + (asked.isEmpty() ? KestrineApplication::translatedLanguages() : asked.split(u' '));
}

const QStringList languages = languagesOfTheRun();

// The face that draws what the windows' own face lacks, by language: the one of Noto Sans CJK
// that writes the language's forms of the characters. The others need none.
const QMap<QString, QString> faceForScript = {
    {QStringLiteral("ja"), QStringLiteral("Noto Sans CJK JP")},
    {QStringLiteral("ko"), QStringLiteral("Noto Sans CJK KR")},
    {QStringLiteral("zh_CN"), QStringLiteral("Noto Sans CJK SC")},
    {QStringLiteral("zh_TW"), QStringLiteral("Noto Sans CJK TC")},
};

// The controls of each window whose texts the windows draw in their own font.
const struct
{
    const char *window;
    QStringList controls;
} controlsOfEachWindow[] = {
    {"FrmMain", {"Label1", "CmdSlayer", "CmdKotH", "CmdCTF", "CmdRace", "CmdOddball", "cmdExit"}},
    {"FrmSlayer",
        {"Label5", "Label1", "Label2", "Label3", "Label4", "CmdClear", "CmdRank", "CmdExit"}},
    {"frmabout", {"Label2", "Label1", "Label3", "Label4"}},
};

} // namespace

void TestScaling::initTestCase()
{
    quietOffscreenPlatform();
    qInfo("display scale %g", QGuiApplication::primaryScreen()->devicePixelRatio());
    auto *app = qobject_cast<KestrineApplication *>(QCoreApplication::instance());
    for (const QString &language : languages) {
        QCOMPARE(app->setLanguage({language}), language);
        const QList<FrmSlayer *> before = topLevelWindows<FrmSlayer>();
        auto *main = new FrmMain;
        main->show();
        findControl<QAction>(main, "mnuslayer")->trigger();
        findControl<QAction>(main, "mnuabout")->trigger();
        QList<FrmSlayer *> opened = topLevelWindows<FrmSlayer>();
        opened.removeIf([&](FrmSlayer *window) { return before.contains(window); });
        QCOMPARE(opened.size(), 1);
        m_windows[language]
            = {{QStringLiteral("FrmMain"), main}, {QStringLiteral("FrmSlayer"), opened.first()},
                {QStringLiteral("frmabout"), main->findChild<frmabout *>()}};
        for (QMainWindow *each : std::as_const(m_windows[language]))
            QVERIFY(QTest::qWaitForWindowExposed(each));
        if (language == u"en")
            m_main = main;
        else
            m_translatedMains << main;
    }
    app->setLanguage(KestrineApplication::desktopLanguages());
}

void TestScaling::cleanupTestCase()
{
    delete m_main;
    qDeleteAll(m_translatedMains);
}

// The windows ask for their face by name, so whatever sans-serif the desktop gives for a missing
// face, they get the one they were drawn for. KESTRINE_DESKTOP_SANS_SERIF names the face that
// the run expects the desktop to give, so that a run meant for another desktop cannot quietly get
// the usual one.
void TestScaling::faceOfTheWindows()
{
    QFont missing(QStringLiteral("Kestrine No Such Face"));
    missing.setStyleHint(QFont::SansSerif);
    const QString desktopFace = QFontInfo(missing).family();
    const QString windowFace = QFontInfo(m_main->font()).family();
    qInfo("the desktop's sans-serif: %s; the windows': %s", qPrintable(desktopFace),
        qPrintable(windowFace));
    if (const QString expected = qEnvironmentVariable("KESTRINE_DESKTOP_SANS_SERIF");
        !expected.isEmpty()) {
        QVERIFY2(QFontDatabase::hasFamily(expected),
            qPrintable(expected + QStringLiteral(" is not installed (make test installs it)")));
        QCOMPARE(desktopFace, expected);
    }
    QVERIFY2(
        windowFace == u"MS Sans Serif" || windowFace == u"DejaVu Sans", qPrintable(windowFace));
}

QMainWindow *TestScaling::window(const QString &language, const QString &name) const
{
    return m_windows.value(language).value(name);
}

void TestScaling::windowKeepsProportions_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("clientTwips");
    for (const QString &language : languages) {
        const QByteArray prefix = language.toLatin1();
        QTest::addRow("%s main", prefix.data()) << language << "FrmMain" << QSize(4395, 3660);
        QTest::addRow("%s Slayer", prefix.data()) << language << "FrmSlayer" << QSize(3960, 2790);
        QTest::addRow("%s About", prefix.data()) << language << "frmabout" << QSize(4680, 3195);
    }
}

// The client area keeps its size in device-independent pixels and is drawn that many times the
// scale in pixels of the display.
void TestScaling::windowKeepsProportions()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(QSize, clientTwips);

    QWidget *client = window(language, name)->centralWidget();
    QCOMPARE(client->size(), clientTwips / 15);
    const qreal scale = client->devicePixelRatioF();
    const QImage drawn = client->grab().toImage();
    QCOMPARE(drawn.devicePixelRatio(), scale);
    QVERIFY(qAbs(drawn.width() - client->width() * scale) <= 1);
    QVERIFY(qAbs(drawn.height() - client->height() * scale) <= 1);
}

void TestScaling::textsInsideControls_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    for (const QString &language : languages) {
        const QByteArray prefix = language.toLatin1();
        for (const auto &entry : controlsOfEachWindow) {
            for (const QString &control : entry.controls)
                QTest::addRow("%s %s %s", prefix.data(), entry.window, qPrintable(control))
                    << language << QString::fromLatin1(entry.window) << control << QString();
        }
    }
    // The widest number a field takes, and one with a fraction: the same in every language.
    for (const char *field : {"txtplscore", "cbomax", "txtkills", "txtdeaths"}) {
        for (const char *number : {"-32768", "12.5"})
            QTest::addRow("FrmSlayer %s typed %s", field, number)
                << QStringLiteral("en") << QStringLiteral("FrmSlayer") << QString::fromLatin1(field)
                << QString::fromLatin1(number);
    }
}

// The pixels that the text adds to its control lie inside the room the control gives it.
void TestScaling::textsInsideControls()
{
    QFETCH(QString, language);
    QFETCH(QString, windowName);
    QFETCH(QString, name);
    QFETCH(QString, typed);

    QWidget *control = window(language, windowName)->findChild<QWidget *>(name);
    QVERIFY(control);
    auto *label = qobject_cast<QLabel *>(control);
    auto *button = qobject_cast<QPushButton *>(control);
    auto *field = qobject_cast<QLineEdit *>(control);
    QVERIFY(label || button || field);
    const auto setText = [&](const QString &text) {
        label ? label->setText(text) : button ? button->setText(text) : field->setText(text);
    };
    const auto emptyField = qScopeGuard([field] {
        if (field) {
            field->clear();
            field->setReadOnly(false);
        }
    });
    if (field) {
        // A read-only field draws no cursor, which would blink into one picture and not the other.
        field->setReadOnly(true);
        field->setText(typed);
    }
    const QString text = controlText(control);

    // The pixels that the text adds to the control as it is drawn now.
    struct Drawn
    {
        QImage withText;
        QImage withoutText;
        QRect ink;
    };
    const auto drawText = [&] {
        Drawn drawn {control->grab().toImage(), {}, {}};
        setText(QString());
        drawn.withoutText = control->grab().toImage();
        setText(text);
        if (drawn.withText.size() != drawn.withoutText.size())
            return drawn;
        for (int y = 0; y < drawn.withText.height(); ++y) {
            for (int x = 0; x < drawn.withText.width(); ++x) {
                if (drawn.withText.pixel(x, y) != drawn.withoutText.pixel(x, y))
                    drawn.ink |= QRect(x, y, 1, 1);
            }
        }
        return drawn;
    };
    const Drawn drawn = drawText();
    const QImage &withText = drawn.withText;
    const QRect &ink = drawn.ink;
    QCOMPARE(withText.size(), drawn.withoutText.size());
    // A field scrolls a text too wide for it and so never draws outside; it shows this one from
    // its first character.
    if (field)
        QCOMPARE(field->cursorPositionAt(QPoint(0, field->height() / 2)), 0);
    QVERIFY2(!ink.isEmpty(), "the text draws nothing");

    QRect room = control->contentsRect();
    if (button) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    if (field) {
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth
            = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    }
    const qreal scale = withText.devicePixelRatio();
    QRect roomPixels(QPoint(qFloor(room.left() * scale), qFloor(room.top() * scale)),
        QPoint(qCeil((room.right() + 1) * scale) - 1, qCeil((room.bottom() + 1) * scale) - 1));
    // Inside a field's frame the style may draw a shadow line; typed text keeps clear of it too.
    if (field)
        roomPixels.adjust(1, 1, -1, -1);
    // Left-aligned text may start on the first column, and a label's text that reads from the
    // right, which the label aligns to its right, on the last; anywhere else, ink on the
    // control's border means the text ran into it.
    const bool fromTheRight = label
        && (QStyle::visualAlignment(
                text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, label->alignment())
            & Qt::AlignRight);
    QRect inner = fromTheRight ? withText.rect().adjusted(1, 1, 0, -1)
                               : withText.rect().adjusted(0, 1, -1, -1);
    // Such a text's lines end flush with the room's right edge, each line's first letter's
    // advance inside it; that letter's softened edge may fall a device pixel past it, as a text
    // document draws it too (Arabic's initial yeh).
    if (fromTheRight)
        roomPixels.setRight(roomPixels.right() + 1);
    // A label has no border above or below. A line of a CJK face, taller than the label, may
    // bring its characters to the label's first or last row; they are whole there if the same
    // label with rows to spare draws them no taller.
    if (label && (ink.top() == 0 || ink.bottom() == withText.height() - 1)) {
        const QSize size = label->size();
        label->resize(size.width(), size.height() + 8);
        const QRect spared = drawText().ink;
        label->resize(size);
        QVERIFY2(spared.height() == ink.height(),
            qPrintable(QStringLiteral("%1: cut to %2 rows of %3")
                           .arg(text)
                           .arg(ink.height())
                           .arg(spared.height())));
        inner.setTop(0);
        inner.setBottom(withText.height() - 1);
    }
    const QString where = QStringLiteral("%1: ink %2,%3 %4x%5 outside %6,%7 %8x%9")
                              .arg(text)
                              .arg(ink.x())
                              .arg(ink.y())
                              .arg(ink.width())
                              .arg(ink.height())
                              .arg(roomPixels.x())
                              .arg(roomPixels.y())
                              .arg(roomPixels.width())
                              .arg(roomPixels.height());
    QVERIFY2(roomPixels.contains(ink) && inner.contains(ink), qPrintable(where));
}

void TestScaling::glyphsOfEveryText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("name");
    for (const QString &language : languages) {
        const QByteArray prefix = language.toLatin1();
        for (const auto &entry : controlsOfEachWindow) {
            // The caption too, which the program's title bar draws in the windows' font.
            QTest::addRow("%s %s caption", prefix.data(), entry.window)
                << language << QString::fromLatin1(entry.window) << QString();
            for (const QString &control : entry.controls)
                QTest::addRow("%s %s %s", prefix.data(), entry.window, qPrintable(control))
                    << language << QString::fromLatin1(entry.window) << control;
        }
    }
}

// Every character of a text has a glyph, from the windows' face or, for what it lacks, from the
// face of the language's script; no other face stands in.
void TestScaling::glyphsOfEveryText()
{
    QFETCH(QString, language);
    QFETCH(QString, windowName);
    QFETCH(QString, name);

    QMainWindow *shown = window(language, windowName);
    QWidget *control = name.isEmpty() ? shown : shown->findChild<QWidget *>(name);
    QVERIFY(control);
    const QString text = name.isEmpty() ? shown->windowTitle() : controlText(control);
    QVERIFY(!text.isEmpty());
    const QString scriptFace = faceForScript.value(language);
    if (!scriptFace.isEmpty())
        QVERIFY2(QFontDatabase::hasFamily(scriptFace),
            qPrintable(scriptFace + QStringLiteral(" is not installed (make test installs it)")));

    QTextLayout layout(text, control->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QString windowFace = QFontInfo(control->font()).family();
    QStringList faces;
    bool missing = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The marks that only order the text (the isolates around a name that reads in its own
        // direction) draw nothing, whatever face Qt finds them in.
        if (text.at(i).category() == QChar::Other_Format)
            continue;
        for (const QGlyphRun &run : layout.glyphRuns(int(i), 1)) {
            faces << run.rawFont().familyName();
            missing = missing || run.glyphIndexes().contains(0);
        }
    }
    faces.removeDuplicates();
    faces.removeAll(windowFace);
    faces.removeAll(scriptFace);
    QVERIFY2(!missing, qPrintable(text + QStringLiteral(": a character without a glyph")));
    QVERIFY2(faces.isEmpty(),
        qPrintable(text + QStringLiteral(": drawn in ") + faces.join(QStringLiteral(", "))));
}

// The windows set their fonts themselves, so a desktop whose font is a step larger than the
// default changes none of them.
void TestScaling::largerDesktopFont()
{
    const QFont desktop = QApplication::font();
    QFont larger = desktop;
    larger.setPointSizeF(desktop.pointSizeF() + 1);
    QApplication::setFont(larger);

    // The fixture's windows are open too: this main window's Slayer window is the new one.
    const QList<FrmSlayer *> before = topLevelWindows<FrmSlayer>();
    FrmMain main;
    main.show();
    findControl<QAction>(&main, "mnuslayer")->trigger();
    findControl<QAction>(&main, "mnuabout")->trigger();
    QList<FrmSlayer *> opened = topLevelWindows<FrmSlayer>();
    opened.removeIf([&](FrmSlayer *window) { return before.contains(window); });
    QCOMPARE(opened.size(), 1);
    for (QMainWindow *each :
        {static_cast<QMainWindow *>(&main), static_cast<QMainWindow *>(opened.first()),
            static_cast<QMainWindow *>(main.findChild<frmabout *>())}) {
        QCOMPARE(each->font().pointSizeF(), 8.0);
        QCOMPARE(clippedTexts(each), QStringList());
    }
    QApplication::setFont(desktop);
}

KESTRINE_TEST_MAIN(TestScaling)
#include "tst_scaling.moc"
