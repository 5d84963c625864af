/*
 * Drives the closing-price dialog through the shell's menu command, with a local HTTP server
 * standing in for the price source. A script plays the user: it picks a day or a file, presses the
 * buttons and checks the status line while the dialog is open. After the dialog closes, the tests
 * compare the stored prices, the market value in the securities list and the bytes of the target
 * file. The fixture's holding ties these together: 1000 units with a stored price of 12.00 show as
 * 12000.00, so an unchanged 12000.00 means that no new price got through.
 */
#include "prices/closing_price_fetch_dialog.h"

#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "accounts/account_form.h"
#include "platform/device_dialog.h"
#include "platform/input_panel.h"
#include "platform/qt_text.h"
#include "prices/closing_prices.h"
#include "resources/price_dialogs.h"
#include "screen_kit/commands.h"
#include "securities/fee_schedules.h"
#include "securities/securities_screen.h"
#include "securities/trade_checks.h"
#include "securities/trade_storage.h"
#include "testing/price_server.h"
#include "testing/shell_fixture.h"

namespace pw {
namespace {

using namespace closing_price_fetch_dialog;
using namespace std::chrono_literals;
using testing::Delivery;
using testing::PriceAnswer;

// The path `daily_price_url` builds for 5 February 2003, the day the scripts pass to `start_on`;
// another day would ask for a path with no prepared answer.
constexpr char kDayPath[] = "/download/stockdata/20030205.txt";

// Starts each test with one account that bought 1000 units of 600000 at 10, a stored closing price
// of 12.00 and the securities screen open on that account. The server is a member, so each test
// gets a new one and its request list begins empty.
class ClosingPriceFetchDialogTest : public testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The fee schedules and the closing price come before the purchase, because
        // `check_buy_sell` receives both through its context.
        create_original_fee_schedules(store.fee_schedules);
        add_closing_price(store.closing_prices, u"600000", u"浦发银行", 12.00);
        account = save_account_form(
            store, {.name = u"甲", .phone = u"50000", .opening_date = make_date(2003, 1, 5)},
            nullptr, ActiveBook::securities);
        shell.set_price_fetch_places({server.base_url().toStdString(), target()});
        shell.dispatch(command::kOpenSecurities);
        const TradeContext context{store.closing_prices, store.fee_schedules, shell.holdings(),
                                   *account};
        // `std::get` throws if the purchase is refused, so a broken setup stops here instead of
        // leaving the tests without a holding.
        store_securities_record(
            store, shell.holdings(),
            std::get<SecuritiesValues>(check_buy_sell(context, TradeDirection::buy,
                                                      {.date = make_date(2003, 1, 6),
                                                       .code = u"600000",
                                                       .price = u"10",
                                                       .quantity = u"1000"})));
        shell.open_account_records(account);
    }

    std::filesystem::path target() const { return root / "Price.txt"; }

    // Opens "获取收盘价" from the menu and plays the user with `script`, who meets `messages`.
    void fetch(ui_seam::DialogScript script, const std::vector<std::u16string>& messages = {}) {
        // The script and the expected messages are queued before the dispatch, since the dialog
        // opens and runs inside it.
        ui_seam::script_dialog(124, std::move(script));
        for (const std::u16string& message : messages) ui_seam::script_message(message);
        shell.dispatch(command::kFetchClosingPrices);
    }

    // Returns when the whole fetch is over: the click handler runs the download and the import
    // before `press` comes back. Checks on the status can therefore follow directly, while
    // anything meant to happen during the fetch must be scheduled beforehand.
    static void start_on(DeviceDialog& dialog, const Date& day) {
        dialog.set_date(kDay, day);
        dialog.press(kStart);
    }

    // Reads the first row's market value from the list on screen, so it also shows whether the
    // `imported` callback revalued the holdings.
    QString market_value() {
        return list(SecuritiesScreen::kListId)->list_model()->index(0, 3).data().toString();
    }

    testing::PriceServer server;
    Account* account = nullptr;
};

TEST_F(ClosingPriceFetchDialogTest, ADayFromTheServerIsImportedAndRevaluesTheHoldings) {
    // Two lines of 17 bytes each, line ends included, which gives the 34 bytes expected in the
    // target file. The first updates the stored record and its name, the second adds a record, and
    // 1000 units at 13.50 make 13500.00.
    server.answer(kDayPath, {.body = "600000,PF,13.50\r\n000001,SFZ,8.00\r\n"});
    fetch([](DeviceDialog& dialog) {
        EXPECT_EQ(dialog.caption(), QStringLiteral("获取证券收盘价"));
        EXPECT_EQ(dialog.text(kStatus), QStringLiteral("处理状态"));
        start_on(dialog, make_date(2003, 2, 5));
        EXPECT_EQ(dialog.text(kStatus), QStringLiteral("获取收盘价成功。"));
        EXPECT_FALSE(dialog.ended()) << "开始 never closes the dialog";
        dialog.press(kClose);
    });
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].path, QByteArray(kDayPath));
    EXPECT_EQ(server.requests()[0].user_agent, QByteArray("VezOva"));
    EXPECT_EQ(market_value(), QStringLiteral("13500.00"));
    EXPECT_EQ(find_closing_price(store.closing_prices, u"600000")->name, u"PF");
    EXPECT_NE(find_closing_price(store.closing_prices, u"000001"), nullptr);
    EXPECT_EQ(testing::read_bytes(target()).size(), 34u);
    EXPECT_TRUE(saved_to_disk());
}

// A server that answers without the day's file is not a network failure: the user is told which.
TEST_F(ClosingPriceFetchDialogTest, AFailedDownloadSaysWhyAndChangesNothing) {
    // 17 bytes at a price of 11.00, which differs from the stored 12.00: the checks can tell the
    // old file, the stored price and a new download apart.
    testing::write_bytes(target(), std::string("600000,PF,11.00\r\n"));
    const struct {
        int status;
        std::u16string message;
    } cases[] = {
        {404, u"服务器上没有该日的收盘价文件（404）。"},
        {500, u"服务器未能提供该日的收盘价文件（500）。"},
    };
    for (const auto& c : cases) {
        // The error answers carry a well-formed price line, so importing the body in spite of its
        // status would show up as a price of 99.00.
        server.answer(kDayPath, {.status = c.status, .body = "600000,PF,99.00\r\n"});
        fetch(
            [](DeviceDialog& dialog) {
                start_on(dialog, make_date(2003, 2, 5));
                EXPECT_EQ(dialog.text(kStatus), QStringLiteral("下载收盘价出错。"));
                dialog.press(kClose);
            },
            {c.message});
        // Compares the title and the icon as well as the text.
        EXPECT_EQ(ui_seam::shown_messages().back().message,
                  (UserMessage{c.message, u"出错", MessageIcon::error}));
        EXPECT_EQ(find_closing_price(store.closing_prices, u"600000")->price, 12.0);
        EXPECT_EQ(testing::read_bytes(target()).size(), 17u) << "the previous file stays";
        EXPECT_EQ(market_value(), QStringLiteral("12000.00"));
    }
    // No server at all: then it is the network.
    shell.set_price_fetch_places({"http://127.0.0.1:9", target()});
    // Without an HTTP answer the status stays 0, which leads `download_failure` past its status
    // branches to the network message.
    fetch(
        [](DeviceDialog& dialog) {
            start_on(dialog, make_date(2003, 2, 5));
            dialog.press(kClose);
        },
        {u"下载收盘价文件失败！请检查网络连接。"});
    EXPECT_EQ(testing::read_bytes(target()).size(), 17u);
}

// A download that does not read as a price file replaces nothing: neither the file on disk nor
// one stored price, not even the lines before its fault.
TEST_F(ClosingPriceFetchDialogTest, ADownloadThatIsNoPriceFileChangesNothing) {
    testing::write_bytes(target(), std::string("600000,PF,11.00\r\n"));
    // A snapshot of codes and prices in list order, so an added record shows as well as a changed
    // price.
    const auto prices_now = [this] {
        std::vector<std::pair<std::u16string, double>> prices;
        for (const ClosingPrice& price : store.closing_prices)
            prices.emplace_back(price.code, price.price);
        return prices;
    };
    const auto before = prices_now();
    // Three ways to fail. The first body has a good line and then a 21-byte name, over the field
    // limit, so one record is read before the format error. The page has no comma in its first 16
    // bytes and fails in its first field. The empty body yields no records, which is refused even
    // though nothing in it is malformed.
    for (const char* body :
         {"000001,SFZ,9.99\r\n600000,AN-OVERLONG-NAME-HERE,13.50\r\n",
          "<html><body>Service temporarily unavailable, try later</body></html>", ""}) {
        SCOPED_TRACE(body);
        server.answer(kDayPath, {.body = body});
        fetch(
            [](DeviceDialog& dialog) {
                start_on(dialog, make_date(2003, 2, 5));
                EXPECT_EQ(dialog.text(kStatus), QStringLiteral("下载收盘价出错。"));
                dialog.press(kClose);
            },
            {u"下载的文件不是收盘价文件，未作任何改动。"});
        const std::string previous = "600000,PF,11.00\r\n";
        EXPECT_EQ(testing::read_bytes(target()),
                  std::vector<uint8_t>(previous.begin(), previous.end()))
            << "the previous file stays";
        EXPECT_EQ(prices_now(), before);
        EXPECT_EQ(market_value(), QStringLiteral("12000.00"));
        // Appending to a copy of the target path gives the same name as `arrival_of`, the place
        // where the download lands before it is accepted.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(target()) += ".download"));
    }
}

// A good day's file that fills the table is still the day's file: what fitted is stored and the
// user is told why the rest is not.
TEST_F(ClosingPriceFetchDialogTest, ADownloadThatFillsTheTableKeepsWhatFitted) {
    // Leaves one free place out of 65535. The filler codes run from 100000 to 165532 and so miss
    // the three codes in the day's file: 600000 is updated in place, 300750 takes the last place
    // and 688981 finds none.
    for (int code = 100000; store.closing_prices.size() < 65534; ++code)
        add_closing_price(store.closing_prices, to_u16(QString::number(code)), u"x", 1);
    const QByteArray day = "600000,PF,13.50\r\n300750,NDSD,200.00\r\n688981,ZXGJ,90\r\n";
    server.answer(kDayPath, {.body = day});
    fetch(
        [](DeviceDialog& dialog) {
            start_on(dialog, make_date(2003, 2, 5));
            // The import stopped early, so the status reports an error although the download was
            // accepted and its prices were stored.
            EXPECT_EQ(dialog.text(kStatus), QStringLiteral("处理收盘价出错。"));
            dialog.press(kClose);
        },
        {u"收盘价记录已满(65535条)，其余记录未能读入！"});
    EXPECT_EQ(find_closing_price(store.closing_prices, u"600000")->price, 13.5);
    EXPECT_NE(find_closing_price(store.closing_prices, u"300750"), nullptr);
    EXPECT_EQ(find_closing_price(store.closing_prices, u"688981"), nullptr);
    EXPECT_EQ(market_value(), QStringLiteral("13500.00"));
    EXPECT_EQ(testing::read_bytes(target()).size(), static_cast<size_t>(day.size()))
        << "the day's file is kept";
}

// A server that never stops sending is stopped at the largest price file: nothing changes.
TEST_F(ClosingPriceFetchDialogTest, AnEndlessDownloadStopsAtTheLargestPriceFile) {
    testing::write_bytes(target(), std::string("600000,PF,11.00\r\n"));
    // The 64 KiB block is sent over and over, so the size limit is what ends the download. The
    // server did answer here, which is why the size result has to be tested before the HTTP
    // status.
    server.answer(kDayPath, {.body = QByteArray(64 << 10, '9'), .delivery = Delivery::endless});
    fetch(
        [](DeviceDialog& dialog) {
            start_on(dialog, make_date(2003, 2, 5));
            EXPECT_EQ(dialog.text(kStatus), QStringLiteral("下载收盘价出错。"));
            dialog.press(kClose);
        },
        {u"下载的文件超过16 MB，不是收盘价文件，未作任何改动。"});
    EXPECT_EQ(testing::read_bytes(target()).size(), 17u) << "the previous file stays";
    EXPECT_EQ(find_closing_price(store.closing_prices, u"600000")->price, 12.0);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(target()) += ".download"));
}

// "关闭" ends a download that never ends at once, and an import under way as well: the import went
// into a copy, so not one price changes, and nothing is saved.
TEST_F(ClosingPriceFetchDialogTest, CloseDuringTheDownloadOrTheImportChangesNothing) {
    testing::write_bytes(target(), std::string("600000,PF,11.00\r\n"));
    server.answer(kDayPath,
                  {.body = "600000,PF,77.00\r\n", .delivery = Delivery::drip, .pace = 5ms});
    // About 493,000 lines in 8 MiB, enough to keep the import running when the 30 ms timer fires
    // and still below the size limit. Every line has the same code, so the table cannot fill up
    // and end the import early.
    const std::filesystem::path big = root / "big.txt";
    std::string lines;
    while (lines.size() < (size_t{8} << 20)) lines += "600000,PF,77.00\r\n";
    testing::write_bytes(big, lines);
    // Makes the later `nothing_saved` checks meaningful: the setup itself must not have left a
    // save behind.
    ASSERT_TRUE(nothing_saved());
    const std::pair<QString, std::function<void(DeviceDialog&)>> starts[] = {
        {QStringLiteral("正在下载收盘价..."),
         [](DeviceDialog& dialog) { start_on(dialog, make_date(2003, 2, 5)); }},
        {QStringLiteral("处理收盘价中..."),
         [&big](DeviceDialog& dialog) {
             // Index 1 is the second source, the file tab.
             dialog.select(kSource, 1);
             dialog.set_text(kPath, QString::fromStdString(big.string()));
             dialog.press(kStart);
         }},
    };
    for (const auto& [step, start] : starts) {
        QString closed_during;
        fetch([&](DeviceDialog& dialog) {
            // Set before `start`, which does not return until the step ends. The timer fires from
            // the event processing inside the download or the import, and the status it records
            // shows that the intended step was the one interrupted.
            QTimer::singleShot(30ms, &dialog, [&dialog, &closed_during] {
                closed_during = dialog.text(kStatus);
                dialog.press(kClose);
            });
            start(dialog);
            EXPECT_TRUE(dialog.ended()) << "关闭 ended the dialog from inside the step";
        });
        EXPECT_EQ(closed_during, step);
        // With a file of 77.00 prices half read, the stored price is still 12.00 because the
        // import's copy is dropped on cancelling.
        EXPECT_EQ(find_closing_price(store.closing_prices, u"600000")->price, 12.0);
        EXPECT_EQ(market_value(), QStringLiteral("12000.00"));
        EXPECT_EQ(testing::read_bytes(target()).size(), 17u);
        EXPECT_TRUE(nothing_saved());
    }
}

// "关闭", the navigation bar's "ok" and Esc each leave at once, a running download cancelled.
TEST_F(ClosingPriceFetchDialogTest, EachWayOutDuringADownloadCancelsItAndKeepsThePreviousFile) {
    testing::write_bytes(target(), std::string("600000,PF,11.00\r\n"));
    // The mouse click and the key press go through real widget events, so they also cover how the
    // navigation bar and the keyboard reach the dialog.
    const std::pair<const char*, std::function<void(DeviceDialog&)>> ways[] = {
        {"关闭", [](DeviceDialog& dialog) { dialog.press(kClose); }},
        {"ok",
         [](DeviceDialog& dialog) {
             QTest::mouseClick(dialog.findChild<QToolButton*>(QStringLiteral("navigation_ok")),
                               Qt::LeftButton);
         }},
        {"Esc",
         [](DeviceDialog& dialog) { QTest::keyClick(dialog.control(kDay), Qt::Key_Escape); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        // The stalled delivery keeps the download open, so it is the way out under test that ends
        // it. No message is scripted, since a cancelled download reports none.
        server.answer(
            kDayPath,
            {.body = QByteArray(4000, 'x'), .delivery = Delivery::stall_midway, .midway = 100});
        fetch([&leave](DeviceDialog& dialog) {
            QTimer::singleShot(100, &dialog, [&dialog, &leave] { leave(dialog); });
            start_on(dialog, make_date(2003, 2, 5));
            EXPECT_TRUE(dialog.ended());
        });
        EXPECT_EQ(testing::read_bytes(target()).size(), 17u);
        EXPECT_EQ(find_closing_price(store.closing_prices, u"600000")->price, 12.0);
    }
}

// Every "开始" shows its own progress from nothing.
TEST_F(ClosingPriceFetchDialogTest, EachStartShowsItsProgressFromNothing) {
    // Two lines are needed. The import sets the position to the number of records accepted before
    // the current one, so it ends at 1 here, while a single line would end at 0 and the check for
    // progress would fail.
    server.answer(kDayPath, {.body = "600000,PF,13.50\r\n000001,SFZ,8.00\r\n"});
    fetch(
        [this](DeviceDialog& dialog) {
            start_on(dialog, make_date(2003, 2, 5));
            ASSERT_EQ(dialog.text(kStatus), QStringLiteral("获取收盘价成功。"));
            EXPECT_GT(dialog.value(kProgress), 0);
            // The 404 keeps the second fetch from reaching the import, so the 0 seen afterwards
            // comes from the reset at the start of the fetch.
            server.answer(kDayPath, {.status = 404});
            start_on(dialog, make_date(2003, 2, 5));
            EXPECT_EQ(dialog.value(kProgress), 0);
            dialog.press(kClose);
        },
        {u"服务器上没有该日的收盘价文件（404）。"});
}

TEST_F(ClosingPriceFetchDialogTest, TheFileTabImportsTheChosenFileAndRefusesAnEmptyPath) {
    const std::filesystem::path file = root / "chosen.txt";
    testing::write_bytes(file, std::string("600000,PF,14.00\r\n"));
    fetch(
        [&](DeviceDialog& dialog) {
            EXPECT_TRUE(dialog.is_shown(kDay));
            EXPECT_FALSE(dialog.is_shown(kPath));
            EXPECT_EQ(dialog.text(kRowLabel), QStringLiteral("日期"));
            dialog.select(kSource, 1);
            EXPECT_EQ(dialog.text(kRowLabel), QStringLiteral("文件"));
            EXPECT_FALSE(dialog.is_shown(kDay));
            EXPECT_TRUE(dialog.is_shown(kPath) && dialog.is_shown(kBrowse));
            // The path is still empty, so the import fails to open a file and shows the one
            // message this test expects. The start button works again afterwards, which the second
            // press relies on.
            dialog.press(kStart);
            EXPECT_EQ(dialog.text(kStatus), QStringLiteral("处理收盘价出错。"));
            // The choice must be waiting before the browse button opens the file chooser.
            ui_seam::script_file_choice(file);
            dialog.press(kBrowse);
            EXPECT_EQ(dialog.text(kPath), QString::fromStdU16String(file.u16string()));
            dialog.press(kStart);
            EXPECT_EQ(dialog.text(kStatus), QStringLiteral("获取收盘价成功。"));
            dialog.press(kClose);
        },
        {u"打开收盘价数据文件出错！"});
    // The file tab never contacts the server.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(market_value(), QStringLiteral("14000.00"));
}

TEST_F(ClosingPriceFetchDialogTest, TheInputPanelStaysAsItIsAndTheDialogScrollsToItsButtons) {
    // Begins from a known state, so that a panel seen inside the dialog could only have been
    // raised by opening it.
    hide_input_panel();
    fetch([](DeviceDialog& dialog) {
        EXPECT_FALSE(input_panel_on());
        EXPECT_FALSE(dialog.scroll_bar_shown());
        show_input_panel();
        EXPECT_TRUE(dialog.scroll_bar_shown()) << "开始 and 关闭 lie under the panel";
        dialog.press(kClose);
    });
    // The panel outlives the dialog, so it is hidden again for the tests that follow.
    hide_input_panel();
}

// The refusal comes from `daily_price_url` before a download object exists, yet it ends in the
// same status as a failed download because both pass through `failed`.
TEST_F(ClosingPriceFetchDialogTest, AServerAddressThatIsNotHttpIsRefusedBeforeAnyRequest) {
    shell.set_price_fetch_places({"ftp://127.0.0.1:21", target()});
    fetch(
        [](DeviceDialog& dialog) {
            start_on(dialog, make_date(2003, 2, 5));
            EXPECT_EQ(dialog.text(kStatus), QStringLiteral("下载收盘价出错。"));
            dialog.press(kClose);
        },
        {u"收盘价服务器地址无效，只能以http://或https://开头！"});
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace pw
