/*
 * Checks what rdcalc-cli writes to standard output and standard error, and the status it ends
 * with. Most tests hand the arguments, and for a batch its input, to RunTool and compare what
 * comes back with fixed texts; the two tests of failing streams call RunCli with streams of their
 * own. The sweep, convergence and batch tests measure the tool against itself: a row must equal
 * the one SeparateRow gets for that point alone, so they lean on the fixed texts of the other
 * tests for the figures themselves. Across the tests, status 0 stands for a complete run, 1 for a
 * point that failed and 2 for wrong usage.
 */
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <streambuf>
#include <system_error>

#include "command/accuracylayer.h"
#include "command/spacing.h"
#include "numbertext/exacttext.h"
#include "separatorscope.h"
#include "toolrun.h"

namespace rdcalc {
namespace {

using test::Lines;
using test::RunTool;
using test::SeparateRow;
using test::ToolRun;

// One run compared whole: both streams must match to the byte, line ends included, so an extra
// warning or a missing newline fails the case.
struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
};

// The text form writes seven lines: the value, its three derivatives, the right side, the residual
// and the relative residual. When a point fails before any of them is filled, seven bare line ends
// remain.
const std::string kSevenEmptyLines(7, '\n');

// Taking the array by reference lets the compiler deduce N, so a case can be added to a table
// without a count to keep in step.
template <std::size_t N>
void ExpectRuns(const Case (&cases)[N])
{
    // The checks are EXPECT, not ASSERT, so one failing case still shows all three of its
    // differences and the later cases run too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

// Thirteen columns with the error last. A row that has nothing but its error therefore begins with
// twelve commas, which the batch tests below spell out; a new column changes those texts too.
const char kHeader[] = "d,terms,x,t,n,dn_dt,dn_dx,d2n_dx2,rhs,residual,relative_residual,warning,error";

// The figures can be checked against each other: the residual is the right side minus dn/dt, and
// the relative residual is that divided by dn/dt. In the first case 2.31463 - (-0.30293) =
// 2.61756, and 2.61756 / -0.30293 = -8.64084. At x = 0 both residual and dn/dt are 0, and the last
// line stays empty without an error.
TEST(RdcalcCli, GivesTheTextsOfTheResultFields)
{
    const Case cases[] = {
        {"x beyond pi/2 warns and computes on",
         {"--separator=,", "1", "10", "2", "1"},
         0,
         "1,00474506643884\n-0,302928684059252\n1,45227089971812\n1,57321498081222\n"
         "2,31463065630468\nпогрешность = 2,61755934036394\n"
         "относительная погрешность = -8,64084346615373\n",
         "Введите координату x<Pi/2\n"},
        {"x of zero leaves the relative residual empty",
         {"--separator=,", "1", "100", "0", "1"},
         0,
         "0\n0\n0,14720796751382\n0\n0\nпогрешность = 0\n\n",
         ""},
        {"the full stop as separator, given as a separate argument",
         {"--separator", ".", "1", "100000", "1", "1.0"},
         0,
         "0.0846006615073976\n-0.280326057026155\n0.326948268298833\n1.47037452660431\n"
         "-0.280326057036694\nпогрешность = -1.05392710617741E-11\n"
         "относительная погрешность = 3.75964730984347E-11\n",
         ""},
    };
    ExpectRuns(cases);
}

// These are failures of the point, not of the usage: the status is 1, the fields are still
// printed, and the message has neither the program's name nor the hint to --help. Fields are read
// in order, so 'a' is reported and 'b' is not. Cases with a negative number need "--" before the
// texts, or it would be taken for an option.
TEST(RdcalcCli, AFailurePrintsTheFieldsAsTheyStandAndItsMessage)
{
    const Case cases[] = {
        {"empty x",
         {"--separator=,", "1", "100000", "", "1"},
         1,
         kSevenEmptyLines,
         "'' is not a valid floating point value.\n"},
        {"first bad field wins",
         {"--separator=,", "a", "b", "1", "1"},
         1,
         kSevenEmptyLines,
         "'a' is not a valid floating point value.\n"},
        {"bad term count",
         {"--separator=,", "1", " 5 ", "1", "1"},
         1,
         kSevenEmptyLines,
         "' 5 ' is not a valid integer value.\n"},
        {"real beyond the double range",
         {"--separator=,", "1e400", "1", "1", "1"},
         1,
         kSevenEmptyLines,
         "Floating point overflow.\n"},
        {"zero rate",
         {"--separator=,", "--", "-1", "5", "1", "1"},
         1,
         kSevenEmptyLines,
         "Floating point division by zero.\n"},
        {"overflow in the fourteenth term",
         {"--separator=,", "--", "1", "14", "1", "-1"},
         1,
         kSevenEmptyLines,
         "Floating point overflow.\n"},
    };
    ExpectRuns(cases);
}

// Wrong usage ends with 2 and leaves standard output empty, so a reader of the table never gets
// half a result. The numbers inside --sweep and --grid belong here as well: a bad FROM or TO gives
// status 2, while the same text given as X or T would give 1. From -1e308 to 1e308 each end is a
// finite double, but the difference 2e308 is not, and the run is refused.
TEST(RdcalcCli, WrongUsageSaysWhatAndExitsWithTwo)
{
    // Long options may be shortened while one name fits: '--ex' is taken as '--exact' and '--form'
    // as '--format', but '--s' fits two. An option with a needed value takes the next argument, so
    // '--threads 1 2 3 4' leaves three texts. '-.5' is reported by its first letter, as '-.', and
    // gets the advice about "--" that '-v' does not. Of two bad numbers in a grid the first is
    // named: 1e400 in x comes before '1,5' in t.
    const struct {
        std::vector<std::string> args;
        std::string what;
    } cases[] = {
        {{"1", "2", "3"}, "four texts D TERMS X T are needed, 3 given"},
        {{"1", "2", "3", "4", "5"}, "four texts D TERMS X T are needed, 5 given"},
        {{"--separator=ab", "1", "2", "3", "4"},
         "--separator: 'ab' is not one character that can separate the digits of a number"},
        {{"--separator=", "1", "2", "3", "4"},
         "--separator: '' is not one character that can separate the digits of a number"},
        {{"--separator=1", "1", "2", "3", "4"},
         "--separator: '1' is not one character that can separate the digits of a number"},
        {{"--separator=e", "1", "2", "3", "4"},
         "--separator: 'e' is not one character that can separate the digits of a number"},
        {{"--separator=-", "1", "2", "3", "4"},
         "--separator: '-' is not one character that can separate the digits of a number"},
        {{"--separator= ", "1", "2", "3", "4"},
         "--separator: ' ' is not one character that can separate the digits of a number"},
        {{"--separator=\t", "1", "2", "3", "4"},
         "--separator: '\xEF\xBF\xBD' is not one character that can separate the digits of a number"},
        {{"-1", "2", "3", "4"},
         "unknown option '-1'; put \"--\" before the texts when one is a negative number: "
         "rdcalc-cli [OPTION]... -- D TERMS X T"},
        {{"--separator=.", "1", "2", "-.5", "4"},
         "unknown option '-.'; put \"--\" before the texts when one is a negative number: "
         "rdcalc-cli [OPTION]... -- D TERMS X T"},
        {{"-v", "1", "2", "3", "4"}, "unknown option '-v'"},
        {{"--s=,", "1", "2", "3", "4"}, "option '--s' is ambiguous: --separator or --sweep"},
        {{"--q=1", "1", "2", "3", "4"}, "unknown option '--q'"},
        {{"--exact=1", "1", "2", "3", "4"}, "option '--exact' takes no value"},
        {{"--ex=1", "1", "2", "3", "4"}, "option '--exact' takes no value"},
        {{"1", "2", "3", "4", "--form"}, "option '--format' needs a value"},
        {{"--verbose", "1", "2", "3", "4"}, "unknown option '--verbose'"},
        {{"1", "2", "3", "4", "--format"}, "option '--format' needs a value"},
        {{"--format=xml", "1", "2", "3", "4"}, "--format: 'xml' is none of text, csv and json"},
        {{"--exact", "1", "2", "3", "4"}, "--exact applies to --format=csv and --format=json"},
        {{"--sweep=x:0:1:5", "--format=text", "1", "2", "-", "4"}, "--format=text shows one point only"},
        {{"--sweep=x:0:1:1", "1", "2", "-", "4"},
         "--sweep: 'x:0:1:1' is not VAR:FROM:TO:COUNT with VAR x or t and COUNT 2 or more"},
        {{"--sweep=x:0:1:2147483648", "1", "2", "-", "4"},
         "--sweep: COUNT may be at most 2147483647, not '2147483648'"},
        {{"--sweep=x:0:1", "1", "2", "-", "4"},
         "--sweep: 'x:0:1' is not VAR:FROM:TO:COUNT with VAR x or t and COUNT 2 or more"},
        {{"--sweep=y:0:1:5", "1", "2", "3", "4"},
         "--sweep: 'y:0:1:5' is not VAR:FROM:TO:COUNT with VAR x or t and COUNT 2 or more"},
        {{"--sweep=t:0:1:5", "1", "2", "3", "4"}, "the text of the swept variable t must be given as \"-\""},
        {{"--sweep=x:0:1,5:5", "--separator=.", "1", "2", "-", "4"},
         "--sweep: '1,5' is not a valid floating point value."},
        {{"--format=json", "--separator=.", "--sweep=x:-1e308:1e308:3", "--", "1", "100", "-", "1"},
         "--sweep: the points from '-1e308' to '1e308' would not all be finite: FROM, TO and TO - FROM must lie "
         "within the range of doubles."},
        {{"--separator=.", "--sweep=t:1e400:0:3", "--", "1", "100", "1", "-"}, "--sweep: Floating point overflow."},
        {{"--convergence=0", "1", "2", "3", "4"}, "--convergence: '0' is not a count from 1 to 1000000"},
        {{"--convergence=1000001", "1", "2", "3", "4"}, "--convergence: '1000001' is not a count from 1 to 1000000"},
        {{"--convergence=99999999999", "1", "2", "3", "4"},
         "--convergence: '99999999999' is not a count from 1 to 1000000"},
        {{"--convergence=5", "--batch"}, "only one of --sweep, --grid, --convergence and --batch may be given"},
        {{"--batch", "--sweep=x:0:1:3", "1", "2", "-", "4"},
         "only one of --sweep, --grid, --convergence and --batch may be given"},
        {{"--threads=two", "1", "2", "3", "4"}, "--threads: 'two' is not a count from 0 to 1024"},
        {{"--threads=-1", "1", "2", "3", "4"}, "--threads: '-1' is not a count from 0 to 1024"},
        {{"--threads=1025", "1", "2", "3", "4"}, "--threads: '1025' is not a count from 0 to 1024"},
        {{"--threads", "1", "2", "3", "4"}, "four texts D TERMS X T are needed, 3 given"},
        {{"--no-header", "1", "2", "3", "4"}, "--no-header applies to --format=csv and --format=json"},
        {{"--no-header=1", "--batch"}, "option '--no-header' takes no value"},
        {{"--line-numbers", "--format=csv", "1", "2", "3", "4"}, "--line-numbers applies to --batch"},
        {{"--line-numbers=0", "--batch"}, "--line-numbers: '0' is not a line number from 1 to 9007199254740992"},
        {{"--line-numbers=1e3", "--batch"}, "--line-numbers: '1e3' is not a line number from 1 to 9007199254740992"},
        {{"--line-numbers=9007199254740993", "--batch"},
         "--line-numbers: '9007199254740993' is not a line number from 1 to 9007199254740992"},
        {{"--accuracy", "1", "2", "3", "4"}, "--accuracy applies to --format=csv and --format=json"},
        {{"--format=text", "--accuracy", "1", "2", "3", "4"}, "--accuracy applies to --format=csv and --format=json"},
        {{"--accuracy=1", "--batch"}, "option '--accuracy' takes no value"},
        {{"--accuracy", "--convergence=100001", "1", "2", "3", "4"},
         "--convergence with --accuracy: '100001' is not a count from 1 to 100000"},
        {{"--grid=x:0:1:3", "1", "2", "-", "-"},
         "--grid: 'x:0:1:3' is not x:FROM:TO:COUNT,t:FROM:TO:COUNT with each COUNT 1 or more"},
        {{"--grid=t:0:1:3,x:0:1:3", "1", "2", "-", "-"},
         "--grid: 't:0:1:3,x:0:1:3' is not x:FROM:TO:COUNT,t:FROM:TO:COUNT with each COUNT 1 or more"},
        {{"--grid=x:0:1:0,t:0:1:3", "1", "2", "-", "-"},
         "--grid: 'x:0:1:0,t:0:1:3' is not x:FROM:TO:COUNT,t:FROM:TO:COUNT with each COUNT 1 or more"},
        {{"--grid=x:0:1:3,t:0:1:3x", "1", "2", "-", "-"},
         "--grid: 'x:0:1:3,t:0:1:3x' is not x:FROM:TO:COUNT,t:FROM:TO:COUNT with each COUNT 1 or more"},
        {{"--grid=x:0:1:3,t:0:1:2147483648", "1", "2", "-", "-"},
         "--grid: COUNT may be at most 2147483647, not '2147483648'"},
        {{"--grid=x:0:1:3,t:0:1:2", "1", "2", "-", "1"},
         "the texts of the grid's variables x and t must both be given as \"-\""},
        {{"--grid=x:0:1:3,t:0:1:2", "1", "2", "0", "-"},
         "the texts of the grid's variables x and t must both be given as \"-\""},
        {{"--grid=x:0:1:3,t:0:1:2", "--sweep=x:0:1:3", "1", "2", "-", "-"},
         "only one of --sweep, --grid, --convergence and --batch may be given"},
        {{"--batch", "--grid=x:0:1:3,t:0:1:2"}, "only one of --sweep, --grid, --convergence and --batch may be given"},
        {{"--grid=x:0:1:3,t:0:1:2", "--format=text", "1", "2", "-", "-"}, "--format=text shows one point only"},
        {{"--separator=.", "--grid=x:0:1:1,t:0:1:2", "1", "2", "-", "-"},
         "--grid: COUNT 1 gives one point: FROM '0' and TO '1' must be the same number."},
        {{"--separator=.", "--grid=x:0:1:3,t:-1e308:1e308:3", "1", "2", "-", "-"},
         "--grid: the points from '-1e308' to '1e308' would not all be finite: FROM, TO and TO - FROM must lie "
         "within the range of doubles."},
        {{"--separator=.", "--grid=x:1e400:1:3,t:0:1,5:3", "1", "2", "-", "-"}, "--grid: Floating point overflow."},
        {{"--separator=.", "--grid=x:0:1:3,t:0:1,5:3", "1", "2", "-", "-"},
         "--grid: '1,5' is not a valid floating point value."},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(c.args);
        // The cases have no names, so the expected message tells which one failed.
        EXPECT_EQ(run.status, 2) << c.what;
        EXPECT_EQ(run.out, "");
        // The table holds just the middle of the message; the program's name before it and the
        // hint after it are the same for every case.
        EXPECT_EQ(run.err, "rdcalc-cli: " + c.what + "\nTry 'rdcalc-cli --help' for more information.\n");
    }
}

// A mode's option given again counts with its last value, as any option.
// --accuracy in a build without the accuracy module, or where it does not
// load: the point's own cells as ever, the record's empty, and the note
// saying why (tests/cli/accuracymodule.sh runs the program without it).
TEST(RdcalcCli, AccuracyWithoutTheModuleSaysWhy)
{
    // Status 0 is expected with and without the module: a missing record is told in the note and
    // does not fail the point.
    const ToolRun run = RunTool({"--separator=.", "--format=csv", "--no-header", "--accuracy", "--", "1", "100", "1", "1"});
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> cells = test::Cells(Lines(run.out).at(0));
    ASSERT_EQ(cells.size(), 27u);
    // The test fits both builds. With the module, an empty note is enough here, since the figures
    // have tests of their own; without it, the checks below apply.
    if (AccuracyModule()) {
        EXPECT_EQ(cells[26], "");
        return;
    }
    for (std::size_t c = 13; c < 26; ++c)
        EXPECT_EQ(cells[c], "") << c;
    EXPECT_EQ(cells[26], "no accuracy record: the accuracy module is not available (" + AccuracyModuleProblem() + ")");
}

// The number of lines shows which value counted: a header and 3 rows for --convergence=3, a header
// and 2 for --sweep=x:0:1:2. The sweep shows it a second way, as "-" stands in the place of x; had
// the earlier sweep over t counted, the run would be wrong usage. Repeating one mode is also not
// the clash that two different modes are.
TEST(RdcalcCli, AModeOptionMayBeGivenAgain)
{
    const ToolRun batch = RunTool({"--batch", "--separator=.", "--batch"}, "1\t10\t1\t1\n");
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(Lines(batch.out).size(), 2u);
    const ToolRun convergence =
        RunTool({"--convergence=100", "--separator=.", "--convergence=3", "--", "1", "9", "1", "1"});
    EXPECT_EQ(convergence.status, 0) << convergence.err;
    EXPECT_EQ(Lines(convergence.out).size(), 4u);
    const ToolRun sweep = RunTool({"--sweep=t:0:1:9", "--separator=.", "--sweep=x:0:1:2", "--", "1", "9", "-", "1"});
    EXPECT_EQ(sweep.status, 0) << sweep.err;
    EXPECT_EQ(Lines(sweep.out).size(), 3u);
}

// The columns of a table are known before its first row.
TEST(RdcalcCli, AnEmptyBatchGivesTheHeader)
{
    // No input is given, so the batch has no lines: CSV still gets its header and status 0, while
    // JSON, which names the columns in each row, writes nothing.
    const ToolRun csv = RunTool({"--batch"});
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(csv.out, std::string(kHeader) + "\n");
    EXPECT_EQ(RunTool({"--format=json", "--batch"}).out, "");
}

// The number of threads changes nothing but the threads: every run gives
// the bits of every other.
TEST(RdcalcCli, ThreadsChangeNoBit)
{
    // The runs reach the text form, single rows, a sweep, a convergence, a grid and the accuracy
    // record. The one at t = -1 overflows, so a failing point's message is compared across thread
    // counts too. --exact shows every bit of a number, which rounded decimals could hide.
    const std::vector<std::vector<std::string>> runs = {
        {"--separator=.", "1", "100000", "1", "1"},
        {"--separator=.", "--exact", "--format=csv", "--", "1", "100000", "1", "-1"},
        {"--separator=.", "--exact", "--sweep=x:0:1.5:5", "--", "1", "30000", "-", "1"},
        {"--separator=.", "--exact", "--convergence=5", "--", "1", "30000", "1", "1"},
        {"--separator=.", "--exact", "--grid=x:0:1.5:3,t:0:1:2", "--", "1", "30000", "-", "-"},
        {"--separator=.", "--accuracy", "--sweep=x:0:1.5:3", "--", "1", "30000", "-", "1"},
        {"--separator=.", "--accuracy", "--format=csv", "--", "1", "300000", "1", "1"},
    };
    for (const std::vector<std::string>& run : runs) {
        const ToolRun plain = RunTool(run);
        for (const char* threads : {"--threads=1", "--threads=3", "--threads=0"}) {
            // The option goes in front because most runs contain "--"; added at the end it would
            // be taken as a fifth text.
            std::vector<std::string> args = {threads};
            args.insert(args.end(), run.begin(), run.end());
            const ToolRun threaded = RunTool(args);
            EXPECT_EQ(threaded.status, plain.status) << threads << " " << run[2];
            EXPECT_EQ(threaded.out, plain.out) << threads << " " << run[2];
            EXPECT_EQ(threaded.err, plain.err) << threads << " " << run[2];
        }
    }
}

// A batch's rows may be numbered by its lines, from 1 or from the number
// given, so that rows can be joined to their lines; the header may be left
// out, for rows that are added to a table.
TEST(RdcalcCli, BatchRowsNumberedByTheirLines)
{
    // Three lines of different fates: zero terms fail with a division by zero, the empty line
    // holds one empty text instead of four, and the third is computed. Empty lines count in the
    // numbering, so the third row is 3, or 43 when counting from 41.
    const std::string input = "1\t0\t1\t1\n\n1\t10\t0.5\t1\n";
    // The first row keeps the figures found before the failure: with dn/dt = 0 the residual -2.666
    // can be given but not divided by it. The second message contains commas and is therefore
    // quoted. The third entry is just the start of its row.
    const std::string rows[] = {
        "1,0,1,1,1,0,1,0,-2.6660999221336099468,-2.6660999221336099468,,,"
        "Floating point division by zero.\n",
        ",,,,,,,,,,,,\"a line holds the four texts D, TERMS, X and T separated by tabs; this one holds 1.\"\n",
        "1,10,0.5,1,"};
    const ToolRun plain = RunTool({"--separator=.", "--batch"}, input);
    ASSERT_EQ(Lines(plain.out).size(), 4u);
    // The computed digits of the third row are taken from the plain run, so the cases below check
    // the numbering and the header rather than the figures. Lines drops the line end, which is put
    // back here.
    const std::string third = Lines(plain.out)[3] + "\n";
    EXPECT_TRUE(third.starts_with(rows[2])) << third;
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"--line-numbers"}, "line," + std::string(kHeader) + "\n1," + rows[0] + "2," + rows[1] + "3," + third},
        {{"--line-numbers=41", "--no-header"}, "41," + rows[0] + "42," + rows[1] + "43," + third},
        {{"--no-header"}, rows[0] + rows[1] + third},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--separator=.", "--batch"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ToolRun run = RunTool(args, input);
        // Two of the three rows fail, and neither numbering nor a missing header changes the
        // status.
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, c.out) << c.args[0];
    }
    // JSON has no header to leave out, but --no-header is still accepted with it. Counting from 7,
    // the third line becomes 9.
    const ToolRun json =
        RunTool({"--separator=.", "--format=json", "--batch", "--line-numbers=7", "--no-header"}, input);
    EXPECT_TRUE(json.out.starts_with("{\"line\":7,\"d\":1,\"terms\":0,")) << json.out;
    EXPECT_NE(json.out.find("{\"line\":9,\"d\":1,\"terms\":10,"), std::string::npos) << json.out;
}

TEST(RdcalcCli, HelpAndVersion)
{
    const ToolRun help = RunTool({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("usage: rdcalc-cli"));
    EXPECT_NE(help.out.find("Exit status"), std::string::npos);
    const ToolRun version = RunTool({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("rdcalc-cli ")) << version.out;
    // The GNU form: the package after the program's name, copyright,
    // licence and warranty lines; the help's last lines say where to go.
    const std::vector<std::string> lines = Lines(version.out);
    // An ASSERT, because the lines after it index up to lines[4].
    ASSERT_EQ(lines.size(), 5u) << version.out;
    EXPECT_TRUE(lines[0].starts_with("rdcalc-cli (rdcalc) ")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("Copyright (C) 2")) << lines[1];
    EXPECT_EQ(lines[4], "There is NO WARRANTY, to the extent permitted by law.");
    const std::vector<std::string> helpLines = Lines(help.out);
    // Without this, size() - 2 on a shorter help would wrap around to a huge index.
    ASSERT_GE(helpLines.size(), 2u);
    EXPECT_TRUE(helpLines[helpLines.size() - 2].starts_with("Report bugs to: <")) << help.out;
    EXPECT_TRUE(helpLines.back().starts_with("rdcalc home page: <https://")) << help.out;
}

TEST(RdcalcCli, TextsAfterTheOptionEndAreTakenAsTheyAre)
{
    // "--help" after "--" is an entry text, not an option.
    const ToolRun run = RunTool({"--separator=,", "--", "--help", "1", "1", "1"});
    // Status 1 shows that the text reached the reading of D: help would have ended with 0 and an
    // unknown option with 2.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "'--help' is not a valid floating point value.\n");
}

// A stream that takes nothing, as a full disk does.
class TFullBuffer : public std::streambuf {
protected:
    // With no put area set, single characters come here and blocks go to xsputn. Both have to
    // refuse, or part of the output would seem written and the stream would not turn bad.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(RdcalcCli, AFailedWriteIsAFailure)
{
    // One run in the text form and one as a JSON row, so that both ways of writing are seen to
    // notice the failure.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"1", "100", "1", "1"},
                                                 std::vector<std::string>{"--format=json", "1", "100", "1", "1"}}) {
        TFullBuffer full;
        std::ostream out(&full);
        std::istringstream in;
        std::ostringstream err;
        // Standard error is a working stream here, so the message can be read although standard
        // output takes nothing. Just its start is compared.
        EXPECT_EQ(RunCli(args, in, out, err), kExitIncomplete);
        EXPECT_TRUE(err.str().starts_with("rdcalc-cli: cannot write to standard output")) << err.str();
    }
}

// Every row of a sweep, in both number forms, is the row of a separate run
// of its point; the x or t of the separate run is the text the row gives.
TEST(RdcalcCli, SweepRowsAreSeparateRuns)
{
    // The options follow two rules the loop relies on: the separator comes first and the sweep
    // last. column counts from 0 and serves both the texts and the row's cells, x being 2 and t 3.
    // from, to and count repeat the sweep's numbers and must be changed with them. The status is 1
    // as soon as one row fails; a term count of '1e3' fails in the rows and is not wrong usage.
    const struct {
        std::vector<std::string> options;
        std::vector<std::string> texts;
        int column;  // of the swept variable
        double from, to;
        int count;
        int status;
    } cases[] = {
        {{"--separator=.", "--format=csv", "--exact", "--sweep=x:0:1.5:33"},
         {"1", "100000", "-", "1"},
         2,
         0,
         1.5,
         33,
         0},
        {{"--separator=.", "--format=csv", "--sweep=x:-0.5:2:11"}, {"1", "30", "-", "-1"}, 2, -0.5, 2, 11, 1},
        {{"--separator=.", "--format=csv", "--exact", "--sweep=t:-1:400:12"},
         {"1", "3000", "1", "-"},
         3,
         -1,
         400,
         12,
         1},
        {{"--separator=,", "--format=csv", "--sweep=t:0:2,5:5"}, {"-1", "10", "1", "-"}, 3, 0, 2.5, 5, 1},
        {{"--separator=.", "--format=csv", "--sweep=x:0:1:3"}, {"1", "0", "-", "1"}, 2, 0, 1, 3, 1},
        {{"--separator=.", "--format=csv", "--sweep=x:0:1:3"}, {"1", "1e3", "-", "1"}, 2, 0, 1, 3, 1},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.options;
        args.push_back("--");
        args.insert(args.end(), c.texts.begin(), c.texts.end());
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, c.status) << run.err;
        const std::vector<std::string> rows = Lines(run.out);
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(rows[0], kHeader);
        ASSERT_EQ(rows.size(), 1u + static_cast<std::size_t>(c.count));
        // Dropping the last option, the sweep, leaves what a run of a single point needs.
        const std::vector<std::string> single(c.options.begin(), c.options.end() - 1);
        const std::vector<double> values = EvenlySpaced(c.from, c.to, c.count);
        for (std::size_t j = 1; j < rows.size(); ++j) {
            // The point's x or t as a text the separator reads exactly.
            std::string value = ShortestText(values[j - 1]);
            // ShortestText writes a full stop. In the sweep from 0 to 2,5 by 5 points the second t
            // is 0.625 and must be handed over as "0,625" to be read back under the comma.
            if (c.options[0] == "--separator=,")
                std::replace(value.begin(), value.end(), '.', ',');
            std::vector<std::string> texts = c.texts;
            texts[static_cast<std::size_t>(c.column)] = value;
            // Comparing the whole row as text covers the warning and error cells too, so a failing
            // point inside a sweep must read just as it does alone.
            EXPECT_EQ(rows[j], SeparateRow(single, texts)) << "row " << j;
        }
    }
}

// A sweep is written a chunk of points at a time: the rows go on in order
// across the chunks.
TEST(RdcalcCli, LongSweepsGoOnAcrossChunks)
{
    const ToolRun run = RunTool({"--separator=.", "--sweep=x:0:1.5:9000", "--", "1", "3", "-", "1"});
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> rows = Lines(run.out);
    ASSERT_EQ(rows.size(), 9001u);
    const std::vector<double> xs = EvenlySpaced(0, 1.5, 9000);
    // The points on either side of 4096 and 8192, and the last one. j counts points from 0 and
    // rows[0] is the header, hence j + 1. A row lost, doubled or swapped before one of these would
    // shift it against its x.
    for (std::size_t j : {4095u, 4096u, 4097u, 8191u, 8192u, 8999u})
        EXPECT_EQ(rows[j + 1], SeparateRow({"--separator=.", "--format=csv"}, {"1", "3", ShortestText(xs[j]), "1"}))
            << j;
}

TEST(RdcalcCli, ConvergenceRowsAreSeparateRuns)
{
    // A point that converges, one that overflows at t = -1, and one without terms. The number of
    // rows is not fixed, as 0 or 40 terms need not give 16 of them; whatever rows come are
    // checked.
    for (const std::vector<std::string>& texts :
         {std::vector<std::string>{"1", "100000", "1", "1"}, std::vector<std::string>{"1", "40", "1", "-1"},
          std::vector<std::string>{"1", "0", "1", "1"}}) {
        const ToolRun run = RunTool({"--separator=.", "--format=csv", "--exact", "--convergence=16", "--", texts[0],
                                     texts[1], texts[2], texts[3]});
        const std::vector<std::string> rows = Lines(run.out);
        ASSERT_GE(rows.size(), 2u);
        for (std::size_t j = 1; j < rows.size(); ++j) {
            std::vector<std::string> point = texts;
            // Cuts out the second cell, the term count: in "1,40,1,-1" the commas are at 1 and 4,
            // so 4 - 1 - 1 = 2 characters from position 2 give "40". This works because the
            // separator is a full stop and no number holds a comma.
            point[1] =
                rows[j].substr(rows[j].find(',') + 1, rows[j].find(',', rows[j].find(',') + 1) - rows[j].find(',') - 1);
            EXPECT_EQ(rows[j], SeparateRow({"--separator=.", "--format=csv", "--exact"}, point)) << texts[1];
        }
    }
}

// A few hundred lines mixing normal points, warnings and every failure:
// each row is the row of the same texts given as arguments, in order, and
// the run ends with 1 and a summary.
TEST(RdcalcCli, BatchRowsAreSeparateRunsInOrder)
{
    // Sixteen lines, ten of which fail, so twenty copies give the 200 of 320 in the summary. A
    // line added or changed here changes that text as well. The one ending in a carriage return
    // stands for input with Windows line ends.
    const std::vector<std::string> lines = {
        "1\t1000\t1\t1",     "1\t100\t2\t1",
        "-1\t5\t1\t1",       "1\t14\t1\t-1",
        "1e400\t10\t1\t1",   "1\t0\t1\t1",
        "1\t0\t0\t1",        "1.00161\t2\t0.67185096069044015\t1000000",
        "a\tb\tc\td",        "1\t 5 \t1\t1",
        "0\t300\t0.5\t0.25", "1\t100\t1\t1\r",
        "1\t100\t1",         "",
        "1\t1\t1\t1\t1",     "2\t$FF\t0.1\t3",
    };
    std::string input;
    for (int n = 0; n < 20; ++n)
        for (const std::string& line : lines)
            input += line + '\n';
    const ToolRun run = RunTool({"--separator=.", "--format=csv", "--exact", "--batch"}, input);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "rdcalc-cli: 200 of 320 rows failed\n");
    const std::vector<std::string> rows = Lines(run.out);
    ASSERT_EQ(rows.size(), 1 + 20 * lines.size());
    EXPECT_EQ(rows[0], kHeader);
    for (std::size_t j = 1; j < rows.size(); ++j) {
        std::string line = lines[(j - 1) % lines.size()];
        // The batch drops the carriage return before it reads the last text, so the separate run
        // must get the text without it.
        if (line.ends_with('\r'))
            line.pop_back();
        std::vector<std::string> texts;
        std::istringstream split(line);
        for (std::string text; std::getline(split, text, '\t');)
            texts.push_back(text);
        // A line without four texts has no separate run to compare with, since those arguments
        // would be wrong usage and give no row. The empty line splits into no texts here, although
        // the tool counts one; either way it is not four.
        if (texts.size() != 4)
            EXPECT_TRUE(rows[j].starts_with(",,,,,,,,,,,,\"a line holds the four texts")) << rows[j];
        else
            EXPECT_EQ(rows[j], SeparateRow({"--separator=.", "--format=csv", "--exact"}, texts)) << line;
    }
}

// A line may hold any bytes; its row is well-formed UTF-8 without control
// characters in either format, which every reader of CSV takes.
TEST(RdcalcCli, BatchLinesOfAnyBytesGiveWellFormedRows)
{
    // The length 10 is given because the first line holds a null byte, at which a plain C string
    // would end after the "1". The second line has bytes that no UTF-8 text contains, two control
    // characters and a sequence cut short.
    const std::string input = std::string("1\0x\t1\t1\t1\n", 10) + "\xff\xfe\t\x01\t\x1b\t\xe2\x82\n";
    const ToolRun csv = RunTool({"--separator=.", "--batch"}, input);
    EXPECT_EQ(csv.status, 1);
    // Each bad byte becomes one replacement character, written EF BF BD in UTF-8, and the null
    // byte does too. The first bad text is the one reported, so the control characters further on
    // do not show.
    EXPECT_EQ(csv.out, std::string(kHeader) +
                           "\n"
                           ",,,,,,,,,,,,'1\xef\xbf\xbdx' is not a valid floating point value.\n"
                           ",,,,,,,,,,,,'\xef\xbf\xbd\xef\xbf\xbd' is not a valid floating point value.\n");
    const ToolRun json = RunTool({"--separator=.", "--format=json", "--batch"}, input);
    EXPECT_TRUE(json.out.ends_with("\"error\":\"'\xef\xbf\xbd\xef\xbf\xbd' is not a valid floating point value.\"}\n"))
        << json.out;
}

// A stream whose reading fails after its first line, as a read of a
// directory or of a closed descriptor does.
class TFailingInput : public std::streambuf {
public:
    // The get area spans the 8 characters of the line and leaves out the closing null, so the line
    // reads normally and the next character asked for calls underflow.
    TFailingInput() { setg(line_, line_, line_ + sizeof line_ - 1); }

protected:
    // The istream catches the exception and turns bad instead of reaching a plain end of input.
    // EIO is what the "Input/output error" in the expected message comes from.
    int_type underflow() override { throw std::system_error(EIO, std::generic_category()); }

private:
    char line_[9] = "1\t1\t1\t1\n";
};

TEST(RdcalcCli, AFailedReadOfTheInputIsAFailure)
{
    TFailingInput failing;
    std::istream in(&failing);
    std::ostringstream out, err;
    EXPECT_EQ(RunCli({"--separator=.", "--batch"}, in, out, err), kExitIncomplete);
    // The header and one row: what was read before the failure is still computed and written, and
    // the failure is told by the status and the message.
    EXPECT_EQ(Lines(out.str()).size(), 2u) << "the row of the line read";
    EXPECT_EQ(err.str(), "rdcalc-cli: cannot read standard input: Input/output error\n");
}

TEST(RdcalcCli, JsonRowsForEveryMode)
{
    const ToolRun point = RunTool({"--format=json", "--separator=.", "1", "0", "1", "1"});
    EXPECT_EQ(point.status, 1);
    // Numbers stand bare and missing values are null. The residual is -2.666 - 0, and dividing it
    // by dn/dt = 0 is what fails, so the relative residual is null while the cells before it keep
    // their figures.
    EXPECT_EQ(point.out,
              "{\"d\":1,\"terms\":0,\"x\":1,\"t\":1,\"n\":1,\"dn_dt\":0,\"dn_dx\":1,\"d2n_dx2\":0,"
              "\"rhs\":-2.6660999221336099468,\"residual\":-2.6660999221336099468,\"relative_residual\":null,"
              "\"warning\":null,\"error\":\"Floating point division by zero.\"}\n");
    // A single point written as a row ends with the same summary as a batch, here with "row" in
    // the singular.
    EXPECT_EQ(point.err, "rdcalc-cli: 1 of 1 row failed\n");
    const ToolRun batch = RunTool({"--format=json", "--batch"}, "1\t1\t1\t1\n");
    EXPECT_EQ(batch.status, 0);
    EXPECT_TRUE(batch.out.starts_with("{\"d\":1,\"terms\":1,")) << batch.out;
    // Three lines for three rows, as JSON has no header; the CSV form of such a run has four.
    EXPECT_EQ(Lines(RunTool({"--format=json", "--convergence=3", "1", "9", "1", "1"}).out).size(), 3u);
}

}  // namespace
}  // namespace rdcalc
