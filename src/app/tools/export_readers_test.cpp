// The exports read back by Python's own JSON and CSV readers: the JSON parses and shows the
// program's figures, and every table's CSV holds the same values as its JSON, texts with commas,
// quotes, line breaks and characters beyond the BMP included.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "accounts/account_form.h"
#include "app/tools/data_tool.h"
#include "app/tools/export_tables.h"
#include "common/number_text.h"
#include "common/text_encoding.h"
#include "currencies/currency_table.h"
#include "household/categories.h"
#include "memos/memo_list.h"
#include "prices/closing_prices.h"
#include "securities/fee_schedules.h"
#include "securities/holding_figures.h"
#include "securities/trade_checks.h"
#include "securities/trade_storage.h"
#include "store/data_file.h"
#include "testing/data_file_builder.h"
#include "testing/temp_folder.h"

namespace pw {
namespace {

// Holds what each format must escape or quote: a comma, double quotes and a CR LF, plus a
// character that takes two UTF-16 units and four UTF-8 bytes.
constexpr char16_t kAwkward[] = u"甲, \"主\"\r\n次行𝄞";

// An account with money and a memo under awkward texts, a purchase, a sale at a profit and a
// holding of two codes.
void fill_fixture(Store& store) {
    create_default_currencies(store.currencies);
    create_default_categories(store.categories);
    create_original_fee_schedules(store.fee_schedules);
    add_closing_price(store.closing_prices, u"600000", u"浦,\"发\"𝄞", 12.00)->priced_on =
        make_date(2003, 3, 3);
    add_closing_price(store.closing_prices, u"000001", u"深发展", 8.00);
    Account* account = save_account_form(
        store, {.name = kAwkward, .phone = u"50000", .opening_date = make_date(2003, 1, 5)},
        nullptr, ActiveBook::securities);
    HoldingLists holdings;
    const TradeContext context{store.closing_prices, store.fee_schedules, holdings, *account};
    const BuySellInput trades[] = {
        {.date = make_date(2003, 2, 1),
         .code = u"600000",
         .price = u"10.00",
         .quantity = u"1000",
         .note = kAwkward},
        {.date = make_date(2003, 3, 1), .code = u"600000", .price = u"11.30", .quantity = u"400"},
        {.date = make_date(2003, 3, 2), .code = u"000001", .price = u"7.55", .quantity = u"300"},
    };
    // Stored one at a time in date order, since the sale at index 1 draws on the purchase before
    // it. It sells 400 of 1000 units at 11.30 against 10.00, a gain of 520 before fees, and leaves
    // 600 units, so both codes are still held at the end.
    for (size_t i = 0; i < std::size(trades); ++i) {
        const auto direction = i == 1 ? TradeDirection::sell : TradeDirection::buy;
        const TradeCheck checked = check_buy_sell(context, direction, trades[i]);
        // std::get throws when the check did not answer with values, so a refused trade ends the
        // setup instead of leaving a thinner fixture.
        store_securities_record(store, holdings, std::get<SecuritiesValues>(checked));
    }
    add_memo(store.memos, {.start_date = make_date(2003, 1, 1),
                           .end_date = make_date(2003, 12, 31),
                           .text = kAwkward});
}

std::string exported(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    // The tool's error text is shown with a wrong exit code; the run then goes on with whatever
    // was written to out.
    EXPECT_EQ(run_data_tool(arguments, out, err), 0) << err.str();
    return out.str();
}

// What the Python program prints, and whether it ended well.
std::pair<std::string, int> run_python(const std::string& program, const std::string& argument) {
    // Standard error joins the output, so a Python traceback or failed assert appears in the
    // test's message. The shell splits an unquoted program path at blanks, and a single quote
    // would end the argument early, so the paths passed here must hold neither.
    const std::string command = "python3 " + program + " '" + argument + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {"cannot start python3", -1};
    std::string output;
    char buffer[4096];
    // Reads until fread yields 0, at end of output or on an error, and only then closes the pipe:
    // closing first could cut the program off while it still writes.
    while (const size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, got);
    // pclose gives the wait status, which is 0 only when the command exited with 0.
    return {output, ::pclose(pipe)};
}

// Saves the fixture to a data file, loads it back and exports it once as JSON and once per table
// as CSV, all into one temporary folder. The tests compare those files with `loaded` and
// `holdings`, which come from the same saved file the tool reads, not from the store that was
// filled by hand.
class ExportReaders : public ::testing::Test {
  protected:
    void SetUp() override {
        Store store;
        fill_fixture(store);
        // The ASSERTs stop the setup, and googletest then skips the test body, so no comparison
        // runs on a store that failed to load.
        ASSERT_TRUE(save_data_file(store, file).saved);
        ASSERT_EQ(load_data_file(loaded, file).outcome, LoadOutcome::loaded);
        rebuild_holdings(holdings, loaded);
        testing::write_bytes(folder / "export.json", exported({"export", file}));
        // Walks the export's own table list, so a table added there gets its CSV file here too.
        for (const ExportTable& table : export_tables()) {
            testing::write_bytes(
                folder / (std::string(table.name) + ".csv"),
                exported({"export", file, "--format", "csv", "--table", std::string(table.name)}));
        }
    }

    // Must stay declared before `file`, whose initializer uses it: members are initialized in
    // declaration order.
    testing::TempFolder folder;
    std::string file = (folder / "PWELL.DAT").string();
    Store loaded;
    HoldingLists holdings;
};

// Balances and holdings as Python reads them, against the program's own computation.
TEST_F(ExportReaders, TheJsonParsesAndShowsTheProgramsFigures) {
    const std::string program = (folder / "figures.py").string();
    // Prints one line per account, holding and sale, in the layout built below. The money columns
    // already have two decimals in the JSON, so "%.2f" gives the same digits back: 12.50 is read
    // as 12.5 and printed as 12.50.
    testing::write_bytes(program, std::string(R"(import json, sys
data = json.load(open(sys.argv[1] + "/export.json", encoding="utf-8"))
for a in data["accounts"]:
    print("account", a["id"], "%.2f" % a["balance"])
for h in data["holdings"]:
    print("holding", h["account"], h["code"], h["quantity"], "%.2f %.2f %.2f" % (
        h["cost"], h["market_value"], h["floating_profit"]))
for p in data["realized_profits"]:
    print("profit", p["account"], p["code"], p["date"], p["quantity"], "%.2f" % p["profit"])
)"));
    std::string expected;
    for (const Account& a : loaded.accounts)
        expected += "account " + std::to_string(a.id) + " " + to_utf8(money_text(a.balance)) + "\n";
    // The export leaves out positions without units and this loop does not; the two agree because
    // the fixture closes no position.
    for (const Holding& h : holdings.holdings()) {
        expected += "holding " + std::to_string(h.account->id) + " " + to_utf8(h.code) + " " +
                    std::to_string(h.quantity) + " " + to_utf8(money_text(h.cost)) + " " +
                    to_utf8(money_text(h.market_value)) + " " +
                    to_utf8(money_text(holding_figures(loaded.fee_schedules, h).floating_profit)) +
                    "\n";
    }
    ASSERT_EQ(holdings.realized_profits().size(), 1u);
    const RealizedProfit& sale = holdings.realized_profits()[0];
    // The quantity is expected as a positive 400: the export turns round the sign of the sale's
    // stored quantity.
    expected += "profit " + std::to_string(sale.account->id) + " 600000 2003-03-01 00:00:00 400 " +
                to_utf8(money_text(sale.profit)) + "\n";
    const auto [output, status] = run_python(program, folder.path().string());
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output, expected);
    // Guards against a comparison that passes because both sides lack the rows it is meant to
    // check.
    EXPECT_EQ(holdings.holdings().size(), 2u);
    EXPECT_GT(sale.profit, 0.0);
}

// Each table's CSV, read by Python's csv module, holds the rows of its JSON array: the same
// texts, and numbers of the same value.
TEST_F(ExportReaders, EveryCsvTableRoundTripsToTheJsonValues) {
    const std::string program = (folder / "round_trip.py").string();
    // Opening with newline="" keeps the CR LF inside a quoted cell; Python would otherwise turn it
    // into a lone LF and the awkward texts would differ. Only arrays count as tables, so other
    // top-level fields are passed over. Numbers are compared as exact doubles, without tolerance,
    // and null must match an empty cell. The final line counts tables and awkward texts, so a
    // table or text that went missing from both formats is noticed as well.
    testing::write_bytes(program, std::string(R"(import csv, json, sys
folder = sys.argv[1]
data = json.load(open(folder + "/export.json", encoding="utf-8"))
tables = [k for k, v in data.items() if isinstance(v, list)]
awkward = 0
for name in tables:
    with open(folder + "/" + name + ".csv", encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f))
    header, body = rows[0], rows[1:]
    objects = data[name]
    assert len(body) == len(objects), (name, len(body), len(objects))
    for row, obj in zip(body, objects):
        assert header == list(obj.keys()), (name, header)
        for cell, (key, value) in zip(row, obj.items()):
            if value is None:
                assert cell == "", (name, key, cell)
            elif isinstance(value, str):
                assert cell == value, (name, key, cell, value)
                awkward += value == "甲, \"主\"\r\n次行\U0001D11E"
            else:
                assert float(cell) == value, (name, key, cell, value)
print(len(tables), "tables", awkward, "awkward texts")
)"));
    const auto [output, status] = run_python(program, folder.path().string());
    EXPECT_EQ(status, 0) << output;
    // The account's name, the purchase's note, the memo; a price's name is too short for it.
    EXPECT_EQ(output, "9 tables 3 awkward texts\n");
}

}  // namespace
}  // namespace pw
