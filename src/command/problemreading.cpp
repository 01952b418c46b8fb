#include "problemreading.h"

#include "numbertext/numbertext.h"

namespace rdcalc {

void ReadProblem(const TEntryTexts& texts, TReading& reading)
{
    reading = {};
    reading.Params.D = ReadReal(texts[static_cast<int>(TEntryField::D)]);
    reading.Read = 1;
    reading.Params.TermCount = ReadInteger(texts[static_cast<int>(TEntryField::TermCount)]);
    reading.Read = 2;
    reading.Params.X = ReadReal(texts[static_cast<int>(TEntryField::X)]);
    reading.Read = 3;
    reading.Params.T = ReadReal(texts[static_cast<int>(TEntryField::T)]);
    reading.Read = 4;
}

TProblemParams ReadProblem(const TEntryTexts& texts)
{
    TReading reading;
    ReadProblem(texts, reading);
    return reading.Params;
}

}  // namespace rdcalc
