/*
 * Maps the kind number of a securities record to its Chinese label through a constant table whose
 * order must follow the kind numbers.
 */
#include "securities_reports/activity_text.h"

#include <array>

namespace pw {

std::u16string_view activity_text(uint16_t kind) {
    // Indexed by kind, 1 to 12.
    static constexpr std::array<std::u16string_view, 13> kTexts = {
        u"",         u"买入股票", u"卖出股票", u"资金互转", u"配股",     u"送股",    u"红利",
        u"股票划入", u"股票划出", u"新股",     u"资金划入", u"资金划出", u"开户资金"};
    // Kind 0 reads the empty first entry; 13 and above fail the bound check.
    return kind < kTexts.size() ? kTexts[kind] : std::u16string_view();
}

}  // namespace pw
