/*
 * Shows the current account's trades as a list with their sums below it. Opening resets the host's
 * list state and then builds the screen, whose constructor fills the list for the first time. Each
 * fill asks for the rows again under the account and range of that moment, and its sums go into
 * the figures kept in the host's state. Refreshing runs the same fill, while a tap records the
 * chosen trade and shows its detail.
 */
#include "securities_reports/profit_and_loss_screen.h"

#include "common/number_text.h"
#include "platform/artwork.h"
#include "platform/qt_text.h"
#include "securities_reports/profit_and_loss.h"
#include "securities_reports/report_sorting.h"
#include "securities_reports/trade_detail_dialog.h"
#include "store/journal_operations.h"

namespace pw {
namespace {

// The six listed kinds' icons, loaded once for the screen.
KindIcons load_kind_icons() {
    struct KindArtwork {
        uint16_t kind;
        const char* name;
    };
    static constexpr KindArtwork kArtwork[] = {
        {securities_kind::buy, "trade_buy"},
        {securities_kind::sell, "trade_sell"},
        {securities_kind::rights_issue, "trade_rights_issue"},
        {securities_kind::bonus_shares, "trade_bonus_shares"},
        {securities_kind::new_issue, "trade_new_issue"},
        {securities_kind::dividend, "trade_dividend"},
    };
    KindIcons icons;
    for (const KindArtwork& artwork : kArtwork)
        icons.emplace(artwork.kind, QIcon(artwork_path(QLatin1String(artwork.name))));
    // These kinds are the ones the journal filter lets through, so a kind added there needs an
    // icon here too.
    return icons;
}

QString cell_text(const Transaction& trade, int column) {
    switch (column) {
        case 0:
            return to_qstring(date_text(trade.date));
        case 1:
            return to_qstring(trade.code);
        case 2:
            return to_qstring(money_text(trade.price));
        // The last column, the realised profit.
        default:
            return to_qstring(money_text(trade.realized));
    }
}

// The icon callback keeps a reference to the map, so the map has to outlive the list built from
// this description.
ListDescription<Transaction> profit_and_loss_list(const KindIcons& icons) {
    return {.id = ProfitAndLossScreen::kListId,
            .geometry = {0, 0, 240, 180},
            .columns = {{QStringLiteral("日 期"), 90, Qt::AlignHCenter},
                        {QStringLiteral("代 码"), 54, Qt::AlignHCenter},
                        {QStringLiteral("价 格"), 42, Qt::AlignHCenter},
                        {QStringLiteral("盈 亏"), 50, Qt::AlignHCenter}},
            .text_of = cell_text,
            .icon_of =
                [&icons](const Transaction& trade) {
                    const auto found = icons.find(trade.kind);
                    // A kind without artwork gets an empty icon, and the map is left unchanged.
                    return found == icons.end() ? QIcon() : found->second;
                },
            .hold_enabled = false,
            .flips_direction = [](int) { return true; },
            .compare = compare_profit_and_loss_rows,
            .sort_key = profit_and_loss_row_key,
            .text_key = report_row_code};
}

void show_sums(SummaryFigures& figures, const ProfitAndLossSums& sums) {
    figures.screen_total = sums.traded_value;
    figures.period_fees = sums.fees;
    // Takes the units and not the number of trades: a purchase of 1000 and a sale of 400 give
    // 1400.
    figures.trade_count = sums.quantity;
    figures.period_dividends = sums.dividends;
    figures.period_profit = sums.profit;
}

}  // namespace

ProfitAndLossScreen* ProfitAndLossScreen::open(ScreenHost& host, Store& store,
                                               std::optional<std::u16string> code) {
    // Comes before the constructor, whose first fill reads the range set here. A query for one
    // code starts on all dates, the menu on today.
    begin_screen(host, {.kind = ScreenKind::profit_and_loss,
                        .range = code ? ListRange::all : ListRange::today,
                        .unsorted = true});
    // No owner is needed at the call: the constructor ties the screen to its list's view, which
    // deletes it.
    return new ProfitAndLossScreen(host, store, std::move(code));
}

// The icons are declared ahead of the list, so they exist when its description takes a reference
// to them and are destroyed after it.
ProfitAndLossScreen::ProfitAndLossScreen(ScreenHost& host, Store& store,
                                         std::optional<std::u16string> code)
    : host_(host),
      store_(store),
      code_(std::move(code)),
      icons_(load_kind_icons()),
      list_(host, profit_and_loss_list(icons_),
            {.rows = [this] { return trades_in_range(); },
             .show_figures =
                 [this](const std::vector<Transaction*>& trades) {
                     // With no current account there are no rows either, and the figures are set
                     // to zero instead of keeping the previous screen's.
                     const Account* account = store_.current_account;
                     show_sums(host_.state().figures, account
                                                          ? profit_and_loss_sums(trades, *account)
                                                          : ProfitAndLossSums{});
                 },
             .chosen = [this](Transaction* trade) { host_.state().chosen.record = trade; },
             .opened =
                 [this](Transaction& trade) {
                     run_trade_detail_dialog(host_.dialog_parent(), store_.closing_prices, trade);
                 }}) {
    // The screen lives as long as its list.
    setParent(list_.view());
    host.set_screen_commands(ScreenKind::profit_and_loss, {.refresh = [this] { list_.fill(); },
                                                           .choose_record = record_chooser(list_)});
    // Done before the first fill, so the rows and sums are taken from the journal as the
    // recomputation leaves it.
    recompute_balances(store.accounts, store.journal, host.state().active_book);
    list_.fill();
}

// Reads the account, range and date afresh, so after a change of range a refill is enough. The
// code stays as given at opening, which is why a range command cannot widen a query to other
// stocks.
std::vector<Transaction*> ProfitAndLossScreen::trades_in_range() {
    const Account* account = store_.current_account;
    if (!account) return {};
    return profit_and_loss_entries(store_.journal,
                                   {account, host_.state().list.range, local_now(), code_});
}

}  // namespace pw
