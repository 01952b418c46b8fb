/*
 * Holds the field texts in two arrays indexed by FieldIndex.
 */
#include "fieldtexts.h"

namespace rdcalc {

TFieldTexts::TFieldTexts(TEntryTexts entries, TResultTexts results)
    : entries_(std::move(entries)), results_(std::move(results))
{
}

void TFieldTexts::SetEntry(TEntryField field, const std::string& text)
{
    std::string& entry = entries_[FieldIndex(field)];
    // Without this test, writing back an unchanged entry would empty results that still belong to
    // it.
    if (entry == text)
        return;
    entry = text;
    ClearResults();
}

void TFieldTexts::SetResult(TResultField field, const std::string& text)
{
    results_[FieldIndex(field)] = text;
}

}  // namespace rdcalc
