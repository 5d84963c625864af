// A year of a busy Alipay account, 10,000 rows: what reading, planning and booking it cost.
#include <benchmark/benchmark.h>

#include <string>

#include "accounts/accounts.h"
#include "bills/bill_import.h"
#include "bills/bill_reader.h"
#include "common/number_text.h"
#include "common/text_encoding.h"
#include "household/categories.h"

namespace pw::bench {
namespace {

// The preamble states this count and the loop writes as many rows: 200 refunds, one in 50, and
// 9,800 purchases.
constexpr int kRows = 10'000;
// Passed to read_bill in place of the clock's date, so a run does not depend on the day it is
// made.
const Date kToday = make_date(2026, 12, 15);

// The statement as the export writes it: GBK, a preamble, a header and rows of a few payees, some
// refunds among them.
std::vector<uint8_t> alipay_statement() {
    static const char16_t* const kPayees[] = {u"肯德基", u"某超市",   u"上海地铁", u"某餐厅",
                                              u"某书店", u"中国移动", u"某便利店"};
    std::u16string text = u"导出信息：\n共" + count_text(kRows) +
                          u"笔记录\n"
                          u"交易时间,交易分类,交易对方,对方账号,商品说明,收/支,金额,收/付款方式,"
                          u"交易状态,交易订单号,商家订单号,备注,\n";
    for (int row = 0; row < kRows; ++row) {
        // Days stop at 28, which every month has: row 27 is January 28, row 28 is February 1, and
        // row 336 starts again at January 1.
        const int day = 1 + row % 28, month = 1 + row / 28 % 12;
        const std::u16string order = u"2026" + count_text(100000000 + row);
        // A refund carries the order number of the row before it with _1 added: row 49 refers to
        // the order of row 48, which is a purchase because only remainder 49 makes a refund.
        const bool refund = row % 50 == 49;
        text += u"2026-" + count_text(month) + u"-" + count_text(day) + u" 12:00:00," +
                (refund ? u"退款" : u"餐饮美食") + u"," + kPayees[row % 7] + u",,商品" +
                count_text(row % 100) + u"," + (refund ? u"不计收支" : u"支出") + u"," +
                money_text(1 + row % 300 + 0.25) + u",花呗,交易成功," +
                (refund ? u"2026" + count_text(100000000 + row - 1) + u"_1" : order) + u"\t,,,\n";
    }
    const std::string bytes = to_gbk(text);
    return {bytes.begin(), bytes.end()};
}

struct Book {
    Store store;
    Account* account;
    BillRules rules;
    Book() {
        // The categories must exist before the rules, which take the key of the first one.
        create_default_categories(store.categories);
        account = add_account(store.accounts, {.name = u"支付宝", .kind = 2});
        // Three of the seven payees get a rule, so planning meets both payees with a rule and
        // payees without one.
        for (const char16_t* payee : {u"肯德基", u"某餐厅", u"上海地铁"})
            rules.push_back({payee, category_key(*store.categories.begin())});
    }
};

void BM_ReadAlipayBill(benchmark::State& state) {
    const std::vector<uint8_t> bytes = alipay_statement();
    size_t rows = 0;
    // The statement is built before the loop, so only reading it and dropping the result is timed.
    for (auto _ : state) rows = read_bill(bytes, {}, kToday).bill->rows.size();
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadAlipayBill)->Unit(benchmark::kMillisecond);

// What the preview waits for: the bill read and planned.
void BM_ReadAndPlanAlipayBill(benchmark::State& state) {
    const std::vector<uint8_t> bytes = alipay_statement();
    Book book;
    for (auto _ : state) {
        const BillReading reading = read_bill(bytes, {}, kToday);
        benchmark::DoNotOptimize(plan_import(*reading.bill, book.store, book.rules));
    }
}
BENCHMARK(BM_ReadAndPlanAlipayBill)->Unit(benchmark::kMillisecond);

// Booking the planned rows on an empty account, the save aside.
void BM_BookAlipayBill(benchmark::State& state) {
    const BillReading reading = read_bill(alipay_statement(), {}, kToday);
    size_t booked = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass needs a new book, since the last one already holds the booked rows, and a plan
        // made against that book's own store. Both are made with the timer stopped.
        Book book;
        const ImportPlan plan = plan_import(*reading.bill, book.store, book.rules);
        state.ResumeTiming();
        booked = book_import(book.store, plan, *book.account).booked;
    }
    state.counters["booked"] = static_cast<double>(booked);
}
BENCHMARK(BM_BookAlipayBill)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pw::bench
