#pragma once
// The filled rectangles of a drawing, in the order they are drawn, with
// their colours: from an SVG file of QSvgGenerator (<rect> elements in
// groups that carry their fill) and from a PDF file of QPdfWriter (the
// "re" and "f" operators of its page's content, after "scn" or "rg"), in
// the coordinates of the painter that drew them. Enough to tell what
// colour a viewer shows at a point, and whether any picture is embedded.

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QRectF>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <cmath>
#include <optional>
#include <vector>

namespace rdcalc::test {

struct TDrawnRect {
    QRectF Rect;
    QColor Color;
};

// The colour of the rectangle drawn last over the point, if any.
inline std::optional<QColor> ColorAt(const std::vector<TDrawnRect>& rects, QPointF point)
{
    for (auto rect = rects.rbegin(); rect != rects.rend(); ++rect)
        if (rect->Rect.contains(point))
            return rect->Color;
    return std::nullopt;
}

inline std::vector<TDrawnRect> SvgRects(const QByteArray& svg)
{
    std::vector<TDrawnRect> rects;
    QXmlStreamReader xml(svg);
    std::vector<std::optional<QColor>> fills;  // of the groups open
    std::vector<QPointF> shifts;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("g")) {
            const QString fill = xml.attributes().value("fill").toString();
            fills.push_back(fill.startsWith('#') ? std::optional(QColor(fill))
                            : fill == "none"     ? std::optional<QColor>()
                            : fills.empty()      ? std::optional<QColor>()
                                                 : fills.back());
            QPointF shift = shifts.empty() ? QPointF() : shifts.back();
            const QRegularExpressionMatch matrix = QRegularExpression(R"(matrix\(1,0,0,1,([-0-9.e]+),([-0-9.e]+)\))")
                                                       .match(xml.attributes().value("transform").toString());
            if (matrix.hasMatch())
                shift += QPointF(matrix.captured(1).toDouble(), matrix.captured(2).toDouble());
            shifts.push_back(shift);
        } else if (xml.isEndElement() && xml.name() == QLatin1String("g")) {
            fills.pop_back();
            shifts.pop_back();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("rect") && !fills.empty() && fills.back()) {
            const QXmlStreamAttributes a = xml.attributes();
            rects.push_back({QRectF(a.value("x").toDouble(), a.value("y").toDouble(), a.value("width").toDouble(),
                                    a.value("height").toDouble())
                                 .translated(shifts.back()),
                             *fills.back()});
        }
    }
    return rects;
}

// The page's content streams, inflated.
inline QList<QByteArray> PdfContents(const QByteArray& pdf)
{
    QList<QByteArray> contents;
    const QRegularExpression stream(R"(/Filter /FlateDecode\s*>>\s*stream\r?\n)");
    for (QRegularExpressionMatchIterator it = stream.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const qsizetype begin = match.capturedEnd();
        const qsizetype end = pdf.indexOf("endstream", begin);
        // qUncompress takes the zlib stream after the size it expects (it grows past a wrong one).
        QByteArray zlib = QByteArray::fromHex("00100000") + pdf.mid(begin, end - begin);
        contents.push_back(qUncompress(zlib));
    }
    return contents;
}

inline std::vector<TDrawnRect> PdfRects(const QByteArray& pdf)
{
    std::vector<TDrawnRect> rects;
    for (const QByteArray& content : PdfContents(pdf)) {
        const QStringList tokens = QString::fromLatin1(content).split(QRegularExpression(R"(\s+)"), Qt::SkipEmptyParts);
        QColor color;
        std::vector<double> numbers;
        std::vector<QRectF> path;
        for (const QString& token : tokens) {
            bool number = false;
            const double value = token.toDouble(&number);
            if (number) {
                numbers.push_back(value);
                continue;
            }
            const auto channel = [](double v) { return static_cast<int>(std::lround(v * 255)); };
            if ((token == "scn" || token == "rg") && numbers.size() >= 3) {
                const std::size_t n = numbers.size();
                color = QColor(channel(numbers[n - 3]), channel(numbers[n - 2]), channel(numbers[n - 1]));
            } else if (token == "re" && numbers.size() >= 4) {
                const std::size_t n = numbers.size();
                path.push_back(QRectF(numbers[n - 4], numbers[n - 3], numbers[n - 2], numbers[n - 1]).normalized());
            } else if (token == "f" || token == "f*") {
                for (const QRectF& rect : path)
                    rects.push_back({rect, color});
                path.clear();
            } else if (token == "n" || token == "S" || token == "W" || token == "W*") {
                path.clear();
            }
            numbers.clear();
        }
    }
    return rects;
}

}  // namespace rdcalc::test
