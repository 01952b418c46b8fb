/*
 * Carries one run of the compute command to and from the form: the base class holds the texts, and
 * the overrides here copy each change into the matching edit.
 */
#include "formfields.h"

#include "fieldedits.h"
#include "toolkit/plainmessage.h"
#include "toolkit/progressbox.h"

namespace rdcalc {

namespace {

TProgressTexts ProgressTexts()
{
    return {"Суммирование членов ряда", "Просуммировано членов: %1 из %2", "Прошло: %1", "Осталось около: %1",
            "Отмена"};
}

}  // namespace

TFormFields::TFormFields(TForm1& form) : TFieldTexts(EntryFieldTexts(form), ResultFieldTexts(form)), form_(form) {}

// Defined here, where TProgressBox is a complete type, as unique_ptr needs to delete it.
TFormFields::~TFormFields() = default;

void TFormFields::ShowRangeWarning(const std::string& text)
{
    ShowPlainMessage(text);
}

bool TFormFields::ReportProgress(std::int64_t termsDone, std::int64_t termCount)
{
    // The delay counts from this first report, not from the run's start.
    if (!progress_)
        progress_ = std::make_unique<TProgressBox>(ProgressTexts(), form_.ProgressDelay);
    return progress_->Step(termsDone, termCount);
}

void TFormFields::EntryChanged(TEntryField field)
{
    EntryEdit(form_, field)->SetText(Entry(field));
}

void TFormFields::ResultChanged(TResultField field)
{
    ResultEdit(form_, field)->SetText(Result(field));
}

}  // namespace rdcalc
