#include "decimalseparator.h"

#include <langinfo.h>
#include <locale.h>

namespace rdcalc {

void ReadNumberFormat()
{
    // The locale the environment names (LC_ALL, LC_NUMERIC, LANG), read
    // without touching the process's own C locale.
    locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr)) {
        SetDecimalSeparator(U'.');
        return;
    }
    const char* radix = nl_langinfo_l(RADIXCHAR, user);
    SetDecimalSeparator(SeparatorFromLocaleText(radix ? std::string_view(radix) : std::string_view()));
    freelocale(user);
}

}  // namespace rdcalc
