#pragma once
// The fields of the main window as the compute command reads and writes
// them, for one run of the command: the texts the window shows when the
// run starts, each change the command makes set in the window's field at
// once (so that the field's change handler runs as it would for any
// change). A long series keeps the window painted and takes no input of
// the user; after the window's progress delay a progress box shows, whose
// cancel ends the run (EAbort) with the fields as they stand. A request to
// close the window during the run cancels it too, and the window closes
// once the run has ended.

#include <memory>

#include "command/fieldtexts.h"
#include "form1.h"

namespace rdcalc {

class TProgressBox;

class TFormFields : public TFieldTexts {
public:
    explicit TFormFields(TForm1& form);
    ~TFormFields() override;

    void ShowRangeWarning(const std::string& text) override;
    bool ReportProgress(std::int64_t termsDone, std::int64_t termCount) override;

protected:
    void EntryChanged(TEntryField field) override;
    void ResultChanged(TResultField field) override;

private:
    TForm1& form_;
    // From the first report of the series to the end of the run.
    std::unique_ptr<TProgressBox> progress_;
};

}  // namespace rdcalc
