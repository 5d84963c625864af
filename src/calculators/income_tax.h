#pragma once

#include <array>
#include <string_view>

namespace pw {

// The kinds of income, numbered by their place in the calculator's "收入类型" list.
enum class IncomeKind {
    wages,              // 0
    expatriate_wages,   // 1
    private_business,   // 2
    contracting,        // 3
    labour,             // 4
    authorship,         // 5
    royalties,          // 6
    interest,           // 7
    leasing,            // 8
    property_transfer,  // 9
    incidental,         // 10
};

inline constexpr std::array<std::u16string_view, 11> kIncomeKindNames = {
    u"月工资所得（普通劳动者）",
    u"月工资所得（外籍、驻外人员）",
    u"个体工商户所得",
    u"对企事业单位的承包、承租所得",
    u"劳务报酬所得",
    u"稿酬所得",
    u"特许权使用费所得",
    u"利息、股息、红利所得",
    u"财产租赁所得",
    u"财产转让所得",
    u"偶然所得、其他所得",
};

// The tax owed on `income` of `kind`, before tax, with the deduction `threshold` where the kind
// uses one; never negative.
double income_tax(IncomeKind kind, double income, double threshold);

}  // namespace pw
