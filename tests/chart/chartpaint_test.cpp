// What the chart paints, without a window: the colours of a map's scale
// and the cells under a pixel; the map in an image, an SVG and a PDF, every
// cell of every row and column in exactly its colour on the bar, crisp
// (rectangles, no picture embedded) in the drawings; curves that lie on
// each other drawn in turns, so that both show; the logarithmic axes'
// powers of ten in the files' texts; the entered point's mark.

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTest>

#include "chartfixtures.h"
#include "chartmain.h"
#include "drawnrects.h"
#include "ui/chart/colourscale.h"
#include "ui/chart/curveoverlap.h"
#include "ui/chart/plothit.h"
#include "ui/chart/plotlayout.h"
#include "ui/chart/plotpainter.h"

using namespace rdcalc;
using namespace rdcalc::test;

namespace {

enum class TDevice { Image, Svg, Pdf };
const QSize kSize(720, 480);
constexpr int kDpi = 96;

// The content painted at kSize on the device, with the layout it was painted in.
struct TPainted {
    TPlotLayout Layout;
    QImage Image;
    QByteArray Bytes;
};

TPainted Paint(const TPlotContent& content, TDevice device)
{
    TPainted painted;
    const TPlotFit fit = FitContent(content);
    const auto paint = [&](QPaintDevice& target) {
        QPainter painter(&target);
        painted.Layout = LayOutPlot(content, fit, fit.Ranges, QRectF(QPointF(), QSizeF(kSize)),
                                    QFontMetricsF(painter.font(), &target));
        PaintPlot(painter, painted.Layout, content);
    };
    QBuffer buffer(&painted.Bytes);
    buffer.open(QIODevice::WriteOnly);
    switch (device) {
    case TDevice::Image:
        painted.Image = QImage(kSize, QImage::Format_RGB32);
        paint(painted.Image);
        break;
    case TDevice::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setResolution(kDpi);
        svg.setSize(kSize);
        svg.setViewBox(QRect(QPoint(), kSize));
        paint(svg);
        break;
    }
    case TDevice::Pdf: {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(kDpi);
        pdf.setPageSize(QPageSize(QSizeF(kSize) * (72.0 / kDpi), QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF());
        paint(pdf);
        break;
    }
    }
    return painted;
}

// What a viewer shows at the point: an image's pixel, or the colour of the
// drawing's rectangle drawn last over it.
std::optional<QColor> Shown(const TPainted& painted, const std::vector<TDrawnRect>& rects, QPointF at)
{
    if (!painted.Image.isNull())
        return painted.Image.pixelColor(at.toPoint());
    return ColorAt(rects, at);
}

}  // namespace

Q_DECLARE_METATYPE(TDevice)

class TChartPaintTest : public QObject {
    Q_OBJECT

private slots:
    // Viridis at its ends, at a stop and between, the ends beyond them; the
    // gradient of the bar has the scale's stops.
    void scaleColours()
    {
        const TAxisRange scale{-2, 6};
        QCOMPARE(ScaleColor(-2, scale), QColor(0x44, 0x01, 0x54));
        QCOMPARE(ScaleColor(6, scale), QColor(0xfd, 0xe7, 0x25));
        QCOMPARE(ScaleColor(2, scale), QColor(0x21, 0x91, 0x8c));
        QCOMPARE(ScaleColor(-100, scale), ScaleColor(-2, scale));
        QCOMPARE(ScaleColor(1e300, scale), ScaleColor(6, scale));
        QCOMPARE(ScaleColor(NAN, scale), kNoValueColor);
        // Halfway between the first two stops, each channel rounded.
        QCOMPARE(ScaleColor(-1.5, scale), QColor(0x46, 0x17, 0x68));
        const QGradientStops stops = ScaleStops();
        QCOMPARE(stops.size(), 9);
        for (int k = 0; k < stops.size(); ++k) {
            QCOMPARE(stops[k].first, k / 8.0);
            QCOMPARE(stops[k].second, ScaleColor(k / 8.0, {0, 1}));
        }
    }

    // The cell under a pixel is the one whose rectangle holds it; nothing
    // outside the plot, or on a map whose cells have not come.
    void cellsUnderPixels()
    {
        const TPlotContent map = MapOf(9, 5);
        const TPlotFit fit = FitContent(map);
        const TPlotLayout layout =
            LayOutPlot(map, fit, fit.Ranges, QRectF(QPointF(), QSizeF(kSize)), QFontMetricsF(QFont()));
        for (int iy = 0; iy < 5; ++iy)
            for (int ix = 0; ix < 9; ++ix) {
                const QRectF cell = CellRect(*map.Raster, layout, ix, iy).normalized();
                const int index = iy * 9 + ix;
                // The cells at the frame are cut to it; their middle is that of the part shown.
                const QPointF middle = cell.intersected(layout.Plot).center();
                QCOMPARE(CellAt(*map.Raster, layout, middle), std::optional(index));
                QCOMPARE(SampleAt(map, layout, middle), std::optional(TSampleRef{kRasterCells, index}));
                QCOMPARE(PositionOf(map, layout, {kRasterCells, index}), std::optional(middle));
            }
        QCOMPARE(CellAt(*map.Raster, layout, layout.Plot.topLeft() - QPointF(2, 2)), std::nullopt);
        TPlotContent empty = map;
        empty.Raster->Values.clear();
        QCOMPARE(PositionOf(empty, layout, {kRasterCells, 0}), std::nullopt);
    }

    // Every cell of the 65 x 65 grid, at its middle and just inside its
    // corners, shows exactly its colour on the scale; the drawings hold
    // rectangles, no picture, and the bar's gradient of the scale's stops.
    void mapPaintedExactly_data()
    {
        QTest::addColumn<TDevice>("device");
        QTest::newRow("image") << TDevice::Image;
        QTest::newRow("svg") << TDevice::Svg;
        QTest::newRow("pdf") << TDevice::Pdf;
    }

    void mapPaintedExactly()
    {
        QFETCH(TDevice, device);
        const TPlotContent map = MapOf(65, 65);
        const TPainted painted = Paint(map, device);
        const std::vector<TDrawnRect> rects = device == TDevice::Svg   ? SvgRects(painted.Bytes)
                                              : device == TDevice::Pdf ? PdfRects(painted.Bytes)
                                                                       : std::vector<TDrawnRect>();
        int wrong = 0;
        for (int iy = 0; iy < 65; ++iy)
            for (int ix = 0; ix < 65; ++ix) {
                const QColor expected = ScaleColor(map.Raster->Values[std::size_t(iy * 65 + ix)], map.Raster->Scale);
                const QRectF cell = CellRect(*map.Raster, painted.Layout, ix, iy)
                                        .normalized()
                                        .intersected(painted.Layout.Plot.adjusted(1, 1, -1, -1));
                // An image's pixels at the edges of its cells mix in the
                // neighbours' and the frame's: its inner cells' middles alone.
                const bool image = device == TDevice::Image;
                if (image && (ix == 0 || iy == 0 || ix == 64 || iy == 64))
                    continue;
                std::vector<QPointF> points = {cell.center()};
                if (!image)
                    points.insert(points.end(),
                                  {cell.topLeft() + QPointF(0.05, 0.05), cell.bottomRight() - QPointF(0.05, 0.05)});
                for (const QPointF at : points)
                    if (Shown(painted, rects, at) != std::optional(expected) && ++wrong <= 5)
                        qWarning() << "cell" << ix << iy << "at" << at << "shows"
                                   << Shown(painted, rects, at).value_or(Qt::transparent) << "not" << expected;
            }
        QCOMPARE(wrong, 0);
        if (device == TDevice::Svg) {
            QVERIFY(!painted.Bytes.contains("<image"));
            // The bar: a gradient of the nine stops.
            for (const QGradientStop& stop : ScaleStops())
                QVERIFY(painted.Bytes.contains(QByteArray("stop-color=\"") + stop.second.name().toLatin1() + '"'));
        }
        if (device == TDevice::Pdf) {
            QVERIFY(!painted.Bytes.contains("/Subtype /Image"));
            QVERIFY(painted.Bytes.contains("/ShadingType 2"));
        }
    }

    // Where curves run on the same spots, each draws in its turn: both
    // colours show along the line, and the legend says which lies on which
    // (everywhere, or in parts); curves that only cross share nothing.
    void curvesOnEachOtherBothShow()
    {
        TPlotContent content;
        content.Curves.push_back(CurveOf(
            "error", 257, 0, 1, [](double x) { return x; }, Qt::red));
        content.Curves.push_back(CurveOf(
            "rounding", 257, 0, 1, [](double x) { return x; }, Qt::blue));
        content.Curves.push_back(CurveOf(
            "truncation", 257, 0, 1, [](double x) { return x < 0.5 ? x : 1 - x; }, Qt::green));
        content.Curves.push_back(CurveOf(
            "across", 257, 0, 1, [](double x) { return 1 - x; }, Qt::black));
        const TPainted painted = Paint(content, TDevice::Image);
        const TCurveOverlaps& overlaps = painted.Layout.Overlaps;
        QCOMPARE(overlaps.LiesOn, (std::vector<int>{-1, 0, 0, 2}));
        QCOMPARE(overlaps.Everywhere, (std::vector<bool>{false, true, false, false}));
        QCOMPARE(painted.Layout.Legend[1].Text, std::string("rounding — совпадает с «error»"));
        QCOMPARE(painted.Layout.Legend[2].Text, std::string("truncation — местами совпадает с «error»"));
        QCOMPARE(painted.Layout.Legend[3].Text, std::string("across — местами совпадает с «truncation»"));

        // Along the line of the first two, from x = 0,6 to 1 (the third has left it).
        int red = 0, blue = 0;
        for (double x = 0.6; x < 0.98; x += 0.002) {
            const QColor at = painted.Image.pixelColor(painted.Layout.Map(QPointF(x, x)).toPoint());
            red += at.red() > 150 && at.blue() < 100;
            blue += at.blue() > 150 && at.red() < 100;
        }
        QVERIFY2(red > 20 && blue > 20, qPrintable(QString("red %1, blue %2").arg(red).arg(blue)));
    }

    // The turns: in each round of count slots, a curve draws its own pattern
    // in its slot alone, and every slot is some curve's.
    void turnsShareTheLine()
    {
        for (const int count : {2, 3})
            for (const Qt::PenStyle style : {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine}) {
                std::vector<int> drawing(std::size_t(8 * count * 4), 0);  // quarters of pen widths
                for (int place = 0; place < count; ++place) {
                    const TSlotPen pen = SlotPattern(style, place, count);
                    qreal round = 0;
                    for (const qreal piece : pen.Pattern)
                        round += piece;
                    QCOMPARE(round, 8.0 * count);
                    for (std::size_t q = 0; q < drawing.size(); ++q) {
                        // Where the pattern stands at that distance along the line.
                        qreal at = std::fmod(q / 4.0 + 0.125 + pen.Offset, round), used = 0;
                        bool on = true;
                        for (const qreal piece : pen.Pattern) {
                            if (at < used + piece)
                                break;
                            used += piece;
                            on = !on;
                        }
                        const bool inSlot = int(q / 4.0 / 8) == place;
                        if (on) {
                            QVERIFY2(inSlot, qPrintable(QString("place %1 draws outside its slot").arg(place)));
                            ++drawing[q];
                        }
                    }
                }
                // A solid line's slots are full.
                if (style == Qt::SolidLine)
                    for (const int n : drawing)
                        QCOMPARE(n, 1);
            }
    }

    // The powers of ten of a logarithmic axis are texts of the drawing.
    void logarithmicTicksInTheFiles()
    {
        TPlotContent content = OneCurveContent(CurveOf(
            "", 65, 1, 1e5, [](double n) { return 1e-11 * 1e5 / n; }, Qt::red));
        content.LogX = content.LogY = true;
        const TPainted svg = Paint(content, TDevice::Svg);
        QVERIFY(svg.Bytes.contains(QString("10⁻¹¹").toUtf8()));
        QVERIFY(svg.Bytes.contains(QString("10⁻⁶").toUtf8()));
        QVERIFY(!svg.Bytes.contains("1E-"));
    }

    // The mark of a point: a ring white under black around it, its text beside it.
    void theEnteredPointIsMarked()
    {
        TPlotContent map = MapOf(17, 17);
        map.Markers.push_back({QPointF(0.5, 1), "x = 0,5, t = 1"});
        const TPainted painted = Paint(map, TDevice::Image);
        const QPoint at = painted.Layout.Map(QPointF(0.5, 1)).toPoint();
        // Dark on the ring, right of it and above it, whatever the cell's colour.
        for (const QPoint ring : {at + QPoint(6, 0), at - QPoint(0, 6)}) {
            int darkest = 255;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    darkest = std::min(darkest, painted.Image.pixelColor(ring + QPoint(dx, dy)).lightness());
            QVERIFY(darkest < 60);
        }
        const TPainted svg = Paint(map, TDevice::Svg);
        QVERIFY(svg.Bytes.contains("x = 0,5, t = 1"));
    }

private:
    static TPlotContent OneCurveContent(TPlotCurve curve)
    {
        TPlotContent content;
        content.Curves.push_back(std::move(curve));
        return content;
    }
};

RDCALC_CHART_TEST_MAIN(TChartPaintTest)
#include "chartpaint_test.moc"
