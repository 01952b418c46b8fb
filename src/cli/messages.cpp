/*
 * Writes a message through CellText and flushes it at once.
 */
#include "messages.h"

#include <ostream>

#include "command/pointrow.h"

namespace rdcalc {

void WriteMessage(std::ostream& err, std::string_view text)
{
    err << CellText(text) << '\n' << std::flush;
}

}  // namespace rdcalc
