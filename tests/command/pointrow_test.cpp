// Points as rows for scripts: the cells of each kind of point, CSV
// quoting, JSON escaping, and the hexadecimal forms.

#include "command/pointrow.h"

#include <gtest/gtest.h>

#include "command/evaluation.h"
#include "foundation/numericenvironment.h"
#include "separatorscope.h"

namespace rdcalc {
namespace {

// A macro and not a constant, because only string literals join with their neighbours at compile
// time, as the expected texts below need.
#define kReplacement "\xef\xbf\xbd"  // U+FFFD

// With the comma in force "0,5" is read as a half, yet the row must hold 0.5; otherwise the
// separator would collide with the commas between cells.
class PointRowTest : public ::testing::Test {
protected:
    void SetUp() override { ApplyNumericEnvironment(); }
    test::SeparatorScope comma_{U','};  // rows are written with "." all the same
};

TEST_F(PointRowTest, CsvRowsByKindOfPoint)
{
    // Thirteen cells: four inputs, seven results, warning, error. The right-hand side and both
    // residuals show up to 20 digits because they are kept in 80-bit precision, the other results
    // at most 17. The warning row keeps x = 2, though the window's field is emptied. Inputs after
    // the first unreadable one stay blank even if they could be read. A cell with a comma or a
    // quote is put in quotes, and inner quotes are doubled.
    const struct {
        const char* name;
        TEntryTexts texts;
        std::string row;
    } cases[] = {
        {"the default example",
         {"1", "100000", "1", "1"},
         "1,100000,1,1,0.08460066150739765,-0.28032605702615454,0.3269482682988325,1.4703745266043138,"
         "-0.28032605703669381141,-1.0539271061774102556e-11,3.759647309843474195e-11,,\n"},
        {"a fault in the relative residual",
         {"1", "0", "1", "1"},
         "1,0,1,1,1,0,1,0,-2.6660999221336099468,-2.6660999221336099468,,,Floating point division by zero.\n"},
        {"x beyond pi/2",
         {"1", "10", "2", "1"},
         "1,10,2,1,1.0047450664388435,-0.302928684059252,1.4522708997181213,1.5732149808122167,"
         "2.3146306563046831599,2.6175593403639351557,-8.640843466153729882,Введите координату x<Pi/2,\n"},
        {"a fault in the series", {"-1", "5", "1", "1"}, "-1,5,1,1,,,,,,,,,Floating point division by zero.\n"},
        {"x not read: the inputs before it only, and no warning",
         {"0,5", "7", "2,5x", "1"},
         "0.5,7,,,,,,,,,,,\"'2,5x' is not a valid floating point value.\"\n"},
        {"a quote in the text",
         {"1\"", "7", "1", "1"},
         ",,,,,,,,,,,,\"'1\"\"' is not a valid floating point value.\"\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvRow(RowCells(EvaluateEntryTexts(c.texts), TNumberForm::Shortest)), c.row) << c.name;
    // Scripts find cells by these names and this order; the JSON rows use the same names as keys.
    EXPECT_EQ(CsvHeader(), "d,terms,x,t,n,dn_dt,dn_dx,d2n_dx2,rhs,residual,relative_residual,warning,error\n");
}

TEST_F(PointRowTest, JsonRowsWithHexadecimalNumbers)
{
    // JSON has no hexadecimal numbers, so these are strings, while the term count stays a plain
    // integer. Cells that are blank in CSV are null here. The leading a and fifteen more digits
    // show all 64 bits of the 80-bit significand: 0xa.aa16... is 10.6644, and p-2 divides it by 4
    // to give 2.6661.
    EXPECT_EQ(JsonRow(RowCells(EvaluateEntryTexts({"1", "0", "1", "1"}), TNumberForm::Hex)),
              "{\"d\":\"0x1p+0\",\"terms\":0,\"x\":\"0x1p+0\",\"t\":\"0x1p+0\",\"n\":\"0x1p+0\",\"dn_dt\":\"0x0p+0\","
              "\"dn_dx\":\"0x1p+0\",\"d2n_dx2\":\"0x0p+0\",\"rhs\":\"-0xa.aa161915ba5e8a1p-2\","
              "\"residual\":\"-0xa.aa161915ba5e8a1p-2\",\"relative_residual\":null,\"warning\":null,"
              "\"error\":\"Floating point division by zero.\"}\n");
    EXPECT_EQ(JsonRow(RowCells(EvaluateEntryTexts({"1", "10", "2", "1"}), TNumberForm::Shortest)),
              "{\"d\":1,\"terms\":10,\"x\":2,\"t\":1,\"n\":1.0047450664388435,\"dn_dt\":-0.302928684059252,"
              "\"dn_dx\":1.4522708997181213,\"d2n_dx2\":1.5732149808122167,\"rhs\":2.3146306563046831599,"
              "\"residual\":2.6175593403639351557,\"relative_residual\":-8.640843466153729882,"
              "\"warning\":\"Введите координату x<Pi/2\",\"error\":null}\n");
}

// A text read from a line may hold anything: quotes, backslashes, control
// characters and bytes of no character; the JSON stays valid, and holds
// the text as the CSV does.
TEST_F(PointRowTest, JsonEscapesWhatTheTextsHold)
{
    // After the quote and the backslash come control character 01, byte FF, which no UTF-8 text
    // contains, and D0 B6, the letter ж. The text stands in the D field, so nothing is read and
    // only the error cell is filled.
    const TPoint point = EvaluateEntryTexts({"a\"b\\c\x01\xff\xd0\xb6", "1", "1", "1"});
    const std::string row = JsonRow(RowCells(point, TNumberForm::Shortest));
    EXPECT_EQ(row,
              "{\"d\":null,\"terms\":null,\"x\":null,\"t\":null,\"n\":null,\"dn_dt\":null,\"dn_dx\":null,"
              "\"d2n_dx2\":null,\"rhs\":null,\"residual\":null,\"relative_residual\":null,\"warning\":null,"
              "\"error\":\"'a\\\"b\\\\c" kReplacement kReplacement "ж' is not a valid floating point value.\"}\n");
}

// One rule for CSV and JSON: every control character and every maximal
// subpart of an ill-formed sequence becomes one U+FFFD; well-formed
// characters stay as they are.
TEST_F(PointRowTest, CellsHoldWellFormedTextWithoutControlCharacters)
{
    // In the first case F1 80 80, E1 80 and C2 are each a sequence cut short, so each gives one
    // mark. ED A0 gives separate marks, because A0 may not follow ED. The literals are split so
    // that a hex escape does not swallow a following letter and \0 does not join the 2; the
    // explicit length 6 keeps the text from ending at the NUL. C2 A0 is no control character and
    // stays.
    const struct {
        const char* name;
        std::string text;
        std::string cell;
    } cases[] = {
        {"the Unicode standard's example",
         "a\xF1\x80\x80\xE1\x80\xC2"
         "b\x80"
         "c\x80\xBF"
         "d",
         "a" kReplacement kReplacement kReplacement "b" kReplacement "c" kReplacement kReplacement "d"},
        {"a NUL and other control bytes",
         std::string("1\0"
                     "2\x1b\r\x7f",
                     6),
         "1" kReplacement "2" kReplacement kReplacement kReplacement},
        {"C1 control characters", "\xc2\x80\xc2\x9f\xc2\xa0", kReplacement kReplacement "\xc2\xa0"},
        {"a surrogate, an overlong form, beyond U+10FFFF", "\xed\xa0\x80|\xc0\xaf|\xf4\x90\x80\x80",
         kReplacement kReplacement kReplacement "|" kReplacement kReplacement
                                                "|" kReplacement kReplacement kReplacement kReplacement},
        {"cut short at the end", "\xf0\x9f\x98", kReplacement},
        {"well-formed characters of every length", "$\xd0\xb6\xe2\x82\xac\xf0\x9f\x98\x80\xef\xbf\xbd",
         "$\xd0\xb6\xe2\x82\xac\xf0\x9f\x98\x80\xef\xbf\xbd"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CellText(c.text), c.cell) << c.name;
        // The text goes in as D, so it comes back inside the error message and passes through both
        // row writers.
        const TRowCells cells = RowCells(EvaluateEntryTexts({c.text, "1", "1", "1"}), TNumberForm::Shortest);
        // No cell here holds a comma, quote or backslash, so CSV and JSON must show the same
        // characters without quoting or escaping.
        const std::string error = "'" + c.cell + "' is not a valid floating point value.";
        EXPECT_EQ(CsvRow(cells), ",,,,,,,,,,,," + error + "\n") << c.name;
        EXPECT_TRUE(JsonRow(cells).ends_with("\"error\":\"" + error + "\"}\n")) << c.name;
    }
}

}  // namespace
}  // namespace rdcalc
