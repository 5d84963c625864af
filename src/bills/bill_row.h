#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/date.h"
#include "common/user_message.h"

namespace pw {

// Where a bill comes from: its kind decides how its rows read and how an order number is matched.
enum class BillSource : uint8_t { alipay = 1, wechat = 2, bank = 3 };

// "收入", "支出", or neither: a move between the user's own accounts ("不计收支", "/").
enum class BillDirection : uint8_t { income, expense, neutral };

// One payment of a bill, as its columns give it; texts trimmed of the padding the exports add.
struct BillRow {
    Date time;
    int64_t cents = 0;  // the amount, above zero
    BillDirection direction = BillDirection::neutral;
    std::u16string kind;  // "交易分类" (Alipay), "交易类型" (WeChat Pay), "交易摘要" (bank)
    std::u16string payee;   // "交易对方", "对手信息"
    std::u16string item;    // "商品说明", "商品", "客户摘要"
    std::u16string method;  // "收/付款方式", "支付方式"
    std::u16string status;  // "交易状态", "当前状态"
    std::u16string order;   // "交易订单号", "交易单号": what a payment is known by
    std::u16string merchant_order;
    std::u16string note;  // "备注"
    bool refund = false;  // money given back for an earlier payment

    friend bool operator==(const BillRow&, const BillRow&) = default;
};

struct BillFile {
    BillSource source = BillSource::alipay;
    std::u16string name;  // "支付宝账单", "微信支付账单", "招商银行账单"
    std::vector<BillRow> rows;
};

// A bill read, or why not; `notes` are what the user should know of one that was read (the count
// its preamble states differs from the rows read).
struct BillReading {
    std::optional<BillFile> bill;
    std::optional<UserMessage> refusal;
    std::vector<UserMessage> notes;
};

}  // namespace pw
