#pragma once

// What a screen reader is told of a single-line text field.
//
// Qt 6.4: Qt's own interface reports the text's attribute runs as empty (from the asked offset
// to itself).
// Orca 43: taking a run's end for the end of the text, it reads such a field one character short.
// Qt 6.4: the search for the word or sentence at the text's end, or at a number's leading "-",
// never returns, and Qt's AT-SPI bridge asks it of any offset a client names.
// Qt 6.4: the bridge asks a range's character places one offset at a time, and Qt finds each
// over the whole line (QTextLine::cursorToX), so a full field's range keeps the program busy for
// seconds; an insertion, which the bridge pads out to any length a client names, is copied whole
// before the field cuts it to its length.
// Mend: this interface reports the text as one run without attributes, answers offsets from
// outside without overflow and those searches without hanging, places the characters of a text
// in one pass, copies of an insertion only what the field can take, and otherwise tells what
// Qt's does, through the field's public interface.
// Qt 6.8 (Debian 13): the runs are still empty, and the word search at the end of "-25" still
// never returns, over AT-SPI too; without the mend, tst_lineeditaccessible and tst_accessiblefuzz
// fail there.
// Qt 6.11 (Debian unstable): the runs are still empty; the same tests and atspi_answers fail.
// Without it: tst_lineeditaccessible (fieldTextRuns, fullFieldExtents, hugeInsertion),
// atspi_answers and orca_road fail.

#include <QAccessibleWidget>
#include <QFont>
#include <QList>

class QLineEdit;

class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit LineEditAccessible(QLineEdit *field);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface
    void addSelection(int startOffset, int endOffset) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;
    int cursorPosition() const override;
    QRect characterRect(int offset) const override;
    int selectionCount() const override;
    int offsetAtPoint(const QPoint &point) const override;
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
        int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
        int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
        int *endOffset) const override;
    void removeSelection(int selectionIndex) override;
    void setCursorPosition(int position) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int characterCount() const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    QLineEdit *field() const;

    // The places of the characters of the text last asked, in the font it was shown in.
    mutable QString m_placedText;
    mutable QFont m_placedFont;
    mutable QList<qreal> m_caretPlaces;
};
