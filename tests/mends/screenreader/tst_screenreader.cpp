#include "accessiblefactory.h"
#include "lineeditaccessible.h"
#include "menuitemaccessible.h"
#include "reachablemenustyle.h"
#include "releasetrigger.h"
#include "windowpane.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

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

// One window with a menu bar and a menu of every kind of item a program has: plain, with a
// mnemonic, disabled, with a shortcut, checked, a separator, a submenu, and texts with a plain
// "&". Built twice, once with the program's interfaces and once with Qt's own (asked for while
// the program's factory is out, as FieldPair does), and placed alike.
class MenuFixture
{
public:
    explicit MenuFixture(bool mended)
    {
        m_window.setObjectName(QStringLiteral("window"));
        m_window.setGeometry(40, 40, 300, 200);
        auto *bar = new QMenuBar(&m_window);
        bar->setObjectName(QStringLiteral("bar"));
        m_menu = bar->addMenu(QStringLiteral("&File"));
        m_menu->setObjectName(QStringLiteral("file"));
        m_menu->addAction(QStringLiteral("&Slayer"));
        m_menu->addAction(QStringLiteral("Oddball"))->setEnabled(false);
        m_menu->addAction(QStringLiteral("Fish && Chips"))->setShortcut(QKeySequence::Save);
        QAction *checked = m_menu->addAction(QStringLiteral("Sound &&&On"));
        checked->setCheckable(true);
        checked->setChecked(true);
        m_menu->addSeparator();
        QMenu *more = m_menu->addMenu(QStringLiteral("&More"));
        more->setObjectName(QStringLiteral("more"));
        more->addAction(QStringLiteral("Race&"));
        m_menu->addAction(QStringLiteral("E&xit"));
        bar->addAction(QStringLiteral("&Help"));
        bar->setGeometry(0, 0, 300, 24);
        for (QAction *action : m_menu->actions())
            action->setObjectName(action->text());

        if (!mended)
            QAccessible::removeFactory(screenReaderInterface);
        // Every item's interface is made now, and kept for the fixture's life.
        QAccessibleInterface *barInterface = QAccessible::queryAccessibleInterface(bar);
        for (int i = 0; i < barInterface->childCount(); ++i)
            m_items << barInterface->child(i);
        for (QMenu *menu : {m_menu, more}) {
            QAccessibleInterface *menuInterface = QAccessible::queryAccessibleInterface(menu);
            for (int i = 0; i < menuInterface->childCount(); ++i)
                m_items << menuInterface->child(i);
        }
        if (!mended)
            QAccessible::installFactory(screenReaderInterface);
        m_window.show();
    }

    QWidget *window() { return &m_window; }
    QMenu *menu() const { return m_menu; }
    const QList<QAccessibleInterface *> &items() const { return m_items; }

private:
    QWidget m_window;
    QMenu *m_menu;
    QList<QAccessibleInterface *> m_items;
};

QString objectName(const QAccessibleInterface *accessible)
{
    if (!accessible)
        return QStringLiteral("none");
    return accessible->object() ? accessible->object()->objectName() : QStringLiteral("no object");
}

// All that a screen reader can ask of a menu item but its action, as text.
QStringList describedItem(QAccessibleInterface *item)
{
    QAccessible::State state = item->state();
    quint64 stateBits = 0;
    static_assert(sizeof(state) == sizeof(stateBits));
    std::memcpy(&stateBits, &state, sizeof(stateBits));
    QStringList described = {
        objectName(item),
        QStringLiteral("valid %1").arg(item->isValid()),
        QStringLiteral("role %1").arg(item->role()),
        QStringLiteral("state %1").arg(stateBits, 0, 16),
        QStringLiteral("rect %1,%2 %3x%4")
            .arg(item->rect().x())
            .arg(item->rect().y())
            .arg(item->rect().width())
            .arg(item->rect().height()),
        QStringLiteral("window %1").arg(item->window() ? item->window()->objectName() : "none"),
        QStringLiteral("parent %1, at %2")
            .arg(objectName(item->parent()))
            .arg(item->parent() ? item->parent()->indexOfChild(item) : -9),
        QStringLiteral("children %1: %2").arg(item->childCount()).arg(objectName(item->child(0))),
        QStringLiteral("child at its centre %1")
            .arg(objectName(item->childAt(item->rect().center().x(), item->rect().center().y()))),
    };
    for (QAccessible::Text text : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
             QAccessible::Help, QAccessible::Accelerator})
        described << QStringLiteral("text %1 \"%2\"").arg(text).arg(item->text(text));
    QAccessibleActionInterface *actions = item->actionInterface();
    described << QStringLiteral("actions %1").arg(actions ? "yes" : "none");
    for (const QString &action : actions ? actions->actionNames() : QStringList()) {
        described << QStringLiteral("action %1 [%2] \"%3\"")
                         .arg(action, actions->keyBindingsForAction(action).join(u','),
                             actions->localizedActionName(action));
    }
    for (QAccessible::InterfaceType type :
        {QAccessible::TextInterface, QAccessible::EditableTextInterface,
            QAccessible::ValueInterface, QAccessible::TableInterface})
        described
            << QStringLiteral("interface %1 %2").arg(type).arg(bool(item->interface_cast(type)));
    return described;
}

} // namespace

namespace QTest {
template<>
inline char *toString(const BoundaryAnswer &answer)
{
    return toString(answer.described());
}
} // namespace QTest

// The screen-reader mends on fixtures of their own, in the application that sets them up as the
// program does: a text field's text runs, a field's first focus, and a client area under a
// heading. What the windows then tell a screen reader is tst_accessibility's.
class TestScreenReader : public QObject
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
    enum class Afterward { SecondChoice, ReleaseAlone, MenuHidden, OtherKeyBetween };
    Q_ENUM(Afterward)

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
    void firstFocusBeforeCaret_data();
    void firstFocusBeforeCaret();
    void paneUnderHeading();
    void menuStyleHints();
    void disabledItemsReached_data();
    void disabledItemsReached();
    void menuItemsDrawn_data();
    void menuItemsDrawn();
    void keysOnRelease_data();
    void keysOnRelease();
    void releaseAfterward_data();
    void releaseAfterward();
    void fullFieldExtents_data();
    void fullFieldExtents();
    void hugeInsertion_data();
    void hugeInsertion();
    void menuItemsReadAsQt_data();
    void menuItemsReadAsQt();
    void menuItemPressAnswersFirst_data();
    void menuItemPressAnswersFirst();
    void fieldInterfacesAsQt();
    void fieldTextsSetAsQt_data();
    void fieldTextsSetAsQt();
    void otherWidgetsLeftToQt_data();
    void otherWidgetsLeftToQt();
    void selectionsFromTheEndAsQt_data();
    void selectionsFromTheEndAsQt();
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

// Qt's own answers, on a second field with Qt's interface: every reading of the text and its
// places is the same as Qt gives, with no sum of offsets overflowing where Qt's does: a text span
// is read as Qt reads it with its ends brought to just outside the text. The attribute runs and
// the character places are the mend's own (fieldTextRuns, characterPlaces).
void TestScreenReader::readsAsQt_data()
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
    QTest::newRow("sentences, caret at the start") << sentences << 0 << 0 << 0;
    QTest::newRow("sentences, all selected") << sentences << 0 << 0 << int(sentences.size());
}

void TestScreenReader::readsAsQt()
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
void TestScreenReader::editsAsQt_data()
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

void TestScreenReader::editsAsQt()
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
void TestScreenReader::itemsWhereQtSearchesForever_data()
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

void TestScreenReader::itemsWhereQtSearchesForever()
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
void TestScreenReader::characterPlaces_data()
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

void TestScreenReader::characterPlaces()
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

// The menu style answers every hint as the application's style does, but one: the arrow keys
// stop on disabled items too.
void TestScreenReader::menuStyleHints()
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
void TestScreenReader::disabledItemsReached_data()
{
    QTest::addColumn<bool>("mended");
    QTest::addColumn<QString>("reached");
    QTest::newRow("with the style") << true << "Oddball";
    QTest::newRow("Qt's own") << false << "About";
}

void TestScreenReader::disabledItemsReached()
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
void TestScreenReader::menuItemsDrawn_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("selected");
    QTest::newRow("enabled") << true << false;
    QTest::newRow("enabled, under the keyboard") << true << true;
    QTest::newRow("disabled") << false << false;
    QTest::newRow("disabled, under the keyboard") << false << true;
}

void TestScreenReader::menuItemsDrawn()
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

// Enter and Return choose the item on their release; every other key acts on its press as in
// any menu.
void TestScreenReader::keysOnRelease_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("onRelease");
    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Down") << int(Qt::Key_Down) << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << false;
}

void TestScreenReader::keysOnRelease()
{
    QFETCH(int, key);
    QFETCH(bool, onRelease);

    // What the menu does on a key press and on its release, without the trigger and with it.
    struct Done
    {
        int chosenOnPress = -1;
        bool shownAfterPress = false;
        QString activeAfterPress;
        int chosenOnRelease = -1;
        bool operator==(const Done &) const = default;
    };
    const auto pressed = [key](bool mended) {
        Done done;
        QMenu menu;
        QAction *first = menu.addAction(QStringLiteral("Slayer"));
        menu.addAction(QStringLiteral("About"));
        if (mended)
            ReleaseTrigger::install(&menu);
        menu.popup(QPoint(10, 10));
        if (!QTest::qWaitForWindowExposed(&menu))
            return done;
        menu.setActiveAction(first);
        QSignalSpy chosen(&menu, &QMenu::triggered);
        QTest::keyPress(&menu, Qt::Key(key));
        done.chosenOnPress = int(chosen.count());
        done.shownAfterPress = menu.isVisible();
        done.activeAfterPress = menu.activeAction() ? menu.activeAction()->text() : QString();
        QTest::keyRelease(&menu, Qt::Key(key));
        done.chosenOnRelease = int(chosen.count());
        return done;
    };
    const Done qts = pressed(false);
    const Done mended = pressed(true);
    QVERIFY(qts.chosenOnRelease >= 0 && mended.chosenOnRelease >= 0);
    if (!onRelease) {
        QVERIFY(mended == qts);
        return;
    }
    QCOMPARE(qts.chosenOnPress, 1);
    QCOMPARE(mended.chosenOnPress, 0);
    QVERIFY(mended.shownAfterPress);
    QCOMPARE(mended.activeAfterPress, QStringLiteral("Slayer"));
    QCOMPARE(mended.chosenOnRelease, 1);
}

// The trigger forgets a held key once it is replayed, once the menu hides, and once another key
// comes between: a later release alone chooses nothing, and a later press is held again.
void TestScreenReader::releaseAfterward_data()
{
    QTest::addColumn<Afterward>("afterward");
    QTest::addColumn<int>("chosen");
    QTest::newRow("a second choice") << Afterward::SecondChoice << 2;
    QTest::newRow("a release alone") << Afterward::ReleaseAlone << 0;
    QTest::newRow("a release after the menu hid") << Afterward::MenuHidden << 0;
    QTest::newRow("a release after another key") << Afterward::OtherKeyBetween << 0;
}

void TestScreenReader::releaseAfterward()
{
    QFETCH(Afterward, afterward);
    QFETCH(int, chosen);

    QMenu menu;
    QAction *first = menu.addAction(QStringLiteral("Slayer"));
    QAction *disabled = menu.addAction(QStringLiteral("Oddball"));
    disabled->setEnabled(false);
    ReachableMenuStyle::install(&menu);
    ReleaseTrigger::install(&menu);
    QSignalSpy choices(&menu, &QMenu::triggered);
    const auto open = [&](QAction *active) {
        menu.popup(QPoint(10, 10));
        const bool shown = QTest::qWaitForWindowExposed(&menu);
        menu.setActiveAction(active);
        return shown;
    };

    switch (afterward) {
    case Afterward::SecondChoice:
        for (int i = 0; i < 2; ++i) {
            QVERIFY(open(first));
            QTest::keyPress(&menu, Qt::Key_Return);
            QCOMPARE(choices.count(), i);
            QTest::keyRelease(&menu, Qt::Key_Return);
        }
        break;
    case Afterward::ReleaseAlone:
        // Return on a disabled item leaves the menu open; the mouse then moves to another.
        QVERIFY(open(disabled));
        QTest::keyClick(&menu, Qt::Key_Return);
        QVERIFY(menu.isVisible());
        menu.setActiveAction(first);
        QTest::keyRelease(&menu, Qt::Key_Return);
        break;
    case Afterward::MenuHidden:
        QVERIFY(open(first));
        QTest::keyPress(&menu, Qt::Key_Return);
        menu.hide();
        QVERIFY(open(first));
        QTest::keyRelease(&menu, Qt::Key_Return);
        break;
    case Afterward::OtherKeyBetween:
        QVERIFY(open(first));
        QTest::keyPress(&menu, Qt::Key_Return);
        QTest::keyClick(&menu, Qt::Key_Up);
        menu.setActiveAction(first);
        QTest::keyRelease(&menu, Qt::Key_Return);
        break;
    }
    QCOMPARE(choices.count(), chosen);
    menu.hide();
}

// A screen reader asks where each character of a range stands, one offset at a time (Qt's AT-SPI
// bridge, GetRangeExtents): for a full field, all 32767 of them answer together in well under a
// second, where measuring the text up to each offset took 43 s. So do texts whose characters
// are not one glyph each, or run right to left.
void TestScreenReader::fullFieldExtents_data()
{
    QTest::addColumn<QString>("repeated");
    QTest::newRow("digits") << "7";
    QTest::newRow("ligatures") << "fi";
    QTest::newRow("right to left") << "\u05D0\u05D1";
}

void TestScreenReader::fullFieldExtents()
{
    QFETCH(QString, repeated);

    QWidget window;
    auto *field = new QLineEdit(&window);
    field->setGeometry(20, 10, 300, 31);
    field->setText(repeated.repeated(field->maxLength() / repeated.size()));
    QCOMPARE(field->text().size(), field->maxLength() / repeated.size() * repeated.size());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleTextInterface *textInterface
        = QAccessible::queryAccessibleInterface(field)->textInterface();

    QElapsedTimer clock;
    clock.start();
    const int count = textInterface->characterCount();
    QRect extents;
    for (int offset = 0; offset < count; ++offset)
        extents |= textInterface->characterRect(offset);
    const qint64 taken = clock.elapsed();
    qInfo("the extents of %d characters took %lld ms", count, taken);
    // Under the sanitizers too.
    QVERIFY2(taken < 3000, qPrintable(QString::number(taken)));
    // From the first character's start to the last one's end, the whole text's width.
    const QRect first = textInterface->characterRect(0);
    const QRect last = textInterface->characterRect(count - 1);
    QCOMPARE(extents.left(), first.left());
    QCOMPARE(extents.right(), last.right());
    QVERIFY(std::abs(extents.width() - field->fontMetrics().horizontalAdvance(field->text())) <= 1);
}

// An insertion longer than the field takes, as Qt's bridge pads one out to the length a client
// names: the field keeps what QLineEdit keeps of the whole edit, the start of the insertion
// and nothing after it, and none of the rest is copied on the way.
void TestScreenReader::hugeInsertion_data()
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

void TestScreenReader::hugeInsertion()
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
    editable->replaceText(start, end, huge);
    const qint64 peak = peakMemorySinceLastAsked();
    QCOMPARE(field.text(), kept);
    qInfo("the edit took %lld KiB at its peak", peak - before);
    QVERIFY2(peak - before < 64 * 1024, qPrintable(QString::number(peak - before)));
}

// A menu item answers a screen reader all that Qt's own answers, shut or open, under the
// keyboard or not; only what its press does and when differs (menuItemPressAnswersFirst).
void TestScreenReader::menuItemsReadAsQt_data()
{
    QTest::addColumn<QString>("active");
    QTest::newRow("menu shut") << "";
    QTest::newRow("menu open, on an item") << "&Slayer";
    QTest::newRow("menu open, on a disabled item") << "Oddball";
    QTest::newRow("menu open, on the submenu") << "&More";
}

void TestScreenReader::menuItemsReadAsQt()
{
    QFETCH(QString, active);

    const auto described = [&active](bool mended) {
        MenuFixture fixture(mended);
        QStringList answers;
        if (!QTest::qWaitForWindowExposed(fixture.window()))
            return answers;
        if (!active.isEmpty()) {
            fixture.menu()->popup(QPoint(60, 80));
            if (!QTest::qWaitForWindowExposed(fixture.menu()))
                return answers;
            fixture.menu()->setActiveAction(
                fixture.menu()->findChild<QAction *>(active, Qt::FindDirectChildrenOnly));
        }
        for (QAccessibleInterface *item : fixture.items()) {
            QAccessibleInterface *asked = QAccessible::queryAccessibleInterface(item->object());
            answers
                << QStringLiteral("mended %1").arg(bool(dynamic_cast<MenuItemAccessible *>(asked)))
                << describedItem(item);
        }
        fixture.menu()->hide();
        return answers;
    };
    const QStringList mended = described(true);
    QStringList qts = described(false);
    QCOMPARE(mended.size(), qts.size());
    QVERIFY(!mended.isEmpty());
    QVERIFY(mended.contains(QStringLiteral("mended 1")));
    QVERIFY(!qts.contains(QStringLiteral("mended 1")));
    qts.replaceInStrings(QStringLiteral("mended 0"), QStringLiteral("mended 1"));
    for (qsizetype i = 0; i < mended.size(); ++i)
        QCOMPARE(mended.at(i), qts.at(i));
}

// A screen reader's press of a menu item answers before the item acts, as a button's press
// does: the message the item opens comes after the call has returned, and stays open until
// the user closes it. A disabled item, or one disabled before its turn comes, does nothing.
void TestScreenReader::menuItemPressAnswersFirst_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("disabledAfterPress");
    QTest::addColumn<int>("messages");
    QTest::newRow("an item") << true << false << 1;
    QTest::newRow("a disabled item") << false << false << 0;
    QTest::newRow("an item disabled before its turn") << true << true << 0;
}

void TestScreenReader::menuItemPressAnswersFirst()
{
    QFETCH(bool, enabled);
    QFETCH(bool, disabledAfterPress);
    QFETCH(int, messages);

    QWidget window;
    auto *bar = new QMenuBar(&window);
    QMenu *help = bar->addMenu(QStringLiteral("Help"));
    QAction *item = help->addAction(QStringLiteral("Running Program"));
    item->setEnabled(enabled);
    bool returned = false;
    QStringList seen;
    QObject::connect(item, &QAction::triggered, &window, [&] {
        answerNextMessageBox([&](QMessageBox *box) {
            seen << QStringLiteral("%1, %2").arg(box->text(), returned ? "after" : "before");
        });
        showMessage(QStringLiteral("Press Slayer."), QStringLiteral("Running"), &window);
        seen << QStringLiteral("closed");
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface *menuInterface = QAccessible::queryAccessibleInterface(help);
    QAccessibleInterface *itemInterface = menuInterface->child(0);
    QCOMPARE(itemInterface->object(), item);
    QCOMPARE(itemInterface->actionInterface()->actionNames(),
        QStringList({QAccessibleActionInterface::pressAction()}));
    itemInterface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    returned = true;
    if (disabledAfterPress)
        item->setEnabled(false);
    QCOMPARE(seen, QStringList());
    if (messages == 0) {
        QTest::qWait(50);
        QCOMPARE(seen, QStringList());
        return;
    }
    QTRY_COMPARE(seen, QStringList({"Press Slayer., after", "closed"}));
    QVERIFY(!QApplication::activeModalWidget());
}

// A field offers a screen reader every interface that Qt's own does, those that Qt gives any
// widget included: its actions are Qt's, and the focus action gives it the keyboard.
void TestScreenReader::fieldInterfacesAsQt()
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
void TestScreenReader::fieldTextsSetAsQt_data()
{
    QTest::addColumn<QAccessible::Text>("kind");
    QTest::addColumn<QString>("given");
    QTest::newRow("name") << QAccessible::Name << "Kills";
    QTest::newRow("description") << QAccessible::Description << "How many you killed";
    QTest::newRow("help") << QAccessible::Help << "Type a number";
    QTest::newRow("value") << QAccessible::Value << "25";
}

void TestScreenReader::fieldTextsSetAsQt()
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

// A widget that the screen-reader mends do not cover is left to Qt: the factory has no interface
// for it, and a screen reader gets Qt's own.
void TestScreenReader::otherWidgetsLeftToQt_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::newRow("button") << "QPushButton" << QAccessible::Button;
    QTest::newRow("label") << "QLabel" << QAccessible::StaticText;
    QTest::newRow("plain widget") << "QWidget" << QAccessible::Client;
    QTest::newRow("main window") << "QMainWindow" << QAccessible::Window;
}

void TestScreenReader::otherWidgetsLeftToQt()
{
    QFETCH(QString, kind);
    QFETCH(QAccessible::Role, role);

    std::unique_ptr<QWidget> widget;
    if (kind == u"QPushButton")
        widget = std::make_unique<QPushButton>(QStringLiteral("Rank Me"));
    else if (kind == u"QLabel")
        widget = std::make_unique<QLabel>(QStringLiteral("Kills"));
    else if (kind == u"QMainWindow")
        widget = std::make_unique<QMainWindow>();
    else
        widget = std::make_unique<QWidget>();
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), kind);
    for (const QMetaObject *meta = widget->metaObject(); meta; meta = meta->superClass()) {
        QVERIFY2(!screenReaderInterface(QString::fromLatin1(meta->className()), widget.get()),
            meta->className());
    }
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget.get());
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), role);
}

// A selection that a client starts at the text's end is made as Qt's own makes it: an empty one
// there puts the caret at the end and clears what was selected, and one that ends before it
// selects backwards.
void TestScreenReader::selectionsFromTheEndAsQt_data()
{
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<int>("end");
    QTest::newRow("empty, over a selection") << 1 << 2 << 4;
    QTest::newRow("empty, past the end") << 1 << 2 << intMax;
    QTest::newRow("backwards") << 0 << 0 << 1;
    QTest::newRow("backwards to before the start") << 0 << 0 << -5;
}

void TestScreenReader::selectionsFromTheEndAsQt()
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

KESTRINE_TEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
