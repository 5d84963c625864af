#include "currencies/exchange_rate_screen.h"

#include "common/number_text.h"
#include "platform/qt_text.h"

namespace pw {
namespace {

// Edit and delete go through the rate dialog, so the list needs no messages of its own; it
// offers no held-row popup and keeps collection order whatever header is clicked.
ListDescription<Currency> exchange_rate_list() {
    return {.id = ExchangeRateScreen::kListId,
            .geometry = {0, 0, 240, 270},
            .columns = {{QStringLiteral("货币名称"), 118, Qt::AlignLeft, ColumnFit::gives_way},
                        {QStringLiteral("汇率"), 118, Qt::AlignLeft}},
            .text_of =
                [](const Currency& currency, int column) {
                    return to_qstring(column == 0 ? currency.name : money_text(currency.rate));
                },
            .hold_enabled = false};
}

}  // namespace

ExchangeRateScreen* ExchangeRateScreen::open(ScreenHost& host, Store& store) {
    begin_screen(host, {.kind = ScreenKind::exchange_rates});
    return new ExchangeRateScreen(host, store);
}

ExchangeRateScreen::ExchangeRateScreen(ScreenHost& host, Store& store)
    : host_(host),
      store_(store),
      list_(host, exchange_rate_list(),
            {.rows = [this] { return every_row<Currency>(store_.currencies); },
             .chosen = [this](Currency* currency) { host_.state().chosen.currency = currency; },
             .opened = [this](Currency& currency) { open_currency(currency); }}) {
    // The screen lives as long as its list.
    setParent(list_.view());
    // No control of this screen sends edit or delete: a currency is changed or deleted in its
    // rate dialog.
    host_.set_screen_commands(ScreenKind::exchange_rates, {.new_item = [this] { new_currency(); }});
    list_.fill();
}

void ExchangeRateScreen::new_currency() {
    after_dialog(run_rate_dialog(host_.dialog_parent(), store_.currencies, nullptr, {}));
}

// One tap on a row.
void ExchangeRateScreen::open_currency(Currency& currency) {
    after_dialog(run_rate_dialog(host_.dialog_parent(), store_.currencies, &currency,
                                 [this] { list_.forget_rows(); }));
}

// A confirmed delete leaves no current currency, whether it was done or refused.
void ExchangeRateScreen::after_dialog(RateDialogResult result) {
    if (result == RateDialogResult::deleted || result == RateDialogResult::delete_refused)
        host_.state().chosen.currency = nullptr;
    list_.save_and_refill(result == RateDialogResult::saved || result == RateDialogResult::deleted);
}

}  // namespace pw
