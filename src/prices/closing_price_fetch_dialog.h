#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "store/closing_price_list.h"

class QWidget;

namespace pw {

// Where downloaded prices come from and go to.
struct PriceFetchPlaces {
    std::string server;  // the price server's base address, "http://host:port"
    std::filesystem::path download_target;
};

// Dialog 124, command 40062: the closing prices of a trading day from the price server, or of a
// file the user picks, imported one after the other until "关闭". After each import that stored
// prices (a whole download; a picked file, up to a fault in it), `imported` runs (the caller
// revalues the holdings and saves).
void run_closing_price_fetch_dialog(QWidget* screen, ClosingPriceList& prices,
                                    const PriceFetchPlaces& places,
                                    const std::function<void()>& imported);

}  // namespace pw
