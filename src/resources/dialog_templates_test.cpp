#include <gtest/gtest.h>

#include <set>
#include <span>

#include "resources/account_dialogs.h"
#include "resources/calculator_dialogs.h"
#include "resources/category_dialogs.h"
#include "resources/currency_dialogs.h"
#include "resources/deposit_dialogs.h"
#include "resources/entry_dialogs.h"
#include "resources/fee_dialogs.h"
#include "resources/loan_dialogs.h"
#include "resources/memo_dialogs.h"
#include "resources/price_dialogs.h"
#include "resources/report_dialogs.h"
#include "resources/securities_dialogs.h"
#include "resources/shell_dialogs.h"
#include "resources/trade_dialogs.h"

namespace pw {
namespace {

// Every dialog with the ids its code asks for. A new dialog joins this table.
struct DialogEntry {
    const DialogTemplate& dialog;
    std::span<const int> ids_used;
};

std::vector<DialogEntry> every_dialog() {
    return {{about_box::dialog_template(), about_box::kIds},
            {password_prompt::dialog_template(), password_prompt::kIds},
            {set_password_dialog::dialog_template(), set_password_dialog::kIds},
            {account_dialog::dialog_template(), account_dialog::kIds},
            {category_dialog::dialog_template(), category_dialog::kIds},
            {deposit_dialog::dialog_template(), deposit_dialog::kIds},
            {entry_dialog::dialog_template(), entry_dialog::kIds},
            {memo_dialog::dialog_template(), memo_dialog::kIds},
            {rate_dialog::dialog_template(), rate_dialog::kIds},
            {currency_calculator_dialog::dialog_template(), currency_calculator_dialog::kIds},
            {income_tax_dialog::dialog_template(), income_tax_dialog::kIds},
            {loan_calculator_dialog::dialog_template(), loan_calculator_dialog::kIds},
            {repayment_schedule_dialog::dialog_template(), repayment_schedule_dialog::kIds},
            {buy_sell_dialog::dialog_template(), buy_sell_dialog::kIds},
            {issue_dialog::dialog_template(), issue_dialog::kIds},
            {dividend_dialog::dialog_template(), dividend_dialog::kIds},
            {share_transfer_dialog::dialog_template(), share_transfer_dialog::kIds},
            {cash_transfer_dialog::dialog_template(), cash_transfer_dialog::kIds},
            {account_transfer_dialog::dialog_template(), account_transfer_dialog::kIds},
            {bonus_share_dialog::dialog_template(), bonus_share_dialog::kIds},
            {holding_details_dialog::dialog_template(), holding_details_dialog::kIds},
            {account_details_dialog::dialog_template(), account_details_dialog::kIds},
            {fee_settings_dialog::dialog_template(), fee_settings_dialog::kIds},
            {closing_price_dialog::dialog_template(), closing_price_dialog::kIds},
            {closing_price_fetch_dialog::dialog_template(), closing_price_fetch_dialog::kIds},
            {trade_detail_dialog::dialog_template(), trade_detail_dialog::kIds},
            {stock_query_dialog::dialog_template(), stock_query_dialog::kIds}};
}

TEST(DialogTemplates, IdsAreUniqueWithinEachDialog) {
    for (const DialogEntry& entry : every_dialog()) {
        std::set<int> seen;
        for (const ControlTemplate& control : entry.dialog.controls) {
            if (control.id == kNoId) continue;
            EXPECT_TRUE(seen.insert(control.id).second)
                << "dialog " << entry.dialog.number << " has two controls " << control.id;
        }
    }
}

TEST(DialogTemplates, EveryControlLiesInsideItsDialog) {
    for (const DialogEntry& entry : every_dialog()) {
        const DialogTemplate& dialog = entry.dialog;
        for (const ControlTemplate& control : dialog.controls) {
            EXPECT_TRUE(control.x >= 0 && control.y >= 0 && control.width > 0 &&
                        control.height > 0 && control.x + control.width <= dialog.width &&
                        control.y + control.height <= dialog.height)
                << "dialog " << dialog.number << ", control " << control.id << " at " << control.x
                << "," << control.y << " " << control.width << "×" << control.height;
        }
    }
}

TEST(DialogTemplates, EveryIdTheCodeAsksForExists) {
    for (const DialogEntry& entry : every_dialog()) {
        std::set<int> present;
        for (const ControlTemplate& control : entry.dialog.controls) present.insert(control.id);
        for (const int id : entry.ids_used) {
            EXPECT_TRUE(present.count(id))
                << "dialog " << entry.dialog.number << " has no control " << id;
        }
    }
}

TEST(DialogTemplates, NumbersAreUnique) {
    std::set<int> numbers;
    for (const DialogEntry& entry : every_dialog())
        EXPECT_TRUE(numbers.insert(entry.dialog.number).second) << entry.dialog.number;
}

}  // namespace
}  // namespace pw
