// rdcalc-cli --accuracy: the accuracy record's columns after error, their
// names and order, their figures against values computed independently
// with mpmath (tests/support/referencevalues.h), empty cells and the note
// where there is no value, and the same cells in every mode.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "exact/rounding.h"
#include "numbertext/exacttext.h"
#include "referencevalues.h"
#include "toolrun.h"

namespace rdcalc {
namespace {

using test::Cells;
using test::Lines;
using test::Reference;
using test::RunTool;
using test::SeparateRow;
using test::ToolRun;

const char kPointColumns[] = "d,terms,x,t,n,dn_dt,dn_dx,d2n_dx2,rhs,residual,relative_residual,warning,error";
const char kAccuracyColumns[] =
    "n_solution,dn_dt_solution,dn_dx_solution,d2n_dx2_solution,n_error,dn_dt_error,dn_dx_error,d2n_dx2_error,"
    "n_rounding,dn_dt_rounding,dn_dx_rounding,d2n_dx2_rounding,residual_truncated,accuracy_note";

// Where the record's cells begin in a row of the point's columns.
constexpr std::size_t kSolution = 13, kError = 17, kRounding = 21, kResidual = 25, kNote = 26;
constexpr std::size_t kShown = 4;  // n, dn_dt, dn_dx, d2n_dx2

// The reference value; one that is 0 exactly.
TBall Truth(const char* text)
{
    const TBall value = Reference(text);
    return value.Midpoint() == 0 ? TBall(0) : value;
}

std::vector<std::string> Texts(const test::TReference& r)
{
    return {ShortestText(r.D), std::to_string(r.N), ShortestText(r.X), ShortestText(r.T)};
}

std::string Trace(const test::TReference& r)
{
    const std::vector<std::string> texts = Texts(r);
    return "D " + texts[0] + " N " + texts[1] + " x " + texts[2] + " t " + texts[3];
}

// The reference point's row through the tool, as its cells; none where the
// tool wrote no row.
std::vector<std::string> ToolCells(const test::TReference& r)
{
    const std::vector<std::string> texts = Texts(r);
    std::vector<std::string> args = {"--separator=.", "--format=csv", "--accuracy", "--"};
    args.insert(args.end(), texts.begin(), texts.end());
    const ToolRun run = RunTool(args);
    const std::vector<std::string> rows = Lines(run.out);
    if (rows.size() != 2) {
        ADD_FAILURE() << run.out << run.err;
        return {};
    }
    return Cells(rows[1]);
}

std::string ExpectedNote(const test::TReference& r)
{
    if (r.D < 0)
        return "no solution to compare with: D < 0";
    if (r.T < 0)
        return "no solution to compare with: t < 0";
    if (r.X > 1.5707963267948966)
        return "no solution to compare with: x outside [0, pi/2]";
    if (r.D == 0)
        return "at D = 0 the series of d2n/dx2 does not converge";
    return "";
}

TEST(RdcalcCliAccuracy, ColumnsFollowErrorInTheirOrder)
{
    EXPECT_EQ(Lines(RunTool({"--accuracy", "--batch"}).out),
              std::vector<std::string>{std::string(kPointColumns) + "," + kAccuracyColumns});
    EXPECT_EQ(Lines(RunTool({"--accuracy", "--batch", "--line-numbers"}).out),
              std::vector<std::string>{"line," + std::string(kPointColumns) + "," + kAccuracyColumns});
    const ToolRun json = RunTool({"--separator=.", "--format=json", "--accuracy", "--", "1", "100", "1", "1"});
    std::string keys;
    for (std::size_t at = 0; (at = json.out.find('"', at)) != std::string::npos;) {
        const std::size_t end = json.out.find('"', at + 1);
        if (json.out[end + 1] == ':')
            keys += (keys.empty() ? "" : ",") + json.out.substr(at + 1, end - at - 1);
        at = json.out.find_first_of(",}", end) + 1;
    }
    EXPECT_EQ(keys, std::string(kPointColumns) + "," + kAccuracyColumns);
}

// Every reference point through the tool: the true values the nearest
// doubles, the errors and rounding parts correct in every digit written,
// empty cells and the note where there is no solution.
TEST(RdcalcCliAccuracy, FiguresAgreeWithIndependentValues)
{
    for (const test::TReference& r : test::kReferences) {
        SCOPED_TRACE(Trace(r));
        const std::vector<std::string> cells = ToolCells(r);
        ASSERT_EQ(cells.size(), 27u);
        EXPECT_EQ(cells[kNote], ExpectedNote(r));
        for (std::size_t q = 0; q < 4; ++q) {
            const TBall shown(std::strtod(cells[kShown + q].c_str(), nullptr));
            test::ExpectWithinHalfUnit(cells[kRounding + q], shown - Truth(r.Sums[q]), "rounding");
            if (!r.Truth[0]) {
                EXPECT_EQ(cells[kSolution + q] + cells[kError + q], "") << q;
                continue;
            }
            const TBall truth = Truth(r.Truth[q]);
            EXPECT_EQ(cells[kSolution + q], ShortestText(CertifiedNearestDouble(truth).value())) << q;
            test::ExpectWithinHalfUnit(cells[kError + q], shown - truth, "error");
        }
        test::ExpectWithinHalfUnit(cells[kResidual], Reference(r.Sums[4]), "residual_truncated");
    }
}

// The hard places through the tool (t tiny and huge, D tiny and huge, x
// tiny, at pi/2 and huge): every figure written is the correct rounding
// of the independent value, every true value its nearest double, and
// every cell left empty has a note.
TEST(RdcalcCliAccuracy, FiguresAtTheHardPlacesAgreeWithIndependentValues)
{
    for (const test::TReference& r : test::kHardReferences) {
        SCOPED_TRACE(Trace(r));
        const std::vector<std::string> cells = ToolCells(r);
        ASSERT_EQ(cells.size(), 27u);
        bool anyEmpty = false;
        const auto check = [&](const std::string& cell, const TBall& value, const char* what) {
            anyEmpty = anyEmpty || cell.empty();
            if (!cell.empty()) {
                test::ExpectWithinHalfUnit(cell, value, what);
            }
        };
        for (std::size_t q = 0; q < 4; ++q) {
            const TBall shown(std::strtod(cells[kShown + q].c_str(), nullptr));
            check(cells[kRounding + q], shown - Reference(r.Sums[q]), "rounding");
            if (!r.Truth[0])
                continue;
            const TBall truth = Reference(r.Truth[q]);
            anyEmpty = anyEmpty || cells[kSolution + q].empty();
            if (!cells[kSolution + q].empty()) {
                EXPECT_EQ(cells[kSolution + q], ShortestText(CertifiedNearestDouble(truth).value())) << q;
            }
            check(cells[kError + q], shown - truth, "error");
        }
        check(cells[kResidual], Reference(r.Sums[4]), "residual_truncated");
        if (anyEmpty) {
            EXPECT_NE(cells[kNote], "");
        }
    }
}

// Decays far below every double in every mode: each row keeps its record,
// no row is lost, dn/dt's error has its figure.
TEST(RdcalcCliAccuracy, DecaysFarBelowEveryDoubleLoseNoRow)
{
    const ToolRun batch = RunTool({"--separator=.", "--batch", "--accuracy"}, "1\t1\t1\t1\n1\t1\t1\t1e11\n1\t1\t1\t2\n");
    const std::vector<std::string> rows = Lines(batch.out);
    ASSERT_EQ(rows.size(), 4u) << batch.err;
    EXPECT_TRUE(Cells(rows[2])[kError + 1].ends_with("e-86858896381")) << rows[2];
    const std::vector<std::string> sweep =
        Lines(RunTool({"--separator=.", "--accuracy", "--sweep=t:1:1e12:3", "--", "1", "1", "1", "-"}).out);
    ASSERT_EQ(sweep.size(), 4u);
    for (std::size_t j = 1; j < sweep.size(); ++j)
        EXPECT_EQ(Cells(sweep[j])[kNote], "") << sweep[j];
}

// The example of the issue: n 1.1e-14 from the truth, dn/dt right to the
// last bit of its double.
TEST(RdcalcCliAccuracy, TheCheckPointOfTwentyThousandTerms)
{
    const ToolRun run = RunTool({"--separator=.", "--format=csv", "--accuracy", "--", "1", "20000", "1", "1"});
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> cells = Cells(Lines(run.out).at(1));
    EXPECT_EQ(cells[kSolution], "0.08460066150738672");
    EXPECT_EQ(cells[kSolution + 3], "1.470374526614842");
    EXPECT_EQ(cells[kError].substr(0, 7), "1.09170");
    EXPECT_TRUE(cells[kError].ends_with("e-14")) << cells[kError];
    EXPECT_EQ(cells[kNote], "");
}

// With --exact the figures are hexadecimal, and in JSON texts, as the other
// numbers are; missing values are null; the note is a text.
TEST(RdcalcCliAccuracy, HexadecimalAndJsonCells)
{
    const std::vector<std::string> point = {"--", "1", "3000", "0.5", "1"};
    auto run = [&](std::vector<std::string> options) {
        options.insert(options.end(), point.begin(), point.end());
        return RunTool(options);
    };
    const std::vector<std::string> decimal =
        Cells(Lines(run({"--separator=.", "--format=csv", "--accuracy"}).out).at(1));
    const std::vector<std::string> hex =
        Cells(Lines(run({"--separator=.", "--format=csv", "--accuracy", "--exact"}).out).at(1));
    for (std::size_t q = 0; q < 4; ++q) {
        EXPECT_EQ(hex[kSolution + q], HexText(std::strtod(decimal[kSolution + q].c_str(), nullptr)));
        for (const std::size_t column : {kError + q, kRounding + q}) {
            ASSERT_TRUE(hex[column].find("0x") != std::string::npos) << hex[column];
            const double a = std::strtod(hex[column].c_str(), nullptr),
                         b = std::strtod(decimal[column].c_str(), nullptr);
            EXPECT_LE(std::fabs(a - b), 1e-5 * std::fabs(b)) << hex[column] << " " << decimal[column];
        }
    }
    const std::string json = run({"--separator=.", "--format=json", "--exact", "--accuracy"}).out;
    EXPECT_NE(json.find("\"n_solution\":\"" + hex[kSolution] + "\""), std::string::npos) << json;
    EXPECT_TRUE(json.ends_with(",\"accuracy_note\":null}\n")) << json;
    const std::string outside =
        RunTool({"--separator=.", "--format=json", "--accuracy", "--", "1", "300", "2", "1"}).out;
    EXPECT_NE(outside.find("\"n_solution\":null,"), std::string::npos) << outside;
    EXPECT_NE(outside.find("\"n_rounding\":-"), std::string::npos) << outside;  // a bare number
    EXPECT_TRUE(outside.ends_with(",\"accuracy_note\":\"no solution to compare with: x outside [0, pi/2]\"}\n"));
}

// A point that could not be read or computed has no record but its note.
TEST(RdcalcCliAccuracy, FailedPointsHaveTheNoteAlone)
{
    for (const std::vector<std::string>& texts :
         {std::vector<std::string>{"1", "100", "x", "1"}, std::vector<std::string>{"1", "100", "1", "-1"}}) {
        const ToolRun run =
            RunTool({"--separator=.", "--accuracy", "--format=csv", "--", texts[0], texts[1], texts[2], texts[3]});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(Lines(run.out).at(1).ends_with(",,,,,,,,,,,,,no sums to compare: the computation failed"))
            << run.out;
    }
}

// A sweep's and a batch's records are those of their points' own runs, to
// the digit; a convergence's come from one pass, certified to as many
// digits as its enclosures allow.
TEST(RdcalcCliAccuracy, EveryModeGivesThePointsOwnCells)
{
    const std::vector<std::string> options = {"--separator=.", "--format=csv", "--accuracy"};
    const std::vector<std::string> sweep =
        Lines(RunTool({"--separator=.", "--accuracy", "--sweep=x:0:2:5", "--", "1", "2000", "-", "1"}).out);
    ASSERT_EQ(sweep.size(), 6u);
    for (std::size_t j = 1; j < sweep.size(); ++j)
        EXPECT_EQ(sweep[j], SeparateRow(options, {"1", "2000", ShortestText(0 + (j - 1) * (2.0 / 4)), "1"}));

    const std::vector<std::vector<std::string>> lines = {
        {"1", "5000", "1", "1"}, {"-0.001", "50", "1", "1"}, {"1", "12", "1", "-0.5"}, {"a", "1", "1", "1"}};
    std::string input;
    for (const std::vector<std::string>& line : lines)
        input += line[0] + '\t' + line[1] + '\t' + line[2] + '\t' + line[3] + '\n';
    const ToolRun batch = RunTool({"--separator=.", "--accuracy", "--batch"}, input);
    EXPECT_EQ(batch.status, 1);
    const std::vector<std::string> rows = Lines(batch.out);
    ASSERT_EQ(rows.size(), 1 + lines.size());
    for (std::size_t j = 0; j < lines.size(); ++j)
        EXPECT_EQ(rows[j + 1], SeparateRow(options, lines[j]));

    const std::vector<std::string> convergence =
        Lines(RunTool({"--separator=.", "--accuracy", "--convergence=6", "--", "1", "30000", "1", "1"}).out);
    ASSERT_GE(convergence.size(), 6u);
    for (std::size_t j = 1; j < convergence.size(); ++j) {
        const std::vector<std::string> cells = Cells(convergence[j]);
        const std::vector<std::string> alone = Cells(SeparateRow(options, {"1", cells[1], "1", "1"}));
        for (std::size_t c = 0; c < kError; ++c)
            EXPECT_EQ(cells[c], alone[c]) << convergence[j];
        for (std::size_t c = kError; c < kNote; ++c) {
            const double a = std::strtod(cells[c].c_str(), nullptr), b = std::strtod(alone[c].c_str(), nullptr);
            EXPECT_LE(std::fabs(a - b), 1e-5 * std::fabs(b)) << cells[c] << " " << alone[c];
        }
        EXPECT_EQ(cells[kNote], alone[kNote]);
    }
}

}  // namespace
}  // namespace rdcalc
