#pragma once
// The main window's fields in the compute command's order.

#include <array>

#include "command/fields.h"
#include "form1.h"

namespace rdcalc {

// Edit1 to Edit4.
std::array<TEdit*, kEntryFieldCount> EntryEdits(const TForm1& form);

// Edit5 to Edit11.
std::array<TEdit*, kResultFieldCount> ResultEdits(const TForm1& form);

// The texts of Edit1 to Edit4 and of Edit5 to Edit11.
TEntryTexts EntryFieldTexts(const TForm1& form);
TResultTexts ResultFieldTexts(const TForm1& form);

inline TEdit* EntryEdit(const TForm1& form, TEntryField field)
{
    return EntryEdits(form)[static_cast<int>(field)];
}

inline TEdit* ResultEdit(const TForm1& form, TResultField field)
{
    return ResultEdits(form)[static_cast<int>(field)];
}

}  // namespace rdcalc
