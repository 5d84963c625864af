/*
 * Fills the account details dialog and runs it. The entry point builds the dialog from its
 * template, has account_figures work out the sums from the journal and the holdings, and writes
 * them into the fields before the dialog is run. Nothing is read back from the fields afterwards,
 * so the journal, the holdings and the account are left as they were.
 */
#include "securities/account_details_dialog.h"

#include "platform/device_dialog.h"
#include "platform/figure_fields.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "resources/securities_dialogs.h"
#include "securities/account_figures.h"

namespace pw {
namespace {

using namespace account_details_dialog;

// An account that lost its opening-funds record shows today, as the account dialog does, and no
// funds, which is what its cash started from.
void show_opening(DeviceDialog& dialog, const Transaction* opening_funds) {
    dialog.set_date(kOpeningDate, opening_funds ? opening_funds->date : local_now());
    show_money(dialog, kOpeningFunds, opening_funds ? opening_funds->amount : 0.0);
}

void show_figures(DeviceDialog& dialog, const Account& account, const AccountFigures& figures) {
    show_opening(dialog, figures.opening_funds);
    dialog.set_text(kName, to_qstring(account.name));
    dialog.set_text(kKind, to_qstring(account_details_kind_text(account.kind)));
    show_money(dialog, kFundsTransferred, figures.funds_transferred);
    show_money(dialog, kTotalAssets, figures.total_assets);
    show_money(dialog, kHoldingsValue, figures.holdings_value);
    show_money(dialog, kBalance, figures.balance);
    show_money(dialog, kAccumulatedProfit, figures.accumulated_profit);
}

}  // namespace

void run_account_details_dialog(QWidget* screen, const Journal& journal,
                                const HoldingLists& holdings, const Account& account) {
    DeviceDialog dialog(screen, account_details_dialog::dialog_template());
    // The figures are taken once, before the dialog runs. Their opening_funds points to a record
    // inside the journal, and it is followed here, before control passes to the dialog.
    show_figures(dialog, account, account_figures(journal, holdings, account));
    ui_seam::run_dialog(dialog);
}

}  // namespace pw
