#include "windowtesting.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

// A text field's first focus, in the application that primes every field's caret as the
// program does (CaretPrimer).
class TestCaretPrimer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstFocusBeforeCaret_data();
    void firstFocusBeforeCaret();
};

void TestCaretPrimer::initTestCase()
{
    quietOffscreenPlatform();
}

// A field's first focus comes without a caret move: Qt reports the accessible caret move
// together with cursorPositionChanged, and Orca drops the focus of a field whose caret move came
// first, so that a user tabbing into it hears only "tab".
void TestCaretPrimer::firstFocusBeforeCaret_data()
{
    QTest::addColumn<int>("tabs");
    QTest::newRow("the second field") << 1;
    QTest::newRow("the third field") << 2;
    QTest::newRow("the fourth field") << 3;
}

void TestCaretPrimer::firstFocusBeforeCaret()
{
    QFETCH(int, tabs);

    // A window whose fields have never had the focus.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QList<QLineEdit *> fields;
    for (int i = 0; i < 4; ++i)
        layout->addWidget(fields.emplace_back(new QLineEdit));
    fields.first()->setFocus();
    window.show();
    QVERIFY(waitForActive(&window));
    QLineEdit *target = fields.at(tabs);
    QSignalSpy caretMoves(target, &QLineEdit::cursorPositionChanged);
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

    QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(caretMoves.count(), 0);
    // The caret still moves as the user types.
    QTest::keyClicks(target, QStringLiteral("22"));
    QCOMPARE(caretMoves.count(), 2);
}

KESTRINE_TEST_MAIN(TestCaretPrimer)
#include "tst_caretprimer.moc"
