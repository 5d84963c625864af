#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/date.h"
#include "store/journal.h"

namespace pw {

// The kinds that carry a price or a result: purchases, sales, rights and new issues, bonus shares
// and dividends. Cash movements, share transfers and the opening funds are not trades.
bool shows_in_profit_and_loss(uint16_t kind);

// Which trades the profit-and-loss list shows: those of the account, in the range, and of one code
// when the per-stock query asked for it.
struct ProfitAndLossFilter {
    const Account* account = nullptr;
    ListRange range = ListRange::today;
    Date today;
    std::optional<std::u16string> code;
};

// The trades the filter keeps, in journal order.
std::vector<Transaction*> profit_and_loss_entries(Journal& journal,
                                                  const ProfitAndLossFilter& filter);

// The footer's sums over the listed trades.
struct ProfitAndLossSums {
    double traded_value = 0.0;  // what each trade moved in cash, whatever its direction
    double fees = 0.0;
    long long quantity = 0;  // units, whatever their direction
    double dividends = 0.0;
    double profit = 0.0;  // the realised profit each trade stored
};

ProfitAndLossSums profit_and_loss_sums(const std::vector<Transaction*>& entries,
                                       const Account& account);

}  // namespace pw
