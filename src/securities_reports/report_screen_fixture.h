/*
 * Drives the report screens as a user would, on top of a shell and store that the base fixture
 * provides. Set-up fills in fee schedules and two closing prices, then opens the accounts; tests
 * add records through the trade checks or straight into the journal, and both routes work on the
 * shell's own holdings. A report is reached by dispatching commands and tapping rows, and its
 * contents are read back as text from the list models. Records have to be stored before the report
 * is opened if its first fill is to show them.
 */
#pragma once

#include "accounts/account_form.h"
#include "common/number_text.h"
#include "platform/qt_text.h"
#include "platform/menu_bar.h"
#include "prices/closing_prices.h"
#include "securities/trade_checks.h"
#include "securities/trade_storage.h"
#include "securities_reports/fee_schedules.h"
#include "shell/commands.h"
#include "shell/summary_lines.h"
#include "testing/shell_fixture.h"

namespace pw::testing {

// The securities book with two accounts, 甲 (50,000.00) and 乙 (1,000.00), opened on 2003-1-5,
// two priced codes, and the way a user reaches the reports: the account's screen, then its menu.
class ReportScreenTest : public ShellTest {
  protected:
    using Texts = std::vector<QString>;

    void SetUp() override {
        ShellTest::SetUp();
        create_default_fee_schedules(store.fee_schedules);
        add_closing_price(store.closing_prices, u"600000", u"浦发银行", 12.00);
        add_closing_price(store.closing_prices, u"000001", u"深发展", 8.00);
        a = open_account(u"甲", u"50000");
        b = open_account(u"乙", u"1000");
    }

    Account* open_account(const std::u16string& name, const std::u16string& funds) {
        return save_account_form(
            store, {.name = name, .phone = funds, .opening_date = make_date(2003, 1, 5)}, nullptr,
            ActiveBook::securities);
    }

    // A purchase or sale as its dialog stores it, with the fees of the schedules.
    Transaction* trade(TradeDirection direction, const Date& date, const std::u16string& code,
                       const std::u16string& quantity, const std::u16string& price,
                       Account* on = nullptr) {
        // The account is `a` unless the caller names another, and the holdings are the shell's, so
        // a sale is checked against what earlier trades of the test left there.
        const TradeContext context{store.closing_prices, store.fee_schedules, shell.holdings(),
                                   on ? *on : *a};
        const TradeCheck checked = check_buy_sell(
            context, direction, {.date = date, .code = code, .price = price, .quantity = quantity});
        const auto* values = std::get_if<SecuritiesValues>(&checked);
        // A refusal here means the test's own set-up is wrong, so it stops the test at once and
        // the caller gets no null pointer to work with.
        if (!values) throw std::runtime_error("the trade was refused");
        return store_securities_record(store, shell.holdings(), *values);
    }

    // Any other record of 甲, as given.
    Transaction* record(SecuritiesValues values) {
        // Both sides are overwritten, so an account given in `values` has no effect.
        values.account = values.other_account = a;
        Transaction* stored = journal_add_securities_record(store.journal, std::move(values));
        // The record went into the journal without passing through the trade storage, so the
        // holdings are derived again from the store.
        rebuild_holdings(shell.holdings(), store);
        return stored;
    }

    static Date today() { return local_now(); }
    static Date a_year_ago() {
        const Date now = local_now();
        // The day is capped at 28 because that day exists in every month: 29 February 2004 gives
        // 28 February 2003, and the 31st of a month also gives the 28th.
        return make_date(now.year - 1, now.month, std::min<int>(now.day, 28));
    }

    // The user's way in: the securities book, a tap on the account, the report from "列表".
    void open_report_of(Account* account, int command) {
        shell.dispatch(command::kOpenSecurities);
        ListView* accounts = list(0x8805);
        // Rows are matched by the account's address, and the account must be in the list, as the
        // search ends only on a match.
        int row = 0;
        while (accounts->list_model()->record(row) != account) ++row;
        accounts->tap_row(row);
        choose(command);
    }
    void choose(int command) { choose_from_menu_bar(*shell.window().menu_bar(), command); }

    QString cell(int list_id, int row, int column) {
        return list(list_id)->list_model()->index(row, column).data().toString();
    }
    Texts row_texts(int list_id, int row) {
        Texts texts;
        for (int c = 0; c < 4; ++c) texts.push_back(cell(list_id, row, c));
        return texts;
    }
    Texts column_texts(int list_id, int column) {
        Texts texts;
        for (int r = 0; r < list(list_id)->list_model()->rowCount(); ++r)
            texts.push_back(cell(list_id, r, column));
        return texts;
    }
    Texts headers(int list_id) {
        const ListModel* model = list(list_id)->list_model();
        Texts texts;
        for (int c = 0; c < model->columnCount(); ++c)
            texts.push_back(model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        return texts;
    }
    // Looks for the very record and not for an equal one, so two trades with the same figures stay
    // apart; -1 means the list does not show it.
    int row_of(int list_id, const Transaction* record) {
        const ListModel* model = list(list_id)->list_model();
        for (int r = 0; r < model->rowCount(); ++r) {
            if (model->record(r) == record) return r;
        }
        return -1;
    }
    std::vector<SummaryLine> footer() { return summary_lines(shell.state(), u""); }
    bool checked(int command) { return shell.window().menu_bar()->is_checked(command); }

    Account* a = nullptr;
    Account* b = nullptr;
};

}  // namespace pw::testing
