#include "fieldedits.h"

namespace rdcalc {

std::array<TEdit*, kEntryFieldCount> EntryEdits(const TForm1& form)
{
    return {form.Edit1, form.Edit2, form.Edit3, form.Edit4};
}

std::array<TEdit*, kResultFieldCount> ResultEdits(const TForm1& form)
{
    return {form.Edit5, form.Edit6, form.Edit7, form.Edit8, form.Edit9, form.Edit10, form.Edit11};
}

}  // namespace rdcalc
