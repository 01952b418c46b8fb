#include "cli/cli.h"

#include <gtest/gtest.h>

#include <sstream>

namespace rdcalc {
namespace {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

ToolRun RunTool(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = RunCli(args, out, err);
    return {status, out.str(), err.str()};
}

struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
};

const std::string kSevenEmptyLines(7, '\n');

template <std::size_t N>
void ExpectRuns(const Case (&cases)[N])
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(RdcalcCli, GivesTheTextsOfTheResultFields)
{
    const Case cases[] = {
        {"x beyond pi/2 warns and computes on",
         {"--separator=,", "1", "10", "2", "1"}, 0,
         "1,00474506643884\n-0,302928684059252\n1,45227089971812\n1,57321498081222\n"
         "2,31463065630468\nпогрешность = 2,61755934036394\n"
         "относительная погрешность = -8,64084346615373\n",
         "Введите координату x<Pi/2\n"},
        {"x of zero leaves the relative residual empty",
         {"--separator=,", "1", "100", "0", "1"}, 0,
         "0\n0\n0,14720796751382\n0\n0\nпогрешность = 0\n\n", ""},
        {"the full stop as separator", {"--separator=.", "1", "100000", "1", "1.0"}, 0,
         "0.0846006615073976\n-0.280326057026155\n0.326948268298833\n1.47037452660431\n"
         "-0.280326057036694\nпогрешность = -1.05392710617741E-11\n"
         "относительная погрешность = 3.75964730984347E-11\n",
         ""},
    };
    ExpectRuns(cases);
}

TEST(RdcalcCli, AFailurePrintsTheFieldsAsTheyStandAndItsMessage)
{
    const Case cases[] = {
        {"empty x", {"--separator=,", "1", "100000", "", "1"}, 1, kSevenEmptyLines,
         "'' is not a valid floating point value.\n"},
        {"first bad field wins", {"--separator=,", "a", "b", "1", "1"}, 1, kSevenEmptyLines,
         "'a' is not a valid floating point value.\n"},
        {"bad term count", {"--separator=,", "1", " 5 ", "1", "1"}, 1, kSevenEmptyLines,
         "' 5 ' is not a valid integer value.\n"},
        {"real beyond the double range", {"--separator=,", "1e400", "1", "1", "1"}, 1,
         kSevenEmptyLines, "Floating point overflow.\n"},
        {"zero rate", {"--separator=,", "--", "-1", "5", "1", "1"}, 1, kSevenEmptyLines,
         "Floating point division by zero.\n"},
        {"overflow in the fourteenth term", {"--separator=,", "--", "1", "14", "1", "-1"}, 1,
         kSevenEmptyLines, "Floating point overflow.\n"},
    };
    ExpectRuns(cases);
}

TEST(RdcalcCli, WrongUsageExitsWithTwo)
{
    const std::vector<std::string> wrong[] = {
        {"1", "2", "3"},
        {"1", "2", "3", "4", "5"},
        {"--separator=ab", "1", "2", "3", "4"},
        {"--separator=", "1", "2", "3", "4"},
        {"-1", "2", "3", "4"},
        {"--verbose", "1", "2", "3", "4"},
    };
    for (const auto& args : wrong) {
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("usage: rdcalc-cli")) << run.err;
    }
}

TEST(RdcalcCli, HelpExplainsTheContract)
{
    const ToolRun run = RunTool({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("usage: rdcalc-cli"));
    EXPECT_NE(run.out.find("Exit status"), std::string::npos);
}

TEST(RdcalcCli, TextsAfterTheOptionEndAreTakenAsTheyAre)
{
    // "--help" after "--" is an entry text, not an option.
    const ToolRun run = RunTool({"--separator=,", "--", "--help", "1", "1", "1"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "'--help' is not a valid floating point value.\n");
}

}  // namespace
}  // namespace rdcalc
