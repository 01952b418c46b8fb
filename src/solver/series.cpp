#include "series.h"

#include "numeric/numericenvironment.h"
#include "transcendental.h"

namespace rdcalc {

namespace {
// The extended value nearest to pi.
constexpr long double kPi = 3.14159265358979323851281L;
}  // namespace

TSeriesSums SumSeries(const TProblemParams& params)
{
    long double D = params.D;
    long double X = params.X;
    long double T = params.T;
    double N = +0.0, Nt = +0.0, Nx = +0.0, Nxx = +0.0;

    BeginFaultWatch(D, X, T);
    // 64-bit index: i and 2i + 3 stay exact up to TermCount = 2^31 - 1.
    for (std::int64_t i = 1; i <= params.TermCount; ++i) {
        const long double h = static_cast<long double>(2 * i - 1);

        // The coefficient c = (2 cos(i pi) / pi) * (2/h^2 + 1/(2i+3) - 1/(2i-5)
        // + 1/(2i+1) - 1/(2i-3)); cos(i pi) is evaluated, not replaced by a sign.
        long double a = static_cast<long double>(i) * kPi;
        a = Cosine(a);
        a = a * 2.0L;
        a = a / kPi;
        long double b = 2.0L / h;
        b = b / h;
        b = b + 1.0L / static_cast<long double>(2 * i + 3);
        b = b - 1.0L / static_cast<long double>(2 * i - 5);
        b = b + 1.0L / static_cast<long double>(2 * i + 1);
        b = b - 1.0L / static_cast<long double>(2 * i - 3);
        // The coefficient is rounded to double once and used as that double.
        const long double c = static_cast<double>(a * b);

        long double w = h * D;
        w = w * h;
        w = w + 1.0L;
        const long double e = Exponential((-w) * T);

        const long double v = h * X;
        const long double s = Sine(v);
        const long double k = Cosine(v);

        // Each new partial sum is formed in extended, then rounded to double.
        N = static_cast<double>((1.0L - e) * (c / w) * s + N);
        Nt = static_cast<double>(e * c * s + Nt);
        Nx = static_cast<double>((1.0L - e) * ((h * c) / w) * k + Nx);
        Nxx = static_cast<double>(Nxx - (1.0L - e) * (((h * c) * h) / w) * s);
        CheckFaults(N, Nt, Nx, Nxx);
    }

    // x and 1 are added after the series part.
    N = static_cast<double>(N + X);
    Nx = static_cast<double>(Nx + 1.0L);
    CheckFaults(N, Nt, Nx, Nxx);
    return {N, Nt, Nx, Nxx};
}

}  // namespace rdcalc
