#include "axisticks.h"

#include <algorithm>
#include <cmath>
#include <charconv>

#include "numbertext/decimalseparator.h"

namespace rdcalc {

namespace {

// Below this the texts are scientific: "0,00005" reads worse than "5E-5".
constexpr double kSmallestFixedStep = 1e-4;
constexpr double kLargestFixed = 1e6;

std::string WithSeparator(std::string text)
{
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, DecimalSeparatorText());
    return text;
}

// Fixed notation with so many decimals, whatever the C library's locale.
std::string Fixed(double value, int decimals)
{
    char text[400];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    return std::string(text, end);
}

int DecimalExponent(double value)
{
    return static_cast<int>(std::floor(std::log10(std::fabs(value))));
}

// A round step of 1, 2 or 5 times a power of ten, at least raw.
double RoundStep(double raw)
{
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * magnitude >= raw * (1 - 1e-9))
            return factor * magnitude;
    return 10 * magnitude;
}

}  // namespace

TAxisRange FittedRange(double from, double to, bool logarithmic)
{
    if (from > to)
        std::swap(from, to);
    if (logarithmic) {
        double low = std::floor(std::log10(from));
        double high = std::ceil(std::log10(to));
        if (high <= low) {
            low -= 1;
            high += 1;
        }
        // Within the positive doubles: 1E-323 is a denormal, 1E309 infinite.
        return {std::pow(10.0, std::max(low, -323.0)), std::pow(10.0, std::min(high, 308.0))};
    }
    if (from == to) {
        const double pad = from == 0 ? 1 : std::fabs(from) / 10;
        return {from - pad, to + pad};
    }
    // A twentieth of the span above and below; halves first, so that the
    // span of the largest doubles does not overflow.
    const double pad = (to / 2 - from / 2) / 10;
    const double low = from - pad, high = to + pad;
    return {std::isfinite(low) ? low : from, std::isfinite(high) ? high : to};
}

std::vector<TTick> LinearTicks(TAxisRange range, int maxTicks)
{
    std::vector<TTick> ticks;
    const double span = range.To / 2 - range.From / 2;  // half the span
    if (!(span > 0) || maxTicks < 1)
        return ticks;
    const double step = RoundStep(span / maxTicks * 2);
    if (!(step > 0) || !std::isfinite(step))
        return ticks;
    const double first = std::ceil(range.From / step - 1e-9);
    for (double k = first; ticks.size() <= static_cast<std::size_t>(maxTicks) * 2; ++k) {
        double value = k * step;
        // The end may be the largest double, past which a step overflows.
        if (!std::isfinite(value) || value > range.To + step * 1e-9)
            break;
        if (std::fabs(value) < step * 1e-9)
            value = 0;  // not 1E-17 from the rounding of the steps
        ticks.push_back({value, TickText(value, step), true});
    }
    return ticks;
}

std::vector<TTick> LogTicks(TAxisRange range, int maxTicks)
{
    std::vector<TTick> ticks;
    if (!(range.From > 0) || !(range.To > range.From) || !std::isfinite(range.To) || maxTicks < 1)
        return ticks;
    const int low = static_cast<int>(std::floor(std::log10(range.From)));
    const int high = static_cast<int>(std::ceil(std::log10(range.To)));
    const int decades = high - low;
    // Every decade labelled where there is room, else every few.
    const int every = std::max(1, (decades + maxTicks - 1) / maxTicks);
    // Over a short span 2 and 5 times a power are labelled too.
    const bool labelSteps = decades * 3 <= maxTicks;
    auto add = [&](double value, bool major) {
        if (value >= range.From * (1 - 1e-9) && value <= range.To * (1 + 1e-9))
            ticks.push_back({value, major ? TickText(value, value) : std::string(), major});
    };
    for (int e = low; e <= high; ++e) {
        const double power = std::pow(10.0, e);
        add(power, (e - low) % every == 0 || every == 1);
        if (every > 1)
            continue;
        for (int m = 2; m <= 9; ++m)
            add(m * power, labelSteps && (m == 2 || m == 5));
    }
    return ticks;
}

std::string TickText(double value, double step)
{
    const double magnitude = std::max(std::fabs(value), std::fabs(step));
    if (step >= kSmallestFixedStep * (1 - 1e-9) && magnitude < kLargestFixed) {
        return WithSeparator(Fixed(value, std::max(0, -DecimalExponent(step))));
    }
    if (value == 0)
        return "0";
    int exponent = DecimalExponent(value);
    const int decimals = std::clamp(exponent - DecimalExponent(step), 0, 14);
    std::string mantissa = Fixed(value / std::pow(10.0, exponent), decimals);
    // Rounding may carry into a new digit: 9,99 to 10,0.
    if (mantissa.find("10") == (value < 0 ? 1u : 0u)) {
        ++exponent;
        mantissa = Fixed(value / std::pow(10.0, exponent), std::max(0, decimals - 1));
    }
    return WithSeparator(mantissa) + "E" + std::to_string(exponent);
}

}  // namespace rdcalc
