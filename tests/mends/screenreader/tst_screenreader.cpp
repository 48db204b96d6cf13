#include "windowpane.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>

// The screen-reader mends on fixtures of their own, in the application that sets them up as the
// program does: a text field's text runs, a field's first focus, and a client area under a
// heading. What the windows then tell a screen reader is tst_accessibility's.
class TestScreenReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fieldTextRuns_data();
    void fieldTextRuns();
    void firstFocusBeforeCaret_data();
    void firstFocusBeforeCaret();
    void paneUnderHeading();
};

void TestScreenReader::initTestCase()
{
    quietOffscreenPlatform();
}

// A field's text is one run of attributes from its start to its end, whatever offset is asked:
// Orca reads the text up to the run's end, and an empty run cut off the last character.
void TestScreenReader::fieldTextRuns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("runStart");
    QTest::addColumn<int>("runEnd");

    QTest::newRow("empty field") << "" << 0 << 0 << 0;
    QTest::newRow("one digit, at its start") << "3" << 0 << 0 << 1;
    QTest::newRow("one digit, at its end") << "3" << 1 << 0 << 1;
    QTest::newRow("two digits, between them") << "22" << 1 << 0 << 2;
    QTest::newRow("letters, at the last one") << "abc" << 2 << 0 << 3;
    QTest::newRow("before the start") << "22" << -1 << -1 << -1;
    QTest::newRow("past the end") << "22" << 3 << -1 << -1;
}

void TestScreenReader::fieldTextRuns()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(int, runStart);
    QFETCH(int, runEnd);

    QLineEdit field;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&field);
    QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
    QAccessibleTextInterface *textInterface = accessible->textInterface();
    QVERIFY(editable && textInterface);
    // Typed as a screen reader's user may: through the interface.
    editable->replaceText(0, textInterface->characterCount(), text);
    QCOMPARE(field.text(), text);

    int start = -2;
    int end = -2;
    QCOMPARE(textInterface->attributes(offset, &start, &end), QString());
    QCOMPARE(start, runStart);
    QCOMPARE(end, runEnd);

    // All of it is read, and all of it is selected when the field selects all.
    QCOMPARE(textInterface->text(0, textInterface->characterCount()), text);
    QCOMPARE(accessible->text(QAccessible::Value), text);
    field.selectAll();
    QCOMPARE(textInterface->selectionCount(), text.isEmpty() ? 0 : 1);
    if (!text.isEmpty()) {
        textInterface->selection(0, &start, &end);
        QCOMPARE(QPair(start, end), QPair(0, int(text.size())));
    }
}

// A field's first focus comes without a caret move: Qt reports the accessible caret move
// together with cursorPositionChanged, and Orca drops the focus of a field whose caret move came
// first, so that a user tabbing into it hears only "tab".
void TestScreenReader::firstFocusBeforeCaret_data()
{
    QTest::addColumn<int>("tabs");
    QTest::newRow("the second field") << 1;
    QTest::newRow("the third field") << 2;
    QTest::newRow("the fourth field") << 3;
}

void TestScreenReader::firstFocusBeforeCaret()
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

// Under a heading, a client area is a panel named and labelled by it, which Orca says on the way
// into the window; without one it is the plain client area that Qt makes of any widget.
void TestScreenReader::paneUnderHeading()
{
    QWidget window;
    auto *pane = new WindowPane(&window);
    auto *heading = new QLabel(QStringLiteral("Enter Information"), pane);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(pane);
    QCOMPARE(accessible->role(), QAccessible::Client);
    QCOMPARE(accessible->text(QAccessible::Name), QString());
    QVERIFY(accessible->relations(QAccessible::Label).isEmpty());

    pane->setHeading(heading);
    QCOMPARE(accessible->role(), QAccessible::Grouping);
    QCOMPARE(accessible->text(QAccessible::Name), heading->text());
    QStringList labels;
    for (const auto &[label, relation] : accessible->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    QCOMPARE(labels, QStringList({heading->text()}));
}

KESTRINE_TEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
