#include "textwrap.h"

#include <QStringList>

namespace rdcalc {

namespace {

QString WrapLine(const QString& line, const QFontMetricsF& metrics, qreal width)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < line.size()) {
        // The longest piece from start that ends before a blank (or at the
        // end of the line) and fits the width.
        qsizetype end = line.size();
        if (metrics.horizontalAdvance(line.mid(start)) > width) {
            qsizetype fit = -1;
            for (qsizetype blank = line.indexOf(' ', start); blank >= 0;
                 blank = line.indexOf(' ', blank + 1)) {
                if (blank > start && metrics.horizontalAdvance(line.mid(start, blank - start)) > width)
                    break;
                fit = blank;
            }
            if (fit < 0 || fit == start)
                fit = line.indexOf(' ', start + 1);
            if (fit > 0)
                end = fit;
        }
        lines << line.mid(start, end - start).trimmed();
        start = end;
        while (start < line.size() && line[start] == ' ')
            ++start;
    }
    return lines.join('\n');
}

}  // namespace

QString WrapAtBlanks(const QString& text, const QFontMetricsF& metrics, qreal width)
{
    QStringList lines = text.split('\n');
    for (QString& line : lines)
        line = WrapLine(line, metrics, width);
    return lines.join('\n');
}

}  // namespace rdcalc
