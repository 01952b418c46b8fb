/*
 * Defines the Russian warning and the prefixes of the two residuals.
 */
#include "commandtexts.h"

namespace rdcalc {

const char kRangeWarning[] = "Введите координату x<Pi/2";
const char kResidualPrefix[] = "погрешность = ";
const char kRelativeResidualPrefix[] = "относительная погрешность = ";

}  // namespace rdcalc
