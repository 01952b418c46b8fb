/*
 * Converts the four entry texts in a fixed order, counting each input once it is stored, so that a
 * conversion that throws leaves a usable partial result.
 */
#include "problemreading.h"

#include "numbertext/numbertext.h"

namespace rdcalc {

void ReadProblem(const TEntryTexts& texts, TReading& reading)
{
    reading = {};
    reading.Params.D = ReadReal(texts[FieldIndex(TEntryField::D)]);
    reading.Read = 1;
    reading.Params.TermCount = ReadInteger(texts[FieldIndex(TEntryField::TermCount)]);
    reading.Read = 2;
    reading.Params.X = ReadReal(texts[FieldIndex(TEntryField::X)]);
    reading.Read = 3;
    reading.Params.T = ReadReal(texts[FieldIndex(TEntryField::T)]);
    reading.Read = 4;
}

TProblemParams ReadProblem(const TEntryTexts& texts)
{
    TReading reading;
    ReadProblem(texts, reading);
    return reading.Params;
}

TReading ReadEntryTexts(const TEntryTexts& texts)
{
    TReading reading;
    try {
        ReadProblem(texts, reading);
    } catch (...) {
        // Reading was filled in place: if x fails, Read is 2 and D and the term count remain.
        reading.Failure = CurrentFailure();
    }
    return reading;
}

}  // namespace rdcalc
