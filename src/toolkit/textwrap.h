#pragma once
// Breaking a text into lines at blanks, as labels and the boxes show it.

#include <QFontMetricsF>
#include <QString>
#include <QStringList>

namespace rdcalc {

// What becomes of a word wider than the width.
enum class TLongWords {
    OwnLine,  // it keeps a line of its own, wider than the width
    Broken,   // it is broken after its last character that fits
};

// Breaks the text into lines no wider than the width: each line ends at
// the last blank before which it fits, and every line break of the text
// (CR, LF or CRLF) ends one too. The blanks at a break stay at the end of
// the line, where they take no room, so that the lines joined give the
// text again, less its line breaks. Given mostLines, the breaking stops
// after one line more than that, which tells the caller that the text
// takes more, without breaking the rest of a long text.
QStringList BreakLines(const QString& text, const QFontMetricsF& metrics, qreal width, TLongWords longWords,
                       qsizetype mostLines = -1);

// The text broken at blanks into lines joined by LF, each without the
// blanks around it; a word wider than the width keeps a line of its own.
QString WrapAtBlanks(const QString& text, const QFontMetricsF& metrics, qreal width);

}  // namespace rdcalc
