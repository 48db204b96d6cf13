#include "spokenmessagetext.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// A message box's texts as a screen reader finds them when the box opens (SpokenMessageText).
class TestSpokenMessageText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textsNotFocusable_data();
    void textsNotFocusable();
    void textStillSelectable();
};

void TestSpokenMessageText::initTestCase()
{
    quietOffscreenPlatform();
}

namespace {

QLabel *boxLabel(QMessageBox &box, const char *name)
{
    return box.findChild<QLabel *>(QString::fromLatin1(name));
}

} // namespace

// Qt's box gives its texts a focus on click, which tells Orca 51 to leave them unsaid; with the
// mend they are plain texts, and everything else a screen reader is told of them is Qt's.
void TestSpokenMessageText::textsNotFocusable_data()
{
    QTest::addColumn<bool>("mended");
    QTest::newRow("Qt's own box") << false;
    QTest::newRow("the box mended") << true;
}

void TestSpokenMessageText::textsNotFocusable()
{
    QFETCH(bool, mended);
    QMessageBox box;
    box.setText(QStringLiteral("Your rank is: Level 6 Capt. Keys"));
    box.setInformativeText(QStringLiteral("A second line."));
    if (mended)
        SpokenMessageText::install(&box);

    for (const char *name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
        QLabel *label = boxLabel(box, name);
        QVERIFY2(label, name);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(bool(accessible->state().focusable), !mended);
        QCOMPARE(accessible->role(), QAccessible::StaticText);
        QCOMPARE(accessible->text(QAccessible::Name), label->text());
        QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
    }
}

// The text can still be selected with the mouse and copied, by its menu or the copy key; a click
// on it leaves the focus on the button, where Enter and Space answer the box.
void TestSpokenMessageText::textStillSelectable()
{
    QMessageBox box;
    box.setText(QStringLiteral("Your rank is: Level 6 Capt. Keys"));
    box.setStandardButtons(QMessageBox::Ok);
    SpokenMessageText::install(&box);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QTRY_COMPARE(QApplication::focusWidget(), box.button(QMessageBox::Ok));

    QLabel *label = boxLabel(box, "qt_msgbox_label");
    const int middle = label->height() / 2;
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(1, middle));
    QTest::mouseMove(label, QPoint(label->width() - 1, middle));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() - 1, middle));
    QCOMPARE(label->selectedText(), label->text());
    QCOMPARE(QApplication::focusWidget(), box.button(QMessageBox::Ok));
    // The copy key copies it, as it did when the click gave the text the focus.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), label->text());
}

KESTRINE_TEST_MAIN(TestSpokenMessageText)
#include "tst_spokenmessagetext.moc"
