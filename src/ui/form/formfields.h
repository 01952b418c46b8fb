#pragma once
// The fields of the main window as the compute command reads and writes
// them: Edit1 to Edit4 and Edit5 to Edit11 themselves, with no copy of
// their texts. A text the command sets goes into the edit field at once,
// and an entry field's change handler runs the rule between the fields,
// as it does for any change of its text.

#include "command/fields.h"
#include "form1.h"

namespace rdcalc {

class TFormFields : public TFields {
public:
    explicit TFormFields(TForm1& form) : form_(form) {}

    TEntryTexts Entries() const override;
    void SetEntry(TEntryField field, const std::string& text) override;
    void SetResult(TResultField field, const std::string& text) override;

private:
    TForm1& form_;
};

}  // namespace rdcalc
