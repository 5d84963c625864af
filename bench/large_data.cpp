/*
 * Builds the stores and the price file that the benchmarks and the data-file tool work on. Each
 * fill function expects an empty store and adds the defaults and accounts first, because the
 * journal records point at them, then adds records until the journal reports itself full. The
 * numbers come from a generator that each call seeds with a constant, so the sequence of draws
 * repeats from run to run, while the one-account stores also depend on today's date. A filled
 * store can then be passed through the data-file encoding to get the memory layout of a loaded
 * one.
 */
#include "large_data.h"

#include <vector>

#include "accounts/accounts.h"
#include "common/text_encoding.h"
#include "currencies/currency_table.h"
#include "household/categories.h"
#include "prices/closing_prices.h"
#include "securities/fee_schedules.h"
#include "store/data_file.h"
#include "store/journal_operations.h"

namespace pw::bench {
namespace {

// The n-th of 5,000 codes an A-share account trades: shares and funds of both exchanges.
std::u16string a_share_code(int n) {
    static constexpr std::u16string_view kPrefixes[] = {u"600", u"000", u"001", u"500", u"174"};
    // Adding 1000 and cutting the first digit keeps the leading zeros: 2007 gives prefix 001 and
    // 1007, cut to 007, so the code is 001007. The number n must stay within 0 to 4999, or the
    // prefix index leaves the table.
    const std::string number = std::to_string(1000 + n % 1000).substr(1);
    return std::u16string(kPrefixes[n / 1000]) + std::u16string(number.begin(), number.end());
}

// The date of the i-th record of one account: one in ten this month, so that the month's range has
// rows to show, the others over ten years.
template <typename Random>
Date spread_date(int i, const Date& today, Random& next) {
    // A day from 1 to 28 is valid in every month, February included.
    const auto day = [&] { return static_cast<int>(1 + next() % 28); };
    if (i % 10 == 0) return make_date(today.year, today.month, day());
    // Drawing year and month into locals fixes the order of the draws, which function arguments
    // would leave to the compiler.
    const auto year = static_cast<int>(2000 + next() % 10);
    const auto month = static_cast<int>(1 + next() % 12);
    return make_date(year, month, day());
}

}  // namespace

void fill_large_store(Store& store) {
    create_default_currencies(store.currencies);
    create_default_categories(store.categories);
    create_default_fee_schedules(store.fee_schedules);
    std::vector<Account*> accounts;
    for (int i = 0; i < 50; ++i) {
        // Kinds run from 1 to 6 in turn, which gives 26 accounts of kinds 1 to 3 and 24 of kinds 4
        // to 6.
        const auto kind = static_cast<uint16_t>(i % 6 + 1);
        accounts.push_back(
            add_account(store.accounts, {.name = u"账户" + std::u16string(1, u'A' + i % 26),
                                         .kind_text = u"银行账户",
                                         .kind = kind}));
    }
    uint32_t seed = 2003;
    // A linear congruential generator that relies on unsigned wrap-around at 32 bits. The low
    // eight bits are dropped because they repeat quickly, the lowest merely alternating. From seed
    // 2003 the first state is 52980502 and the first draw 206955, which picks account 5 of the 50.
    auto next = [&] { return seed = seed * 1664525 + 1013904223, seed >> 8; };
    while (!store.journal.full()) {
        Account* account = accounts[next() % accounts.size()];
        const Date date =
            make_date(static_cast<int>(2000 + next() % 10), static_cast<int>(1 + next() % 12),
                      static_cast<int>(1 + next() % 28));
        // Whole cents from -5000.00 to 4999.99: a draw ending in 123456 gives 1234.56 - 5000, or
        // -3765.44.
        const double amount = static_cast<double>(next() % 1000000) / 100.0 - 5000.0;
        // Kinds 1 to 3 get household entries, the others securities records.
        if (account->kind <= 3) {
            journal_add_entry(store.journal,
                              {.date = date,
                               .account = account,
                               .category = find_category(store.categories,
                                                         static_cast<uint16_t>(3 + next() % 20)),
                               .amount = amount,
                               .kind = 2,
                               .note = u"午饭和晚饭"});
        } else {
            // The cash amount is drawn apart from price and quantity, so these records suit
            // timing, not checks of the sums.
            journal_add_securities_record(store.journal,
                                          {.date = date,
                                           .account = account,
                                           .other_account = account,
                                           .other_amount = amount,
                                           .code = u"600000",
                                           .fees = 5.0,
                                           .price = 10.25,
                                           .quantity = 100,
                                           .kind = static_cast<uint16_t>(1 + next() % 11)});
        }
    }
    store.current_account = accounts.front();
}

void fill_one_account_store(Store& store) {
    create_default_categories(store.categories);
    Account* account = add_account(store.accounts, {.name = u"现金", .kind = 1});
    // This account stays without records.
    add_account(store.accounts, {.name = u"工资卡", .kind = 2});
    const Date today = local_now();
    uint32_t seed = 2003;
    auto next = [&] { return seed = seed * 1664525 + 1013904223, seed >> 8; };
    // The counter drives the one-in-ten rule of spread_date: rows 0, 10, 20 and so on fall in this
    // month, 6,554 of 65,535.
    for (int i = 0; !store.journal.full(); ++i) {
        const Date date = spread_date(i, today, next);
        const double amount = static_cast<double>(next() % 1000000) / 100.0 - 5000.0;
        // The sign decides the kind, so -3765.44 is an expense, and an amount of exactly zero
        // counts as income.
        journal_add_entry(
            store.journal,
            {.date = date,
             .account = account,
             .category = find_category(store.categories, static_cast<uint16_t>(3 + next() % 22)),
             .amount = amount,
             .kind = static_cast<uint16_t>(amount < 0 ? household_kind::expense
                                                      : household_kind::income),
             .note = u"午饭和晚饭"});
    }
    store.current_account = account;
}

void fill_securities_store(Store& store) {
    create_default_fee_schedules(store.fee_schedules);
    std::vector<std::u16string> codes;
    for (int i = 0; i < 5000; ++i) {
        // The journal below draws from this list, so every code traded has a closing price.
        codes.push_back(a_share_code(i));
        add_closing_price(store.closing_prices, codes.back(), u"示例股份", 10.0 + i % 50);
    }
    std::vector<Account*> accounts;
    for (int i = 0; i < 20; ++i) {
        accounts.push_back(
            add_account(store.accounts,
                        {.name = u"证券", .kind = static_cast<uint16_t>(AccountKind::a_shares)}));
    }
    uint32_t seed = 7;
    auto next = [&] { return seed = seed * 1664525 + 1013904223, seed >> 8; };
    while (!store.journal.full()) {
        Account* account = accounts[next() % accounts.size()];
        // Two draws in three buy 100 and the third sells 50, so quantities grow on the whole.
        // Account and code are drawn independently, so a sale can come without an earlier
        // purchase.
        const bool buying = next() % 3 != 0;
        journal_add_securities_record(
            store.journal,
            {.date = make_date(static_cast<int>(2000 + next() % 5), 1, 1),
             .account = account,
             .other_account = account,
             .other_amount = buying ? -1005.0 : 995.0,
             .code = codes[next() % codes.size()],
             .price = 10.0,
             .quantity = buying ? 100 : -50,
             .kind = static_cast<uint16_t>(buying ? securities_kind::buy : securities_kind::sell)});
    }
}

void fill_one_securities_account_store(Store& store) {
    create_default_fee_schedules(store.fee_schedules);
    for (int i = 0; i < 5000; ++i)
        add_closing_price(store.closing_prices, a_share_code(i), u"示例股份", 10.0 + i % 50);
    Account* account = add_account(
        store.accounts, {.name = u"证券", .kind = static_cast<uint16_t>(AccountKind::a_shares)});
    const Date today = local_now();
    uint32_t seed = 11;
    auto next = [&] { return seed = seed * 1664525 + 1013904223, seed >> 8; };
    for (int i = 0; !store.journal.full(); ++i) {
        const Date date = spread_date(i, today, next);
        const auto kind = static_cast<uint16_t>(1 + next() % 11);
        const double cash = static_cast<double>(next() % 1000000) / 100.0 - 5000.0;
        // The draw is cast to a signed type before 5000 is taken off: 1200 gives -3800, where
        // unsigned arithmetic would wrap to 4294963496. Only sales carry a realized amount, a
        // tenth of their cash and of the same sign.
        journal_add_securities_record(store.journal,
                                      {.date = date,
                                       .account = account,
                                       .other_account = account,
                                       .other_amount = cash,
                                       .code = a_share_code(static_cast<int>(next() % 5000)),
                                       .fees = 5.0,
                                       .realized = kind == securities_kind::sell ? cash / 10 : 0.0,
                                       .price = 5.0 + static_cast<double>(next() % 2000) / 100.0,
                                       .quantity = static_cast<int32_t>(next() % 10000) - 5000,
                                       .kind = kind});
    }
    store.current_account = account;
}

void read_as_at_start(const Store& built, Store& store) {
    decode_data_file(store, encode_data_file(built, local_now()));
    // The pointer must lead into the new store, as the accounts of built may be gone before it is
    // used. The store needs at least one account here.
    store.current_account = &store.accounts.front();
}

std::string large_price_file() {
    const std::string name = to_gbk(u"示例股份");
    std::string file;
    for (int i = 0; i < 65535; ++i) {
        // Odd rows get seven digits and even rows six, 1600001 and then 100002, so no code occurs
        // twice and each line stands for its own record.
        file += std::to_string(i % 2 ? 1600000 + i : 100000 + i);
        file += ',';
        file += name;
        file += ',';
        // Prices cycle from 1.25 to 97.25; row 100 gets 4.25.
        file += std::to_string(1 + i % 97) + ".25\r\n";
    }
    return file;
}

}  // namespace pw::bench
