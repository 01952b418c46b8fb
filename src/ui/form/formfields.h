#pragma once
// The fields of the main window as the compute command reads and writes them.

#include "form1.h"
#include "ui/command/calculatesolution.h"

namespace rdcalc {

class TFormFields : public TCalculationFields {
public:
    explicit TFormFields(TForm1& form) : form_(form) {}

    std::string EntryText(TEntryField field) override;
    void EmptyXField() override;
    void ShowRangeWarning(const std::string& text) override;
    void WriteResult(TResultField field, const std::string& text) override;

private:
    TForm1& form_;
};

}  // namespace rdcalc
