// The accuracy record of a point and its cells: true values as the nearest
// doubles, errors and rounding parts correct in every digit written,
// against true values computed with mpmath (tests/exact/reference.py), and
// the notes where a value is missing.

#include "command/accuracy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "command/accuracycells.h"
#include "command/evaluation.h"
#include "exact/accuracyrecord.h"
#include "exact/rounding.h"
#include "foundation/numericenvironment.h"
#include "numbertext/exacttext.h"
#include "referencevalues.h"

namespace rdcalc {
namespace {

using test::ExpectWithinHalfUnit;
using test::Reference;

class AccuracyTest : public ::testing::Test {
protected:
    void SetUp() override { ApplyNumericEnvironment(); }
};

TEST_F(AccuracyTest, ColumnsAreNamedAsTheToolWritesThem)
{
    std::string header;
    for (const char* name : kAccuracyColumns)
        header += std::string(header.empty() ? "" : ",") + name;
    EXPECT_EQ(header,
              "n_solution,dn_dt_solution,dn_dx_solution,d2n_dx2_solution,n_error,dn_dt_error,dn_dx_error,d2n_dx2_error,"
              "n_rounding,dn_dt_rounding,dn_dx_rounding,d2n_dx2_rounding,residual_truncated,accuracy_note");
    for (int c = 0; c < kAccuracyColumnCount; ++c)
        EXPECT_EQ(AccuracyColumnIsText(c), c == kAccuracyColumnCount - 1);
}

// The default point and the check point of 20000 terms against the true
// values of reference.py and the exact sums it gives.
TEST_F(AccuracyTest, FiguresAreTheCorrectRoundingsOfTheReference)
{
    const char* truth[] = {"8.460066150738672833113974890583626061942e-2",
                           "-2.803260570261545651883725918346532009585e-1",
                           "3.269482682988458989943174785626064521613e-1", "1.470374526614842109911426117494756996499"};
    const char* sums[] = {"8.460066150738672833140272616570005857256e-2",
                          "-2.803260570261545651883725918346532009585e-1",
                          "3.269482682988451644591583177783060455435e-1", "1.470374526604320731568472611668566866161"};
    const TPoint point = EvaluatePoint({1, 100000, 1, 1});
    const TAccuracy a = EvaluateAccuracy(point);
    EXPECT_TRUE(a.Notes.empty()) << AccuracyNoteLine(a);
    const double shown[] = {point.Sums->N, point.Sums->Nt, point.Sums->Nx, point.Sums->Nxx};
    for (int q = 0; q < kQuantityCount; ++q) {
        const TBall y = Reference(truth[q]), s = Reference(sums[q]), v(shown[q]);
        EXPECT_EQ(a.Quantities[q].Solution, CertifiedNearestDouble(y)) << q;
        EXPECT_EQ(AccuracyCell(a, q, false), ShortestText(*CertifiedNearestDouble(y)));
        ExpectWithinHalfUnit(*AccuracyCell(a, 4 + q, false), v - y, "error " + std::to_string(q));
        ExpectWithinHalfUnit(*AccuracyCell(a, 8 + q, false), v - s, "rounding " + std::to_string(q));
        if (q == kQuantityNt)  // the decays of the terms past N: far below the enclosures' widths
            EXPECT_LT(a.Quantities[q].TruncationBelow.value_or(1), 1e-30);
        else
            ExpectWithinHalfUnit(FigureDecimalText(a.Quantities[q].Truncation), s - y,
                                 "truncation " + std::to_string(q));
        // The hexadecimal cell is the same number to its own digits.
        const double hex = std::strtod(AccuracyCell(a, 4 + q, true)->c_str(), nullptr);
        EXPECT_LE(std::fabs(hex - (v - y).Midpoint()), std::fabs(hex) * 1e-6) << q;
    }
    ExpectWithinHalfUnit(*AccuracyCell(a, 12, false), Reference("-1.052137834321648308605392829e-11"), "residual");
    // The measurements: n 1.1e-14 off, dn/dt right in every shown digit.
    EXPECT_EQ(AccuracyCell(a, 4, false)->substr(0, 4), "1.09");
    EXPECT_EQ(a.Quantities[kQuantityNt].CorrectDigits, 15);
    EXPECT_EQ(a.Quantities[kQuantityN].CorrectDigits, 12);
    EXPECT_EQ(a.Quantities[kQuantityNxx].CorrectDigits, 11);
}

// Where the truth is the computed double, the error is written 0.
TEST_F(AccuracyTest, ExactAgreementIsZero)
{
    const TAccuracy a = EvaluateAccuracy(EvaluatePoint({1, 1000, 0.5, 0}));
    EXPECT_EQ(AccuracyCell(a, 4, false), "0");      // n = x
    EXPECT_EQ(AccuracyCell(a, 6, true), "0x0p+0");  // dn/dx = 1
    EXPECT_EQ(a.Quantities[kQuantityN].CorrectDigits, 15);
    EXPECT_TRUE(AccuracyCell(a, 5, false));  // dn/dt: the sine series of the forcing, truncated
}

struct TNoteCase {
    TProblemParams params;
    std::string note;
    bool rounding;  // rounding parts given
};

TEST_F(AccuracyTest, NotesSayWhyCellsAreEmpty)
{
    const TNoteCase cases[] = {
        {{-0.001, 50, 1, 1}, "no solution to compare with: D < 0", true},
        {{1, 12, 1, -0.5}, "no solution to compare with: t < 0", true},
        {{1, 300, 2, 1}, "no solution to compare with: x outside [0, pi/2]", true},
        {{1, 100, 1, -1}, "no sums to compare: the computation failed", false},  // overflow
        {{1e-12, 100, 1, 1e-6}, "no solution: D*t too small for its series", true},
    };
    for (const TNoteCase& c : cases) {
        const TAccuracy a = EvaluateAccuracy(EvaluatePoint(c.params));
        EXPECT_EQ(AccuracyCell(a, 13, false), c.note);
        for (int column = 0; column < 8; ++column)
            EXPECT_FALSE(AccuracyCell(a, column, false)) << c.note << " " << column;
        for (int column = 8; column < 13; ++column)
            EXPECT_EQ(AccuracyCell(a, column, false).has_value(), c.rounding) << c.note << " " << column;
    }
    const TAccuracy noDiffusion = EvaluateAccuracy(EvaluatePoint({0, 1000, 1, 1}));
    EXPECT_EQ(AccuracyCell(noDiffusion, 13, false), "at D = 0 the series of d2n/dx2 does not converge");
    EXPECT_TRUE(AccuracyCell(noDiffusion, 7, false));  // the error it makes is still given
}

// The notes against the situations they name, at the edges of the
// ranges: each row's note, the cells left empty (0-3 the true values, 4-7
// the errors, 8-11 the rounding parts, 12 the residual), and figures the
// independent check of the layer gave.
TEST_F(AccuracyTest, NotesTellTheTruthAtTheEdges)
{
    const std::string beyond = "some values lie outside 2^-(2^61) to 2^(2^61) in magnitude: their figures are not written";
    struct TEdge {
        TProblemParams params;
        std::string note;
        std::vector<int> empty;
        std::vector<std::pair<int, std::string>> figures = {};
    };
    const std::vector<int> noSolution = {0, 1, 2, 3, 4, 5, 6, 7};
    const TEdge edges[] = {
        // The rates 0.999, 0.991, 0.975 are not 0: the rounding parts are
        // given as at t = 1e5; dn/dt's decays lie below every magnitude.
        {{-1e-3, 3, 1, 1e300}, "no solution to compare with: D < 0; " + beyond, {0, 1, 2, 3, 4, 5, 6, 7, 9}},
        {{-1e-3, 1, 1, 1e5}, "no solution to compare with: D < 0", noSolution},
        // D t = 1e-300 is what asks for the terms; x = 1e-300 with
        // D t = 1e-12 does not.
        {{1, 100, 1, 1e-300},
         "no solution: D*t too small for its series",
         noSolution,
         {{8, "2.6659724274106416e-300"}, {10, "2.7968352274837510e-300"}}},
        {{1, 100, 1e-300, 1e-12}, "some enclosures too wide to certify every figure", {0, 1, 3, 4, 5, 7}},
        {{0, 100, 1, 1e-300}, "at D = 0 the series of d2n/dx2 does not converge", {}},
        {{1e300, 100, 1, 1}, beyond, {5, 9}},
        {{1, 100, 1, 1e300}, beyond, {5, 9}},
        {{1, 100000, 1, 1e11}, "", {}},
        {{1e6, 0, 1, 373}, "", {}, {{5, "3.7540609659917595e-161992004"}}},
    };
    for (const TEdge& edge : edges) {
        const TProblemParams& p = edge.params;
        SCOPED_TRACE(ShortestText(p.D) + " " + std::to_string(p.TermCount) + " " + ShortestText(p.X) + " " +
                     ShortestText(p.T));
        const TAccuracy a = EvaluateAccuracy(EvaluatePoint(p));
        EXPECT_EQ(AccuracyCell(a, 13, false).value_or(""), edge.note);
        for (int column = 0; column < 13; ++column) {
            const bool empty = std::find(edge.empty.begin(), edge.empty.end(), column) != edge.empty.end();
            EXPECT_EQ(AccuracyCell(a, column, false).has_value(), !empty) << column;
        }
        for (const auto& [column, figure] : edge.figures)
            EXPECT_EQ(AccuracyCell(a, column, false), figure) << column;
    }
}

// The convergence view's records: one pass and one true solution, the same
// figures as the points' own records.
TEST_F(AccuracyTest, ConvergenceRecordsAreThePointsRecords)
{
    const std::int32_t counts[] = {10, 1000, 30000};
    const std::vector<TPoint> points = EvaluateConvergence({1, 0, 1, 1}, counts);
    const std::vector<TAccuracy> records = EvaluateConvergenceAccuracy(points);
    ASSERT_EQ(records.size(), points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        const TAccuracy alone = EvaluateAccuracy(points[k]);
        for (int column = 0; column < kAccuracyColumnCount; ++column)
            EXPECT_EQ(AccuracyCell(records[k], column, false).has_value(),
                      AccuracyCell(alone, column, false).has_value());
        // Both certified to at least 6 digits: the same number to those.
        const double a = std::strtod(AccuracyCell(records[k], 7, false)->c_str(), nullptr),
                     b = std::strtod(AccuracyCell(alone, 7, false)->c_str(), nullptr);
        EXPECT_LE(std::fabs(a - b), 1e-5 * std::fabs(b)) << counts[k];
    }
}

TEST_F(AccuracyTest, CorrectDigitsCountHalfUnitsOfTheShownNumber)
{
    const TBall y = Reference("8.460066150738672833113974890583626061942e-2");
    EXPECT_EQ(CertifiedCorrectDigits(0.0846006615073976, y), 12);  // shown 0,0846006615073976
    EXPECT_EQ(CertifiedCorrectDigits(0.08460066150738672, y), 15);
    EXPECT_EQ(CertifiedCorrectDigits(0.085, y), 2);
    EXPECT_EQ(CertifiedCorrectDigits(0.09, y), 0);
    EXPECT_EQ(CertifiedCorrectDigits(-0.0846, y), 0);
    EXPECT_EQ(CertifiedCorrectDigits(0, TBall(0)), 15);
    EXPECT_EQ(CertifiedCorrectDigits(0, y), 0);
    EXPECT_FALSE(CertifiedCorrectDigits(0.5, Reference("[0.55 +/- 1e-3]")));  // at the edge of one digit
}

}  // namespace
}  // namespace rdcalc
