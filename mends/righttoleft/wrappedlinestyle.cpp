#include "wrappedlinestyle.h"

#include <QFontMetricsF>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QTextLayout>

#include <cmath>

namespace {

struct Line
{
    QString text;
    // Its top below the paragraph's, as QPainter places it: on a whole pixel.
    int top = 0;
};

// The lines that QPainter's own layout (qt_format_text) breaks a wrapped text into, and the
// paragraph's height; none where Qt would lay the text out
// left to right, or would change it first (mnemonics, tabs, length variants).
QList<Line> rightToLeftLines(
    const QPainter *painter, const QRect &rect, int flags, const QString &text, qreal *height)
{
    if (!(flags & Qt::TextWordWrap) || text.isEmpty())
        return {};
    Qt::LayoutDirection direction = painter->layoutDirection();
    if (flags & Qt::TextForceLeftToRight)
        direction = Qt::LeftToRight;
    else if (flags & Qt::TextForceRightToLeft)
        direction = Qt::RightToLeft;
    if (direction != Qt::RightToLeft)
        return {};
    if ((flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic)) || text.contains(u'\t')
        || text.contains(QChar(0x9c)))
        return {};

    QString laidOut = text;
    laidOut.replace(u'\r', u' ');
    laidOut.replace(u'\n', QChar::LineSeparator);
    // Neither direction nor alignment moves a line break.
    QTextLayout layout(laidOut, painter->font(), painter->device());
    const qreal leading = QFontMetricsF(painter->font(), painter->device()).leading();
    QList<Line> lines;
    qreal bottom = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(qMax(0, rect.width()));
        const int top = int(std::ceil(bottom + leading));
        lines.append({laidOut.mid(line.textStart(), line.textLength()), top});
        bottom = top + line.ascent() + line.descent();
    }
    layout.endLayout();
    *height = bottom;
    if (lines.size() < 2)
        return {};
    return lines;
}

} // namespace

WrappedLineStyle::WrappedLineStyle(QStyle *base)
    : QProxyStyle(base)
{ }

void WrappedLineStyle::drawItemText(QPainter *painter, const QRect &rect, int flags,
    const QPalette &palette, bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    qreal height = 0;
    const QList<Line> lines
        = painter ? rightToLeftLines(painter, rect, flags, text, &height) : QList<Line>();
    if (lines.isEmpty()) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    // Each line on its own is drawn flush with the edge, where Qt places it in the paragraph,
    // which Qt moves by a fraction of a pixel as it centres it.
    qreal offset = 0;
    if (flags & Qt::AlignBottom)
        offset = rect.height() - height;
    else if (flags & Qt::AlignVCenter)
        offset = (rect.height() - height) / 2;
    const int lineFlags = (flags & ~(Qt::TextWordWrap | Qt::AlignVertical_Mask)) | Qt::AlignTop;
    painter->save();
    painter->translate(0, offset);
    for (const Line &line : lines) {
        const int top = rect.top() + line.top;
        QProxyStyle::drawItemText(painter,
            QRect(rect.left(), top, rect.width(), rect.bottom() - top + 1), lineFlags, palette,
            enabled, line.text, textRole);
    }
    painter->restore();
}
