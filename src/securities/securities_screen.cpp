/*
 * Shows the current account's holdings and starts every securities record from two combos that act
 * as menus. A chosen item leads through open_trade_dialog to the dialog of its kind, and the
 * outcome decides whether the list is told to save. The rows, the figures under the list and the
 * dialogs all read store_.current_account when they run, not when the screen is built, and each
 * copes with there being none. Balances have to be recomputed before the list is filled, because
 * filling copies the balance into the figures.
 */
#include "securities/securities_screen.h"

#include <cmath>

#include "accounts/account_picker_widget.h"
#include "common/number_text.h"
#include "platform/qt_text.h"
#include "screen_kit/screen_controls.h"
#include "securities/holding_details_dialog.h"
#include "securities/holding_sorting.h"
#include "securities/trade_dialog.h"
#include "store/journal_operations.h"

namespace pw {
namespace {

// The combos end at y = 24 and the list begins at 25. The four columns take 236 of its 240 units
// of width. The case numbers in text_of follow the order of the columns, so moving a column means
// moving its case too.
ListDescription<const Holding> holdings_list() {
    return {.id = SecuritiesScreen::kListId,
            // Room beneath for the day of the prices.
            .geometry = {0, 25, 240, 198},
            .columns = {{QStringLiteral("代码"), 50, Qt::AlignHCenter},
                        {QStringLiteral("数量"), 50, Qt::AlignHCenter},
                        {QStringLiteral("持仓成本"), 68, Qt::AlignHCenter},
                        {QStringLiteral("证券市值"), 68, Qt::AlignHCenter}},
            .text_of =
                [](const Holding& holding, int column) {
                    switch (column) {
                        case 0:
                            return to_qstring(holding.code);
                        case 1:
                            return QString::number(holding.quantity);
                        case 2:
                            // The cost is shown without its sign: a holding with a cost of -500
                            // reads 500.00.
                            return to_qstring(money_text(std::fabs(holding.cost)));
                        default:
                            return to_qstring(money_text(holding.market_value));
                    }
                },
            .hold_enabled = false,
            .flips_direction = [](int) { return true; },
            .compare = compare_holdings,
            .sort_key = holding_sort_key,
            .text_key = holding_text_key};
}

// The holdings are valued at prices at least this current; an unknown day is the oldest.
std::optional<Date> oldest_price_day(const std::vector<const Holding*>& rows) {
    // Without rows there is no day to report, which differs from a listed holding whose day is
    // unknown.
    if (rows.empty()) return std::nullopt;
    // Starts from the first row and moves back whenever a row is older: 12 December followed by 11
    // December ends as 11 December.
    Date oldest = rows.front()->priced_on;
    for (const Holding* holding : rows)
        if (is_later_day(oldest, holding->priced_on)) oldest = holding->priced_on;
    return oldest;
}

}  // namespace

SecuritiesScreen* SecuritiesScreen::open(ScreenHost& host, Store& store, HoldingLists& holdings) {
    // The previous screen has to give way first, because the constructor adds its controls to the
    // screen that is then current.
    begin_screen(host, {.kind = ScreenKind::securities_account, .unsorted = true});
    return new SecuritiesScreen(host, store, holdings);
}

// The callbacks given to list_ use the three references, which are declared before it and so are
// already bound. The list stays unfilled until the last line of the body.
SecuritiesScreen::SecuritiesScreen(ScreenHost& host, Store& store, HoldingLists& holdings)
    : host_(host),
      store_(store),
      holdings_(holdings),
      list_(host, holdings_list(),
            {.rows = [this] { return listed_holdings(); },
             .show_figures =
                 [this](const std::vector<const Holding*>& rows) {
                     SummaryFigures& figures = host_.state().figures;
                     const Account* account = store_.current_account;
                     figures.screen_total = account ? account->balance : 0.0;
                     figures.oldest_price_day = oldest_price_day(rows);
                 },
             .chosen = [this](const Holding* holding) { host_.state().chosen.holding = holding; },
             .opened =
                 [this](const Holding& holding) {
                     run_holding_details_dialog(host_.dialog_parent(), store_.fee_schedules,
                                                holding);
                 }}) {
    // The screen lives as long as its list.
    setParent(list_.view());
    // The first item is only the title, so there is one kind fewer than there are items: item 4
    // opens kinds[3], bonus_shares. A new entry must go to the matching place in both lists.
    add_menu_combo(
        kTradeComboId, 2,
        {QStringLiteral("证券交易"), QStringLiteral("买入证券"), QStringLiteral("卖出证券"),
         QStringLiteral("配股"), QStringLiteral("送股"), QStringLiteral("红利"),
         QStringLiteral("划入证券"), QStringLiteral("划出证券"), QStringLiteral("新股")},
        {securities_kind::buy, securities_kind::sell, securities_kind::rights_issue,
         securities_kind::bonus_shares, securities_kind::dividend, securities_kind::securities_in,
         securities_kind::securities_out, securities_kind::new_issue});
    add_menu_combo(
        kCashComboId, 150,
        {QStringLiteral("资金活动"), QStringLiteral("划入资金"), QStringLiteral("划出资金"),
         QStringLiteral("转帐")},
        {securities_kind::funds_in, securities_kind::funds_out, securities_kind::account_transfer});
    // The callback relies on the picker having set store_.current_account to the chosen account
    // before it calls.
    auto* picker = new AccountPicker(host.client(), store, ActiveBook::securities, [this] {
        host_.open_account_records(store_.current_account);
    });
    picker->show();
    host.add_to_screen(picker);
    // Closing prices entered while the screen is shown rebuild the holdings it lists.
    host.set_screen_commands(ScreenKind::securities_account, {.refresh = [this] { list_.fill(); }});
    // Must come before the fill, since show_figures takes the cash figure from account->balance.
    recompute_balances(store.accounts, store.journal, host.state().active_book);
    list_.fill();
}

// A combo that acts as a menu: its first item names it, each other item opens the dialog of its
// kind whenever it is chosen (also the item the combo shows already), and the combo goes on
// showing the item chosen last.
void SecuritiesScreen::add_menu_combo(int id, int x, const QStringList& items,
                                      std::vector<uint16_t> kinds) {
    // The lambda keeps its own copy of kinds, because the parameter is gone by the time an item is
    // chosen. Index 0 is the title and opens nothing.
    add_screen_combo(host_, this, id, items, {x, 2, 80, 22}, [this, kinds](int index) {
        if (index > 0 && index <= static_cast<int>(kinds.size()))
            open_trade_dialog(kinds[static_cast<size_t>(index - 1)]);
    });
}

void SecuritiesScreen::open_trade_dialog(uint16_t kind) {
    Account* account = store_.current_account;
    // The dialog takes the account by reference, so without a current account nothing is opened.
    if (!account) return;
    const TradeOutcome outcome =
        run_new_trade_dialog(host_.dialog_parent(), store_, holdings_, *account, kind);
    list_.save_and_refill(outcome != TradeOutcome::unchanged);
}

// Returns a new vector on each call, but its pointers refer to holdings that live outside the
// screen. Without a current account the list is simply empty.
std::vector<const Holding*> SecuritiesScreen::listed_holdings() const {
    const Account* account = store_.current_account;
    return account ? holdings_with_units(holdings_, *account) : std::vector<const Holding*>{};
}

}  // namespace pw
