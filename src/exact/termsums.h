#pragma once
// The series in exact arithmetic, term by term, and the sums of a range of
// its terms that the exact N-term sums and the true solution are made of.
//
// Term i (h = 2i - 1, H = h^2) of the series has the coefficient
//   c_i = (2/pi) a_i,   a_i = (-1)^i rho(H) / H,
//   rho(H) = -10 - 16/(H - 4) - 128/(H - 16)
//          = -10 - 4 (1/(h-2) - 1/(h+2)) - 16 (1/(h-4) - 1/(h+4)),
// the closed form 2/H + 1/(h+4) - 1/(h-4) + 1/(h+2) - 1/(h-2) put over
// H (|rho| <= 25, at h = 5; -> -10), the rate w_i = D H + 1, and the decay
// e_i = e^(-t) eps_i with eps_i = e^(-D t H). With s = sin(h x),
// k = cos(h x) and the four coefficients
//   alpha = a/w,  beta = a h/w,  gamma = a H/w,  a,
// the sums of a range of terms kept here are, for each coefficient and its
// function f (s, k, s, s):
//   Steady    = sum coef f,
//   Transient = sum coef eps f,
//   Rise      = sum coef (1 - eps) f   (= Steady - Transient).
// From them (the N-term sums, with E = expm1(-t)):
//   n_N      = x + (2/pi) (Rise_n - E Transient_n)
//   dn_N/dt  = (2/pi) e^(-t) Transient_t
//   dn_N/dx  = 1 + (2/pi) (Rise_x - E Transient_x)
//   d2n_N/dx2 = -(2/pi) (Rise_xx - E Transient_xx)
// since (c/w)(1 - e) = (2/pi) alpha ((1 - eps) - E eps).

#include <array>
#include <cstdint>

#include "ball.h"

namespace rdcalc {

// The four coefficients, in this order.
enum TCoefficient { kCoefN = 0, kCoefX = 1, kCoefXx = 2, kCoefT = 3 };
constexpr int kCoefficientCount = 4;

struct TTermSums {
    std::array<TBall, kCoefficientCount> Steady, Transient, Rise;
    // Transient and Rise with the whole decays e_i = e^(-t) eps_i in place
    // of eps_i: the ball path's sums where D < 0, whose eps_i grow beyond
    // every magnitude at large t while e_i stays below 1 wherever the
    // program's own sums do not overflow. Then
    //   n_N = x + (2/pi) Rise_n,  dn_N/dt = (2/pi) Transient_t, ...
    bool WholeDecays = false;

    TTermSums();  // exact zeros
    TTermSums& operator+=(const TTermSums& other);
};

// What a run over terms is for: the N-term sums want all three kinds of
// sum; the true solution's transient beyond N wants Transient alone.
enum class TTermKinds { All, TransientOnly };

}  // namespace rdcalc
