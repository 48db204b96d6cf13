#include "lineeditaccessible.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace {

// QAccessible's offset of the caret, as Qt's own interface takes it.
constexpr int caretOffset = -2;

// Where the caret stands before each character of the text and after the last, from the text's
// start, as QLineEdit lays the text out. Qt gives one place at a time only by going over the
// whole line (QTextLine::cursorToX); the glyphs' own places come in one pass where each
// character is one glyph, as a number's are. Elsewhere (a ligature, a combining mark, a
// right-to-left script) the characters' advances are added up, without the kerning between them.
QList<qreal> caretPlaces(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    QTextOption option = layout.textOption();
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    QList<qreal> places;
    places.reserve(text.size() + 1);
    for (const QGlyphRun &run : line.glyphRuns()) {
        if (run.isRightToLeft())
            break;
        for (const QPointF &place : run.positions())
            places << place.x();
    }
    if (places.size() != text.size()) {
        places.clear();
        const QFontMetricsF metrics(font);
        qreal x = 0;
        for (const QChar character : text) {
            places << x;
            x += metrics.horizontalAdvance(character);
        }
        places << x;
        return places;
    }
    places << line.cursorToX(int(text.size()));
    return places;
}

} // namespace

LineEditAccessible::LineEditAccessible(QLineEdit *field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{ }

QLineEdit *LineEditAccessible::field() const
{
    return static_cast<QLineEdit *>(widget());
}

QString LineEditAccessible::text(QAccessible::Text t) const
{
    QString text = t == QAccessible::Value ? field()->text() : QString();
    if (text.isEmpty())
        text = QAccessibleWidget::text(t);
    if (text.isEmpty() && t == QAccessible::Description)
        text = field()->placeholderText();
    return text;
}

void LineEditAccessible::setText(QAccessible::Text t, const QString &text)
{
    // Qt's own interface keeps no other text that a client sets: QAccessibleObject::setText does
    // nothing.
    if (t == QAccessible::Value)
        replaceText(0, characterCount(), text);
}

QAccessible::State LineEditAccessible::state() const
{
    // Every field of the program takes typing, and shows what is typed.
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    return state;
}

void *LineEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void LineEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

QString LineEditAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One run over the whole text, which carries no attributes of its own; past the end, none.
    const int count = characterCount();
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    return {};
}

int LineEditAccessible::cursorPosition() const
{
    return field()->cursorPosition();
}

// Where the character stands on the screen, measured from the start of the field's text area.
// A text scrolled sideways (longer than the field) is not followed.
QRect LineEditAccessible::characterRect(int offset) const
{
    // Qt's AT-SPI bridge asks this for every offset of a range a client names, up to any end: an
    // offset past the longest text the field takes is answered before the text is even read.
    if (offset < 0 || offset >= field()->maxLength())
        return {};
    const QString shown = field()->text();
    if (offset >= shown.size())
        return {};
    QStyleOptionFrame option;
    option.initFrom(field());
    option.lineWidth = field()->hasFrame()
        ? field()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field())
        : 0;
    const QRect area = field()
                           ->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, field())
                           .marginsRemoved(field()->textMargins());
    // Each character from the caret before it to the caret after it. A range asks every offset
    // of it one at a time: the places are found once for the text, not measured anew up to each
    // offset, which took a full field's range 43 s.
    if (m_placedText != shown || m_placedFont != field()->font()) {
        m_placedText = shown;
        m_placedFont = field()->font();
        m_caretPlaces = caretPlaces(shown, m_placedFont);
    }
    const int left = qRound(m_caretPlaces.at(offset));
    const int right = qRound(m_caretPlaces.at(offset + 1));
    const QFontMetrics metrics = field()->fontMetrics();
    // QLineEdit keeps two pixels between its text area and the text, and centres the text, the
    // odd pixel below.
    const int x = area.left() + 2 + left;
    const int y = area.top() + (area.height() - metrics.height() + 1) / 2;
    const QRect rect(x, y, right - left, metrics.height());
    return rect.translated(field()->mapToGlobal(QPoint(0, 0)));
}

int LineEditAccessible::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

int LineEditAccessible::offsetAtPoint(const QPoint &point) const
{
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

void LineEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !field()->hasSelectedText())
        return;
    *startOffset = field()->selectionStart();
    *endOffset = field()->selectionEnd();
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return {};
    // The span of two ints from outside need not fit in one.
    return field()->text().mid(startOffset, qsizetype(endOffset) - startOffset);
}

QString LineEditAccessible::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    if (offset == caretOffset)
        offset = cursorPosition();
    return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    if (offset == caretOffset)
        offset = cursorPosition();
    return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
}

// Qt 6.4's own search for the word or sentence at an offset never ends where no item starts at
// or before the offset (the "-" of a negative number) or where the offset is the text's end: it
// looks for the item's end from a position that QTextBoundaryFinder no longer answers. The same
// search is made here first, with an end; only where it ends is Qt's asked.
QString LineEditAccessible::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    if (offset == caretOffset)
        offset = cursorPosition();
    if (boundaryType == QAccessible::WordBoundary
        || boundaryType == QAccessible::SentenceBoundary) {
        const QString shown = field()->text();
        const qsizetype at = offset == -1 ? shown.size() : offset;
        if (!shown.isEmpty() && at >= 0 && at <= shown.size()) {
            QTextBoundaryFinder boundary(boundaryType == QAccessible::WordBoundary
                    ? QTextBoundaryFinder::Word
                    : QTextBoundaryFinder::Sentence,
                shown);
            boundary.setPosition(at);
            const auto atItemEdge = [&boundary] {
                return bool(boundary.boundaryReasons()
                    & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem));
            };
            while (!atItemEdge() && boundary.toPreviousBoundary() > 0) { }
            qsizetype next = 0;
            while (
                (next = boundary.toNextBoundary()) >= 0 && next < shown.size() && !atItemEdge()) { }
            if (next < 0) {
                *startOffset = *endOffset = -1;
                return {};
            }
        }
    }
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field()->deselect();
}

void LineEditAccessible::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit refuses a start outside the text, with a warning, and stops the selection at
    // the text's ends; the end is taken in first, so that the length fits in an int.
    const int count = characterCount();
    if (selectionIndex != 0 || startOffset < 0 || startOffset > count)
        return;
    const int end = std::clamp(endOffset, 0, count);
    field()->setSelection(startOffset, end - startOffset);
}

int LineEditAccessible::characterCount() const
{
    return int(field()->text().size());
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
}

void LineEditAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void LineEditAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // A span that starts outside the text or ends before it starts changes nothing (Qt's own
    // counts a negative start from the end, and pads the text out to a start past it); one that
    // runs past the end stops there.
    const QString kept = field()->text();
    if (startOffset < 0 || startOffset > kept.size() || endOffset < startOffset)
        return;
    const qsizetype end = std::min<qsizetype>(endOffset, kept.size());
    // The field keeps the first maxLength characters of the edited text. Qt's bridge pads an
    // insertion out to any length a client names, 2^31 - 1 included: only what the field can
    // still take after the start is copied, not all of it first.
    const qsizetype room = std::max<qsizetype>(0, field()->maxLength() - startOffset);
    QString edited;
    edited.reserve(startOffset + std::min(text.size(), room) + kept.size() - end);
    edited.append(QStringView(kept).left(startOffset))
        .append(QStringView(text).left(room))
        .append(QStringView(kept).mid(end));
    field()->setText(edited);
}
