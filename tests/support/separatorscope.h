#pragma once
// A decimal separator for the length of one scope.

#include "numbertext/decimalseparator.h"

namespace rdcalc::test {

class SeparatorScope {
public:
    explicit SeparatorScope(char32_t separator) : saved_(DecimalSeparator()) { SetDecimalSeparator(separator); }
    ~SeparatorScope() { SetDecimalSeparator(saved_); }
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;

private:
    char32_t saved_;
};

}  // namespace rdcalc::test
