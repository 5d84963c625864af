#pragma once

#include <string>

#include "common/refusal.h"

namespace pw {

// The longest term the loan calculator takes: 50 years. Longer terms add nothing a borrower
// meets and let the repayment schedule's balance drift off zero.
inline constexpr int kLongestTermMonths = 600;

// The field of the loan calculator that a refusal sends the focus back to.
enum class LoanField { term };

// What the loan calculator's fields hold when "计算" or "还款表" is pressed.
struct LoanForm {
    std::u16string principal;    // "贷款总额"
    std::u16string annual_rate;  // "年利率", in percent
    std::u16string term;         // "贷款期限", in months
    int frequency = 0;           // the item of "偿还频率": 每月, 每季, 每半年, 每年
    std::u16string payment;      // "每期还款额"
};

struct LoanInputs {
    double principal = 0.0;
    double annual_rate = 0.0;
    double payment = 0.0;
    int months_per_period = 1;
    int periods = 0;

    friend bool operator==(const LoanInputs&, const LoanInputs&) = default;
};

// Months per period of a frequency item: 1, 3, 6, 12.
int months_per_period(int frequency);

// The periods of a term: whole periods, and one more for a period that has started. A term of 0
// or fewer months has none.
int periods_of(int months, int months_per_period);

// The rate per period as a fraction, from the annual rate in percent, and back.
double periodic_rate(double annual_rate, int months_per_period);
double annual_rate_of(double periodic_rate, int months_per_period);

// Reads the form: every amount is read whole as a typed number, and a field that does not start
// with one (empty, "-", the placeholder "计算值") counts as 0; the term as a whole number of
// months. A term longer than kLongestTermMonths is refused.
CheckResult<LoanInputs, LoanField> read_loan_inputs(const LoanForm& form);

}  // namespace pw
