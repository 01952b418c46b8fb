#include "dispatch.h"

#include <exception>

#include "errorbox.h"
#include "foundation/failures.h"

namespace rdcalc {

bool RunHandler(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (...) {
        HandleCurrentException();
        return false;
    }
}

void HandleCurrentException()
{
    try {
        throw;
    } catch (const EAbort&) {
        // A command ended on request: the user asked for it, and nothing is
        // shown.
    } catch (const std::exception& failure) {
        ShowErrorBox(failure);
    } catch (...) {
        ShowErrorBox("Unknown failure");
    }
}

}  // namespace rdcalc
