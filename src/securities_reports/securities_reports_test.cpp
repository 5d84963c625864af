/*
 * Checks the rules beneath the securities reports without opening a screen: which records each
 * list takes, how they are summed and sorted, how a holding is looked up and what the detail of a
 * trade shows. Most tests put records straight into the journal to get exact figures, then pass
 * the filtered rows to the function under test. Where fees, realised profit or holdings matter,
 * the fixture's buying and selling steps are used instead.
 */
#include <gtest/gtest.h>

#include "common/text_encoding.h"
#include "prices/closing_prices.h"
#include "securities_reports/activity_text.h"
#include "securities_reports/profit_and_loss.h"
#include "securities_reports/report_sorting.h"
#include "securities_reports/stock_query.h"
#include "securities_reports/trade_detail.h"
#include "store/account_entries.h"
#include "store/journal_operations.h"
#include "testing/securities_fixture.h"

namespace pw {
namespace {

// Adds short cuts for storing records and for listing the profit-and-loss rows of `account`.
class SecuritiesReports : public testing::SecuritiesBook {
  protected:
    // A record of the account as the trade dialogs store it: the account on both sides, the cash
    // in `other_amount`.
    Transaction* record(uint16_t kind, double cash, const Date& date = make_date(2003, 5, 1),
                        std::u16string code = u"600000") {
        // Nothing is checked or charged here, so a test can store kinds that no dialog offers,
        // such as 0xffff. Fields not named keep their defaults until the test sets them through
        // the returned pointer.
        return journal_add_securities_record(store.journal, {.date = date,
                                                             .account = account,
                                                             .other_account = account,
                                                             .other_amount = cash,
                                                             .code = std::move(code),
                                                             .kind = kind});
    }

    // A sale at a loss: 400 of the 1,000 units bought at 12.00, sold at 11.00.
    Transaction* sell_after_buying() {
        // The purchase has to come first, as the sale needs units to draw on. The price alone
        // loses 400 × (11.00 - 12.00) = -400.00.
        buy(u"600000", u"1000", u"12.00");
        return sell(u"600000", u"400", u"11.00");
    }

    // Without a code the filter is off and trades of every code are listed.
    std::vector<Transaction*> listed(ListRange range, const Date& today) {
        return profit_and_loss_entries(store.journal, {account, range, today, std::nullopt});
    }

    std::vector<Transaction*> listed(ListRange range, const Date& today, std::u16string code) {
        return profit_and_loss_entries(store.journal, {account, range, today, std::move(code)});
    }
};

TEST_F(SecuritiesReports, EachKindHasItsActivityAndOnlyTradesShowInProfitAndLoss) {
    struct Case {
        uint16_t kind;
        std::u16string_view activity;
        bool in_profit_and_loss;
    };
    // Kinds 1, 2, 4, 5, 6 and 9 belong in the profit-and-loss list, while movements of funds and
    // of units between accounts do not. The last three values lie just outside or far beyond the
    // range 1 to 12 and must give an empty text, not a failure.
    const Case cases[] = {
        {1, u"买入股票", true},   {2, u"卖出股票", true},   {3, u"资金互转", false},
        {4, u"配股", true},       {5, u"送股", true},       {6, u"红利", true},
        {7, u"股票划入", false},  {8, u"股票划出", false},  {9, u"新股", true},
        {10, u"资金划入", false}, {11, u"资金划出", false}, {12, u"开户资金", false},
        {0, u"", false},          {13, u"", false},         {0xffff, u"", false},
    };
    const Date today = make_date(2003, 5, 1);
    for (const Case& c : cases) {
        // The journal is emptied for each kind, so both lists can hold one record at most and the
        // sizes below speak for that kind alone.
        store.journal.reset();
        const Transaction* stored = record(c.kind, 10.0, today);
        const auto in_trade_list =
            entries_of_account(store.journal, *account, ListRange::all, today);
        const auto in_report = listed(ListRange::all, today);
        EXPECT_EQ(activity_text(c.kind), c.activity) << c.kind;
        // The cast only matches the element type of the returned list; nothing is changed through
        // it.
        EXPECT_EQ(in_trade_list, std::vector<Transaction*>{const_cast<Transaction*>(stored)})
            << c.kind << ": the trade list shows every record of the account";
        EXPECT_EQ(in_report.size(), c.in_profit_and_loss ? 1u : 0u) << c.kind;
    }
}

// Money sent from one securities account to another books minus on the sender, plus on the
// receiver, whichever side of the record each stands on.
TEST_F(SecuritiesReports, ATransferIsBookedWithOppositeSignsOnItsTwoAccounts) {
    // Taking the values out of the result throws if the transfer was refused, so a failed check
    // cannot pass unnoticed.
    const auto sent = std::get<SecuritiesValues>(
        check_account_transfer(context(), {.date = make_date(2003, 5, 1),
                                           .counterpart = other,
                                           .sum = u"300",
                                           .direction = TransferDirection::out}));
    const Transaction* transfer = journal_add_securities_record(store.journal, sent);
    EXPECT_EQ(booked_amount(*transfer, *account), -300.0);
    EXPECT_EQ(booked_amount(*transfer, *other), 300.0);
    const Date day = make_date(2003, 5, 1);
    // A single stored record has to turn up in the lists of both accounts, and its sign has to
    // follow the account that is asking.
    for (Account* side : {account, other}) {
        const auto rows = entries_of_account(store.journal, *side, ListRange::all, day);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(entries_total(rows, *side), side == account ? -300.0 : 300.0);
    }
}

TEST_F(SecuritiesReports, ThePeriodSumsCountEveryTradeByItsSize) {
    // The quantity, fees and profit are set in the journal's own record, so the listing below sees
    // them.
    Transaction* bought = record(securities_kind::buy, -1000.0);
    bought->quantity = 100;
    bought->fees = 12.5;
    Transaction* sold = record(securities_kind::sell, 1000.0);
    // A sale carries a negative quantity, yet adds its size to the sum: 100 + 60 = 160.
    sold->quantity = -60;
    sold->fees = 7.25;
    sold->realized = -45.5;
    Transaction* dividend = record(securities_kind::dividend, 80.0);
    record(securities_kind::funds_in, 5000.0);  // not a trade: counts nowhere
    const ProfitAndLossSums sums =
        profit_and_loss_sums(listed(ListRange::all, make_date(2003, 5, 1)), *account);
    // 1,000.00 + 1,000.00 + 80.00 = 2,080.00. The purchase would cancel the sale if signs were
    // kept, and the 5,000.00 of incoming funds would show here if its kind were let in.
    EXPECT_DOUBLE_EQ(sums.traded_value, 2080.0) << "a purchase and a sale of 1,000.00, a dividend";
    EXPECT_DOUBLE_EQ(sums.fees, 19.75);
    EXPECT_EQ(sums.quantity, 160);
    EXPECT_DOUBLE_EQ(sums.dividends, dividend->other_amount);
    // Profit is the one sum here that keeps its sign, so a loss stays negative.
    EXPECT_DOUBLE_EQ(sums.profit, -45.5);
}

TEST_F(SecuritiesReports, ManyLargeQuantitiesSumWithoutOverflow) {
    // Two of these quantities already exceed 2,147,483,647, the most a 32-bit integer holds, so
    // the sum needs a wider type than the single quantity.
    for (int i = 0; i < 3; ++i) record(securities_kind::buy, -1.0)->quantity = 2'000'000'000;
    record(securities_kind::sell, 1.0)->quantity = -2'000'000'000;
    EXPECT_EQ(
        profit_and_loss_sums(listed(ListRange::all, make_date(2003, 5, 1)), *account).quantity,
        8'000'000'000LL);
}

// The ranges compare the calendar day of the record with today's, whatever the times of day.
TEST_F(SecuritiesReports, RangesTakeTheWholeDayAndTheWholeMonth) {
    // The clock stands one second past midnight, so the first record lies almost a day ahead of it
    // and still counts as today.
    const Date today = make_date_time(2003, 1, 31, 0, 0, 1);
    const Transaction* last_second = record(1, -1, make_date_time(2003, 1, 31, 23, 59, 59));
    const Transaction* first_of_month = record(1, -1, make_date_time(2003, 1, 1, 0, 0, 0));
    const Transaction* day_before = record(1, -1, make_date_time(2003, 1, 30, 23, 59, 59));
    // The first of the next month is outside both narrow ranges, though it is only a day away.
    record(1, -1, make_date_time(2003, 2, 1, 0, 0, 0));
    // Same day and month but a year earlier: this fails if a range compares the month or the day
    // without the year.
    record(1, -1, make_date_time(2002, 1, 31, 12, 0, 0));
    using Rows = std::vector<const Transaction*>;
    const auto rows = [&](ListRange range) {
        const auto found = listed(range, today);
        return Rows(found.begin(), found.end());
    };
    EXPECT_EQ(rows(ListRange::today), (Rows{last_second}));
    // The rows are expected in the order in which they were stored, not by date.
    EXPECT_EQ(rows(ListRange::this_month), (Rows{last_second, first_of_month, day_before}));
    EXPECT_EQ(rows(ListRange::all).size(), 5u);
}

TEST_F(SecuritiesReports, TheCodeFilterIsExactAndAnotherAccountsTradesStayOut) {
    const Transaction* wanted = record(1, -1, make_date(2003, 5, 1), u"600000");
    // The near misses are a longer code that starts with the wanted one, the same code with a
    // trailing space, and a different code.
    record(1, -1, make_date(2003, 5, 1), u"6000001");
    record(1, -1, make_date(2003, 5, 1), u"600000 ");
    record(1, -1, make_date(2003, 5, 1), u"000001");
    // The code matches here, so only the account can keep this trade out.
    journal_add_securities_record(store.journal, {.date = make_date(2003, 5, 1),
                                                  .account = other,
                                                  .other_account = other,
                                                  .code = u"600000",
                                                  .kind = 1});
    const auto found = listed(ListRange::all, make_date(2003, 5, 1), u"600000");
    EXPECT_EQ(found, std::vector<Transaction*>{const_cast<Transaction*>(wanted)});
}

TEST_F(SecuritiesReports, TradeRowsSortByDayCodeAndTheSizeOfTheBookedAmount) {
    const Transaction early = {.date = make_date_time(2003, 5, 1, 23, 0, 0),
                               .account = account,
                               .other_account = account,
                               .other_amount = -100.20,
                               .code = u"600000"};
    // Each variant is a copy of `early` with few fields changed, so a result can be traced to the
    // field that its column reads.
    Transaction late_same_day = early;
    late_same_day.date = make_date_time(2003, 5, 1, 1, 0, 0);
    Transaction next_day = early;
    next_day.date = make_date(2003, 5, 2);
    next_day.code = u"000001";
    next_day.other_amount = 100.79;  // 0.59 larger in size: equal under "金 额"
    Transaction larger = early;
    // 101.30 - 100.20 = 1.10, which is cut to 1 and therefore orders the rows, unlike the 0.59
    // above.
    larger.other_amount = 101.30;
    struct Case {
        const Transaction& a;
        const Transaction& b;
        int column;
        int order;
    };
    // Several pairs appear both ways round, because a comparison that gives -1 for one order must
    // give 1 for the other, and 0 must stay 0.
    const Case cases[] = {
        {early, late_same_day, 0, 0}, {early, next_day, 0, -1}, {next_day, early, 0, 1},
        {early, next_day, 1, 1},      {early, next_day, 2, 0},  {early, next_day, 3, 0},
        {next_day, early, 3, 0},      {early, larger, 3, -1},   {larger, early, 3, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(compare_trade_rows(c.a, c.b, *account, c.column, false), c.order) << c.column;
        // Flipping negates the result, so rows that compare equal stay equal in both directions.
        EXPECT_EQ(compare_trade_rows(c.a, c.b, *account, c.column, true), -c.order) << c.column;
    }
}

TEST_F(SecuritiesReports, ProfitAndLossRowsSortByWholePriceAndProfitDifferences) {
    const Transaction a = {.code = u"600000", .price = 10.90, .realized = -5.50};
    const Transaction b = {.code = u"600036", .price = 10.30, .realized = -4.70};
    const Transaction c = {.code = u"600000", .price = 11.40, .realized = 6.00};
    EXPECT_EQ(compare_profit_and_loss_rows(a, b, 2, false), 0) << "0.60 apart";
    // 10.30 - 11.40 = -1.10, cut to -1, so the cheaper trade goes first.
    EXPECT_EQ(compare_profit_and_loss_rows(b, c, 2, false), -1);
    EXPECT_EQ(compare_profit_and_loss_rows(a, b, 3, false), 0) << "0.80 apart";
    // The profits are compared with their signs: -5.50 - 6.00 = -11.50. By size alone they would
    // be 0.50 apart and equal.
    EXPECT_EQ(compare_profit_and_loss_rows(a, c, 3, false), -1);
    EXPECT_EQ(compare_profit_and_loss_rows(a, c, 3, true), 1);
    EXPECT_EQ(compare_profit_and_loss_rows(a, b, 1, false), -1);
    EXPECT_EQ(compare_profit_and_loss_rows(a, c, 1, false), 0);
}

TEST_F(SecuritiesReports, TheQueryFindsTheFirstHoldingOfTheCodeInAnyAccount) {
    // The other account buys first, so its holding comes first in the search although `account`
    // holds the same code.
    buy(u"000001", u"100", u"8.00", other);
    buy(u"000001", u"100", u"8.00");
    const auto found = find_queried_holding(holdings, u"000001");
    ASSERT_TRUE(std::holds_alternative<const Holding*>(found));
    EXPECT_EQ(std::get<const Holding*>(found)->account, other);
    // The addresses are compared, so the result must be the stored holding and not a copy of it.
    EXPECT_EQ(std::get<const Holding*>(found), holdings.find(other, u"000001"));

    using Refused = Refusal<StockQueryField>;
    const Refused empty{{u"请输入您想查看的股票代码!", u"提醒", MessageIcon::warning},
                        StockQueryField::code};
    const Refused not_found{{u"没有找到您想查找的记录！", u"提醒", MessageIcon::warning},
                            StockQueryField::code};
    EXPECT_EQ(std::get<Refused>(find_queried_holding(holdings, u"")), empty);
    // Spaces are not an empty entry: they are searched for as a code and lead to the second
    // message.
    EXPECT_EQ(std::get<Refused>(find_queried_holding(holdings, u"   ")), not_found);
    EXPECT_EQ(std::get<Refused>(find_queried_holding(holdings, u"00000")), not_found);
    // This entry is exactly seven characters long, so the trailing space is read too and spoils
    // the match.
    EXPECT_EQ(std::get<Refused>(find_queried_holding(holdings, u"000001 ")), not_found);
}

// Only the first seven characters of the field are read.
TEST_F(SecuritiesReports, TheQueryReadsSevenCharacters) {
    add_closing_price(store.closing_prices, u"1234567", u"长码", 1.00);
    // The holding is added directly, without a purchase behind it, since only its code matters to
    // the query.
    holdings.add({.account = account, .code = u"1234567"});
    EXPECT_TRUE(
        std::holds_alternative<const Holding*>(find_queried_holding(holdings, u"12345678")));
}

TEST_F(SecuritiesReports, TheTradeDetailShowsSizesAndTheNameOfTheCode) {
    const Transaction* sold = sell_after_buying();
    // The sale comes from the real selling steps, so its fees and profit are compared with the
    // stored record and not with fixed numbers.
    const TradeDetail detail = trade_detail(*sold, store.closing_prices);
    EXPECT_EQ(detail.date, sold->date);
    EXPECT_EQ(detail.activity, u"卖出股票");
    EXPECT_EQ(detail.name, u"浦发银行");
    EXPECT_EQ(detail.quantity, 400);
    EXPECT_DOUBLE_EQ(detail.price, 11.0);
    EXPECT_DOUBLE_EQ(detail.fees, sold->fees);
    EXPECT_DOUBLE_EQ(detail.amount, sold->other_amount);
    EXPECT_DOUBLE_EQ(detail.profit, sold->realized);
    EXPECT_LT(detail.profit, 0.0);

    // A copy is changed, which leaves the journal's sale as it was; its code has no closing price,
    // so the name must come out empty.
    Transaction unpriced = *sold;
    unpriced.code = u"999999";
    EXPECT_EQ(trade_detail(unpriced, store.closing_prices).name, u"");
}

}  // namespace
}  // namespace pw
