/*
 * Finds a value's share of the scale and mixes the two neighbouring entries of one table by it;
 * the same table is handed out as gradient stops, so a drawn scale agrees with the cells.
 */
#include "colourscale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rdcalc {

const QColor kNoValueColor(0xb4, 0xb4, 0xb4);
const char kNoValueText[] = "нет значения";

namespace {

// Viridis at 0, 1/8, ..., 1; between them the colours are mixed linearly.
constexpr std::array<QRgb, 9> kViridis = {0x440154, 0x472d7b, 0x3b528b, 0x2c728e, 0x21918c,
                                          0x28ae80, 0x5ec962, 0xaddc30, 0xfde725};

}  // namespace

QColor ScaleColor(double value, TAxisRange scale)
{
    if (std::isnan(value))
        return kNoValueColor;
    const double span = scale.To - scale.From;
    // A scale without a positive span cannot be divided by, so each number on it gets the middle
    // colour.
    const double f = span > 0 ? std::clamp((value - scale.From) / span, 0.0, 1.0) : 0.5;
    const double at = f * (kViridis.size() - 1);
    // At the high end at is 8 and no stop lies above it; with low held at 7 the weight becomes 1
    // and the last stop comes out pure.
    const std::size_t low = std::min(static_cast<std::size_t>(at), kViridis.size() - 2);
    const double w = at - static_cast<double>(low);
    const QColor a(kViridis[low]), b(kViridis[low + 1]);
    auto mix = [w](int p, int q) { return static_cast<int>(std::lround(p + (q - p) * w)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

QGradientStops ScaleStops()
{
    QGradientStops stops;
    for (std::size_t k = 0; k < kViridis.size(); ++k)
        stops.push_back({static_cast<qreal>(k) / (kViridis.size() - 1), QColor(kViridis[k])});
    return stops;
}

}  // namespace rdcalc
