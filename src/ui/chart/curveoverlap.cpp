#include "curveoverlap.h"

#include <cmath>
#include <vector>

namespace rdcalc {

namespace {

constexpr qreal kSameSpot = 0.5;  // pixels apart that still lie on each other
constexpr qreal kSlot = 8;        // pen widths of a curve's turn along a shared stretch
// Pixels a shared stretch must run for to be drawn in turns: where curves
// only cross or touch, each is seen as it is.
constexpr qreal kShortestShared = 40;

bool SameSpot(QPointF a, QPointF b)
{
    return std::fabs(a.x() - b.x()) <= kSameSpot && std::fabs(a.y() - b.y()) <= kSameSpot;
}

// A pen style's own pattern of dashes and gaps, in pen widths, as Qt draws it.
QVector<qreal> StylePattern(Qt::PenStyle style)
{
    switch (style) {
    case Qt::DashLine: return {4, 2};
    case Qt::DotLine: return {1, 2};
    case Qt::DashDotLine: return {4, 2, 1, 2};
    case Qt::DashDotDotLine: return {4, 2, 1, 2, 1, 2};
    default: return {};  // solid
    }
}

// Which curve drawn earlier leads the curves that draw the segment from
// sample k to k + 1 on the same spots as the curve, and the curve's place
// among them: each curve joins the first group whose leader it lies on.
struct TSegmentGroup {
    int Leader = -1;
    int Place = 0;
    int Count = 1;
};

}  // namespace

TCurveOverlaps FindOverlaps(const TPlotContent& content, const TSamplePixel& pixel)
{
    const std::size_t curves = content.Curves.size();
    TCurveOverlaps overlaps;
    overlaps.Runs.resize(curves);
    overlaps.LiesOn.assign(curves, -1);
    overlaps.Everywhere.assign(curves, false);
    std::size_t longest = 0;
    for (const TPlotCurve& curve : content.Curves)
        longest = std::max(longest, curve.Samples.size());

    std::vector<int> drawnSegments(curves, 0), sharedSegments(curves, 0);
    std::vector<std::optional<TSegmentGroup>> last(curves);  // the group of the previous segment
    // By curve and segment: the curve that leads the group drawing it there.
    std::vector<std::vector<int>> leaders(curves, std::vector<int>(longest, -1));
    for (std::size_t k = 0; k + 1 < longest; ++k) {
        // The segment's ends of each curve that draws it.
        std::vector<std::optional<std::pair<QPointF, QPointF>>> ends(curves);
        for (std::size_t c = 0; c < curves; ++c) {
            if (k + 1 >= content.Curves[c].Samples.size())
                continue;
            const std::optional<QPointF> a = pixel(int(c), int(k)), b = pixel(int(c), int(k + 1));
            if (a && b)
                ends[c] = std::pair{*a, *b};
        }
        std::vector<TSegmentGroup> groups(curves);
        std::vector<int> members(curves, 0);  // of the group a curve leads, besides it
        for (std::size_t c = 0; c < curves; ++c) {
            if (!ends[c])
                continue;
            ++drawnSegments[c];
            groups[c] = {int(c), 0, 1};
            for (std::size_t leader = 0; leader < c; ++leader) {
                const auto& theirs = ends[leader];
                if (theirs && groups[leader].Leader == int(leader) && SameSpot(theirs->first, ends[c]->first) &&
                    SameSpot(theirs->second, ends[c]->second)) {
                    groups[c] = {int(leader), ++members[leader], 1};
                    break;
                }
            }
        }
        for (std::size_t c = 0; c < curves; ++c) {
            std::optional<TSegmentGroup>& previous = last[c];
            if (!ends[c]) {
                previous.reset();
                continue;
            }
            TSegmentGroup group = groups[c];
            group.Count = members[std::size_t(group.Leader)] + 1;
            leaders[c][k] = group.Leader;
            if (group.Count < 2) {
                previous.reset();
                continue;
            }
            std::vector<TSharedRun>& runs = overlaps.Runs[c];
            if (previous && previous->Leader == group.Leader && previous->Place == group.Place &&
                previous->Count == group.Count && !runs.empty() && runs.back().Last == int(k))
                runs.back().Last = int(k + 1);
            else
                runs.push_back({int(k), int(k + 1), group.Place, group.Count});
            previous = group;
        }
    }
    for (std::size_t c = 0; c < curves; ++c) {
        std::vector<TSharedRun>& runs = overlaps.Runs[c];
        std::erase_if(runs, [&](const TSharedRun& run) {
            qreal length = 0;
            for (int k = run.First; k < run.Last; ++k) {
                const QPointF a = *pixel(int(c), k), b = *pixel(int(c), k + 1);
                length += std::hypot(b.x() - a.x(), b.y() - a.y());
            }
            return length < kShortestShared;
        });
        for (const TSharedRun& run : runs)
            if (run.Place > 0) {
                sharedSegments[c] += run.Last - run.First;
                if (overlaps.LiesOn[c] < 0)
                    overlaps.LiesOn[c] = leaders[c][std::size_t(run.First)];
            }
        overlaps.Everywhere[c] = drawnSegments[c] > 0 && sharedSegments[c] == drawnSegments[c];
    }
    return overlaps;
}

TSlotPen SlotPattern(Qt::PenStyle style, int place, int count)
{
    const QVector<qreal> own = StylePattern(style);
    QVector<qreal> pattern;
    if (own.isEmpty()) {
        pattern = {kSlot, kSlot * (count - 1)};
    } else {
        // The own pattern over the slot, its last piece cut to fit.
        qreal used = 0;
        for (int i = 0; used < kSlot; i = (i + 1) % own.size()) {
            const qreal piece = std::min(own[i], kSlot - used);
            pattern.push_back(piece);
            used += piece;
        }
        if (pattern.size() % 2 == 1)
            pattern.push_back(kSlot * (count - 1));  // ends on a dash: the others' slots as a gap
        else
            pattern.back() += kSlot * (count - 1);
    }
    // The place's slot first comes after `place` slots of the others.
    return {pattern, place == 0 ? 0 : kSlot * (count - place)};
}

}  // namespace rdcalc
