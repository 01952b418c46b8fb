// Writes src/solver/signcheckterms.generated.cpp to standard output: the
// terms at which the sign of cos(i pi) is checked, found by a scan of the
// terms (signcheckscan.h).
//
//   signcheckscan > src/solver/signcheckterms.generated.cpp

#include <iostream>

#include "signcheckscan.h"

int main()
{
    std::cout << rdcalc::tools::SignCheckTermsSource(rdcalc::tools::ScanSignCheckTerms());
    return std::cout.flush() ? 0 : 1;
}
