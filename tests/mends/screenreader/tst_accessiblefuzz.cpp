#include "accessiblefactory.h"
#include "lineeditaccessible.h"
#include "windowtesting.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <random>

// A text field's accessible text and editable-text interfaces fed what any AT-SPI client may
// send: random calls with random offsets, texts, selections and points, from a fixed seed, for a
// bounded time. Under make sanitize any overflow or bad access ends the run; in any build every
// answer must fit the field as it stands, and the readings must be Qt's own, asked of a second
// field that holds the same text, caret and selection.
//
// It is a Qt Test suite rather than a libFuzzer target: the field needs the program's
// application and its event loop around it, and make sanitize builds with the project's compiler
// (GCC), which has no libFuzzer; make fuzz's clang build links no Qt. KESTRINE_FUZZ_SEED and
// KESTRINE_FUZZ_SECONDS choose another seed and a longer run.
class TestAccessibleFuzz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomCalls();
};

namespace {

constexpr int intMin = std::numeric_limits<int>::min();
constexpr int intMax = std::numeric_limits<int>::max();

class Calls
{
public:
    explicit Calls(std::uint32_t seed)
        : m_random(seed)
    { }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    // Mostly offsets near the text, often its ends and the ends of int, sometimes any int.
    int offset(int size)
    {
        switch (below(6)) {
        case 0:
            return std::uniform_int_distribution<int>(intMin, intMax)(m_random);
        case 1:
            return below(2) ? intMin : intMax;
        case 2:
            return below(2) ? size : -1 - below(2);
        default:
            return std::uniform_int_distribution<int>(-3, size + 3)(m_random);
        }
    }

    QString text()
    {
        // Digits and signs as the program's fields take, letters, spaces and stops for the word
        // and sentence searches, a combining accent and a character outside the BMP, whose two
        // halves an offset can fall between.
        static const QString pieces[]
            = {QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("-"), QStringLiteral("."),
                QStringLiteral(" "), QStringLiteral("a"), QStringLiteral("Z"),
                QStringLiteral("\u0301"), QStringLiteral("\U0001F3AE"), QStringLiteral(",")};
        QString text;
        const int length = below(20) == 0 ? 40000 : below(24);
        for (int i = 0; i < length; ++i)
            text += pieces[below(int(std::size(pieces)))];
        return text;
    }

    QAccessible::TextBoundaryType boundary()
    {
        static const QAccessible::TextBoundaryType boundaries[]
            = {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
        return boundaries[below(int(std::size(boundaries)))];
    }

private:
    std::mt19937 m_random;
};

// Gives the second field the first one's text, caret and selection, its direction included.
void copyEditing(const QLineEdit *from, QLineEdit *to)
{
    to->setText(from->text());
    to->setCursorPosition(from->cursorPosition());
    if (!from->hasSelectedText())
        return;
    const int length = int(from->selectedText().size());
    if (from->cursorPosition() == from->selectionEnd())
        to->setSelection(from->selectionStart(), length);
    else
        to->setSelection(from->selectionEnd(), -length);
}

} // namespace

void TestAccessibleFuzz::initTestCase()
{
    quietOffscreenPlatform();
}

void TestAccessibleFuzz::randomCalls()
{
    const std::uint32_t seed = qEnvironmentVariableIsSet("KESTRINE_FUZZ_SEED")
        ? std::uint32_t(qEnvironmentVariableIntValue("KESTRINE_FUZZ_SEED"))
        : 20261224u;
    const int seconds = qEnvironmentVariableIsSet("KESTRINE_FUZZ_SECONDS")
        ? qEnvironmentVariableIntValue("KESTRINE_FUZZ_SECONDS")
        : 3;
    Calls calls(seed);

    QWidget window;
    window.resize(400, 90);
    auto *field = new QLineEdit(&window);
    field->setGeometry(10, 10, 300, 26);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field);
    QAccessible::removeFactory(screenReaderInterface);
    auto *qtsField = new QLineEdit(&window);
    qtsField->setGeometry(10, 50, 300, 26);
    QAccessibleInterface *qts = QAccessible::queryAccessibleInterface(qtsField);
    QAccessible::installFactory(screenReaderInterface);
    QVERIFY(dynamic_cast<LineEditAccessible *>(accessible));
    QVERIFY(!dynamic_cast<LineEditAccessible *>(qts));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAccessibleTextInterface *text = accessible->textInterface();
    QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
    QAccessibleTextInterface *qtsText = qts->textInterface();

    QElapsedTimer clock;
    clock.start();
    qint64 done = 0;
    QString call;
    // The call that broke a rule, to be made again from the same seed.
    const auto where = [&](const char *rule) {
        return QStringLiteral("%1 after seed %2, call %3: %4 on \"%5\"")
            .arg(QLatin1String(rule))
            .arg(seed)
            .arg(done)
            .arg(call, field->text().size() > 60 ? QStringLiteral("(a long text)") : field->text())
            .toUtf8();
    };
#define FUZZ_VERIFY(rule)                                                                          \
    do {                                                                                           \
        if (!(rule))                                                                               \
            QFAIL(where(#rule).constData());                                                       \
    } while (false)
    while (clock.elapsed() < seconds * 1000) {
        const int size = int(field->text().size());
        const int a = calls.offset(size);
        const int b = calls.offset(size);
        const int index = calls.below(4) == 0 ? calls.offset(2) : 0;
        int start = -9;
        int end = -9;
        int qtsStart = -9;
        int qtsEnd = -9;
        switch (calls.below(16)) {
        case 0:
            call = QStringLiteral("setSelection(%1, %2, %3)").arg(index).arg(a).arg(b);
            text->setSelection(index, a, b);
            break;
        case 1:
            call = QStringLiteral("addSelection(%1, %2)").arg(a).arg(b);
            text->addSelection(a, b);
            break;
        case 2:
            call = QStringLiteral("removeSelection(%1)").arg(index);
            text->removeSelection(index);
            break;
        case 3:
            call = QStringLiteral("setCursorPosition(%1)").arg(a);
            text->setCursorPosition(a);
            break;
        case 4:
            call = QStringLiteral("scrollToSubstring(%1, %2)").arg(a).arg(b);
            text->scrollToSubstring(a, b);
            break;
        case 5:
            call = QStringLiteral("deleteText(%1, %2)").arg(a).arg(b);
            editable->deleteText(a, b);
            break;
        case 6:
            call = QStringLiteral("insertText(%1, ...)").arg(a);
            editable->insertText(a, calls.text());
            break;
        case 7:
            call = QStringLiteral("replaceText(%1, %2, ...)").arg(a).arg(b);
            editable->replaceText(a, b, calls.text());
            break;
        case 8:
            call = QStringLiteral("setText(Value, ...)");
            accessible->setText(QAccessible::Value, calls.text());
            break;
        case 9: {
            call = QStringLiteral("text(%1, %2)").arg(a).arg(b);
            copyEditing(field, qtsField);
            const auto nearby = [size](int offset) {
                return std::clamp(offset, -1, size + 1);
            };
            FUZZ_VERIFY(text->text(a, b) == qtsText->text(nearby(a), nearby(b)));
            break;
        }
        case 10:
        case 11:
        case 12: {
            const QAccessible::TextBoundaryType boundary = calls.boundary();
            call = QStringLiteral("text around %1, boundary %2").arg(a).arg(int(boundary));
            copyEditing(field, qtsField);
            using Reading = QString (QAccessibleTextInterface::*)(
                int, QAccessible::TextBoundaryType, int *, int *) const;
            const Reading readings[] = {&QAccessibleTextInterface::textBeforeOffset,
                &QAccessibleTextInterface::textAtOffset,
                &QAccessibleTextInterface::textAfterOffset};
            for (const Reading reading : readings) {
                const QString read = (text->*reading)(a, boundary, &start, &end);
                // No item is an empty text from -1 (Qt's own gives -1 to 0 before the first
                // sentence); an item is the text between its ends.
                FUZZ_VERIFY(end <= size);
                if (start < 0)
                    FUZZ_VERIFY(read.isEmpty());
                else
                    FUZZ_VERIFY(start <= end && read == field->text().mid(start, end - start));
                // Qt's own search for the word or sentence at an offset may never end.
                const bool qtsMayHang = reading == &QAccessibleTextInterface::textAtOffset
                    && (boundary == QAccessible::WordBoundary
                        || boundary == QAccessible::SentenceBoundary);
                if (!qtsMayHang) {
                    const QString qtsRead = (qtsText->*reading)(a, boundary, &qtsStart, &qtsEnd);
                    FUZZ_VERIFY(read == qtsRead && start == qtsStart && end == qtsEnd);
                }
            }
            break;
        }
        case 13:
            call = QStringLiteral("attributes(%1)").arg(a);
            FUZZ_VERIFY(text->attributes(a, &start, &end).isEmpty());
            FUZZ_VERIFY((a < 0 || a > size) ? start == -1 && end == -1 : start == 0 && end == size);
            break;
        case 14: {
            call = QStringLiteral("characterRect(%1)").arg(a);
            const QRect place = text->characterRect(a);
            if (a < 0 || a >= size)
                FUZZ_VERIFY(place.isNull());
            else
                FUZZ_VERIFY(place.height() == field->fontMetrics().height());
            break;
        }
        case 15: {
            const QPoint point(calls.offset(400) % 1000000, calls.offset(40) % 1000000);
            call = QStringLiteral("offsetAtPoint(%1, %2)").arg(point.x()).arg(point.y());
            copyEditing(field, qtsField);
            const int offset = text->offsetAtPoint(field->mapToGlobal(point));
            FUZZ_VERIFY(0 <= offset && offset <= size);
            FUZZ_VERIFY(offset == qtsText->offsetAtPoint(qtsField->mapToGlobal(point)));
            break;
        }
        }

        // Whatever came, the answers fit the field as it now stands.
        const int count = text->characterCount();
        FUZZ_VERIFY(count == field->text().size() && count <= field->maxLength());
        FUZZ_VERIFY(text->text(0, count) == field->text());
        const int caret = text->cursorPosition();
        FUZZ_VERIFY(0 <= caret && caret <= count);
        FUZZ_VERIFY(text->selectionCount() == (field->hasSelectedText() ? 1 : 0));
        text->selection(0, &start, &end);
        FUZZ_VERIFY(0 <= start && start <= end && end <= count);
        ++done;
    }
    qInfo("%lld calls in %d s from seed %u", done, seconds, seed);
}

KESTRINE_TEST_MAIN(TestAccessibleFuzz)
#include "tst_accessiblefuzz.moc"
