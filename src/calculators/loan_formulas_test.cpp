#include "calculators/loan_formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace pw {
namespace {

// What one unit paid at the end of each period is worth now, summed period by period in long
// double: an independent check of the double formulas that stays exact for tiny rates.
long double annuity_factor(long double rate, int periods) {
    long double factor = 0;
    long double discount = 1;
    for (int i = 1; i <= periods; ++i) {
        discount /= 1 + rate;
        factor += discount;
    }
    return factor;
}
long double expected_payment(long double principal, long double rate, int periods) {
    return principal / annuity_factor(rate, periods);
}
long double expected_principal(long double payment, long double rate, int periods) {
    return payment * annuity_factor(rate, periods);
}

std::string two_decimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

struct Loan {
    double principal;
    double rate;  // per period
    int periods;
};

struct Repayment {
    double principal;
    double payment;
    int periods;
};

constexpr Loan kLoans[] = {
    {100000, 0.08 / 12, 120}, {100000, 0.02, 41},         {250000, 0.0575 / 12, 360},
    {5000, 0.12, 5},          {99999999, 0.36 / 12, 600}, {1, 0.000001 / 100 / 12, 120},
    {99999999, 1e-11, 120},   {3000, -0.05 / 12, 24},     {100000, 2.5, 12},
};

TEST(LoanFormulas, PaymentAndPrincipalFollowTheAnnuityFormulas) {
    for (const Loan& loan : kLoans) {
        SCOPED_TRACE(std::to_string(loan.principal) + " at " + std::to_string(loan.rate) + " × " +
                     std::to_string(loan.periods));
        const long double payment = expected_payment(loan.principal, loan.rate, loan.periods);
        EXPECT_NEAR(loan_payment(loan.principal, loan.rate, loan.periods), payment,
                    1e-10 * std::fabs(payment));
        const double typed_payment = static_cast<double>(payment);
        const long double principal = expected_principal(typed_payment, loan.rate, loan.periods);
        EXPECT_NEAR(loan_principal(typed_payment, loan.rate, loan.periods), principal,
                    1e-10 * std::fabs(principal));
    }
}

// The published figure of a 10-year loan of 100,000 at 8 % a year, paid monthly.
TEST(LoanFormulas, TheTextbookLoanPays1213Point28AMonth) {
    EXPECT_EQ(two_decimals(loan_payment(100000, 0.08 / 12, 120)), "1213.28");
}

TEST(LoanFormulas, WithoutInterestTheyArePlainDivision) {
    const Loan cases[] = {{100000, 0, 120}, {1000, 0, 3}, {-600, 0, 12}, {0, 0, 7}};
    for (const Loan& loan : cases) {
        SCOPED_TRACE(loan.principal);
        EXPECT_EQ(loan_payment(loan.principal, 0, loan.periods), loan.principal / loan.periods);
        EXPECT_EQ(loan_principal(loan.principal, 0, loan.periods), loan.principal * loan.periods);
    }
}

TEST(LoanFormulas, WithoutAnAnswerTheyGiveZeroNeverInfinityOrNan) {
    const Loan cases[] = {
        {100000, 0.08 / 12, 0},  {100000, 0.08 / 12, -3}, {100000, 0, 0},     // no period
        {100000, -1, 120},       {100000, -1.5, 12},      {100000, -100, 1},  // −100 % or below
        {100000, 83333.33, 600}, {99999999, 1e6, 150},                        // past a double
    };
    for (const Loan& loan : cases) {
        SCOPED_TRACE(std::to_string(loan.rate) + " × " + std::to_string(loan.periods));
        EXPECT_EQ(loan_payment(loan.principal, loan.rate, loan.periods), 0.0);
        EXPECT_EQ(loan_principal(loan.principal, loan.rate, loan.periods), 0.0);
    }
}

TEST(LoanFormulas, TheResidualDiscountsEveryPayment) {
    const struct {
        double principal, payment;
        int periods;
        double rate;
    } cases[] = {{100000, 1213.28, 120, 0.08 / 12},
                 {100000, 1213.28, 120, 0.1},
                 {1000, 300, 5, 0.3},
                 {1000, 300, 1, 0.002}};
    for (const auto& c : cases) {
        const long double discounted = c.payment * annuity_factor(c.rate, c.periods);
        EXPECT_NEAR(present_value_residual(c.principal, c.payment, c.periods, c.rate),
                    c.principal - discounted, 1e-9 * c.principal);
    }
    for (const int periods : {0, -1, -120})
        EXPECT_EQ(present_value_residual(5000, 100, periods, 0.1), 5000) << periods;
}

// Roots known in closed form: one payment, x = A ÷ P − 1; two, 1 ÷ (1 + x) solves
// A·y² + A·y − P = 0. The first three lie below the first guess of 0.1 (halving), the others above
// it (doubling). The search stops once the residual is below 0.001, so the rate is as close as
// that residual allows at the residual's slope.
TEST(LoanFormulas, TheSolvedRateIsTheRootOfTheResidual) {
    const auto two_payment_root = [](double principal, double payment) {
        const double y =
            (-payment + std::sqrt(payment * payment + 4 * payment * principal)) / (2 * payment);
        return 1 / y - 1;
    };
    const auto slope = [](double payment, int periods, double rate) {
        double sum = 0;
        for (int i = 1; i <= periods; ++i) sum += i * payment / std::pow(1 + rate, i + 1);
        return sum;
    };
    const Repayment cases[] = {{100, 103, 1}, {1000, 1000.5, 1}, {1000, 520, 2},
                               {100, 150, 1}, {100, 1000, 1},    {1000, 900, 2}};
    for (const Repayment& c : cases) {
        SCOPED_TRACE(std::to_string(c.payment) + " × " + std::to_string(c.periods));
        const double root =
            c.periods == 1 ? c.payment / c.principal - 1 : two_payment_root(c.principal, c.payment);
        const double rate = solve_periodic_rate(c.principal, c.payment, c.periods);
        EXPECT_NEAR(rate, root, 0.001 / slope(c.payment, c.periods, root));
        EXPECT_LT(std::fabs(present_value_residual(c.principal, c.payment, c.periods, rate)), 1e-3);
    }
}

TEST(LoanFormulas, TheTextbookPaymentSolvesBackToEightPercent) {
    const double monthly = solve_periodic_rate(100000, 1213.28, 120);
    EXPECT_EQ(two_decimals(monthly * 1200), "8.00");
}

TEST(LoanFormulas, AnnuityRatesSolveBackToTheirRate) {
    for (const Loan& loan : kLoans) {
        if (loan.rate < 0.0001 || loan.rate > 1) continue;  // two decimals of a percent
        const double payment =
            static_cast<double>(expected_payment(loan.principal, loan.rate, loan.periods));
        const double rate = solve_periodic_rate(loan.principal, payment, loan.periods);
        EXPECT_EQ(two_decimals(rate * 100), two_decimals(loan.rate * 100)) << loan.rate;
    }
}

// Payments that add up to no more than the loan have no positive rate: the halving ends next to 0
// (it runs out its steps, or stops where rounding turns the residual's sign at 0 itself).
TEST(LoanFormulas, PaymentsThatNeverRepayTheLoanLeaveTheRateNextToZero) {
    const Repayment cases[] = {{100000, 500, 120}, {120000, 1000, 120}, {1000, 999, 1}};
    for (const Repayment& c : cases) {
        const double rate = solve_periodic_rate(c.principal, c.payment, c.periods);
        EXPECT_GE(rate, 0.0);
        EXPECT_LT(rate, 1e-12) << c.payment;
    }
}

TEST(LoanFormulas, WithoutAPositivePrincipalPaymentOrPeriodThereIsNoRate) {
    const Repayment cases[] = {
        {0, 0, 120},       {-100000, 1213.28, 120}, {100000, 0, 120},    {100000, -5, 120},
        {0, 1213.28, 120}, {100000, 1213.28, 0},    {-1, -1213.28, 120},
    };
    for (const Repayment& c : cases) {
        EXPECT_EQ(solve_periodic_rate(c.principal, c.payment, c.periods), 0.0)
            << c.principal << " / " << c.payment << " × " << c.periods;
    }
}

}  // namespace
}  // namespace pw
