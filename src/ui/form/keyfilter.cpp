#include "keyfilter.h"

#include "numbertext/decimalseparator.h"

namespace rdcalc {

namespace {

bool PassesAlways(char32_t key)
{
    return key == kBackspaceKey || key == kEnterKey || (key >= U'0' && key <= U'9');
}

}  // namespace

void FilterRealKey(const TEdit& field, char32_t& key)
{
    if (PassesAlways(key))
        return;
    if (key != U',' && key != U'.') {
        key = 0;
        return;
    }
    key = DecimalSeparator();
    // The whole text counts, whatever part of it is selected.
    if (field.Text().find(DecimalSeparatorText()) != std::string::npos)
        key = 0;
}

void FilterIntegerKey(char32_t& key)
{
    if (!PassesAlways(key))
        key = 0;
}

}  // namespace rdcalc
