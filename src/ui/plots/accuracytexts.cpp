/*
 * Turns the figures, bounds and gap codes of an accuracy record into the window's texts. A true
 * value without digits comes out as an empty string, which the accuracy table replaces with a
 * dash. Both wordings of a gap come from one table searched by TextsOf; NoteText and MapGapText
 * differ in the wording they take, in the gaps they treat specially and in what they return when
 * no row matches.
 */
#include "accuracytexts.h"

#include <algorithm>
#include <cmath>

#include "command/accuracylayer.h"
#include "numbertext/numbertext.h"

namespace rdcalc {

const char* const kQuantityNames[kQuantityCount] = {"n(x, t)", "dn/dt", "dn/dx", "d²n/dx²"};

namespace {

// The Russian texts of each gap: the accuracy table's note, and the map's
// phrase.
struct TGapTexts {
    TGap Gap;
    const char* Note;
    const char* Map;
};

constexpr char kNoSolution[] = "точное решение не вычислено";
constexpr char kTooWide[] = "точности оценки не хватает";

// A gap without a row here still compiles: NoteText then returns an empty string and MapGapText
// falls back to kNoSolution.
constexpr TGapTexts kGapTexts[] = {
    {TGap::PointFailed, "Суммы ряда не вычислены: сравнивать не с чем.", "n не вычислено"},
    {TGap::NegativeD, "При D < 0 решения для сравнения нет.", "при D < 0 точного решения нет"},
    {TGap::NegativeT, "При t < 0 решения для сравнения нет.", "при t < 0 точного решения нет"},
    {TGap::XOutside, "При x вне отрезка 0 ≤ x ≤ π/2 решения для сравнения нет.", "x вне отрезка 0 ≤ x ≤ π/2"},
    {TGap::ZeroRate, "Точных сумм нет: у одного из членов ряда D·h² + 1 = 0.", kNoSolution},
    {TGap::TooManyBallTerms,
     "Точные суммы не вычислены: при этих D и t они считаются медленно, и членов ряда для этого слишком много.",
     kNoSolution},
    {TGap::TransientTooLong,
     "Решение для сравнения не вычислено: при столь малом D·t его ряд требует слишком многих членов.",
     "при столь малом D·t ряд точного решения слишком длинный"},
    {TGap::OutOfRange, "Точных сумм нет: их величины выходят за пределы точной арифметики.", kNoSolution},
    {TGap::XxSeriesDiverges, "При D = 0 ряд d²n/dx² не сходится: его частичные суммы не приближаются к решению.",
     kNoSolution},
    {TGap::TooWide,
     "Некоторые величины известны недостаточно точно, чтобы ручаться за каждую цифру: вместо них прочерк.", kTooWide},
    {TGap::BeyondRange,
     "Некоторые величины по модулю меньше 2^-(2^61) или больше 2^(2^61): их цифры не вычисляются, вместо них "
     "прочерк.",
     kTooWide},
    {TGap::RecordFailed, "Точность не вычислена: её вычисление не удалось.", "вычисление не удалось"},
    {TGap::ErrorIsZero, "Ошибка равна нулю.", "n равно точному решению"},
    {TGap::NoModule, "Точность не вычислена: модуль точности недоступен", "модуль точности недоступен"},
};

const TGapTexts* TextsOf(TGap gap)
{
    const auto found = std::find_if(std::begin(kGapTexts), std::end(kGapTexts),
                                    [gap](const TGapTexts& texts) { return texts.Gap == gap; });
    return found == std::end(kGapTexts) ? nullptr : found;
}

}  // namespace

std::string FigureText(const TFigure& figure)
{
    return rdcalc::FigureText(figure, WindowNotation());
}

std::string TrueValueText(const TFigure& digits)
{
    // Zero has a text of its own; any other kind but Rounded has no digits to write.
    if (digits.Kind != TFigure::TKind::Rounded)
        return digits.Kind == TFigure::TKind::Zero ? "0" : "";
    // DigitsText is given an exponent one above the figure's DecimalExponent.
    return DigitsText({digits.Negative, digits.DecimalDigits, static_cast<int>(digits.DecimalExponent + 1)});
}

std::string BoundText(double bound)
{
    // Written as a negated comparison so that NaN, for which every comparison is false, also ends
    // here and not in the digit arithmetic below.
    if (!(bound > 0))
        return "0";
    // ShownNumber's 15 digits are within half a unit of the 15th of the
    // bound: cut to two digits, one unit of the second lies above both.
    const TShownNumber shown = ShownNumber(bound);
    // A missing second digit counts as 0: digits "5" give 50 + 1 = 51, digits "1234" give 12 + 1 =
    // 13.
    int leading = (shown.Digits[0] - '0') * 10 + (shown.Digits.size() > 1 ? shown.Digits[1] - '0' : 0) + 1;
    int exponent = shown.Exponent;
    // 99 + 1 has three digits, so it becomes 10 with the next exponent: a bound of 9.95E-5 is
    // written with the value 1.0E-4.
    if (leading == 100) {
        leading = 10;
        ++exponent;
    }
    return DigitsText({false, std::to_string(leading), exponent});
}

std::string NoteText(TGap note)
{
    const TGapTexts* texts = TextsOf(note);
    if (!texts)
        return {};
    // This note's table text has no full stop, because the reason in brackets and the stop are
    // appended here.
    if (note == TGap::NoModule)
        return std::string(texts->Note) + " (" + AccuracyModuleProblem() + ").";
    return texts->Note;
}

const char* MapGapText(TGap gap)
{
    // TGap::None has no row in kGapTexts; without this test it would get the fallback below, which
    // says that the exact solution was not computed.
    if (gap == TGap::None)
        return "значение ещё не вычислено";
    const TGapTexts* texts = TextsOf(gap);
    return texts ? texts->Map : kNoSolution;
}

}  // namespace rdcalc
