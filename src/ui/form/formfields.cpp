#include "formfields.h"

#include "toolkit/plainmessage.h"
#include "toolkit/progressbox.h"

namespace rdcalc {

namespace {

const char kProgressText[] = "Суммирование членов ряда";
const char kCancelCaption[] = "Отмена";

}  // namespace

TFormFields::TFormFields(TForm1& form) : form_(form) {}

TFormFields::~TFormFields() = default;

std::string TFormFields::EntryText(TEntryField field)
{
    switch (field) {
    case TEntryField::D: return form_.Edit1->Text();
    case TEntryField::TermCount: return form_.Edit2->Text();
    case TEntryField::X: return form_.Edit3->Text();
    case TEntryField::T: return form_.Edit4->Text();
    }
    return {};
}

void TFormFields::EmptyXField() { form_.Edit3->SetText(""); }

void TFormFields::ShowRangeWarning(const std::string& text) { ShowPlainMessage(text); }

void TFormFields::WriteResult(TResultField field, const std::string& text)
{
    TEdit* const results[kResultFieldCount] = {form_.Edit5, form_.Edit6, form_.Edit7, form_.Edit8,
                                               form_.Edit9, form_.Edit10, form_.Edit11};
    results[static_cast<int>(field)]->SetText(text);
}

bool TFormFields::ReportProgress(std::int64_t termsDone, std::int64_t termCount)
{
    if (!progress_)
        progress_ = std::make_unique<TProgressBox>(kProgressText, kCancelCaption);
    return progress_->Step(termsDone, termCount);
}

}  // namespace rdcalc
