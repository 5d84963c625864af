/*
 * Looks up a holding by the typed code, going through the holdings in their stored order and
 * stopping at the first match.
 */
#include "securities_reports/stock_query.h"

#include "resources/report_dialogs.h"

namespace pw {

CheckResult<const Holding*, StockQueryField> find_queried_holding(const HoldingLists& holdings,
                                                                  std::u16string_view typed) {
    using Refused = Refusal<StockQueryField>;
    // The cut comes before the empty test and the search; a shorter entry is taken whole.
    const std::u16string_view code = typed.substr(0, stock_query_dialog::kCodeLength - 1);
    if (code.empty()) {
        return Refused{{u"请输入您想查看的股票代码!", u"提醒", MessageIcon::warning},
                       StockQueryField::code};
    }
    for (const Holding& holding : holdings.holdings()) {
        // The result points into `holdings`, so it lasts only while that holding stays there.
        if (holding.code == code) return &holding;
    }
    return Refused{{u"没有找到您想查找的记录！", u"提醒", MessageIcon::warning},
                   StockQueryField::code};
}

}  // namespace pw
