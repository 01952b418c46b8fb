#pragma once
// The fields of the main window as the compute command reads and writes
// them, for one run of the command. A long series keeps the window painted
// and takes no input of the user; after half a second a progress box shows,
// whose cancel ends the run (EAbort) with the fields as they stand.

#include <memory>

#include "form1.h"
#include "command/calculatesolution.h"

namespace rdcalc {

class TProgressBox;

class TFormFields : public TCalculationFields {
public:
    explicit TFormFields(TForm1& form);
    ~TFormFields() override;

    std::string EntryText(TEntryField field) override;
    void EmptyXField() override;
    void ShowRangeWarning(const std::string& text) override;
    void WriteResult(TResultField field, const std::string& text) override;
    bool ReportProgress(std::int64_t termsDone, std::int64_t termCount) override;

private:
    TForm1& form_;
    // From the first report of the series to the end of the run.
    std::unique_ptr<TProgressBox> progress_;
};

}  // namespace rdcalc
