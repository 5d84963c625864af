#include "calculators/income_tax.h"

#include <limits>
#include <span>

namespace pw {
namespace {

// One row of a progressive table: amounts up to `upper` pay `rate_percent` less the quick
// deduction, which keeps the tax continuous across the rows.
struct Bracket {
    double upper;
    double rate_percent;
    double quick_deduction;
};

constexpr double kAbove = std::numeric_limits<double>::infinity();

constexpr Bracket kWageTable[] = {
    {500, 5, 0},         {2'000, 10, 25},       {5'000, 15, 125},
    {20'000, 20, 375},   {40'000, 25, 1'375},   {60'000, 30, 3'375},
    {80'000, 35, 6'375}, {100'000, 40, 10'375}, {kAbove, 45, 15'375},
};

constexpr Bracket kBusinessTable[] = {
    {5'000, 5, 0}, {10'000, 10, 250}, {30'000, 20, 1'250}, {50'000, 30, 4'250}, {kAbove, 35, 6'750},
};

constexpr Bracket kLabourTable[] = {{20'000, 20, 0}, {50'000, 30, 2'000}, {kAbove, 40, 7'000}};

constexpr double kExpatriateDeduction = 4'000;
constexpr double kSmallIncomeLimit = 4'000;  // up to it the threshold is deducted, above it 20 %
constexpr double kFlatRate = 0.2;
constexpr double kLargeIncomeShare = 0.8;
constexpr double kAuthorshipShare = 0.7;
constexpr double kLabourFlatLimit = 20'000;

// The first row whose bound is at least the amount; the last row takes everything above.
double tax_by_table(std::span<const Bracket> table, double amount) {
    const Bracket* row = &table.back();
    for (const Bracket& candidate : table.first(table.size() - 1)) {
        if (amount <= candidate.upper) {
            row = &candidate;
            break;
        }
    }
    return amount * row->rate_percent / 100 - row->quick_deduction;
}

// The taxable part of labour, authorship, royalty and leasing income.
double taxable_base(double income, double threshold) {
    return income <= kSmallIncomeLimit ? income - threshold : income * kLargeIncomeShare;
}

double labour_tax(double income, double threshold) {
    if (income <= kSmallIncomeLimit) return (income - threshold) * kFlatRate;
    const double taxable = income * kLargeIncomeShare;
    return taxable <= kLabourFlatLimit ? taxable * kFlatRate : tax_by_table(kLabourTable, taxable);
}

double tax_before_floor(IncomeKind kind, double income, double threshold) {
    switch (kind) {
        case IncomeKind::wages:
            return tax_by_table(kWageTable, income - threshold);
        case IncomeKind::expatriate_wages:
            return tax_by_table(kWageTable, income - kExpatriateDeduction);
        case IncomeKind::private_business:
        case IncomeKind::contracting:
            return tax_by_table(kBusinessTable, income);
        case IncomeKind::labour:
            return labour_tax(income, threshold);
        case IncomeKind::authorship:
            return taxable_base(income, threshold) * kFlatRate * kAuthorshipShare;
        case IncomeKind::royalties:
        case IncomeKind::leasing:
            return taxable_base(income, threshold) * kFlatRate;
        case IncomeKind::interest:
        case IncomeKind::property_transfer:
        case IncomeKind::incidental:
            break;
    }
    return income * kFlatRate;
}

}  // namespace

double income_tax(IncomeKind kind, double income, double threshold) {
    const double tax = tax_before_floor(kind, income, threshold);
    // Also turns a negative zero (an income of "-0") into a plain 0.
    return tax > 0 ? tax : 0.0;
}

}  // namespace pw
