// A plain one-thread program that does for one point what rdcalc-cli does:
// reads the four texts, sums the series term by term, checks the equation
// and prints the seven texts. Timed against rdcalc-cli, it shows what the
// tool's own work (options, fields, threads, checks) adds to a run.
//
//   plainpoint SEPARATOR D TERMS X T

#include <cstdio>

#include "foundation/numericenvironment.h"
#include "numbertext/decimalseparator.h"
#include "numbertext/numbertext.h"
#include "solver/check.h"
#include "solver/series.h"

int main(int argc, char** argv)
{
    using namespace rdcalc;
    if (argc != 6)
        return 2;
    ApplyNumericEnvironment();
    SetDecimalSeparator(static_cast<unsigned char>(argv[1][0]));
    const TProblemParams p{ReadReal(argv[2]), ReadInteger(argv[3]), ReadReal(argv[4]), ReadReal(argv[5])};
    const TSeriesSums sums = SumSeries(p);
    const TCheckValues check = CheckEquation(p, sums);
    std::printf("%s\n%s\n%s\n%s\n%s\nпогрешность = %s\nотносительная погрешность = %s\n", NumberText(sums.N).c_str(),
                NumberText(sums.Nt).c_str(), NumberText(sums.Nx).c_str(), NumberText(sums.Nxx).c_str(),
                NumberText(check.Rhs).c_str(), NumberText(check.Residual).c_str(),
                NumberText(RelativeResidual(p, sums)).c_str());
    return 0;
}
