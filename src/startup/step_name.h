#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "store/store.h"
#include "undo/change_step.h"

namespace pw {

// A short name of a change for the undo and redo commands, from the records it touched and the
// book after it: "删除 支出 35.50 餐饮", "修改 买入股票 600000 1000股", "导入 收盘价 5,000条".
// Accounts put in, taken out or edited name a change first, then journal records, categories,
// memos, currencies, prices, fee schedules and the password; a change of nothing named is
// "修改 数据".
std::u16string step_name(const ChangeStep& step, const Store& after);

// The id of the journal record that names the step, when one does.
std::optional<uint32_t> step_record_id(const ChangeStep& step);

}  // namespace pw
