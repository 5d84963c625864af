#include "currencies/exchange_rate_screen.h"

#include "common/number_text.h"
#include "platform/qt_text.h"

namespace pw {
namespace {

// Edit and delete go through the rate dialog, so the list needs no messages of its own; it
// offers no held-row popup and keeps collection order whatever header is clicked.
ListDescription exchange_rate_list() {
    return {.id = ExchangeRateScreen::kListId,
            .geometry = {0, 0, 240, 270},
            .columns = {{QStringLiteral("货币名称"), 118, Qt::AlignLeft, ColumnFit::gives_way},
                        {QStringLiteral("汇率"), 118, Qt::AlignLeft}},
            .text_of =
                [](const void* record, int column) {
                    const auto& currency = *static_cast<const Currency*>(record);
                    return to_qstring(column == 0 ? currency.name : money_text(currency.rate));
                },
            .hold_enabled = false};
}

}  // namespace

ExchangeRateScreen* ExchangeRateScreen::open(ScreenHost& host, Store& store) {
    ShellState& state = host.state();
    state.current_currency = nullptr;
    state.screen_kind = ScreenKind::exchange_rates;
    host.clear_screen();
    auto* screen = new ExchangeRateScreen(host, store);
    screen->fill();
    return screen;
}

ExchangeRateScreen::ExchangeRateScreen(ScreenHost& host, Store& store)
    : host_(host),
      store_(store),
      list_(host, exchange_rate_list(),
            {.chosen =
                 [this](void* record) {
                     host_.state().current_currency = static_cast<Currency*>(record);
                 },
             .opened = [this](void* record) { open_currency(static_cast<Currency*>(record)); }}) {
    // The screen lives as long as its list.
    setParent(list_.view());
    // No control of this screen sends edit or delete: a currency is changed or deleted in its
    // rate dialog. The securities account screen shares the kind and registers nothing.
    host_.set_screen_commands(ScreenKind::exchange_rates, {.new_item = [this] { new_currency(); }});
}

void ExchangeRateScreen::fill() {
    std::vector<const void*> rows;
    rows.reserve(store_.currencies.size());
    for (const Currency& currency : store_.currencies) rows.push_back(&currency);
    list_.set_rows(std::move(rows));
    host_.repaint();
}

void ExchangeRateScreen::new_currency() {
    after_dialog(run_rate_dialog(host_.dialog_parent(), store_.currencies, nullptr, {}));
}

// One tap on a row.
void ExchangeRateScreen::open_currency(Currency* currency) {
    after_dialog(run_rate_dialog(host_.dialog_parent(), store_.currencies, currency,
                                 [this] { list_.forget_rows(); }));
}

// On disk first, then on the screen. A confirmed delete leaves no current currency, whether it
// was done or refused.
void ExchangeRateScreen::after_dialog(RateDialogResult result) {
    if (result == RateDialogResult::deleted || result == RateDialogResult::delete_refused)
        host_.state().current_currency = nullptr;
    if (result == RateDialogResult::saved || result == RateDialogResult::deleted)
        host_.save_changes();
    fill();
}

}  // namespace pw
