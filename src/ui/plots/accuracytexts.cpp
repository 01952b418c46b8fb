#include "accuracytexts.h"

#include <algorithm>
#include <cmath>

#include "exact/rounding.h"
#include "numbertext/decimalseparator.h"
#include "numbertext/numbertext.h"

namespace rdcalc {

const char* const kQuantityNames[kQuantityCount] = {"n(x, t)", "dn/dt", "dn/dx", "d²n/dx²"};

std::string FigureText(const TFigure& figure)
{
    if (figure.Kind == TFigure::TKind::Zero)
        return "0";
    if (figure.Kind != TFigure::TKind::Rounded)
        return {};
    std::string text = figure.Negative ? "-" : "";
    text += figure.DecimalDigits[0];
    if (figure.DecimalDigits.size() > 1)
        text += DecimalSeparatorText() + figure.DecimalDigits.substr(1);
    return text + "E" + std::to_string(figure.DecimalExponent);
}

std::string TrueValueText(double nearest)
{
    if (nearest == 0 || !std::isfinite(nearest))
        return nearest == 0 ? "0" : "";
    // Every number whose nearest double this is lies within half a unit of
    // its last place (of the larger unit, at a power of two).
    int exponent = 0;
    std::frexp(nearest, &exponent);
    TBall numbers(nearest);
    arb_add_error_2exp_si(numbers.get(), std::max(exponent - 54, -1075));
    const TFigure figure = CertifiedFigure(numbers);
    if (figure.Kind != TFigure::TKind::Rounded)
        return {};
    return DigitsText({figure.Negative, figure.DecimalDigits, static_cast<int>(figure.DecimalExponent + 1)});
}

std::string BoundText(double bound)
{
    if (!(bound > 0))
        return "0";
    // ShownNumber's 15 digits are within half a unit of the 15th of the
    // bound: cut to two digits, one unit of the second lies above both.
    const TShownNumber shown = ShownNumber(bound);
    int leading = (shown.Digits[0] - '0') * 10 + (shown.Digits.size() > 1 ? shown.Digits[1] - '0' : 0) + 1;
    int exponent = shown.Exponent;
    if (leading == 100) {
        leading = 10;
        ++exponent;
    }
    return DigitsText({false, std::to_string(leading), exponent});
}

const char* NoteText(TAccuracyNote note)
{
    switch (note) {
    case TAccuracyNote::PointFailed: return "Суммы ряда не вычислены: сравнивать не с чем.";
    case TAccuracyNote::NegativeD: return "При D < 0 решения для сравнения нет.";
    case TAccuracyNote::NegativeT: return "При t < 0 решения для сравнения нет.";
    case TAccuracyNote::XOutside: return "При x вне отрезка 0 ≤ x ≤ π/2 решения для сравнения нет.";
    case TAccuracyNote::ZeroRate: return "Точных сумм нет: у одного из членов ряда D·h² + 1 = 0.";
    case TAccuracyNote::TooManyBallTerms:
        return "Точные суммы не вычислены: при этих D и t они считаются медленно, и членов ряда для этого слишком "
               "много.";
    case TAccuracyNote::TransientTooLong:
        return "Решение для сравнения не вычислено: при столь малом D·t его ряд требует слишком многих членов.";
    case TAccuracyNote::XxSeriesDiverges:
        return "При D = 0 ряд d²n/dx² не сходится: его частичные суммы не приближаются к решению.";
    case TAccuracyNote::TooWide:
        return "Некоторые величины известны недостаточно точно, чтобы ручаться за каждую цифру: вместо них прочерк.";
    case TAccuracyNote::OutOfRange: return "Точных сумм нет: их величины выходят за пределы точной арифметики.";
    case TAccuracyNote::BeyondRange:
        return "Некоторые величины по модулю меньше 2^-(2^61) или больше 2^(2^61): их цифры не вычисляются, вместо "
               "них прочерк.";
    }
    return "";
}

}  // namespace rdcalc
