#pragma once
// The terms at which the sign of cos(i pi) is checked against FCOS: where
// the rounded i*pi lies furthest from its multiple of pi among the terms
// that take the sign alone, and, past them, where it lies closest under
// and just over the distance up to which the sign is taken. Those are the
// terms where an FCOS less accurate than this processor's would first
// leave +-1. Found by a scan of every term (tools/signcheckscan.cpp), which
// writes signcheckterms.generated.cpp; the tests run it again.

#include <cstdint>
#include <span>

namespace rdcalc {

extern const std::span<const std::int32_t> kSignCheckTerms;

}  // namespace rdcalc
