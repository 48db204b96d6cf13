#include "frmabout.h"
#include "frmmain.h"
#include "frmslayer.h"
#include "windowtesting.h"
#include "wrappedlinestyle.h"

#include <QApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QMainWindow>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QStyle>
#include <QTest>
#include <QTextLayout>
#include <QTextOption>
#include <QTransform>
#include <QWidget>

#include <cmath>
#include <memory>

// A word-wrapped plain label read from the right ends every line at its right edge
// (WrappedLineStyle), and a label read from the left is drawn as Qt draws it. Runs at the scale
// that QT_SCALE_FACTOR sets (1 and 2).
class TestWrappedLineStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void rightEdgeOfEveryLine_data();
    void rightEdgeOfEveryLine();
    void linesWhereQtPutsThem_data();
    void linesWhereQtPutsThem();
    void drawnAsQtDrawsIt_data();
    void drawnAsQtDrawsIt();
    void painterAsItWas();
    void aboutWindowRightEdge_data();
    void aboutWindowRightEdge();
    void leftToRightUnchanged_data();
    void leftToRightUnchanged();
};

namespace {

// The style the kit gives the application, and the one it is a proxy of: Qt's own drawing.
const QStyle *mendedStyle()
{
    return qobject_cast<const WrappedLineStyle *>(QApplication::style());
}

QStyle *qtStyle()
{
    return qobject_cast<QProxyStyle *>(QApplication::style())->baseStyle();
}

// The rightmost inked column of each line of a label's dark text on a light ground, in device
// pixels, looked for in the middle of each line as Qt lays the text out, where neither the line
// above nor the one below reaches.
QList<int> rightEdges(QLabel *label)
{
    const QImage image = label->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    const QRect area = label->contentsRect();
    QTextLayout layout(QString(label->text()).replace(u'\n', QChar::LineSeparator), label->font());
    QTextOption option;
    option.setTextDirection(label->text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    QList<int> edges;
    qreal top = area.top();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        const qreal height = line.ascent() + line.descent();
        int edge = -1;
        for (int y = qRound((top + height * 0.35) * scale);
             y < qRound((top + height * 0.65) * scale); ++y) {
            for (int x = image.width() - 1; x > edge; --x) {
                if (qGray(image.pixel(x, y)) < 128) {
                    edge = x;
                    break;
                }
            }
        }
        edges.append(edge);
        top = std::ceil(top + height);
    }
    layout.endLayout();
    return edges;
}

// The same label's right edges as a text document draws its text, as for a selectable label:
// every line ends at the right edge there.
QList<int> documentRightEdges(QLabel *label)
{
    const Qt::TextInteractionFlags flags = label->textInteractionFlags();
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const QList<int> edges = rightEdges(label);
    label->setTextInteractionFlags(flags);
    return edges;
}

// The label's lines end where a text document ends them (mended), or some do not (Qt).
void verifyRightEdges(QLabel *label, bool mended)
{
    const QList<int> document = documentRightEdges(label);
    const QList<int> edges = rightEdges(label);
    QVERIFY2(edges.size() >= 2, qPrintable(QDebug::toString(edges)));
    QVERIFY2(!edges.contains(-1), qPrintable(QDebug::toString(edges)));
    QCOMPARE(edges.last(), document.last());
    if (mended)
        QCOMPARE(edges, document);
    else
        QVERIFY2(edges != document, qPrintable(QDebug::toString(edges)));
}

// A label of dark text on a light ground, of the width of About's long text.
std::unique_ptr<QLabel> makeLabel(const QString &text, Qt::Alignment alignment, bool wrapped)
{
    auto label = std::make_unique<QLabel>(text);
    label->setWordWrap(wrapped);
    label->setAlignment(alignment);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->resize(281, wrapped ? label->heightForWidth(281) : label->sizeHint().height());
    return label;
}

// The rows of an image that hold ink.
QList<int> inkedRows(const QImage &image)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                rows.append(y);
                break;
            }
        }
    }
    return rows;
}

const char *const hebrew = "תוכנית זו משמשת לדירוג שחקנים ב-Halo, ואין להשתמש בדירוגים אלה "
                           "בשום משחק רשמי. היא נוצרה לשם הנאה ואינה קשורה ל-Bungie או לדירוג "
                           "רשמי כלשהו. היא מסופקת ללא אחריות מכל סוג שהוא.";
const char *const arabic = "يُستخدم هذا البرنامج لتصنيف لاعبي Halo، ولا ينبغي استخدام هذه "
                           "التصنيفات في أي مباراة رسمية. صُنع للمتعة ولا صلة له بأي تصنيف رسمي، "
                           "ويُقدَّم دون أي ضمان من أي نوع.";

} // namespace

void TestWrappedLineStyle::initTestCase()
{
    quietOffscreenPlatform();
    QVERIFY(mendedStyle());
}

void TestWrappedLineStyle::cleanup()
{
    qobject_cast<KestrineApplication *>(qApp)->setLanguage({QStringLiteral("en")});
    QCOMPARE(visibleTopLevelWindows(), QStringList());
}

void TestWrappedLineStyle::rightEdgeOfEveryLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("mended");
    // Each sentence a paragraph of its own, of two lines.
    const QString paragraphs
        = QString::fromUtf8(hebrew).replace(QStringLiteral(". "), QStringLiteral(".\n"));
    for (const auto &[name, text] : {std::pair {"Hebrew", QString::fromUtf8(hebrew)},
             std::pair {"Arabic", QString::fromUtf8(arabic)},
             std::pair {"Hebrew in paragraphs", paragraphs},
             std::pair {"Hebrew, two lines", paragraphs.section(u'\n', 0, 0)}}) {
        for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
            const char *in = direction == Qt::RightToLeft ? "right-to-left" : "left-to-right";
            QTest::addRow("%s in a %s window, Qt", name, in) << text << direction << false;
            QTest::addRow("%s in a %s window, mended", name, in) << text << direction << true;
        }
    }
}

// Qt leaves each wrapped line but the last a space short of the right edge; the mend ends every
// line there, on the lines Qt chose, as a text document does. The label's own direction follows its
// text, whatever the window's.
void TestWrappedLineStyle::rightEdgeOfEveryLine()
{
    QFETCH(QString, text);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, mended);
    QGuiApplication::setLayoutDirection(direction);
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    const std::unique_ptr<QLabel> label = makeLabel(text, Qt::AlignLeft | Qt::AlignTop, true);
    label->setStyle(mended ? QApplication::style() : qtStyle());
    verifyRightEdges(label.get(), mended);
}

void TestWrappedLineStyle::linesWhereQtPutsThem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<int>("extraHeight");
    const QString broken
        = QString::fromUtf8(hebrew).replace(QStringLiteral(". "), QStringLiteral(".\n"));
    for (const auto &[name, text] : {std::pair {"Hebrew", QString::fromUtf8(hebrew)},
             std::pair {"Arabic", QString::fromUtf8(arabic)},
             std::pair {"Hebrew with line breaks", broken}}) {
        QTest::addRow("%s at the top", name) << text << Qt::Alignment(Qt::AlignTop) << 0;
        QTest::addRow("%s in the middle", name) << text << Qt::Alignment(Qt::AlignVCenter) << 21;
        QTest::addRow("%s at the bottom", name) << text << Qt::Alignment(Qt::AlignBottom) << 21;
    }
}

// The mend moves no line up or down, nor from one line to the next: the same rows hold ink as
// Qt draws them, the same number of lines, whatever the vertical alignment.
void TestWrappedLineStyle::linesWhereQtPutsThem()
{
    QFETCH(QString, text);
    QFETCH(Qt::Alignment, alignment);
    QFETCH(int, extraHeight);
    const std::unique_ptr<QLabel> label = makeLabel(text, alignment | Qt::AlignLeft, true);
    label->resize(label->width(), label->height() + extraHeight);
    label->setStyle(qtStyle());
    const QList<int> qtRows = inkedRows(label->grab().toImage());
    label->setStyle(QApplication::style());
    QCOMPARE(inkedRows(label->grab().toImage()), qtRows);
}

void TestWrappedLineStyle::drawnAsQtDrawsIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<bool>("wrapped");
    QTest::addColumn<bool>("mnemonic");
    const QString english = QStringLiteral(
        "This program is used to rate people in Halo, these ratings are not to be used in any "
        "official game. It is made for fun and is not connected with Bungie.");
    QTest::newRow("right to left, one line")
        << QString::fromUtf8(hebrew) << Qt::Alignment(Qt::AlignLeft | Qt::AlignTop) << false
        << false;
    QTest::newRow("right to left, with a mnemonic")
        << QStringLiteral("&") + QString::fromUtf8(hebrew)
        << Qt::Alignment(Qt::AlignLeft | Qt::AlignTop) << true << true;
    QTest::newRow("left to right, aligned left")
        << english << Qt::Alignment(Qt::AlignLeft | Qt::AlignTop) << true << false;
    QTest::newRow("left to right, aligned right")
        << english << Qt::Alignment(Qt::AlignRight | Qt::AlignTop) << true << false;
    QTest::newRow("left to right, centred")
        << english << Qt::Alignment(Qt::AlignHCenter | Qt::AlignTop) << true << false;
}

// What the mend leaves to Qt is drawn to the pixel as Qt draws it: a text on one line, one
// whose mnemonic Qt takes out before it breaks the lines, and any text read from the left.
void TestWrappedLineStyle::drawnAsQtDrawsIt()
{
    QFETCH(QString, text);
    QFETCH(Qt::Alignment, alignment);
    QFETCH(bool, wrapped);
    QFETCH(bool, mnemonic);
    QWidget buddy;
    const std::unique_ptr<QLabel> label = makeLabel(text, alignment, wrapped);
    if (mnemonic)
        label->setBuddy(&buddy);
    label->setStyle(qtStyle());
    const QImage qt = label->grab().toImage();
    label->setStyle(QApplication::style());
    QVERIFY(label->grab().toImage() == qt);
}

// A widget that draws on after its text finds its painter as it was, though the mend moved it to
// centre the lines.
void TestWrappedLineStyle::painterAsItWas()
{
    QImage image(281, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setLayoutDirection(Qt::RightToLeft);
    const QTransform before = painter.transform();
    QApplication::style()->drawItemText(&painter, image.rect(),
        Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, QPalette(), true,
        QString::fromUtf8(hebrew));
    QCOMPARE(painter.transform(), before);
}

void TestWrappedLineStyle::aboutWindowRightEdge_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("mended");
    for (const char *language : {"he", "ar"}) {
        QTest::addRow("%s, Qt", language) << QString::fromLatin1(language) << false;
        QTest::addRow("%s, mended", language) << QString::fromLatin1(language) << true;
    }
}

// The About window's long text, in each right-to-left language as the program shows it.
void TestWrappedLineStyle::aboutWindowRightEdge()
{
    QFETCH(QString, language);
    QFETCH(bool, mended);
    auto *app = qobject_cast<KestrineApplication *>(qApp);
    QCOMPARE(app->setLanguage({language}), language);
    FrmMain main;
    frmabout about(&main);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto *label = findControl<QLabel>(&about, "Label2");
    QVERIFY(label->isRightToLeft());
    if (!mended)
        label->setStyle(qtStyle());
    verifyRightEdges(label, mended);
}

void TestWrappedLineStyle::leftToRightUnchanged_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const char *language : {"en", "de"}) {
        for (const char *window : {"FrmMain", "FrmSlayer", "frmabout"})
            QTest::addRow("%s %s", window, language)
                << QString::fromLatin1(language) << QString::fromLatin1(window);
    }
}

// A window read from the left is drawn to the pixel as Qt draws it.
void TestWrappedLineStyle::leftToRightUnchanged()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    auto *app = qobject_cast<KestrineApplication *>(qApp);
    QCOMPARE(app->setLanguage({language}), language);
    FrmMain main;
    std::unique_ptr<QMainWindow> other;
    QMainWindow *shown = &main;
    if (window == u"FrmSlayer")
        shown = (other = std::make_unique<FrmSlayer>()).get();
    else if (window == u"frmabout")
        shown = (other = std::make_unique<frmabout>(&main)).get();
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QVERIFY(!shown->isRightToLeft());
    const QImage mendedImage = shown->grab().toImage();
    QStyle *const qt = qtStyle();
    shown->setStyle(qt);
    for (QWidget *widget : shown->findChildren<QWidget *>())
        widget->setStyle(qt);
    const QImage qtImage = shown->grab().toImage();
    QCOMPARE(mendedImage.size(), qtImage.size());
    QVERIFY(mendedImage == qtImage);
}

KESTRINE_TEST_MAIN(TestWrappedLineStyle)
#include "tst_wrappedlinestyle.moc"
