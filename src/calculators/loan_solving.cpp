#include "calculators/loan_solving.h"

#include <cmath>

#include "calculators/figure_text.h"
#include "calculators/loan_formulas.h"

namespace pw {
namespace {

// 2^53 cents: past it a double no longer holds every cent.
constexpr double kLargestExactFigure = 9007199254740992.0 / 100;

double solved_figure(LoanSolveMode mode, const LoanInputs& in) {
    const double rate = periodic_rate(in.annual_rate, in.months_per_period);
    switch (mode) {
        case LoanSolveMode::principal:
            return loan_principal(in.payment, rate, in.periods);
        case LoanSolveMode::payment:
            return loan_payment(in.principal, rate, in.periods);
        case LoanSolveMode::rate:
            return annual_rate_of(solve_periodic_rate(in.principal, in.payment, in.periods),
                                  in.months_per_period);
    }
    return 0.0;
}

}  // namespace

std::u16string solved_text(LoanSolveMode mode, const LoanInputs& inputs) {
    const double figure = solved_figure(mode, inputs);
    return figure_text(std::fabs(figure) <= kLargestExactFigure ? figure : 0.0);
}

}  // namespace pw
