/*
 * Builds and shows the box for a failure that stops start-up. ShowStartupFailure asks dladdr for
 * the module's file name and its own offset within it, and StartupFailureText sets them into the
 * message. When dladdr finds nothing, the box shows "rdcalc" and address 0.
 */
#include "startupfailure.h"

#include <QMessageBox>
#include <cstdio>
#include <dlfcn.h>

#include "foundation/failures.h"
#include "foundation/failuretext.h"
#include "toolkit/controlwordguard.h"

namespace rdcalc {

std::string StartupFailureText(const std::exception& failure, std::string_view module, unsigned long address)
{
    const auto* own = dynamic_cast<const Exception*>(&failure);
    std::string message = FailureMessage(failure);
    // The test for empty comes first because back() needs at least one character; an empty message
    // becomes a lone full stop.
    if (message.empty() || message.back() != '.')
        message += '.';
    char where[32];
    // The mask keeps the low 32 bits, so 0x123456789 is shown as 23456789.
    std::snprintf(where, sizeof where, "%08lX", address & 0xFFFFFFFFUL);
    return std::string("Exception ") + (own ? own->ClassName() : "Exception") + " in module " + std::string(module) +
           " at " + where + ".\n" + message + "\n";
}

void ShowStartupFailure(const std::exception& failure)
{
    // A C++ failure carries no fault address: the box names the start-up
    // routine that caught it, relative to the start of its module.
    std::string module = "rdcalc";
    unsigned long address = 0;
    Dl_info info;
    const auto* here = reinterpret_cast<const void*>(&ShowStartupFailure);
    if (dladdr(here, &info) != 0 && info.dli_fname != nullptr) {
        module = info.dli_fname;
        // Without a slash npos + 1 wraps to 0 and the whole name is kept.
        module = module.substr(module.find_last_of('/') + 1);
        address =
            static_cast<unsigned long>(reinterpret_cast<const char*>(here) - static_cast<const char*>(info.dli_fbase));
    }

    TControlWordGuard controlWord;
    QMessageBox box(QMessageBox::Critical, "Application Error",
                    QString::fromStdString(StartupFailureText(failure, module, address)), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace rdcalc
