// The compute command on its own, without a window: which texts it reads,
// what it writes in which field, its range warning and which fields stay
// written after each failure.

#include "command/calculatesolution.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "commandrun.h"
#include "foundation/numericenvironment.h"
#include "separatorscope.h"

namespace rdcalc {
namespace {

using test::RunCommand;
using test::TCommandRun;

// Seven empty strings. As a start state it shows a field that is written; as an end state it shows
// results that were emptied.
const TResultTexts kEmpty{};
// A text the command never writes, so a field that still holds it was left alone, while an empty
// one was cleared. Cases that must tell these two apart start from here.
const TResultTexts kOld{"old", "old", "old", "old", "old", "old", "old"};

// The order is n, dn/dt, dn/dx, d2n/dx2, right-hand side, residual, relative residual. The
// residual is the fifth value minus the second, and the relative one divides that by dn/dt:
// -1,0539E-11 / -0,28033 gives 3,7596E-11. Numbers carry at most 15 significant digits, and the
// last two have a label in front.
const TResultTexts kDefaultExample = {"0,0846006615073976",
                                      "-0,280326057026155",
                                      "0,326948268298833",
                                      "1,47037452660431",
                                      "-0,280326057036694",
                                      "погрешность = -1,05392710617741E-11",
                                      "относительная погрешность = 3,75964730984347E-11"};

// One run of the command: the state it starts from and the whole state it must leave. Results are
// compared as text, so a changed digit, separator or label counts as a failure.
struct Case {
    const char* name;
    // In the order D, term count, x, t; index 2 is therefore the x field.
    TEntryTexts entries;
    TResultTexts before;   // the result fields when the command starts
    TResultTexts results;  // and when it ends
    std::string x;         // the x field when it ends
    bool warned;
    std::string failure;  // class; empty for a normal end
    // Without a full stop at the end, unlike the error cell of a CSV or JSON row for the same
    // fault.
    std::string message;
};

// The separator member is built before SetUp runs and lives until the test ends, so reading the
// entries and writing the results both use the comma unless a test nests another scope.
class CalculateSolutionTest : public ::testing::Test {
protected:
    void SetUp() override { ApplyNumericEnvironment(); }
    test::SeparatorScope comma_{U','};
};

// Each case hands over its own entries and start fields, so no case sees what another left behind.
// The checks are EXPECT, so one wrong field does not hide the others.
void ExpectRuns(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        // The checks below have the same line numbers for every case; the trace puts the case's
        // name into a failure.
        SCOPED_TRACE(c.name);
        const TCommandRun run = RunCommand(c.entries, c.before);
        EXPECT_EQ(run.results, c.results);
        EXPECT_EQ(run.entries[2], c.x);
        // The command may warn once at most; the unsigned literals match the type of size().
        EXPECT_EQ(run.warnings.size(), c.warned ? 1u : 0u);
        EXPECT_EQ(run.failureClass, c.failure);
        EXPECT_EQ(run.failureMessage, c.message);
        // Nothing but the x field of the entries ever changes.
        for (int field : {0, 1, 3})
            EXPECT_EQ(run.entries[field], c.entries[field]);
    }
}

TEST_F(CalculateSolutionTest, WritesTheSevenResultsInOrder)
{
    // With one term the residual is -0,59, against about -1E-11 with 100000: it measures what the
    // cut series leaves out. At t = 0 n equals x and dn/dx is 1. The last case ends in 896, just
    // under the double nearest pi/2 (1,5707963267948966), so it must not warn.
    ExpectRuns({
        {"the default example", {"1", "100000", "1", "1"}, kOld, kDefaultExample, "1", false, "", ""},
        {"one term",
         {"1", "1", "1", "1"},
         kEmpty,
         {"0,10448318509395", "-0,280328361823567", "0,424995265703795", "0,89551681490605", "-0,87506629232151",
          "погрешность = -0,594737930497943", "относительная погрешность = 2,12157602116713"},
         "1",
         false,
         "",
         ""},
        {"t = 0",
         {"1", "100000", "1", "0"},
         kEmpty,
         {"1", "-2,66609992212308", "1", "0", "-2,66609992213361", "погрешность = -1,05276137200155E-11",
          "относительная погрешность = 3,94869435787393E-12"},
         "1",
         false,
         "",
         ""},
        {"the text of the pi/2 button lies below pi/2",
         {"1", "100000", "1,570796326794896", "1"},
         kEmpty,
         {"0,501062911652445", "-0,333157185401041", "1", "0,167921641745941", "-0,333141269906509",
          "погрешность = 1,59154945316365E-5", "относительная погрешность = -4,77717282683791E-5"},
         "1,570796326794896",
         false,
         "",
         ""},
    });
}

TEST_F(CalculateSolutionTest, TheRelativeResidualOnlyForPositiveX)
{
    // For x = 0 the seventh field keeps "old", which shows that it is skipped and not cleared. The
    // last case has dn/dt = 0 and still ends normally, because the division is never reached; the
    // same term count at x = 1 fails with a division by zero. A negative x brings no warning.
    ExpectRuns({
        {"x = 0",
         {"1", "100", "0", "1"},
         kOld,
         {"0", "0", "0,14720796751382", "0", "0", "погрешность = 0", "old"},
         "0",
         false,
         "",
         ""},
        {"negative x",
         {"1", "100", "-0,5", "1"},
         kEmpty,
         {"-0,0407909115697692", "0,159699941685471", "-0,00396027114299513", "0,186780972077487", "0,159745441629471",
          "погрешность = 4,54999439996764E-5", ""},
         "-0,5",
         false,
         "",
         ""},
        {"no terms at x = 0",
         {"1", "0", "0", "1"},
         kEmpty,
         {"0", "0", "1", "0", "0", "погрешность = 0", ""},
         "0",
         false,
         "",
         ""},
    });
}

// Beyond pi/2 the x field is emptied, which empties the results, before
// the warning; the results for that x are written after it.
TEST_F(CalculateSolutionTest, XBeyondHalfPiWarnsAndComputesOn)
{
    // The x column is empty although the results belong to the x that was typed. The second case
    // is one double above the nearest to pi/2, so the limit is tested to the last bit. In the
    // third the old results are gone, whereas the same fault without a warning keeps them:
    // emptying x had already cleared them.
    ExpectRuns({
        {"x = 2",
         {"1", "10", "2", "1"},
         kOld,
         {"1,00474506643884", "-0,302928684059252", "1,45227089971812", "1,57321498081222", "2,31463065630468",
          "погрешность = 2,61755934036394", "относительная погрешность = -8,64084346615373"},
         "",
         true,
         "",
         ""},
        {"the next double above pi/2",
         {"1", "100000", "1,5707963267948968", "1"},
         kEmpty,
         {"0,501062911652446", "-0,333157185401041", "1", "0,167921641745941", "-0,333141269906505",
          "погрешность = 1,59154945360774E-5", "относительная погрешность = -4,77717282817089E-5"},
         "",
         true,
         "",
         ""},
        {"a fault after the warning leaves x and the results empty",
         {"-1", "100000", "2", "1"},
         kOld,
         kEmpty,
         "",
         true,
         "EZeroDivide",
         "Floating point division by zero"},
    });

    // A run of its own, to look at the fields as they stood while the warning was showing, which
    // the table cannot express.
    const TCommandRun run = RunCommand({"1", "10", "2", "1"}, kOld);
    // ASSERT, because the next line reads the first element.
    ASSERT_EQ(run.warnings, std::vector<std::string>{kRangeWarning});
    EXPECT_EQ(run.warnings[0], "Введите координату x<Pi/2");
    EXPECT_EQ(run.entriesAtWarning[2], "");
    EXPECT_EQ(run.resultsAtWarning, kEmpty);

    // Run again without a new x: it fails at the empty x field.
    const TCommandRun again = RunCommand(run.entries, run.results);
    EXPECT_EQ(again.failureMessage, "'' is not a valid floating point value");
    // The results for x = 2 survive, since the failed conversion comes before anything is written
    // or emptied.
    EXPECT_EQ(again.results, run.results);
}

// A text that is not a number ends the command before anything is
// written, at the first such field in reading order; so does a real
// beyond the double range, with the overflow fault.
TEST_F(CalculateSolutionTest, ConversionFailuresWriteNothing)
{
    // All four texts are converted, D first and t last, before x is compared with pi/2. So a bad t
    // leaves x = 2 in its field and gives no warning. The blank case gets the integer message
    // because the term count is read as an integer. 1e400 is a well-formed number, hence the
    // overflow class and not a conversion error.
    ExpectRuns({
        {"x empty, as at start-up",
         {"1", "100000", "", ""},
         kOld,
         kOld,
         "",
         false,
         "EConvertError",
         "'' is not a valid floating point value"},
        {"D before the term count",
         {"a", "b", "1", "1"},
         kOld,
         kOld,
         "1",
         false,
         "EConvertError",
         "'a' is not a valid floating point value"},
        {"a term count with a blank after it",
         {"1", " 5 ", "1", "1"},
         kOld,
         kOld,
         "1",
         false,
         "EConvertError",
         "' 5 ' is not a valid integer value"},
        {"a bad t hides an x out of range",
         {"1", "10", "2", "1,2,3"},
         kOld,
         kOld,
         "2",
         false,
         "EConvertError",
         "'1,2,3' is not a valid floating point value"},
        {"the full stop where the separator is the comma",
         {"1", "10", "1.5", "1"},
         kOld,
         kOld,
         "1.5",
         false,
         "EConvertError",
         "'1.5' is not a valid floating point value"},
        {"a real beyond the double range",
         {"1e400", "10", "1", "1"},
         kOld,
         kOld,
         "1",
         false,
         "EOverflow",
         "Floating point overflow"},
    });
}

// A fault in the series writes nothing; a fault in the relative residual
// leaves the six fields before it written.
TEST_F(CalculateSolutionTest, FaultsLeaveWhatWasWritten)
{
    // In the first two cases the sums themselves fail, so all seven fields stay old. In the others
    // six fields are written and the division by dn/dt = 0 fails: a nonzero residual gives
    // EZeroDivide, as with -2,666 / 0, while a zero residual gives 0/0 and so EInvalidOp.
    ExpectRuns({
        {"zero rate", {"-1", "5", "1", "1"}, kOld, kOld, "1", false, "EZeroDivide", "Floating point division by zero"},
        {"overflow in the fourteenth term",
         {"1", "14", "1", "-1"},
         kOld,
         kOld,
         "1",
         false,
         "EOverflow",
         "Floating point overflow"},
        {"no terms: dn/dt is zero",
         {"1", "0", "1", "1"},
         kOld,
         {"1", "0", "1", "0", "-2,66609992213361", "погрешность = -2,66609992213361", "old"},
         "1",
         false,
         "EZeroDivide",
         "Floating point division by zero"},
        {"dn/dt vanishes at t = 373",
         {"1", "100000", "1", "373"},
         kEmpty,
         {"-0,0555632889244615", "0", "0,236945032089731", "1,61053663319862", "-1,05309443890894E-11",
          "погрешность = -1,05309443890894E-11", ""},
         "1",
         false,
         "EZeroDivide",
         "Floating point division by zero"},
        {"0/0 in the relative residual",
         {"1,00161", "2", "0,67185096069044015", "1000000"},
         kEmpty,
         {"-0,0611982818257197", "0", "-0,00890018545962379", "0,473630357876039", "0", "погрешность = 0", ""},
         "0,67185096069044015",
         false,
         "EInvalidOp",
         "Invalid floating point operation"},
    });
}

TEST_F(CalculateSolutionTest, EveryConversionUsesTheCurrentSeparator)
{
    // Overrides the fixture's comma and is destroyed before it, so the scopes unwind in the right
    // order.
    test::SeparatorScope fullStop(U'.');
    TResultTexts expected = kDefaultExample;
    // The labels contain no comma, and no byte of a Cyrillic letter in UTF-8 equals one, so only
    // the decimal separators change.
    for (std::string& text : expected)
        std::replace(text.begin(), text.end(), ',', '.');
    // The t text "1.0" makes the reading depend on the full stop too; with the comma in force it
    // would be refused.
    ExpectRuns({{"full stop", {"1", "100000", "1", "1.0"}, kEmpty, expected, "1", false, "", ""}});
}

// This is the rule through which the command loses its old results when it empties x. It needs no
// fixture, as no text is converted to a number.
TEST(FieldTexts, ANewEntryTextEmptiesTheResults)
{
    TFieldTexts fields({"1", "2", "3", "4"}, kOld);
    fields.SetEntry(TEntryField::T, "4");
    EXPECT_EQ(fields.Results(), kOld) << "the same text changes nothing";
    fields.SetEntry(TEntryField::D, "5");
    EXPECT_EQ(fields.Results(), kEmpty);
    EXPECT_EQ(fields.Entries(), (TEntryTexts{"5", "2", "3", "4"}));
}

}  // namespace
}  // namespace rdcalc
