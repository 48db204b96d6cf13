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
#include <QPalette>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QStyle>
#include <QTest>
#include <QTextLayout>
#include <QTextOption>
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
    QTextLayout layout(label->text(), label->font());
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
    QVERIFY2(edges.size() >= 3, qPrintable(QDebug::toString(edges)));
    QVERIFY2(!edges.contains(-1), qPrintable(QDebug::toString(edges)));
    QCOMPARE(edges.last(), document.last());
    if (mended)
        QCOMPARE(edges, document);
    else
        QVERIFY2(edges != document, qPrintable(QDebug::toString(edges)));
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
    for (const auto &[name, text] : {std::pair {"Hebrew", hebrew}, std::pair {"Arabic", arabic}}) {
        for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
            const char *in = direction == Qt::RightToLeft ? "right-to-left" : "left-to-right";
            QTest::addRow("%s in a %s window, Qt", name, in)
                << QString::fromUtf8(text) << direction << false;
            QTest::addRow("%s in a %s window, mended", name, in)
                << QString::fromUtf8(text) << direction << true;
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
    QLabel label(text);
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    label.resize(281, label.heightForWidth(281));
    label.setStyle(mended ? QApplication::style() : qtStyle());
    verifyRightEdges(&label, mended);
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
