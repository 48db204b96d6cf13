#include "accessiblefactory.h"
#include "lineeditaccessible.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>

#include <time.h>

namespace {

constexpr int intMin = std::numeric_limits<int>::min();
constexpr int intMax = std::numeric_limits<int>::max();

// Two fields alike in one shown window: one as the program gives it to a screen reader, and one
// with Qt's own interface, asked for while the program's factory is out (Qt keeps the first
// interface it makes for an object).
class FieldPair
{
public:
    FieldPair()
    {
        m_window.resize(400, 80);
        m_mended = new QLineEdit(&m_window);
        m_mended->setGeometry(10, 10, 300, 26);
        m_mendedInterface = QAccessible::queryAccessibleInterface(m_mended);
        QAccessible::removeFactory(screenReaderInterface);
        m_qts = new QLineEdit(&m_window);
        m_qts->setGeometry(10, 44, 300, 26);
        m_qtsInterface = QAccessible::queryAccessibleInterface(m_qts);
        QAccessible::installFactory(screenReaderInterface);
        m_window.show();
    }

    bool isReady()
    {
        return dynamic_cast<LineEditAccessible *>(m_mendedInterface)
            && !dynamic_cast<LineEditAccessible *>(m_qtsInterface)
            && QTest::qWaitForWindowExposed(&m_window);
    }

    // The same text, caret and selection in both; a negative length selects backwards.
    void set(const QString &text, int cursor, int selectionStart = 0, int selectionLength = 0)
    {
        for (QLineEdit *field : {m_mended, m_qts}) {
            field->setText(text);
            field->setCursorPosition(cursor);
            if (selectionLength != 0)
                field->setSelection(selectionStart, selectionLength);
        }
    }

    QLineEdit *mended() const { return m_mended; }
    QLineEdit *qts() const { return m_qts; }
    QAccessibleInterface *mendedInterface() const { return m_mendedInterface; }
    QAccessibleInterface *qtsInterface() const { return m_qtsInterface; }

private:
    QWidget m_window;
    QLineEdit *m_mended;
    QLineEdit *m_qts;
    QAccessibleInterface *m_mendedInterface;
    QAccessibleInterface *m_qtsInterface;
};

// What a field shows of its editing: text, caret and selection.
QString editingState(const QLineEdit *field)
{
    return QStringLiteral("\"%1\" caret %2 selection %3+%4")
        .arg(field->text())
        .arg(field->cursorPosition())
        .arg(field->selectionStart())
        .arg(field->selectedText().size());
}

// Offsets a client may send for a text of `size` characters: inside, at and past both ends,
// the caret's own offset (-2), and the ends of int.
QList<int> offsetsAround(int size)
{
    QList<int> offsets = {intMin, -3, -2, -1, 0, 1, size / 2, size - 1, size, size + 1, intMax};
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    return offsets;
}

// Where Qt 6.4's own search for the word or sentence at an offset never ends (textAtOffset).
bool qtSearchesForever(
    const QString &text, int cursor, int offset, QAccessible::TextBoundaryType boundary)
{
    if (boundary != QAccessible::WordBoundary && boundary != QAccessible::SentenceBoundary)
        return false;
    if (offset == -2)
        offset = cursor;
    if (offset == -1)
        offset = int(text.size());
    if (text.isEmpty())
        return false;
    return offset == text.size()
        || (boundary == QAccessible::WordBoundary && offset == 0
            && !text.front().isLetterOrNumber());
}

struct BoundaryAnswer
{
    QString text;
    int start = -9;
    int end = -9;
    friend bool operator==(const BoundaryAnswer &, const BoundaryAnswer &) = default;

    QString described() const
    {
        return QStringLiteral("\"%1\" %2..%3").arg(text).arg(start).arg(end);
    }
};

// A figure of the process's memory in KiB, from the kernel's status of it ("VmRSS:"); -1 where it
// is not there.
qint64 memoryStatusKiB(QByteArrayView field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The most memory the process has held since the last call, in KiB; -1 where it cannot be read
// or the kernel cannot start the count again.
qint64 peakMemorySinceLastAsked()
{
    const qint64 peak = memoryStatusKiB("VmHWM:");
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1)
        return -1;
    return peak;
}

// The processor time that this thread has taken, in nanoseconds: what a piece of work cost it,
// however busy the other processes keep the cores, where the wall clock also counts the thread's
// waits for a core.
qint64 threadProcessorNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace

namespace QTest {
template<>
inline char *toString(const BoundaryAnswer &answer)
{
    return toString(answer.described());
}
} // namespace QTest

// A text field as the program gives it to a screen reader (LineEditAccessible): its text runs,
// its character places, its answers and edits beside those of Qt's own interface, in the
// application that sets it up as the program does.
class TestLineEditAccessible : public QObject
{
    Q_OBJECT

public:
    enum class Edit {
        SetSelection,
        AddSelection,
        RemoveSelection,
        SetCursor,
        ScrollTo,
        Delete,
        Insert,
        Replace,
        SetValue
    };
    Q_ENUM(Edit)

private slots:
    void initTestCase();
    void fieldTextRuns_data();
    void fieldTextRuns();
    void readsAsQt_data();
    void readsAsQt();
    void editsAsQt_data();
    void editsAsQt();
    void itemsWhereQtSearchesForever_data();
    void itemsWhereQtSearchesForever();
    void characterPlaces_data();
    void characterPlaces();
    void characterPlacesAddedUp_data();
    void characterPlacesAddedUp();
    void fullFieldExtents_data();
    void fullFieldExtents();
    void hugeInsertion_data();
    void hugeInsertion();
    void fieldInterfacesAsQt();
    void fieldTextsSetAsQt_data();
    void fieldTextsSetAsQt();
    void fieldTextsReadAsQt_data();
    void fieldTextsReadAsQt();
    void selectionsFromTheEndAsQt_data();
    void selectionsFromTheEndAsQt();
    void scrolledAsQt_data();
    void scrolledAsQt();
};

void TestLineEditAccessible::initTestCase()
{
    quietOffscreenPlatform();
}

// A field's text is one run of attributes from its start to its end, whatever offset is asked:
// Orca reads the text up to the run's end, and an empty run cut off the last character.
void TestLineEditAccessible::fieldTextRuns_data()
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

void TestLineEditAccessible::fieldTextRuns()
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

// Qt's own answers, on a second field with Qt's interface: every reading of the text and its
// places is the same as Qt gives, with no sum of offsets overflowing where Qt's does: a text span
// is read as Qt reads it with its ends brought to just outside the text. The attribute runs and
// the character places are the mend's own (fieldTextRuns, characterPlaces).
void TestLineEditAccessible::readsAsQt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");

    const QString widest = QStringLiteral("-2147483648");
    const QString sentences = QStringLiteral("Kills 25, deaths 3. Rank me, then clear it all.");
    QTest::newRow("empty") << "" << 0 << 0 << 0;
    QTest::newRow("one digit, caret after it") << "7" << 1 << 0 << 0;
    QTest::newRow("one digit, selected") << "7" << 1 << 0 << 1;
    QTest::newRow("widest number, caret inside") << widest << 4 << 0 << 0;
    QTest::newRow("widest number, selected forwards") << widest << 0 << 2 << 5;
    QTest::newRow("widest number, selected backwards") << widest << 0 << 9 << -6;
    // The word at the first space starts at the text's start, where no word does.
    QTest::newRow("spaces before a number") << "  25" << 4 << 0 << 0;
    QTest::newRow("sentences, caret at the start") << sentences << 0 << 0 << 0;
    QTest::newRow("sentences, all selected") << sentences << 0 << 0 << int(sentences.size());
}

void TestLineEditAccessible::readsAsQt()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);

    FieldPair pair;
    QVERIFY(pair.isReady());
    pair.set(text, cursor, selectionStart, selectionLength);
    QAccessibleInterface *mended = pair.mendedInterface();
    QAccessibleInterface *qts = pair.qtsInterface();
    QAccessibleTextInterface *mendedText = mended->textInterface();
    QAccessibleTextInterface *qtsText = qts->textInterface();
    QVERIFY(mendedText && qtsText && mended->editableTextInterface());

    QCOMPARE(mended->role(), qts->role());
    QCOMPARE(mended->text(QAccessible::Value), qts->text(QAccessible::Value));
    const QAccessible::State state = mended->state();
    const QAccessible::State qtsState = qts->state();
    QVERIFY(state.editable && state.selectableText && state.focusable);
    QCOMPARE(bool(state.editable), bool(qtsState.editable));
    QCOMPARE(bool(state.selectableText), bool(qtsState.selectableText));
    QCOMPARE(bool(state.readOnly), bool(qtsState.readOnly));
    QCOMPARE(bool(state.passwordEdit), bool(qtsState.passwordEdit));
    QCOMPARE(bool(state.focusable), bool(qtsState.focusable));
    QCOMPARE(bool(state.disabled), bool(qtsState.disabled));

    QCOMPARE(mendedText->characterCount(), qtsText->characterCount());
    QCOMPARE(mendedText->cursorPosition(), qtsText->cursorPosition());
    QCOMPARE(mendedText->selectionCount(), qtsText->selectionCount());
    // Without a selection, Qt's own gives the first one as from -1 to -1, which no client can
    // take for a span; the mend answers 0 to 0, as both do for a selection that is not there.
    for (int index : {-1, 0, 1}) {
        int start = -9;
        int end = -9;
        int qtsStart = 0;
        int qtsEnd = 0;
        mendedText->selection(index, &start, &end);
        if (index == 0 && selectionLength != 0)
            qtsText->selection(index, &qtsStart, &qtsEnd);
        QVERIFY2(start == qtsStart && end == qtsEnd,
            qPrintable(QStringLiteral("selection %1: %2..%3, Qt's %4..%5")
                           .arg(index)
                           .arg(start)
                           .arg(end)
                           .arg(qtsStart)
                           .arg(qtsEnd)));
    }

    const QList<int> offsets = offsetsAround(int(text.size()));
    const auto nearby = [&](int offset) {
        return std::clamp(offset, -1, int(text.size()) + 1);
    };
    for (int start : offsets) {
        for (int end : offsets) {
            const QString read = mendedText->text(start, end);
            const QString qtsRead = qtsText->text(nearby(start), nearby(end));
            QVERIFY2(read == qtsRead,
                qPrintable(QStringLiteral("text(%1, %2): \"%3\", Qt's \"%4\"")
                               .arg(start)
                               .arg(end)
                               .arg(read, qtsRead)));
        }
    }

    using Reading = QString (QAccessibleTextInterface::*)(
        int, QAccessible::TextBoundaryType, int *, int *) const;
    const std::pair<const char *, Reading> readings[] = {
        {"textBeforeOffset", &QAccessibleTextInterface::textBeforeOffset},
        {"textAtOffset", &QAccessibleTextInterface::textAtOffset},
        {"textAfterOffset", &QAccessibleTextInterface::textAfterOffset},
    };
    const QAccessible::TextBoundaryType boundaries[]
        = {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
            QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
    for (const auto &[name, reading] : readings) {
        for (QAccessible::TextBoundaryType boundary : boundaries) {
            for (int offset : offsets) {
                if (reading == &QAccessibleTextInterface::textAtOffset
                    && qtSearchesForever(text, pair.mended()->cursorPosition(), offset, boundary))
                    continue;
                BoundaryAnswer answer;
                BoundaryAnswer qtsAnswer;
                answer.text = (mendedText->*reading)(offset, boundary, &answer.start, &answer.end);
                qtsAnswer.text
                    = (qtsText->*reading)(offset, boundary, &qtsAnswer.start, &qtsAnswer.end);
                QVERIFY2(answer == qtsAnswer,
                    qPrintable(QStringLiteral("%1(%2, boundary %3): %4, Qt's %5")
                                   .arg(QLatin1String(name))
                                   .arg(offset)
                                   .arg(int(boundary))
                                   .arg(answer.described(), qtsAnswer.described())));
            }
        }
    }

    // Across the field and a little beyond it, at the text's height.
    for (int x = -6; x <= pair.mended()->width() + 6; x += 3) {
        const QPoint inField(x, pair.mended()->height() / 2);
        QCOMPARE(mendedText->offsetAtPoint(pair.mended()->mapToGlobal(inField)),
            qtsText->offsetAtPoint(pair.qts()->mapToGlobal(inField)));
    }
}

// An edit from a screen reader or voice control, as Qt's own interface makes it on a second
// field; where Qt's would count a negative start from the end, pad the text out to a start past
// it, or take a length that overflows, the mend changes nothing and the expected state is given.
void TestLineEditAccessible::editsAsQt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("typed");
    // Empty: as Qt's own.
    QTest::addColumn<QString>("expected");

    const QString digits = QStringLiteral("2147");
    const QString unchanged = QStringLiteral("\"2147\" caret 4 selection -1+0");
    auto row = [&](const char *name, Edit edit, int index, int start, int end,
                   const QString &typed = {}, const QString &expected = {}) {
        QTest::newRow(name) << digits << 0 << 0 << edit << index << start << end << typed
                            << expected;
    };
    row("select inside", Edit::SetSelection, 0, 1, 3);
    row("select from the start", Edit::SetSelection, 0, 0, 2);
    row("select all", Edit::SetSelection, 0, 0, 4);
    row("select backwards", Edit::SetSelection, 0, 3, 1);
    row("select to past the end", Edit::SetSelection, 0, 2, intMax);
    row("select to before the start", Edit::SetSelection, 0, 2, -5);
    // Qt's own puts the caret at the start of int.
    row("select from the start of int back", Edit::SetSelection, 0, 3, intMin, {},
        "\"2147\" caret 0 selection 0+3");
    row("select from past the end", Edit::SetSelection, 0, 5, 1, {}, unchanged);
    row("select from the end of int", Edit::SetSelection, 0, intMax, 0, {}, unchanged);
    row("select from before the start", Edit::SetSelection, 0, -1, 2, {}, unchanged);
    row("select from the start of int", Edit::SetSelection, 0, intMin, 2, {}, unchanged);
    row("a second selection", Edit::SetSelection, 1, 0, 2);
    row("add a selection", Edit::AddSelection, 0, 1, 4);
    row("caret inside", Edit::SetCursor, 0, 2, 0);
    row("caret past the end", Edit::SetCursor, 0, intMax, 0);
    row("caret before the start", Edit::SetCursor, 0, intMin, 0);
    row("scroll to a span", Edit::ScrollTo, 0, 1, 3);
    row("scroll to the ends of int", Edit::ScrollTo, 0, intMin, intMax);
    row("delete inside", Edit::Delete, 0, 1, 3);
    row("delete all", Edit::Delete, 0, 0, 4);
    row("delete to past the end", Edit::Delete, 0, 2, intMax);
    row("delete nothing at the end", Edit::Delete, 0, 4, 4);
    row("delete backwards", Edit::Delete, 0, 3, 1);
    row("delete from before the start", Edit::Delete, 0, -1, 2, {}, unchanged);
    row("delete from the start of int", Edit::Delete, 0, intMin, 2, {}, unchanged);
    row("insert inside", Edit::Insert, 0, 2, 0, "00");
    row("insert at the start", Edit::Insert, 0, 0, 0, "1");
    row("insert at the end", Edit::Insert, 0, 4, 0, "0");
    row("insert past the end", Edit::Insert, 0, 6, 0, "0", unchanged);
    row("insert at the end of int", Edit::Insert, 0, intMax, 0, "0", unchanged);
    row("insert before the start", Edit::Insert, 0, -1, 0, "0", unchanged);
    row("replace inside", Edit::Replace, 0, 1, 3, "99");
    row("replace to past the end", Edit::Replace, 0, 2, intMax, "5");
    row("replace all", Edit::Replace, 0, 0, 4, "-2147483648");
    row("replace backwards", Edit::Replace, 0, 3, 1, "x", unchanged);
    row("replace from the start of int", Edit::Replace, 0, intMin, intMax, "x", unchanged);
    row("set the value", Edit::SetValue, 0, 0, 0, "25");

    QTest::newRow("remove the selection")
        << digits << 1 << 2 << Edit::RemoveSelection << 0 << 0 << 0 << QString() << QString();
    QTest::newRow("remove a second selection")
        << digits << 1 << 2 << Edit::RemoveSelection << 1 << 0 << 0 << QString() << QString();
    QTest::newRow("insert into an empty field")
        << QString() << 0 << 0 << Edit::Insert << 0 << 0 << 0 << "7" << QString();
    QTest::newRow("select in an empty field")
        << QString() << 0 << 0 << Edit::SetSelection << 0 << 0 << 1 << QString() << QString();
}

void TestLineEditAccessible::editsAsQt()
{
    QFETCH(QString, text);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(Edit, edit);
    QFETCH(int, index);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    // Nothing a client sends makes the field warn of a wrong offset, as QLineEdit does when
    // asked to select from outside its text.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    FieldPair pair;
    QVERIFY(pair.isReady());
    pair.set(text, int(text.size()), selectionStart, selectionLength);
    const auto apply = [&](QAccessibleInterface *accessible) {
        QAccessibleTextInterface *textInterface = accessible->textInterface();
        QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
        switch (edit) {
        case Edit::SetSelection:
            textInterface->setSelection(index, start, end);
            break;
        case Edit::AddSelection:
            textInterface->addSelection(start, end);
            break;
        case Edit::RemoveSelection:
            textInterface->removeSelection(index);
            break;
        case Edit::SetCursor:
            textInterface->setCursorPosition(start);
            break;
        case Edit::ScrollTo:
            textInterface->scrollToSubstring(start, end);
            break;
        case Edit::Delete:
            editable->deleteText(start, end);
            break;
        case Edit::Insert:
            editable->insertText(start, typed);
            break;
        case Edit::Replace:
            editable->replaceText(start, end, typed);
            break;
        case Edit::SetValue:
            accessible->setText(QAccessible::Value, typed);
            break;
        }
    };
    apply(pair.mendedInterface());
    if (expected.isEmpty()) {
        apply(pair.qtsInterface());
        expected = editingState(pair.qts());
    }
    QCOMPARE(editingState(pair.mended()), expected);
}

// Where Qt's own search for the word or sentence at an offset never ends, and the program with
// it stops answering, the mend finds no item there.
void TestLineEditAccessible::itemsWhereQtSearchesForever_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");

    const auto word = QAccessible::WordBoundary;
    const auto sentence = QAccessible::SentenceBoundary;
    QTest::newRow("the word at the end") << "2147" << 0 << 4 << word;
    QTest::newRow("the word at the end, by -1") << "2147" << 0 << -1 << word;
    QTest::newRow("the word at the caret, at the end") << "2147" << 4 << -2 << word;
    QTest::newRow("the sentence at the end") << "Rank me." << 0 << 8 << sentence;
    QTest::newRow("the word at a minus sign") << "-2147483648" << 4 << 0 << word;
    QTest::newRow("the word at the caret, at a minus sign") << "-25" << 0 << -2 << word;
    QTest::newRow("the word at a space alone") << " " << 0 << 0 << word;
}

void TestLineEditAccessible::itemsWhereQtSearchesForever()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, offset);
    QFETCH(QAccessible::TextBoundaryType, boundary);

    QLineEdit field(text);
    field.setCursorPosition(cursor);
    QAccessibleTextInterface *textInterface
        = QAccessible::queryAccessibleInterface(&field)->textInterface();
    BoundaryAnswer answer;
    answer.text = textInterface->textAtOffset(offset, boundary, &answer.start, &answer.end);
    QCOMPARE(answer, (BoundaryAnswer {QString(), -1, -1}));
}

// A screen magnifier follows the caret to the character's rectangle: it stands where the field
// draws the character, whatever the frame and the text margins, from the caret before it to the
// caret after it, and there is none outside the text. Qt's caret rectangle reaches five pixels
// to the left of the caret (QWidgetLineControl::rectForPos).
void TestLineEditAccessible::characterPlaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("frame");
    QTest::addColumn<QMargins>("margins");
    // Two heights, so that the room left above and below the text is odd in one of them,
    // whatever the desktop's font.
    QTest::addColumn<int>("height");

    const QString widest = QStringLiteral("-2147483648");
    QTest::newRow("one digit") << "7" << true << QMargins() << 31;
    QTest::newRow("one digit, a pixel lower") << "7" << true << QMargins() << 30;
    QTest::newRow("widest number") << widest << true << QMargins() << 31;
    QTest::newRow("widest number, no frame") << widest << false << QMargins() << 31;
    QTest::newRow("widest number, text margins") << widest << true << QMargins(9, 3, 4, 1) << 31;
    // Letters that the font kerns, which a sum of the characters' advances would place wrong.
    QTest::newRow("kerned letters") << "To AVAWAY" << true << QMargins() << 31;
}

void TestLineEditAccessible::characterPlaces()
{
    QFETCH(QString, text);
    QFETCH(bool, frame);
    QFETCH(QMargins, margins);
    QFETCH(int, height);

    QWidget window;
    auto *field = new QLineEdit(&window);
    field->setGeometry(20, 10, 300, height);
    field->setFrame(frame);
    field->setTextMargins(margins);
    field->setText(text);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The field places its text as it paints it.
    field->grab();
    QAccessibleTextInterface *textInterface
        = QAccessible::queryAccessibleInterface(field)->textInterface();
    const QPoint origin = field->mapToGlobal(QPoint(0, 0));
    const auto caretLeft = [field](int position) {
        field->setCursorPosition(position);
        return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() + 5;
    };
    const auto caretTop = [field] {
        return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().top();
    };

    for (int offset = 0; offset < text.size(); ++offset) {
        const QRect place = textInterface->characterRect(offset).translated(-origin);
        QCOMPARE(place.left(), caretLeft(offset));
        QCOMPARE(place.top(), caretTop());
        QCOMPARE(place.height(), field->fontMetrics().height());
        // The character's own advance, rounded alone, may end a pixel off the next caret.
        QVERIFY(std::abs(place.left() + place.width() - caretLeft(offset + 1)) <= 1);
    }
    for (int outside : {intMin, -1, int(text.size()), int(text.size()) + 1, intMax})
        QCOMPARE(textInterface->characterRect(outside), QRect());
}

// Where the font draws characters as one glyph (a ligature), their places are added up from the
// text's start: the first character stands where the caret does before it, and each of the others
// a pixel or two from the caret, without the ligature's own spacing.
void TestLineEditAccessible::characterPlacesAddedUp_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ligatures first") << "fifl ffi";
    QTest::newRow("ligatures after a number") << "25 office";
}

void TestLineEditAccessible::characterPlacesAddedUp()
{
    QFETCH(QString, text);

    QWidget window;
    auto *field = new QLineEdit(&window);
    field->setGeometry(20, 10, 300, 31);
    field->setText(text);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    field->grab();
    QAccessibleTextInterface *textInterface
        = QAccessible::queryAccessibleInterface(field)->textInterface();
    const QPoint origin = field->mapToGlobal(QPoint(0, 0));
    const auto caretLeft = [field](int position) {
        field->setCursorPosition(position);
        return field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() + 5;
    };
    QCOMPARE(textInterface->characterRect(0).translated(-origin).left(), caretLeft(0));
    for (int offset = 1; offset < text.size(); ++offset) {
        const QRect place = textInterface->characterRect(offset).translated(-origin);
        QVERIFY2(std::abs(place.left() - caretLeft(offset)) <= 2,
            qPrintable(QStringLiteral("%1: %2, the caret at %3")
                           .arg(offset)
                           .arg(place.left())
                           .arg(caretLeft(offset))));
    }
}

// A screen reader asks where each character of a range stands, one offset at a time (Qt's AT-SPI
// bridge, GetRangeExtents): for a full field, all 32767 of them answer together, at a cost that
// grows with the field's length and no faster, where measuring the text up to each offset took
// 43 s. So do texts whose characters are not one glyph each, or run right to left, and a field
// in a font of its own, as the program's windows give theirs.
void TestLineEditAccessible::fullFieldExtents_data()
{
    QTest::addColumn<QString>("repeated");
    QTest::addColumn<bool>("ownFont");
    QTest::newRow("digits") << "7" << false;
    QTest::newRow("ligatures") << "fi" << false;
    QTest::newRow("right to left") << "\u05D0\u05D1" << false;
    QTest::newRow("digits, in the field's own font") << "7" << true;
}

void TestLineEditAccessible::fullFieldExtents()
{
    QFETCH(QString, repeated);
    QFETCH(bool, ownFont);

    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A shown field of the given length, the text repeated up to it.
    const auto shownField = [&](qsizetype length) {
        auto *field = new QLineEdit(&window);
        field->setGeometry(20, 10, 300, 31);
        if (ownFont) {
            QFont font = field->font();
            font.setPointSize(font.pointSize() + 2);
            field->setFont(font);
        }
        field->setText(repeated.repeated(length / repeated.size()));
        field->show();
        return field;
    };
    // The extents of every character of the field's text, asked one offset at a time, and the
    // processor time that this thread took for them.
    const auto rangeExtents = [](QLineEdit *field, qint64 *cost) {
        QAccessibleTextInterface *textInterface
            = QAccessible::queryAccessibleInterface(field)->textInterface();
        const qint64 start = threadProcessorNanoseconds();
        const int count = textInterface->characterCount();
        QRect extents;
        for (int offset = 0; offset < count; ++offset)
            extents |= textInterface->characterRect(offset);
        *cost = threadProcessorNanoseconds() - start;
        return extents;
    };

    // How the cost grows with the length: a range 8 times as long costs 8 times as much where
    // the places are found once for the text, and 64 times as much where the text is measured
    // up to each offset; the bound stands between them. Each length is asked of a field of its
    // own, so that its places are found anew, three times in turn, and the cheapest of each is
    // compared. Processor time, not the wall clock: the thread's waits for a core, with every
    // core busy, do not count. The lengths are a 64th of a full field and eight times that, so
    // that even the text laid out anew for each offset fails within seconds, before the full
    // field below.
    const int maxLength = QLineEdit().maxLength();
    const qsizetype shortLength = maxLength / 64 / repeated.size() * repeated.size();
    const qsizetype longLength = shortLength * 8;
    qint64 cost = 0;
    // The font's glyphs are cached on the first use.
    rangeExtents(std::unique_ptr<QLineEdit>(shownField(shortLength)).get(), &cost);
    qint64 shortCost = std::numeric_limits<qint64>::max();
    qint64 longCost = std::numeric_limits<qint64>::max();
    for (int round = 0; round < 3; ++round) {
        for (const auto &[length, cheapest] :
            {std::pair(shortLength, &shortCost), std::pair(longLength, &longCost)}) {
            rangeExtents(std::unique_ptr<QLineEdit>(shownField(length)).get(), &cost);
            *cheapest = std::min(*cheapest, cost);
        }
    }
    const double growth = double(longCost) / double(std::max<qint64>(shortCost, 1));
    const QString costs = QStringLiteral("%1 characters took %2 ms of processor time, %3 took "
                                         "%4 ms: %5 times as much for 8 times the length")
                              .arg(shortLength)
                              .arg(shortCost / 1e6, 0, 'f', 2)
                              .arg(longLength)
                              .arg(longCost / 1e6, 0, 'f', 2)
                              .arg(growth, 0, 'f', 1);
    qInfo("%s", qPrintable(costs));
    QVERIFY2(growth < 24, qPrintable(costs));

    // From the first character's start to the last one's end, the whole text's width.
    QLineEdit *field = shownField(maxLength);
    QCOMPARE(field->text().size(), maxLength / repeated.size() * repeated.size());
    if (ownFont)
        QVERIFY(field->font() != QFont());
    const QRect extents = rangeExtents(field, &cost);
    qInfo("the extents of a full field took %.1f ms of processor time", cost / 1e6);
    QAccessibleTextInterface *textInterface
        = QAccessible::queryAccessibleInterface(field)->textInterface();
    const QRect first = textInterface->characterRect(0);
    const QRect last = textInterface->characterRect(textInterface->characterCount() - 1);
    QCOMPARE(extents.left(), first.left());
    QCOMPARE(extents.right(), last.right());
    QVERIFY(std::abs(extents.width() - field->fontMetrics().horizontalAdvance(field->text())) <= 1);
}

// An insertion longer than the field takes, as Qt's bridge pads one out to the length a client
// names: the field keeps what QLineEdit keeps of the whole edit, the start of the insertion
// and nothing after it, and none of the rest is copied on the way, nor room kept for it.
void TestLineEditAccessible::hugeInsertion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("kept");

    QTest::newRow("into an empty field") << "" << 6 << 0 << 0 << "888888";
    QTest::newRow("at the start") << "2147" << 6 << 0 << 0 << "888888";
    QTest::newRow("inside") << "2147" << 6 << 2 << 2 << "218888";
    QTest::newRow("at the end") << "2147" << 6 << 4 << 4 << "214788";
    QTest::newRow("over the middle") << "2147" << 6 << 1 << 3 << "288888";
    QTest::newRow("into a full field") << "214748" << 6 << 3 << 3 << "214888";
}

void TestLineEditAccessible::hugeInsertion()
{
    QFETCH(QString, text);
    QFETCH(int, maxLength);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, kept);

    QLineEdit field;
    field.setMaxLength(maxLength);
    field.setText(text);
    QAccessibleEditableTextInterface *editable
        = QAccessible::queryAccessibleInterface(&field)->editableTextInterface();
    // 512 MiB: a copy of it is seen in the process's peak memory, whatever else the test holds.
    const QString huge(qsizetype(1) << 28, u'8');
    const qint64 before = memoryStatusKiB("VmRSS:");
    if (peakMemorySinceLastAsked() < 0 || before < 0)
        QSKIP("the kernel does not let the process count its peak memory again");
    const qint64 addressesBefore = memoryStatusKiB("VmPeak:");
    editable->replaceText(start, end, huge);
    const qint64 peak = peakMemorySinceLastAsked();
    const qint64 addressesTaken = memoryStatusKiB("VmPeak:") - addressesBefore;
    QCOMPARE(field.text(), kept);
    qInfo("the edit took %lld KiB at its peak", peak - before);
    QVERIFY2(peak - before < 64 * 1024, qPrintable(QString::number(peak - before)));
    QVERIFY2(addressesTaken < 64 * 1024, qPrintable(QString::number(addressesTaken)));
}

// A field offers a screen reader every interface that Qt's own does, those that Qt gives any
// widget included: its actions are Qt's, and the focus action gives it the keyboard.
void TestLineEditAccessible::fieldInterfacesAsQt()
{
    FieldPair pair;
    QVERIFY(pair.isReady());
    QAccessibleInterface *mended = pair.mendedInterface();
    QAccessibleInterface *qts = pair.qtsInterface();
    for (int type = QAccessible::TextInterface; type <= QAccessible::HyperlinkInterface; ++type) {
        const auto interface = QAccessible::InterfaceType(type);
        QVERIFY2(bool(mended->interface_cast(interface)) == bool(qts->interface_cast(interface)),
            qPrintable(QStringLiteral("interface %1").arg(type)));
    }
    QAccessibleActionInterface *actions = mended->actionInterface();
    QVERIFY(actions && qts->actionInterface());
    QCOMPARE(actions->actionNames(), qts->actionInterface()->actionNames());
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));

    pair.mended()->activateWindow();
    QVERIFY(waitForActive(pair.mended()->window()));
    pair.qts()->setFocus();
    QCOMPARE(QApplication::focusWidget(), pair.qts());
    actions->doAction(QAccessibleActionInterface::setFocusAction());
    QCOMPARE(QApplication::focusWidget(), pair.mended());
}

// A text that a client sets through the interface is taken as Qt's own interface takes it: the
// value is typed into the field, and a name, description or help changes nothing, neither those
// texts nor what the field holds.
void TestLineEditAccessible::fieldTextsSetAsQt_data()
{
    QTest::addColumn<QAccessible::Text>("kind");
    QTest::addColumn<QString>("given");
    QTest::newRow("name") << QAccessible::Name << "Kills";
    QTest::newRow("description") << QAccessible::Description << "How many you killed";
    QTest::newRow("help") << QAccessible::Help << "Type a number";
    QTest::newRow("value") << QAccessible::Value << "25";
}

void TestLineEditAccessible::fieldTextsSetAsQt()
{
    QFETCH(QAccessible::Text, kind);
    QFETCH(QString, given);

    FieldPair pair;
    QVERIFY(pair.isReady());
    pair.set(QStringLiteral("2147"), 4);
    for (QAccessibleInterface *accessible : {pair.mendedInterface(), pair.qtsInterface()})
        accessible->setText(kind, given);
    QCOMPARE(editingState(pair.mended()), editingState(pair.qts()));
    QCOMPARE(pair.mended()->accessibleName(), pair.qts()->accessibleName());
    QCOMPARE(pair.mended()->accessibleDescription(), pair.qts()->accessibleDescription());
    for (const auto read :
        {QAccessible::Name, QAccessible::Description, QAccessible::Help, QAccessible::Value}) {
        QCOMPARE(pair.mendedInterface()->text(read), pair.qtsInterface()->text(read));
    }
    QCOMPARE(pair.mended()->text(), kind == QAccessible::Value ? given : QStringLiteral("2147"));
}

// A field's texts are read as Qt's own interface reads them: the value is what it holds, and an
// empty description is its placeholder, which a screen reader says as it reaches the field; its
// name and the rest are the widget's.
void TestLineEditAccessible::fieldTextsReadAsQt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("description");
    QTest::newRow("a placeholder alone") << ""
                                         << "Kills"
                                         << ""
                                         << "Kills";
    QTest::newRow("a placeholder and a number") << "25"
                                                << "Kills"
                                                << ""
                                                << "Kills";
    QTest::newRow("a placeholder under a tooltip") << ""
                                                   << "Kills"
                                                   << "How many you killed"
                                                   << "How many you killed";
    QTest::newRow("no placeholder") << "25"
                                    << ""
                                    << ""
                                    << "";
}

void TestLineEditAccessible::fieldTextsReadAsQt()
{
    QFETCH(QString, text);
    QFETCH(QString, placeholder);
    QFETCH(QString, toolTip);
    QFETCH(QString, description);

    FieldPair pair;
    QVERIFY(pair.isReady());
    for (QLineEdit *field : {pair.mended(), pair.qts()}) {
        field->setPlaceholderText(placeholder);
        field->setToolTip(toolTip);
    }
    pair.set(text, int(text.size()));
    for (const auto read : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
             QAccessible::Help, QAccessible::Accelerator}) {
        QCOMPARE(pair.mendedInterface()->text(read), pair.qtsInterface()->text(read));
    }
    QCOMPARE(pair.mendedInterface()->text(QAccessible::Description), description);
    QCOMPARE(pair.mendedInterface()->text(QAccessible::Value), text);
}

// A selection that a client starts at the text's end is made as Qt's own makes it: an empty one
// there puts the caret at the end and clears what was selected, and one that ends before it
// selects backwards.
void TestLineEditAccessible::selectionsFromTheEndAsQt_data()
{
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<int>("end");
    QTest::newRow("empty, over a selection") << 1 << 2 << 4;
    QTest::newRow("empty, past the end") << 1 << 2 << intMax;
    QTest::newRow("backwards") << 0 << 0 << 1;
    QTest::newRow("backwards to before the start") << 0 << 0 << -5;
}

void TestLineEditAccessible::selectionsFromTheEndAsQt()
{
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(int, end);

    FieldPair pair;
    QVERIFY(pair.isReady());
    pair.set(QStringLiteral("2147"), 1, selectionStart, selectionLength);
    const QString before = editingState(pair.mended());
    for (QAccessibleInterface *accessible : {pair.mendedInterface(), pair.qtsInterface()})
        accessible->textInterface()->setSelection(0, 4, end);
    QCOMPARE(editingState(pair.mended()), editingState(pair.qts()));
    QVERIFY(editingState(pair.mended()) != before);
}

// Scrolled to a span, the field moves its caret as under Qt's own interface, to the span's end and
// then to its start, each move reported to a screen reader, and shows the same part of a text
// longer than itself.
void TestLineEditAccessible::scrolledAsQt_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::newRow("a span near the end") << 40 << 55;
    QTest::newRow("a span longer than the field") << 5 << 58;
    QTest::newRow("a span in view") << 0 << 10;
}

void TestLineEditAccessible::scrolledAsQt()
{
    QFETCH(int, start);
    QFETCH(int, end);

    FieldPair pair;
    QVERIFY(pair.isReady());
    pair.set(QStringLiteral("2147483647").repeated(6), 0);
    QVERIFY(pair.mended()->fontMetrics().horizontalAdvance(pair.mended()->text())
        > pair.mended()->width());
    QSignalSpy moves(pair.mended(), &QLineEdit::cursorPositionChanged);
    QSignalSpy qtsMoves(pair.qts(), &QLineEdit::cursorPositionChanged);
    for (QAccessibleInterface *accessible : {pair.mendedInterface(), pair.qtsInterface()})
        accessible->textInterface()->scrollToSubstring(start, end);
    QCOMPARE(moves, qtsMoves);
    QCOMPARE(moves.count(), 2);
    QCOMPARE(editingState(pair.mended()), editingState(pair.qts()));
    // Where the caret stands as the field is drawn, which is when QLineEdit scrolls.
    const auto caretShown = [](QLineEdit *field) {
        field->grab();
        return field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    };
    QCOMPARE(caretShown(pair.mended()), caretShown(pair.qts()));
}

KESTRINE_TEST_MAIN(TestLineEditAccessible)
#include "tst_lineeditaccessible.moc"
