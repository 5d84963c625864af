#pragma once

#include "common/number_text.h"
#include "platform/menu_bar.h"
#include "platform/qt_text.h"
#include "screen_kit/commands.h"
#include "securities/trade_checks.h"
#include "securities/trade_storage.h"
#include "shell/summary_lines.h"
#include "testing/securities_shell_fixture.h"

namespace pw::testing {

// The securities book of `SecuritiesShellTest`, records made as the dialogs make them, and the way
// a user reaches the reports: the account's screen, then its "列表" menu.
class ReportScreenTest : public SecuritiesShellTest {
  protected:
    using Texts = std::vector<QString>;

    // A purchase or sale as its dialog stores it, with the fees of the schedules.
    Transaction* trade(TradeDirection direction, const Date& date, const std::u16string& code,
                       const std::u16string& quantity, const std::u16string& price,
                       Account* on = nullptr) {
        const TradeContext context{store.closing_prices, store.fee_schedules, shell.holdings(),
                                   on ? *on : *a};
        const TradeCheck checked = check_buy_sell(
            context, direction, {.date = date, .code = code, .price = price, .quantity = quantity});
        const auto* values = std::get_if<SecuritiesValues>(&checked);
        if (!values) throw std::runtime_error("the trade was refused");
        return store_securities_record(store, shell.holdings(), *values);
    }

    // Any other record of 甲, as given.
    Transaction* record(SecuritiesValues values) {
        values.account = values.other_account = a;
        Transaction* stored = journal_add_securities_record(store.journal, std::move(values));
        rebuild_holdings(shell.holdings(), store);
        return stored;
    }

    static Date today() { return local_now(); }
    static Date a_year_ago() {
        const Date now = local_now();
        return make_date(now.year - 1, now.month, std::min<int>(now.day, 28));
    }

    // The user's way in: the securities book, a tap on the account, the report from "列表".
    void open_report_of(Account* account, int command) {
        open_screen_of(account);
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
    int row_of(int list_id, const Transaction* record) {
        const ListModel* model = list(list_id)->list_model();
        for (int r = 0; r < model->rowCount(); ++r) {
            if (model->record(r) == record) return r;
        }
        return -1;
    }
    std::vector<SummaryLine> footer() { return summary_lines(shell.state(), u""); }
    bool checked(int command) { return shell.window().menu_bar()->is_checked(command); }
};

}  // namespace pw::testing
