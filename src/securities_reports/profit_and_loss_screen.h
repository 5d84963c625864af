#pragma once

#include <QIcon>
#include <QObject>
#include <map>
#include <optional>
#include <string>

#include "screen_kit/screen_list.h"
#include "store/store.h"

namespace pw {

// The icon of each kind the list shows, by kind.
using KindIcons = std::map<uint16_t, QIcon>;

// Screen 7: the current securities account's trades in the chosen range, of one code when the
// per-stock query asked for it, with their prices and realised profits, and the period's traded
// value, fees, units, dividends and profit under the list; a tap shows a trade's detail.
class ProfitAndLossScreen : public QObject {
    Q_OBJECT

  public:
    static constexpr int kListId = 0x8813;

    // Builds the screen for the current account in place of the current screen: on today's trades,
    // or on all trades of `code`, which the range commands keep to until the list opens again.
    static ProfitAndLossScreen* open(ScreenHost& host, Store& store,
                                     std::optional<std::u16string> code = std::nullopt);

  private:
    ProfitAndLossScreen(ScreenHost& host, Store& store, std::optional<std::u16string> code);

    std::vector<Transaction*> trades_in_range();

    ScreenHost& host_;
    Store& store_;
    std::optional<std::u16string> code_;
    const KindIcons icons_;
    ScreenList<Transaction> list_;
};

}  // namespace pw
