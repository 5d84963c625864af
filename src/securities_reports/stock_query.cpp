#include "securities_reports/stock_query.h"

#include "resources/report_dialogs.h"

namespace pw {

std::variant<const Holding*, UserMessage> find_queried_holding(const HoldingLists& holdings,
                                                               std::u16string_view typed) {
    const std::u16string_view code = typed.substr(0, stock_query_dialog::kCodeLength - 1);
    if (code.empty())
        return UserMessage{u"请输入您想查看的股票代码!", u"提醒", MessageIcon::warning};
    for (const Holding& holding : holdings.holdings()) {
        if (holding.code == code) return &holding;
    }
    return UserMessage{u"没有找到您想查找的记录！", u"提醒", MessageIcon::warning};
}

}  // namespace pw
