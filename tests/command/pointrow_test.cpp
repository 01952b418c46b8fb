// Points as rows for scripts: the cells of each kind of point, CSV
// quoting, JSON escaping, and the hexadecimal forms.

#include "command/pointrow.h"

#include <gtest/gtest.h>

#include "command/evaluation.h"
#include "foundation/numericenvironment.h"
#include "separatorscope.h"

namespace rdcalc {
namespace {

class PointRowTest : public ::testing::Test {
protected:
    void SetUp() override { ApplyNumericEnvironment(); }
    test::SeparatorScope comma_{U','};  // rows are written with "." all the same
};

TEST_F(PointRowTest, CsvRowsByKindOfPoint)
{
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
    EXPECT_EQ(CsvHeader(), "d,terms,x,t,n,dn_dt,dn_dx,d2n_dx2,rhs,residual,relative_residual,warning,error\n");
}

TEST_F(PointRowTest, JsonRowsWithHexadecimalNumbers)
{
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
// characters and bytes of no character; the JSON stays valid.
TEST_F(PointRowTest, JsonEscapesWhatTheTextsHold)
{
    const TPoint point = EvaluateEntryTexts({"a\"b\\c\x01\xff\xd0\xb6", "1", "1", "1"});
    const std::string row = JsonRow(RowCells(point, TNumberForm::Shortest));
    EXPECT_EQ(row,
              "{\"d\":null,\"terms\":null,\"x\":null,\"t\":null,\"n\":null,\"dn_dt\":null,\"dn_dx\":null,"
              "\"d2n_dx2\":null,\"rhs\":null,\"residual\":null,\"relative_residual\":null,\"warning\":null,"
              "\"error\":\"'a\\\"b\\\\c\\u0001\\ufffdж' is not a valid floating point value.\"}\n");
}

}  // namespace
}  // namespace rdcalc
