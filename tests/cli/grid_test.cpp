// rdcalc-cli --grid: the points of x values times t values, t by t, each
// row the row of a separate run of its point, in both number forms and
// with the accuracy record's columns.

#include <gtest/gtest.h>

#include <algorithm>

#include "command/spacing.h"
#include "numbertext/exacttext.h"
#include "toolrun.h"

namespace rdcalc {
namespace {

using test::Lines;
using test::RunTool;
using test::SeparateRow;
using test::ToolRun;

// One axis of a grid as numbers, the counterpart of a NAME:FROM:TO:COUNT part of the --grid text:
// "x:0:2,5:6" goes with {0, 2.5, 6}. Each case states its grid both ways, and the two must be
// changed together, since the expected rows come from the numbers alone.
struct TAxis {
    double from, to;
    int count;
};

// The axis's values; a count of 1 is the one value TO.
std::vector<double> Values(const TAxis& axis)
{
    return axis.count == 1 ? std::vector<double>{axis.to} : EvenlySpaced(axis.from, axis.to, axis.count);
}

// A value as a text that the separator reads exactly.
std::string Text(double value, char separator)
{
    // ShortestText writes a decimal point, so 2.5 must become "2,5" before it goes to a run under
    // --separator=, as an argument.
    std::string text = ShortestText(value);
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

// The test relies on the order of the options: the first is compared with "--separator=,", and the
// last is dropped to get the options of a separate run. The status is the one expected of the
// whole grid run, 1 where points of it fail.
struct TGridCase {
    const char* name;
    std::vector<std::string> options;  // the --grid option last
    std::string d, terms;
    TAxis x, t;
    int status;
};

// Runs each grid once, then each of its points alone, and compares the rows as whole texts, so a
// failing point must also read the same both ways.
TEST(RdcalcCliGrid, RowsAreSeparateRunsTByT)
{
    const TGridCase cases[] = {
        {"the example: x = 0 and t = 0 among the points",
         {"--separator=.", "--format=csv", "--exact", "--grid=x:0:1.5:9,t:0:2:7"},
         "1",
         "3000",
         {0, 1.5, 9},
         {0, 2, 7},
         0},
        {"faults mid-grid: every rate's decay overflows at t = -1, and dn/dt is 0 at x > 0 where t is large",
         {"--separator=.", "--format=csv", "--exact", "--grid=x:0:1:3,t:1e6:-1:4"},
         "1",
         "30",
         {0, 1, 3},
         {1e6, -1, 4},
         1},
        {"no terms: dn/dt is 0, and the relative residual divides by it where x > 0",
         {"--separator=.", "--format=csv", "--exact", "--grid=x:0:1:3,t:0:1:2"},
         "1",
         "0",
         {0, 1, 3},
         {0, 1, 2},
         1},
        {"one term", {"--separator=.", "--format=csv", "--grid=x:0:1:3,t:0:1:2"}, "1", "1", {0, 1, 3}, {0, 1, 2}, 0},
        {"a single t: one row of x, beyond pi/2 too",
         {"--separator=,", "--format=json", "--exact", "--grid=x:0:2,5:6,t:0,5:0,5:1"},
         "1",
         "100",
         {0, 2.5, 6},
         {0.5, 0.5, 1},
         0},
        {"a single x: one column of t",
         {"--separator=.", "--format=csv", "--grid=x:1:1:1,t:0:3:5"},
         "0.5",
         "1000",
         {1, 1, 1},
         {0, 3, 5},
         0},
        {"a zero rate: every point fails",
         {"--separator=.", "--format=csv", "--grid=x:0:1:2,t:0:1:2"},
         "-1",
         "5",
         {0, 1, 2},
         {0, 1, 2},
         1},
        {"D that is not a number: every point fails with its message",
         {"--separator=.", "--format=csv", "--grid=x:0:1:2,t:0:1:2"},
         "1,5",
         "5",
         {0, 1, 2},
         {0, 1, 2},
         1},
        {"with the accuracy: x = 0, t = 0, and x beyond pi/2 without a solution",
         {"--separator=.", "--format=csv", "--accuracy", "--grid=x:0:2:3,t:0:1:2"},
         "1",
         "2000",
         {0, 2, 3},
         {0, 1, 2},
         0},
    };
    for (const TGridCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.options;
        // The "--" lets a D of "-1" pass as a value and not as an option. The two "-" fill the
        // places of x and t, which the grid supplies.
        args.insert(args.end(), {"--", c.d, c.terms, "-", "-"});
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, c.status) << run.err;
        const bool json = std::count(c.options.begin(), c.options.end(), "--format=json") > 0;
        const std::vector<std::string> rows = Lines(run.out);
        const std::size_t header = json ? 0 : 1;
        // A failing point still takes a row: the first case needs 1 + 9 * 7 = 64 lines. The
        // assertion also keeps rows[row++] below within bounds.
        ASSERT_EQ(rows.size(), header + static_cast<std::size_t>(c.x.count) * static_cast<std::size_t>(c.t.count));
        const char separator = c.options[0] == "--separator=," ? ',' : '.';
        const std::vector<std::string> single(c.options.begin(), c.options.end() - 1);
        std::size_t row = header;
        for (const double t : Values(c.t))
            for (const double x : Values(c.x))
                EXPECT_EQ(rows[row++], SeparateRow(single, {c.d, c.terms, Text(x, separator), Text(t, separator)}))
                    << "x = " << x << ", t = " << t;
    }
}

// Rows are written a chunk at a time, and a chunk holds whole t rows where
// they fit: the order goes on across chunks, of part rows too.
TEST(RdcalcCliGrid, LongGridsGoOnAcrossChunks)
{
    // The picked rows fit chunks of at most 16384 rows. With 20000 x values, 16383 and 16384 lie
    // on either side of a cut inside the first t row, and 20000 starts the second. With 7, only
    // 2340 whole t rows fit, so the cut falls at 2340 * 7 = 16380.
    const struct {
        std::string grid;
        TAxis x, t;
        std::vector<std::size_t> rows;  // checked, from 0
    } cases[] = {
        {"--grid=x:0:1.5:20000,t:0:1:2", {0, 1.5, 20000}, {0, 1, 2}, {16383, 16384, 19999, 20000, 36384, 39999}},
        {"--grid=x:0:1.5:7,t:0:3:2500", {0, 1.5, 7}, {0, 3, 2500}, {16379, 16380, 16386, 16387, 17499}},
    };
    for (const auto& c : cases) {
        // No --format is given here, while the separate runs ask for csv, so the comparison also
        // needs csv to be the default.
        const ToolRun run = RunTool({"--separator=.", "--exact", c.grid, "--", "1", "2", "-", "-"});
        EXPECT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> rows = Lines(run.out);
        const std::vector<double> xs = Values(c.x), ts = Values(c.t);
        ASSERT_EQ(rows.size(), 1 + xs.size() * ts.size());
        // Row j has x index j % 7 and t index j / 7 in the second case: 16386 is the last x of t
        // 2340, and 16387 the first x of t 2341. The + 1 skips the header.
        for (const std::size_t j : c.rows)
            EXPECT_EQ(rows[j + 1],
                      SeparateRow({"--separator=.", "--format=csv", "--exact"},
                                  {"1", "2", ShortestText(xs[j % xs.size()]), ShortestText(ts[j / xs.size()])}))
                << c.grid << " row " << j;
    }
}

}  // namespace
}  // namespace rdcalc
