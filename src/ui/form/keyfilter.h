#pragma once
// The keystroke filters of the entry fields: only digits, Backspace, Enter
// and (in the real-number fields) one decimal separator get through.

#include "toolkit/edit.h"

namespace rdcalc {

// For a field that holds a real number: "," and "." become the current
// decimal separator, which is discarded when the field's text already
// holds one; digits, Backspace and Enter pass; everything else is discarded.
void FilterRealKey(const TEdit& field, char32_t& key);

// For a field that holds an integer: digits, Backspace and Enter pass.
void FilterIntegerKey(char32_t& key);

}  // namespace rdcalc
