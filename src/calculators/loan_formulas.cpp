#include "calculators/loan_formulas.h"

#include <algorithm>
#include <cmath>

namespace pw {
namespace {

constexpr double kFirstGuess = 0.1;
constexpr int kBracketSteps = 100;
constexpr int kRefineSteps = 101;
// The handheld's decimal stand-in for the golden ratio, kept for the same search path.
constexpr double kGoldenShare = 0.618;
constexpr double kSquaredTolerance = 0.000001;

// A rate at or below −100 % per period makes (1 + r)^n zero or meaningless.
bool has_answer(double rate, int periods) {
    return periods > 0 && rate > -1.0;
}

double finite_or_zero(double value) {
    return std::isfinite(value) ? value : 0.0;
}

// (1 + r)^n and (1 + r)^n − 1 through the logarithm: pow(1 + r, n) − 1 loses the digits of a
// small rate, and the repayment schedule would end visibly off zero.
struct Growth {
    double factor = 1.0;
    double gain = 0.0;  // factor − 1
};

Growth growth_of(double rate, int periods) {
    const double exponent = periods * std::log1p(rate);
    return {std::exp(exponent), std::expm1(exponent)};
}

struct Bracket {
    double low = 0.0;
    double high = 0.0;
};

// The residual grows with the rate. A value of exactly 0 neither moves the kept end nor stops:
// the steps then run out on the same point.
template <typename Residual>
Bracket bracket_rate(const Residual& f) {
    if (f(kFirstGuess) > 0) {
        double high = kFirstGuess;
        double probe = high;
        for (int step = 0; step < kBracketSteps; ++step) {
            probe = high / 2;
            const double value = f(probe);
            if (value > 0) high = probe;
            if (value < 0) break;
        }
        return {probe, high};
    }
    double low = kFirstGuess;
    double probe = low;
    for (int step = 0; step < kBracketSteps; ++step) {
        probe = low * 2;
        const double value = f(probe);
        if (value < 0) low = probe;
        if (value > 0) break;
    }
    return {low, probe};
}

template <typename Residual>
double refine_rate(const Residual& f, Bracket bracket) {
    const auto squared = [&f](double x) { return f(x) * f(x); };
    double low = std::min(bracket.low, bracket.high);
    double high = std::max(bracket.low, bracket.high);
    double middle = (low + high) / 2;
    for (int step = 0; step < kRefineSteps; ++step) {
        const double upper = low + kGoldenShare * (high - low);
        const double lower = high - kGoldenShare * (high - low);
        if (squared(lower) > squared(upper)) {
            low = lower;
        } else {
            high = upper;
        }
        middle = (low + high) / 2;
        if (squared(middle) < kSquaredTolerance) break;
    }
    return middle;
}

}  // namespace

bool growth_fits_a_double(double rate, int periods) {
    return std::isfinite(growth_of(rate, periods).factor);
}

double loan_payment(double principal, double rate, int periods) {
    if (!has_answer(rate, periods)) return 0.0;
    if (rate == 0) return principal / periods;
    const Growth growth = growth_of(rate, periods);
    return finite_or_zero(principal * rate * growth.factor / growth.gain);
}

double loan_principal(double payment, double rate, int periods) {
    if (!has_answer(rate, periods)) return 0.0;
    if (rate == 0) return payment * periods;
    const Growth growth = growth_of(rate, periods);
    return finite_or_zero(payment * growth.gain / (rate * growth.factor));
}

double present_value_residual(double principal, double payment, int periods, double rate) {
    double discounted = 0.0;
    for (int i = 1; i <= periods; ++i) discounted += payment / std::pow(1 + rate, i);
    return principal - discounted;
}

double solve_periodic_rate(double principal, double payment, int periods) {
    // Nothing borrowed or nothing repaid: every rate or none fits, and the search would wander.
    if (principal <= 0 || payment <= 0 || periods <= 0) return 0.0;
    const auto f = [&](double rate) {
        return present_value_residual(principal, payment, periods, rate);
    };
    return refine_rate(f, bracket_rate(f));
}

}  // namespace pw
