#include "textwrap.h"

#include <algorithm>

namespace rdcalc {

namespace {

bool IsLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

qsizetype ParagraphEnd(const QString& text, qsizetype start)
{
    while (start < text.size() && !IsLineBreak(text[start]))
        ++start;
    return start;
}

// The end of the longest piece of text from start, up to end, that is no
// wider than the width; never inside a surrogate pair. The pieces
// measured are at most twice as long as a line, however long the text.
qsizetype FittingEnd(const QString& text, qsizetype start, qsizetype end, const QFontMetricsF& metrics, qreal width)
{
    const auto fits = [&](qsizetype length) { return metrics.horizontalAdvance(text.mid(start, length)) <= width; };
    // A length that fits and a longer one that does not, by doubling from
    // a short piece, then halving between them.
    const qsizetype rest = end - start;
    qsizetype fitting = 0;
    qsizetype tooLong = std::min<qsizetype>(16, rest);
    while (tooLong > 0 && fits(tooLong)) {
        if (tooLong == rest)
            return end;
        fitting = tooLong;
        tooLong = std::min(2 * tooLong, rest);
    }
    while (tooLong - fitting > 1) {
        const qsizetype middle = fitting + (tooLong - fitting) / 2;
        (fits(middle) ? fitting : tooLong) = middle;
    }
    qsizetype at = start + fitting;
    if (at > start && text[at].isLowSurrogate())
        --at;
    return at;
}

// The end of the character that starts at the given place.
qsizetype CharacterEnd(const QString& text, qsizetype at)
{
    return at + (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1);
}

}  // namespace

QStringList BreakLines(const QString& text, const QFontMetricsF& metrics, qreal width, TLongWords longWords,
                       qsizetype mostLines)
{
    QStringList lines;
    qsizetype start = 0;
    while (true) {
        const qsizetype end = ParagraphEnd(text, start);
        qsizetype at = start;
        do {
            if (mostLines >= 0 && lines.size() > mostLines)
                return lines;
            qsizetype lineEnd = FittingEnd(text, at, end, metrics, width);
            if (lineEnd < end) {
                qsizetype blank = lineEnd;
                while (blank > at && text[blank] != u' ')
                    --blank;
                if (blank > at) {
                    lineEnd = blank;
                } else if (longWords == TLongWords::Broken) {
                    lineEnd = std::max(lineEnd, CharacterEnd(text, at));
                } else {
                    lineEnd = text.indexOf(u' ', at + 1);
                    if (lineEnd < 0 || lineEnd > end)
                        lineEnd = end;
                }
                while (lineEnd < end && text[lineEnd] == u' ')
                    ++lineEnd;
            }
            lines << text.mid(at, lineEnd - at);
            at = lineEnd;
        } while (at < end);
        if (end == text.size())
            return lines;
        start = end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
    }
}

QString WrapAtBlanks(const QString& text, const QFontMetricsF& metrics, qreal width)
{
    QStringList lines = BreakLines(text, metrics, width, TLongWords::OwnLine);
    for (QString& line : lines)
        line = line.trimmed();
    return lines.join(u'\n');
}

}  // namespace rdcalc
