/*
 * Passes the command's reads and writes to the form's edit controls, looking the control up on
 * each call.
 */
#include "formfields.h"

#include "fieldedits.h"

namespace rdcalc {

TEntryTexts TFormFields::Entries() const
{
    return EntryFieldTexts(form_);
}

void TFormFields::SetEntry(TEntryField field, const std::string& text)
{
    EntryEdit(form_, field)->SetText(text);
}

void TFormFields::SetResult(TResultField field, const std::string& text)
{
    ResultEdit(form_, field)->SetText(text);
}

}  // namespace rdcalc
