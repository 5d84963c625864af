#pragma once

namespace pw {

// The annuity formulas of the loan calculator. `rate` is the interest rate per period as a
// fraction (0.08 ÷ 12 for 8 % a year paid monthly), `periods` the number of equal payments.
// None of them gives an infinite or undefined figure: where the formula has no answer (no
// period, a rate at or below −100 %, a result past what a double holds) the answer is 0.

// Whether (1 + r)^n stays within a double. Past it the two annuity formulas below have an answer
// they cannot give, and give 0.
bool growth_fits_a_double(double rate, int periods);

// P × r × (1 + r)^n ÷ ((1 + r)^n − 1); without interest, P ÷ n.
double loan_payment(double principal, double rate, int periods);

// A × ((1 + r)^n − 1) ÷ (r × (1 + r)^n); without interest, A × n.
double loan_principal(double payment, double rate, int periods);

// P − Σ A ÷ (1 + x)^i for i = 1 … n: what is left of the principal once the payments are
// discounted at `rate`; P itself when there is no period.
double present_value_residual(double principal, double payment, int periods, double rate);

// The rate per period at which the payments repay the principal, searched for above 0: halving
// or doubling from 0.1 until the residual changes sign (at most 100 steps), then a golden-section
// search on the squared residual (at most 101 steps, until it is below 0.000001). Payments that
// never repay the principal leave the rate next to 0; without a positive principal, payment or
// period there is no rate: 0.
double solve_periodic_rate(double principal, double payment, int periods);

}  // namespace pw
