#pragma once

#include <QObject>

#include "currencies/rate_dialog.h"
#include "screen_kit/screen_list.h"
#include "store/store.h"

namespace pw {

// Screen 5 of the household book: the currencies with their rates against the renminbi. "新建"
// adds a currency; a tap on a row opens it to change or delete it.
class ExchangeRateScreen : public QObject {
    Q_OBJECT

  public:
    static constexpr int kListId = 0x8810;

    // Builds the screen in place of the current one.
    static ExchangeRateScreen* open(ScreenHost& host, Store& store);

  private:
    ExchangeRateScreen(ScreenHost& host, Store& store);

    void new_currency();
    void open_currency(Currency& currency);
    void after_dialog(RateDialogResult result);

    ScreenHost& host_;
    Store& store_;
    ScreenList<Currency> list_;
};

}  // namespace pw
