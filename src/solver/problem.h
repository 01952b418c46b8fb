#pragma once
// The records the solver works on.

#include <cstdint>

namespace rdcalc {

// The four inputs of one evaluation.
struct TProblemParams {
    double D = 0;                // coefficient of the second derivative
    std::int32_t TermCount = 0;  // series terms to sum; zero or less: none
    double X = 0;                // coordinate x
    double T = 0;                // time t
};

// n(x, t) and its derivatives, as doubles.
struct TSeriesSums {
    double N = 0;
    double Nt = 0;
    double Nx = 0;
    double Nxx = 0;
};

// The equation put back together from the sums, kept in extended.
struct TCheckValues {
    long double Rhs = 0;       // D*d2n/dx2 - n + 2*sin(x)*cos(3x)
    long double Residual = 0;  // Rhs - dn/dt
};

}  // namespace rdcalc
