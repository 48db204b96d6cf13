#include "reachablemenustyle.h"
#include "windowtesting.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMenu>
#include <QMetaEnum>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTest>

// The style of a menu whose disabled items the keyboard reaches (ReachableMenuStyle): its hints
// and its drawing beside the application's style.
class TestReachableMenuStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void menuStyleHints();
    void disabledItemsReached_data();
    void disabledItemsReached();
    void menuItemsDrawn_data();
    void menuItemsDrawn();
};

void TestReachableMenuStyle::initTestCase()
{
    quietOffscreenPlatform();
}

// The menu style answers every hint as the application's style does, but one: the arrow keys
// stop on disabled items too.
void TestReachableMenuStyle::menuStyleHints()
{
    QMenu menu;
    ReachableMenuStyle::install(&menu);
    QStyle *style = menu.style();
    QVERIFY(qobject_cast<ReachableMenuStyle *>(style));
    ReachableMenuStyle::install(&menu);
    QCOMPARE(menu.style(), style);

    QStyleOptionMenuItem option;
    option.initFrom(&menu);
    QCOMPARE(style->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, &option, &menu), 1);
    QCOMPARE(
        QApplication::style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, &option, &menu),
        0);
    const QMetaEnum hints = QMetaEnum::fromType<QStyle::StyleHint>();
    for (int i = 0; i < hints.keyCount(); ++i) {
        const auto hint = QStyle::StyleHint(hints.value(i));
        if (hint == QStyle::SH_Menu_AllowActiveAndDisabled || hint == QStyle::SH_CustomBase)
            continue;
        QVERIFY2(style->styleHint(hint, &option, &menu)
                == QApplication::style()->styleHint(hint, &option, &menu),
            hints.key(i));
    }
}

// Down from the first item stops on the disabled one under the mend, and passes over it in Qt's
// own menu.
void TestReachableMenuStyle::disabledItemsReached_data()
{
    QTest::addColumn<bool>("mended");
    QTest::addColumn<QString>("reached");
    QTest::newRow("with the style") << true << "Oddball";
    QTest::newRow("Qt's own") << false << "About";
}

void TestReachableMenuStyle::disabledItemsReached()
{
    QFETCH(bool, mended);
    QFETCH(QString, reached);

    QMenu menu;
    QAction *first = menu.addAction(QStringLiteral("Slayer"));
    menu.addAction(QStringLiteral("Oddball"))->setEnabled(false);
    menu.addAction(QStringLiteral("About"));
    if (mended)
        ReachableMenuStyle::install(&menu);
    menu.popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    menu.setActiveAction(first);
    QTest::keyClick(&menu, Qt::Key_Down);
    QVERIFY(menu.activeAction());
    QCOMPARE(menu.activeAction()->text(), reached);
}

// A menu item is drawn as the application's style draws it, text and all; a disabled one under
// the keyboard, which the style leaves unmarked, gets an outline in the highlight colour and
// keeps its grey text inside it.
void TestReachableMenuStyle::menuItemsDrawn_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("selected");
    QTest::newRow("enabled") << true << false;
    QTest::newRow("enabled, under the keyboard") << true << true;
    QTest::newRow("disabled") << false << false;
    QTest::newRow("disabled, under the keyboard") << false << true;
}

void TestReachableMenuStyle::menuItemsDrawn()
{
    QFETCH(bool, enabled);
    QFETCH(bool, selected);

    QMenu menu;
    ReachableMenuStyle::install(&menu);
    QStyleOptionMenuItem option;
    option.initFrom(&menu);
    option.rect = QRect(0, 0, 160, 24);
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.text = QStringLiteral("King of the Hill");
    option.state.setFlag(QStyle::State_Enabled, enabled);
    option.state.setFlag(QStyle::State_Selected, selected);
    const auto drawn = [&](const QStyle *style, const QStyleOptionMenuItem &item) {
        QImage picture(option.rect.size(), QImage::Format_ARGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        style->drawControl(QStyle::CE_MenuItem, &item, &painter, &menu);
        return picture;
    };
    const QImage mended = drawn(menu.style(), option);
    const QImage qts = drawn(QApplication::style(), option);
    QStyleOptionMenuItem untitled = option;
    untitled.text.clear();
    QVERIFY(mended != drawn(menu.style(), untitled));

    if (enabled || !selected) {
        QCOMPARE(mended, qts);
        return;
    }
    // One pixel in from either side, along the top and the bottom rows.
    const QRect outline = option.rect.adjusted(1, 0, -1, 0);
    const QRgb highlight = option.palette.color(QPalette::Active, QPalette::Highlight).rgb();
    for (const QPoint corner : {outline.topLeft(), outline.topRight(), outline.bottomLeft(),
             outline.bottomRight(), QPoint(outline.center().x(), outline.top())})
        QCOMPARE(QColor(mended.pixel(corner)), QColor(highlight));
    const QRect inside = outline.adjusted(1, 1, -1, -1);
    QCOMPARE(mended.copy(inside), qts.copy(inside));
}

KESTRINE_TEST_MAIN(TestReachableMenuStyle)
#include "tst_reachablemenustyle.moc"
