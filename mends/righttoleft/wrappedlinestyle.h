#pragma once

// Qt 6.4, 6.8 (Debian 13), 6.11 (Debian unstable): a word-wrapped plain text drawn right
// to left (QStyle::drawItemText, hence a QLabel that is not selectable and holds no rich text)
// keeps each wrapped line's trailing space at the line's visual right, so that every line but
// the last stands one space's width (3 px at 1×, 7 px at 2× in DejaVu Sans 8 pt) short of the
// right edge, and the paragraph's edge is ragged where it should be straight. Rich and
// selectable text, drawn by a QTextDocument, end every line at the edge. Left-to-right text is
// not affected. Not fixed in Qt 6.11; no QTBUG found.
// Mend: a proxy of the application's style that, for such a text alone, finds the lines Qt
// would break it into and where it would place them (the same font, width and wrap as QPainter's
// own layout) and hands Qt each line alone at its place, which Qt draws flush with the edge,
// trailing space and all, as it draws the paragraph's last line; Qt still draws every glyph
// itself, on the lines it chose. The text broken at those lines and handed over whole would not
// do: Qt keeps each line break's width at the line's right as it does a space's. Everything else
// goes to the base style untouched.
// Without it: tst_wrappedlinestyle and tst_wrappedlinestyle_2 (rightEdgeOfEveryLine,
// aboutWindowRightEdge) fail.

#include <QProxyStyle>

class WrappedLineStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // A proxy of `base`, which it takes; without one, of the style that Qt would choose.
    explicit WrappedLineStyle(QStyle *base = nullptr);

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
        bool enabled, const QString &text,
        QPalette::ColorRole textRole = QPalette::NoRole) const override;
};
