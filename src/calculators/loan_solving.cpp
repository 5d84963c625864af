/*
 * Works out the figure that the chosen mode asks for and gives it as text, or gives nothing when a
 * double cannot hold it to the cent. The annual rate becomes a rate per period on the way into the
 * formulas, and a solved rate is turned back into annual percent.
 */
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

// The annuity formulas have an answer here, but (1 + r)^n passes a double.
bool growth_overflows(LoanSolveMode mode, const LoanInputs& in) {
    // No period, or a rate at or below −100 %, is not an overflow: those keep the formulas' answer
    // of 0.
    if (mode == LoanSolveMode::rate || in.periods <= 0) return false;
    const double rate = periodic_rate(in.annual_rate, in.months_per_period);
    return rate > -1.0 && !growth_fits_a_double(rate, in.periods);
}

}  // namespace

std::optional<std::u16string> solved_text(LoanSolveMode mode, const LoanInputs& inputs) {
    // Must come before solving: on overflow the formulas return 0, which would pass the size check
    // below and be shown as a result.
    if (growth_overflows(mode, inputs)) return std::nullopt;
    const double figure = solved_figure(mode, inputs);
    // Written as a negated comparison so that NaN is turned away too.
    if (!(std::fabs(figure) <= kLargestExactFigure)) return std::nullopt;
    return figure_text(figure);
}

UserMessage figure_too_large_message() {
    return {u"数值过大，无法精确计算!", u"提醒", MessageIcon::warning};
}

}  // namespace pw
