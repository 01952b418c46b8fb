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
// The same bounds as the exponents of the powers of ten in them.
constexpr int kSmallestFixedExponent = -4;
constexpr int kLargestFixedExponent = 5;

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

// The decades between labels: the fewest that keep the labelled decades,
// whole multiples of it, to maxTicks.
int DecadeStep(TAxisRange range, int maxTicks)
{
    const int first = static_cast<int>(std::ceil(std::log10(range.From) - 1e-9));
    const int last = static_cast<int>(std::floor(std::log10(range.To) + 1e-9));
    auto labelled = [&](int every) {
        const auto down = [every](int e) { return static_cast<int>(std::floor(static_cast<double>(e) / every)); };
        return down(last) - down(first - 1);
    };
    for (const int every : {1, 2, 3, 5, 10, 20, 25, 50, 100, 200, 250, 500})
        if (labelled(every) <= maxTicks)
            return every;
    return 1000;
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
    const int every = DecadeStep(range, maxTicks);
    // Over a short span 2 and 5 times a power are labelled too.
    const bool labelSteps = every == 1 && (high - low) * 3 <= maxTicks;
    std::vector<std::pair<int, int>> labels;  // the labelled ticks' multiples and exponents
    auto add = [&](int multiple, int exponent, bool major) {
        const double value = multiple * std::pow(10.0, exponent);
        if (value >= range.From * (1 - 1e-9) && value <= range.To * (1 + 1e-9)) {
            ticks.push_back({value, {}, major});
            if (major)
                labels.emplace_back(multiple, exponent);
        }
    };
    for (int e = low; e <= high; ++e) {
        add(1, e, e % every == 0);
        for (int m = 2; m <= 9 && every == 1; ++m)
            add(m, e, labelSteps && (m == 2 || m == 5));
    }
    // One notation for the axis: scientific where any label would be.
    const bool scientific = std::any_of(labels.begin(), labels.end(), [](const std::pair<int, int>& label) {
        return label.second < kSmallestFixedExponent || label.second > kLargestFixedExponent;
    });
    auto label = labels.begin();
    for (TTick& tick : ticks)
        if (tick.Major) {
            const auto [multiple, exponent] = *label++;
            tick.Text = scientific ? PowerOfTenText(multiple, exponent)
                                   : WithSeparator(Fixed(tick.Value, std::max(0, -exponent)));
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

std::string ReadoutText(double value, double step)
{
    if (!(step > 0) || !std::isfinite(step))
        step = std::max(std::fabs(value), 1.0) * 1e-7;
    const double magnitude = std::fabs(value);
    if (value == 0 || (magnitude >= kSmallestFixedStep && magnitude < kLargestFixed))
        return WithSeparator(Fixed(value, std::clamp(-DecimalExponent(step), 0, 17)));
    return TickText(value, step);
}

std::string PowerOfTenText(int multiple, int exponent)
{
    static const char* const kSuperscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string power = "10";
    if (exponent < 0)
        power += "⁻";
    for (const char digit : std::to_string(std::abs(exponent)))
        power += kSuperscripts[digit - '0'];
    return multiple == 1 ? power : std::to_string(multiple) + "·" + power;
}

}  // namespace rdcalc
