/*
 * Gathers the form's edits into arrays in field order and reads their texts in that order, so one
 * index names the same field in both.
 */
#include "fieldedits.h"

namespace rdcalc {

std::array<TEdit*, kEntryFieldCount> EntryEdits(const TForm1& form)
{
    return {form.Edit1, form.Edit2, form.Edit3, form.Edit4};
}

std::array<TEdit*, kResultFieldCount> ResultEdits(const TForm1& form)
{
    // The pointers are copied as they stand, so the edits must already exist.
    return {form.Edit5, form.Edit6, form.Edit7, form.Edit8, form.Edit9, form.Edit10, form.Edit11};
}

namespace {

template <std::size_t N>
std::array<std::string, N> TextsOf(const std::array<TEdit*, N>& edits)
{
    std::array<std::string, N> texts;
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = edits[i]->Text();
    return texts;
}

}  // namespace

TEntryTexts EntryFieldTexts(const TForm1& form)
{
    return TextsOf(EntryEdits(form));
}

TResultTexts ResultFieldTexts(const TForm1& form)
{
    return TextsOf(ResultEdits(form));
}

}  // namespace rdcalc
