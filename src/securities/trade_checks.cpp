/*
 * Turns the texts typed into the trade dialogs into a signed securities record, or into the first
 * refusal in a fixed order. Checks that take a code run check_code first, then test the numbers,
 * then derive missing figures, and finally let record_of start the record that they complete with
 * amounts and signs. Sales and transfers out are also measured against the holdings through
 * check_sale. Nothing is stored here: the caller gets the values back and the context's lists are
 * only read.
 */
#include "securities/trade_checks.h"

#include <cmath>
#include <limits>

#include "common/number_reading.h"
#include "common/number_text.h"
#include "securities/market_types.h"

namespace pw {
namespace {

constexpr char16_t kIllegalCode[] = u"输入的股票代码非法!";
constexpr char16_t kInvalidIssueCode[] = u"输入的股票代码无效!";
constexpr char16_t kBeijingCode[] = u"暂不支持北京证券交易所的证券";
constexpr char16_t kCodeNotForAccount[] = u"请输入和帐户类型相符的股票代码";
constexpr char16_t kBadQuantity[] = u"请输入正确的数量！";
constexpr char16_t kBadAmount[] = u"请输入正确的金额！";

// Quantities are stored as whole numbers: the whole part of what was typed.
int32_t whole_units(double quantity) {
    // The cap keeps the cast defined, since converting a double beyond the int32_t range is
    // undefined behaviour. A typed 400.9 becomes 400, and 3000000000 becomes 2147483647.
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::trunc(std::fmin(quantity, kMax)));
}

// The code checks every dialog with a code starts with; the classification when they pass.
std::variant<CodeClass, TradeRefusal> check_code(const TradeContext& context,
                                                 std::u16string_view code, bool bonds_refused) {
    // Tested before the classification, so that a Beijing code gets its own message whether or not
    // it has a closing price.
    if (is_beijing_code(code)) return reminder(kBeijingCode, TradeField::code);
    const CodeClass classified = classify_code(context.prices, code);
    // Where bonds are refused, an unclassified code gets the same message as a bond. The plain
    // illegal-code message below is therefore reached only by callers that pass false.
    if (bonds_refused && (classified.type == MarketType::none || is_bond_type(classified.type))) {
        return reminder(kInvalidIssueCode, TradeField::code);
    }
    if (classified.type == MarketType::none) return reminder(kIllegalCode, TradeField::code);
    if (!account_accepts(classified, context.account)) {
        return reminder(kCodeNotForAccount, TradeField::code);
    }
    return classified;
}

// A schedule missing from a foreign data file prices the trade at no cost instead of failing.
TradeFees fees_for(const TradeContext& context, MarketType type, double value, int32_t units,
                   TradeDirection direction) {
    static const FeeSchedule kNoFees;
    const FeeSchedule* schedule = fee_schedule_for(context.schedules, type);
    return compute_trade_fees(schedule ? *schedule : kNoFees, value, units, direction);
}

// Fills only what the record kinds have in common. Price, quantity, amounts, fees and the other
// account keep the defaults of SecuritiesValues until the caller sets them. The record points at
// the context's account, which must outlive it.
SecuritiesValues record_of(const TradeContext& context, uint16_t kind, const Date& date,
                           std::u16string code, std::u16string note) {
    SecuritiesValues values;
    values.date = date;
    values.account = &context.account;
    values.kind = kind;
    values.code = std::move(code);
    values.note = std::move(note);
    return values;
}

}  // namespace

TradeRefusal reminder(std::u16string text, TradeField field) {
    return {{std::move(text), u"提醒", MessageIcon::warning}, field};
}

std::optional<BuySellTotals> buy_sell_automatic_totals(const TradeContext& context,
                                                       TradeDirection direction,
                                                       std::u16string_view code,
                                                       std::u16string_view price,
                                                       std::u16string_view quantity) {
    const double units = read_number(quantity);
    const MarketType type = classify_code(context.prices, code).type;
    // Written as a negated comparison so that a NaN would be turned away as well. The price is not
    // tested: an empty one counts as 0 and still yields the fees that do not depend on the value.
    if (!(units > 0) || type == MarketType::none) return std::nullopt;
    const int32_t whole = whole_units(units);
    const double value = trade_value(type, whole, read_number(price));
    const TradeFees fees = fees_for(context, type, value, whole, direction);
    // The three texts are matched by position to fees, commission and amount_total. They share one
    // type, so a swapped pair would compile and end up in the wrong fields.
    return BuySellTotals{money_text(fees.total_fees), money_text(fees.commission),
                         money_text(fees.amount_total)};
}

// Accepts a price, a total, or both, and works out the missing one. The sign convention is applied
// at the end: a purchase stores a negative amount and a positive quantity, a sale the reverse.
TradeCheck check_buy_sell(const TradeContext& context, TradeDirection direction,
                          const BuySellInput& input) {
    const auto code = check_code(context, input.code, false);
    if (const auto* refusal = std::get_if<TradeRefusal>(&code)) return *refusal;
    const MarketType type = std::get<CodeClass>(code).type;
    double price = read_number(input.price);
    const double quantity = read_number(input.quantity);
    double amount_total = read_number(input.amount_total);
    double commission = read_number(input.commission);
    double fees = read_number(input.fees);
    // Refusing anything below one unit also guarantees that units is at least 1, so the divisions
    // by it further down cannot hit zero.
    if (quantity < 1) return reminder(kBadQuantity, TradeField::quantity);
    if (price <= 0 && amount_total <= 0) {
        return reminder(u"请输入费用或价格！", TradeField::amount_total);
    }
    const int32_t units = whole_units(quantity);
    const bool buying = direction == TradeDirection::buy;
    // The total includes the fees when buying and is net of them when selling, so they are taken
    // out or added back first. Buying 1000 for 10056.00 with fees of 56.00 gives 10.00; selling
    // 400 for 4772.60 with 27.40 gives 12.00. Bonds are quoted per 100 units: (986.97 - 1.97) /
    // 1000 * 100 = 98.50.
    if (price <= 0) {
        const double value = buying ? amount_total - fees : amount_total + fees;
        price = is_bond_type(type) ? value / units * 100.0 : value / units;
    }
    // Without a total, the schedule replaces the typed commission and fees too. With one, the
    // typed figures stay. This block and the one above exclude each other, because at least one of
    // price and total is positive here.
    if (amount_total <= 0) {
        const TradeFees computed =
            fees_for(context, type, trade_value(type, units, price), units, direction);
        commission = computed.commission;
        fees = computed.total_fees;
        amount_total = computed.amount_total;
    }
    SecuritiesValues values =
        record_of(context, buying ? securities_kind::buy : securities_kind::sell, input.date,
                  input.code, input.note);
    values.other_account = &context.account;
    values.price = price;
    values.quantity = units;
    values.commission = commission;
    values.fees = fees;
    if (buying) {
        values.other_amount = -amount_total;
        return values;
    }
    // Needs the final amount_total, as the realized profit is measured from it. It must therefore
    // come after the computation of a missing total.
    const SaleCheck sale =
        check_sale(context.holdings, context.account, input.code, amount_total, units);
    if (sale.status == SaleCheckStatus::no_holding) {
        return reminder(u"持仓股票中没有想要卖出的股票！", TradeField::code);
    }
    if (sale.status == SaleCheckStatus::not_enough) {
        return reminder(u"想要卖出股票的数量超过持仓数量！", TradeField::code);
    }
    values.realized = sale.profit;
    values.other_amount = amount_total;
    values.quantity = -units;
    return values;
}

// The enumerators of IssueKind carry the stored record kinds, which is why the cast below is
// enough to choose between 4 and 9.
TradeCheck check_issue(const TradeContext& context, IssueKind kind, const IssueInput& input) {
    const auto code = check_code(context, input.code, true);
    if (const auto* refusal = std::get_if<TradeRefusal>(&code)) return *refusal;
    double price = read_number(input.price);
    const double quantity = read_number(input.quantity);
    double amount = read_number(input.amount);
    if (quantity < 1) return reminder(kBadQuantity, TradeField::quantity);
    if (price < 0) return reminder(u"请输入正确的价格！", TradeField::amount);
    const int32_t units = whole_units(quantity);
    // The price is settled first because the amount may depend on it. 100 units for 500 give a
    // price of 5; 100 units at 5 give an amount of 500. If both are 0, both stay 0 and the record
    // is accepted.
    if (price <= 0) price = amount / units;
    if (amount <= 0) amount = units * price;
    SecuritiesValues values =
        record_of(context, static_cast<uint16_t>(kind), input.date, input.code, input.note);
    values.other_account = &context.account;
    values.other_amount = -amount;
    values.price = price;
    values.quantity = units;
    return values;
}

// Bonus shares cost nothing, so only the quantity is set: no amount, no price and no other
// account.
TradeCheck check_bonus_shares(const TradeContext& context, const BonusSharesInput& input) {
    const auto code = check_code(context, input.code, false);
    if (const auto* refusal = std::get_if<TradeRefusal>(&code)) return *refusal;
    const double quantity = read_number(input.quantity);
    if (quantity < 1) return reminder(kBadQuantity, TradeField::quantity);
    SecuritiesValues values =
        record_of(context, securities_kind::bonus_shares, input.date, input.code, input.note);
    values.quantity = whole_units(quantity);
    return values;
}

TradeCheck check_dividend(const TradeContext& context, const DividendInput& input) {
    const auto code = check_code(context, input.code, false);
    if (const auto* refusal = std::get_if<TradeRefusal>(&code)) return *refusal;
    const double dividend = read_number(input.dividend);
    if (dividend <= 0) return reminder(u"请输入正确的红利金额！", TradeField::dividend);
    SecuritiesValues values =
        record_of(context, securities_kind::dividend, input.date, input.code, input.note);
    // The dividend is booked as a positive amount with the account itself as the other account;
    // the quantity stays 0.
    values.other_account = &context.account;
    values.other_amount = dividend;
    return values;
}

TradeCheck check_share_transfer(const TradeContext& context, TransferDirection direction,
                                const ShareTransferInput& input) {
    const auto code = check_code(context, input.code, false);
    if (const auto* refusal = std::get_if<TradeRefusal>(&code)) return *refusal;
    const double quantity = read_number(input.quantity);
    const double cost_amount = read_number(input.cost_amount);
    if (quantity < 1) return reminder(kBadQuantity, TradeField::quantity);
    if (cost_amount < 0) return reminder(kBadAmount, TradeField::amount);
    const int32_t units = whole_units(quantity);
    const bool out = direction == TransferDirection::out;
    // Only the way out needs a holding. Of the result just the status is used, since a transfer
    // realizes no profit.
    if (out) {
        const SaleCheck check =
            check_sale(context.holdings, context.account, input.code, cost_amount, units);
        if (check.status == SaleCheckStatus::no_holding) {
            return reminder(u"没有这个持仓股票，无法完成划出！", TradeField::quantity);
        }
        if (check.status == SaleCheckStatus::not_enough) {
            return reminder(u"持仓股票数量不够，无法完成划出！", TradeField::quantity);
        }
    }
    SecuritiesValues values =
        record_of(context, out ? securities_kind::securities_out : securities_kind::securities_in,
                  input.date, input.code, input.note);
    // The cost stays positive in both directions; only the quantity carries the sign.
    values.other_amount = cost_amount;
    values.quantity = out ? -units : units;
    return values;
}

TradeCheck check_cash_transfer(const TradeContext& context, TransferDirection direction,
                               const CashTransferInput& input) {
    const double sum = read_number(input.sum);
    // Zero passes here, unlike in check_account_transfer, where a sum of 0 is refused.
    if (sum < 0) return reminder(kBadAmount, TradeField::sum);
    const bool out = direction == TransferDirection::out;
    SecuritiesValues values =
        record_of(context, out ? securities_kind::funds_out : securities_kind::funds_in, input.date,
                  u"", input.note);
    values.amount = out ? -sum : sum;
    return values;
}

TradeCheck check_account_transfer(const TradeContext& context, const AccountTransferInput& input) {
    if (!input.counterpart) return reminder(u"请选择转帐的目标帐户！", TradeField::counterpart);
    const double sum = read_number(input.sum);
    if (sum <= 0) return reminder(kBadAmount, TradeField::sum);
    SecuritiesValues values =
        record_of(context, securities_kind::account_transfer, input.date, u"", input.note);
    values.other_account = input.counterpart;
    // Both sides are stored in one record and cancel out: sending 500 gives an amount of -500 and
    // an other_amount of 500.
    values.amount = input.direction == TransferDirection::out ? -sum : sum;
    values.other_amount = -values.amount;
    return values;
}

std::optional<TradeRefusal> check_journal_room(const Journal& journal, bool adding) {
    if (!adding || !journal.full()) return std::nullopt;
    // Built directly instead of through reminder, because the title here is the warning one.
    return TradeRefusal{{u"交易记录已满(65535条)，不能再增加记录！", u"警告", MessageIcon::warning},
                        TradeField::code};
}

std::vector<Account*> transfer_counterparts(AccountList& accounts, const Account& current) {
    std::vector<Account*> counterparts;
    for (Account& account : accounts) {
        // The current account is recognised by address, so it must be the element of this list and
        // not a copy. The returned pointers lead into the list and own nothing.
        if (&account != &current && account.kind == current.kind) counterparts.push_back(&account);
    }
    return counterparts;
}

}  // namespace pw
