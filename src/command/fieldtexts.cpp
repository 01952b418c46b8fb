/*
 * Keeps entry and result texts in step by passing each change through one setter that ignores
 * equal text, so change hooks fire only on real changes.
 */
#include "fieldtexts.h"

namespace rdcalc {

TFieldTexts::TFieldTexts(TEntryTexts entries, TResultTexts results)
    : entries_(std::move(entries)), results_(std::move(results))
{
}

void TFieldTexts::SetEntry(TEntryField field, std::string text)
{
    std::string& entry = entries_[static_cast<int>(field)];
    if (entry == text)
        return;
    entry = std::move(text);
    EntryChanged(field);
    // EntryChanged runs first, so that hook sees the new entry beside the old results.
    ClearResults();
}

void TFieldTexts::SetResult(TResultField field, std::string text)
{
    std::string& result = results_[static_cast<int>(field)];
    if (result == text)
        return;
    result = std::move(text);
    ResultChanged(field);
}

void TFieldTexts::ClearResults()
{
    for (const TResultField field : kResultFields)
        SetResult(field, "");
}

}  // namespace rdcalc
