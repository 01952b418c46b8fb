#include "dispatch.h"

#include <exception>

#include "errorbox.h"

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
    } catch (const std::exception& failure) {
        ShowErrorBox(failure);
    } catch (...) {
        ShowErrorBox("Unknown failure");
    }
}

}  // namespace rdcalc
