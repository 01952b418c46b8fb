#pragma once
// RDCALC_ASSERT(condition): a precondition that a function states, checked
// on entry. A condition that does not hold is a fault of the caller: the
// program says where and ends at once (abort), before the wrong input can
// trap or give wrong bits. A check is a comparison or a scan of what the
// caller hands over, beside work that takes far longer (a division, a run
// over the terms), so that it costs nothing a run would notice; a build
// with NDEBUG leaves them out.

#ifdef NDEBUG
#define RDCALC_ASSERT(condition) ((void)0)
#else
#define RDCALC_ASSERT(condition) ((condition) ? (void)0 : ::rdcalc::AssertionFailed(#condition, __FILE__, __LINE__))
#endif

namespace rdcalc {

[[noreturn]] void AssertionFailed(const char* condition, const char* file, int line) noexcept;

}  // namespace rdcalc
