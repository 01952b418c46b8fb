/*
 * Finds the sample at a pixel, the pixel of a sample, and the sample a key step leads to.
 * Everything is computed afresh from the content and layout passed in, so the two must belong
 * together: a sample is just a pair of indices into that content. On a map the curve index is
 * kRasterCells and the sample index counts cells row by row. ValuePixel gives a place to whatever
 * has a value, even beyond the frame, and PositionOf narrows that to what is in sight. The mouse
 * search and the cursor's start use PositionOf, while steps along and between curves use
 * ValuePixel and so can leave the visible part.
 */
#include "plothit.h"

#include <cmath>

namespace rdcalc {

namespace {

constexpr qreal kHoverReach = 8;  // pixels from a sample that still hover it

// The spacing of the grid's samples along an axis (1 for a single sample).
double Step(const std::vector<double>& values)
{
    // Relies on even spacing: 11 samples from 0 to 10 give 1. The fallback for a single sample
    // avoids a division by zero and gives its cell a width.
    return values.size() > 1 ? (values.back() - values.front()) / static_cast<double>(values.size() - 1) : 1;
}

// The pixel of a value along a linear axis, unbounded.
double LinearPixel(const TAxisLayout& axis, double value)
{
    // Not clamped as TAxisLayout::Pixel is, so a cell's edges far outside the plot keep their true
    // distance.
    return axis.Start + (value - axis.Range.From) / (axis.Range.To - axis.Range.From) * axis.Length;
}

// The index of the sample whose cell holds the value; none outside them all.
std::optional<int> CellIndex(const std::vector<double>& values, double value)
{
    if (values.empty())
        return std::nullopt;
    // Adding a half before rounding down puts the borders midway between samples. For samples 0,
    // 1, 2 the value 1.4 gives floor(1.9) = 1, 1.5 gives 2, and -0.6 gives -1, which is outside.
    const double k = std::floor((value - values.front()) / Step(values) + 0.5);
    // Written as a negation so that NaN is turned away too, and tested before the cast, which is
    // undefined for a double that does not fit an int.
    if (!(k >= 0 && k < static_cast<double>(values.size())))
        return std::nullopt;
    return static_cast<int>(k);
}

// Whether there is a value for each cell. The check for columns also keeps the divisions by their
// number below from dividing by zero.
bool RasterComplete(const TPlotRaster& raster)
{
    return !raster.Xs.empty() && raster.Values.size() == raster.Xs.size() * raster.Ys.size();
}

// Moves by columns and rows at once; a cell without a value is a valid goal, as the values are not
// looked at. With 5 columns, cell 7 is column 2 of row 1; one step along and one across lead to
// column 3 of row 2, cell 13.
std::optional<TSampleRef> CellStep(const TPlotRaster& raster, TSampleRef from, int along, int across)
{
    if (!RasterComplete(raster))
        return std::nullopt;
    const int columns = static_cast<int>(raster.Xs.size()), rows = static_cast<int>(raster.Ys.size());
    if (from.Sample < 0 || from.Sample >= columns * rows)
        return std::nullopt;
    const int column = from.Sample % columns + along, row = from.Sample / columns + across;
    // Column and row are checked apart: the index alone would let a step past the right edge wrap
    // to the start of the next row.
    if (column < 0 || column >= columns || row < 0 || row >= rows)
        return std::nullopt;
    return TSampleRef{kRasterCells, row * columns + column};
}

// The rectangle of the map's cell the sample names; none where the map's
// cells have not come.
std::optional<QRectF> SampleCell(const TPlotContent& content, const TPlotLayout& layout, TSampleRef sample)
{
    if (!content.Raster || !RasterComplete(*content.Raster) || sample.Sample < 0 ||
        std::size_t(sample.Sample) >= content.Raster->Values.size())
        return std::nullopt;
    const int columns = static_cast<int>(content.Raster->Xs.size());
    return CellRect(*content.Raster, layout, sample.Sample % columns, sample.Sample / columns).normalized();
}

}  // namespace

std::optional<int> CellAt(const TPlotRaster& raster, const TPlotLayout& layout, QPointF pixel)
{
    if (!layout.Plot.contains(pixel))
        return std::nullopt;
    const QPointF value = layout.Unmap(pixel);
    const std::optional<int> ix = CellIndex(raster.Xs, value.x()), iy = CellIndex(raster.Ys, value.y());
    const int cell = ix && iy ? *iy * static_cast<int>(raster.Xs.size()) + *ix : -1;
    // The values may be fewer than the grid has places, so a cell found on the grid can still lack
    // an entry.
    if (cell < 0 || static_cast<std::size_t>(cell) >= raster.Values.size())
        return std::nullopt;
    return cell;
}

// The column and row must be within the grid; they are not checked here. The outermost cells reach
// half a step beyond the first and last samples.
QRectF CellRect(const TPlotRaster& raster, const TPlotLayout& layout, int column, int row)
{
    const double x = raster.Xs[std::size_t(column)], y = raster.Ys[std::size_t(row)];
    const double dx = Step(raster.Xs) / 2, dy = Step(raster.Ys) / 2;
    // The larger y makes the top edge, since pixels grow downwards.
    return QRectF(QPointF(LinearPixel(layout.X, x - dx), LinearPixel(layout.Y, y + dy)),
                  QPointF(LinearPixel(layout.X, x + dx), LinearPixel(layout.Y, y - dy)));
}

std::optional<QPointF> PositionOf(const TPlotContent& content, const TPlotLayout& layout, TSampleRef sample)
{
    if (sample.Curve == kRasterCells) {
        const std::optional<QRectF> cell = SampleCell(content, layout, sample);
        // The middle of the visible part, so that a cell whose own middle is out of sight still
        // has a position. A cell from 90 to 130 in a plot that ends at 110 gives 100, where
        // ValuePixel gives 110.
        const QRectF shown = cell ? cell->intersected(layout.Plot) : QRectF();
        return shown.isEmpty() ? std::nullopt : std::optional(shown.center());
    }
    const std::optional<QPointF> at = ValuePixel(content, layout, sample);
    // One pixel of slack keeps samples lying on the frame from being lost to rounding.
    if (!at || !layout.Plot.adjusted(-1, -1, 1, 1).contains(*at))
        return std::nullopt;
    return at;
}

std::optional<TSampleRef> SampleAt(const TPlotContent& content, const TPlotLayout& layout, QPointF pixel)
{
    if (content.Raster) {
        const std::optional<int> cell = CellAt(*content.Raster, layout, pixel);
        return cell ? std::optional(TSampleRef{kRasterCells, *cell}) : std::nullopt;
    }
    // Widened by the reach, so a sample on the frame can also be picked from just outside it.
    if (!layout.Plot.adjusted(-kHoverReach, -kHoverReach, kHoverReach, kHoverReach).contains(pixel))
        return std::nullopt;
    std::optional<TSampleRef> nearest;
    qreal nearestDistance = kHoverReach;
    for (std::size_t c = 0; c < content.Curves.size(); ++c) {
        for (std::size_t s = 0; s < content.Curves[c].Samples.size(); ++s) {
            const std::optional<QPointF> at = PositionOf(content, layout, {int(c), int(s)});
            if (!at)
                continue;
            const qreal distance = std::hypot(at->x() - pixel.x(), at->y() - pixel.y());
            // A distance of exactly the reach counts, and of samples equally near the last one
            // wins, hence the later curve where two coincide.
            if (distance <= nearestDistance) {
                nearestDistance = distance;
                nearest = TSampleRef{static_cast<int>(c), static_cast<int>(s)};
            }
        }
    }
    return nearest;
}

std::optional<QPointF> ValuePixel(const TPlotContent& content, const TPlotLayout& layout, TSampleRef sample)
{
    if (sample.Curve == kRasterCells) {
        const std::optional<QRectF> cell = SampleCell(content, layout, sample);
        return cell ? std::optional(cell->center()) : std::nullopt;
    }
    if (sample.Curve < 0 || std::size_t(sample.Curve) >= content.Curves.size())
        return std::nullopt;
    const std::vector<QPointF>& samples = content.Curves[std::size_t(sample.Curve)].Samples;
    if (sample.Sample < 0 || std::size_t(sample.Sample) >= samples.size() ||
        !HasValue(samples[std::size_t(sample.Sample)], content.LogX, content.LogY))
        return std::nullopt;
    return layout.Map(sample.Curve, samples[std::size_t(sample.Sample)]);
}

std::optional<TSampleRef> CursorStep(const TPlotContent& content, const TPlotLayout& layout, TSampleRef from, int along,
                                     int across)
{
    if (from.Curve == kRasterCells)
        return content.Raster ? CellStep(*content.Raster, from, along, across) : std::nullopt;
    if (from.Curve < 0 || std::size_t(from.Curve) >= content.Curves.size())
        return std::nullopt;
    // A sample counts as drawn here if it has a value, even when the zoom has it out of sight.
    const auto drawn = [&](int curve, int sample) { return ValuePixel(content, layout, {curve, sample}); };
    TSampleRef to = from;
    if (along != 0) {
        const int count = static_cast<int>(content.Curves[std::size_t(from.Curve)].Samples.size());
        const int direction = along > 0 ? 1 : -1;
        for (int moved = 0; moved != std::abs(along);) {
            to.Sample += direction;
            if (to.Sample < 0 || to.Sample >= count)
                return std::nullopt;
            // Counts only samples with a value: from sample 0 with a gap at 1, one step along ends
            // at 2. Running off either end gives none, even if part of the way was made.
            moved += drawn(to.Curve, to.Sample).has_value();
        }
    }
    if (across != 0) {
        // The curves drawn at the sample, by height: the nearest above
        // (smaller pixels) or below, a step at a time.
        for (int step = 0; step != std::abs(across); ++step) {
            const std::optional<QPointF> here = drawn(to.Curve, to.Sample);
            if (!here)
                return std::nullopt;
            std::optional<TSampleRef> best;
            qreal bestGap = INFINITY;
            for (int c = 0; c < static_cast<int>(content.Curves.size()); ++c) {
                if (c == to.Curve)
                    continue;
                // Curves are compared at the same sample index, not at the same x; one too short
                // to have that sample is passed over.
                const std::optional<QPointF> there = drawn(c, to.Sample);
                if (!there)
                    continue;
                // Positive when the other curve lies the way the cursor goes. From pixel 200 with
                // others at 150, 180 and 260, going up gives 50, 20 and -60, so the one at 180 is
                // taken.
                const qreal gap = across > 0 ? here->y() - there->y() : there->y() - here->y();
                // Curves on one spot are taken in their order.
                const bool beyond = gap > 0 || (gap == 0 && (across > 0 ? c > to.Curve : c < to.Curve));
                if (beyond && gap < bestGap) {
                    bestGap = gap;
                    best = TSampleRef{c, to.Sample};
                }
            }
            if (!best)
                return std::nullopt;
            to = *best;
        }
    }
    // Matters when both steps are zero: the sample is then handed back only if it has a value.
    return drawn(to.Curve, to.Sample) ? std::optional(to) : std::nullopt;
}

std::optional<TSampleRef> CursorStart(const TPlotContent& content, const TPlotLayout& layout)
{
    const QPointF middle = layout.Plot.center();
    // On a map this is the cell under the middle, and none if the middle lies off the grid.
    if (content.Raster)
        return SampleAt(content, layout, middle);
    std::optional<TSampleRef> nearest;
    qreal nearestDistance = INFINITY;
    for (std::size_t c = 0; c < content.Curves.size(); ++c)
        for (std::size_t s = 0; s < content.Curves[c].Samples.size(); ++s)
            if (const std::optional<QPointF> at = PositionOf(content, layout, {int(c), int(s)})) {
                // Along x first: the sample at the middle, of the curve nearest the middle there.
                const qreal distance = std::fabs(at->x() - middle.x()) * 1e3 + std::fabs(at->y() - middle.y());
                if (distance < nearestDistance) {
                    nearestDistance = distance;
                    nearest = TSampleRef{int(c), int(s)};
                }
            }
    return nearest;
}

}  // namespace rdcalc
