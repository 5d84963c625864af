/*
 * Starts complete programs on a temporary data folder and checks both what the user is shown and
 * what is on disk afterwards. A test first lays files in the folder and queues its answers to
 * dialogs and messages through ui_seam, because start() and dispatch() run those answers while
 * they wait for the user. It then drives the shell with commands, taps or menu choices and reads
 * the data file back into a separate Store. A restart is a further Program on the same folder, and
 * the earlier one must be destroyed first because it holds the folder lock.
 */
#include "shell/program.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <map>

#include "accounts/account_form.h"
#include "common/number_reading.h"
#include "common/text_encoding.h"
#include "platform/device_dialog.h"
#include "platform/list_view.h"
#include "platform/menu_bar.h"
#include "platform/picture_button.h"
#include "platform/ui_seam.h"
#include "prices/closing_prices.h"
#include "resources/account_dialogs.h"
#include "resources/price_dialogs.h"
#include "resources/shell_dialogs.h"
#include "screen_kit/commands.h"
#include "securities/fee_schedules.h"
#include "securities/securities_screen.h"
#include "securities/trade_checks.h"
#include "securities/trade_storage.h"
#include "shell/summary_lines.h"
#include "startup/startup.h"
#include "store/data_file.h"
#include "store/password.h"
#include "testing/price_server.h"
#include "testing/temp_folder.h"
#include "testing/ui_actions.h"

namespace pw {
namespace {

using testing::TempFolder;

// The exit codes the shell asked the program to end with.
struct QuitWatch {
    // The connection keeps this object's address and is not undone when the watch is destroyed, so
    // a watch must stay in place for as long as the shell may still ask to quit. The Program's own
    // handler for the signal stays connected beside it.
    explicit QuitWatch(Shell& shell) {
        QObject::connect(&shell, &Shell::quit_requested,
                         [this](int code) { codes.push_back(code); });
    }
    // In the order asked. An empty list means the program was kept running, which the failed-save
    // test relies on.
    std::vector<int> codes;
};

// Gives each test its own folder and a fresh script. Nothing is started here: a test decides what
// the folder holds before it calls program() and start().
class ProgramTest : public ::testing::Test {
  protected:
    // Scripting must be on before a Program starts, since start() can already show messages and
    // the password prompt.
    void SetUp() override {
        ui_seam::start_scripting();
        // An empty price file: the starts show no import message.
        testing::write_bytes(paths().price_file, std::string());
    }
    void TearDown() override { ui_seam::stop_scripting(); }

    // Returns a program that is not yet started, so a test can still script dialogs or set a timer
    // that refers to it. With 0 milliseconds the splash does not hold up the test. The price
    // server, contact and other settings keep their defaults.
    std::unique_ptr<Program> program(int splash_milliseconds = 0) {
        AppSettings settings;
        settings.root = root.path();
        return std::make_unique<Program>(settings, splash_milliseconds);
    }

    // Every file under the data folder with its bytes.
    std::map<std::filesystem::path, std::vector<uint8_t>> files_on_disk() const {
        std::map<std::filesystem::path, std::vector<uint8_t>> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path())) {
            // Folders are left out, so the maps of two moments differ when a regular file was
            // added, removed or rewritten, but not when an empty folder appeared.
            if (entry.is_regular_file()) files[entry.path()] = testing::read_bytes(entry.path());
        }
        return files;
    }

    // Clicks the button as a user would, so a hidden button with the same id is passed over. It
    // returns right after the click because the click can replace the screen, and the other
    // pointers in the list may then no longer be valid. A missing button is a test failure but
    // does not stop the test.
    static void tap_picture(Program& program, int id) {
        for (PictureButton* button :
             program.shell().window().client()->findChildren<PictureButton*>()) {
            if (button->id() == id && button->isVisible()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no picture button " << id << " on the screen";
    }

    // The argument goes into the file exactly as given. Callers pass a verifier for a present-day
    // file, or the plain password itself to imitate an old one.
    void save_with_password(const std::u16string& password_check) {
        Store store;
        store.accounts.add({.name = u"现金1", .kind = 1});
        store.password_check = password_check;
        // Written by hand, as an old file would be: no upgrade of a plain password.
        testing::write_bytes(paths().data_file, encode_data_file(store, local_now()));
    }

    // Built from the folder as the test spells it, while Program resolves the folder first. Tests
    // that compare a message containing a path therefore need the temporary folder's path to be in
    // its resolved form already.
    DevicePaths paths() const { return device_paths(root.path()); }

    // Just the texts, in the order shown. Tests that care about the caption or icon look at
    // shown_messages() themselves.
    static std::vector<std::u16string> shown_texts() {
        std::vector<std::u16string> texts;
        for (const ShownMessage& shown : ui_seam::shown_messages())
            texts.push_back(shown.message.text);
        return texts;
    }

    // A fixture member outlives the locals of a test body, so a Program held there is gone before
    // the folder object is destroyed.
    TempFolder root;
};

TEST_F(ProgramTest, AFirstStartBuildsTheDefaultsAndShowsTheMainScreen) {
    // SetUp put an empty price file there; this test needs it to be missing altogether.
    std::filesystem::remove(paths().price_file);
    // No price file: the open failure, once for the defaults and once for the reload.
    auto started = program();
    ASSERT_TRUE(started->start());
    EXPECT_EQ(started->store().accounts.front().name, u"现金1");
    EXPECT_EQ(started->shell().state().active_book, ActiveBook::main_screen);
    const auto buttons = started->shell().window().client()->findChildren<PictureButton*>();
    std::vector<int> ids;
    for (const PictureButton* button : buttons) ids.push_back(button->id());
    // The order of the child widgets is not what is tested, so the ids are sorted before they are
    // compared with the ascending list.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{0x8804, 0x8805, 0x8806, 0x8807, 0x8905}));
    ASSERT_NE(started->shell().window().menu_bar(), nullptr);
    EXPECT_EQ(started->shell().window().menu_bar()->number(), 126);
    EXPECT_EQ(started->shell().window().menu_bar()->button_texts(),
              QStringList{QStringLiteral("关于")});
    EXPECT_EQ(shown_texts(), std::vector<std::u16string>{}) << "no price file is no error";
}

// The holdings list of the account the user taps, row by row, and the line that dates its prices.
struct ShownHoldings {
    // Compared as a whole by the restart test: a changed cell, a row in another place or another
    // price day makes two of these unequal.
    std::vector<QStringList> rows;
    std::u16string price_day;
    friend bool operator==(const ShownHoldings&, const ShownHoldings&) = default;
};

// Opens the securities book, taps the first account and copies what its list shows. The shell is
// left on that holdings list. Failures are recorded with ADD_FAILURE because the fatal assertions
// of GoogleTest cannot be used in a function that returns a value; the caller then gets an empty
// result.
ShownHoldings shown_holdings(Shell& shell) {
    // Finds a list by its object name, for example "list0x8805" for id 0x8805. Replaced screens
    // are deleted first, as a list waiting for its deletion could otherwise be found under the
    // same name. The lookup is repeated after each step instead of keeping a pointer, since
    // opening a screen can replace the list.
    const auto list = [&shell](int id) {
        testing::finish_deferred_deletes();
        return shell.window().client()->findChild<ListView*>(
            QStringLiteral("list0x%1").arg(id, 4, 16));
    };
    shell.dispatch(command::kOpenSecurities);
    ShownHoldings shown;
    if (!list(0x8805)) {
        ADD_FAILURE() << "no account list";
        return shown;
    }
    list(0x8805)->tap_row(0);
    if (!list(SecuritiesScreen::kListId)) {
        ADD_FAILURE() << "no holdings list";
        return shown;
    }
    const ListModel* model = list(SecuritiesScreen::kListId)->list_model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->text(row, column);
        shown.rows.push_back(cells);
    }
    // Without such a line price_day stays empty, and a caller that compares it with a date fails
    // there.
    for (const SummaryLine& line : summary_lines(shell.state(), u""))
        if (line.text.starts_with(u"收盘价")) shown.price_day = line.text;
    return shown;
}

// Code, name and price as text, the way a trade form takes them; read_number turns the price into
// the number that is stored.
struct HeldSecurity {
    std::u16string code, name, price;
};

// The data folder of an earlier run: account 甲 bought `quantity` of each security at its price,
// which is stored; there is no start-up price file.
void save_folder_holding(const DevicePaths& paths, const std::vector<HeldSecurity>& securities,
                         const std::u16string& quantity) {
    // The store is filled through the program's own checks and storing functions, so the file
    // holds what a real purchase would leave. The order matters: fee schedules, account and
    // closing price have to be there before the trade is checked against them.
    Store store;
    create_default_fee_schedules(store.fee_schedules);
    Account* account = save_account_form(
        store, {.name = u"甲", .phone = u"1000000", .opening_date = make_date(2026, 1, 5)}, nullptr,
        ActiveBook::securities);
    HoldingLists holdings;
    for (const HeldSecurity& security : securities) {
        add_closing_price(store.closing_prices, security.code, security.name,
                          read_number(security.price));
        const TradeCheck bought = check_buy_sell(
            {store.closing_prices, store.fee_schedules, holdings, *account}, TradeDirection::buy,
            {.date = make_date(2026, 12, 1),
             .code = security.code,
             .price = security.price,
             .quantity = quantity});
        // A failed assertion here leaves just this helper, before the data file is written. The
        // calling test goes on and fails later for want of holdings.
        ASSERT_TRUE(std::holds_alternative<SecuritiesValues>(bought));
        // The same holdings object goes into the next check, so later purchases are checked
        // against the earlier ones.
        store_securities_record(store, holdings, std::get<SecuritiesValues>(bought));
    }
    testing::write_bytes(paths.data_file, encode_data_file(store, local_now()));
    std::filesystem::remove(paths.price_file);
}

// A typed closing price and the holding it values come back after a restart, without any
// start-up price file.
TEST_F(ProgramTest, StoredPricesAndTheirHoldingsLastARestart) {
    // 10 pieces at 1999.99 are worth 19999.90, the text expected in column 3 below.
    save_folder_holding(paths(), {{u"600519", u"贵州茅台", u"1999.99"}}, u"10");

    auto started = program();
    ASSERT_TRUE(started->start());
    EXPECT_EQ(shown_texts(), std::vector<std::u16string>{});
    const Store& loaded = started->store();
    ASSERT_EQ(loaded.closing_prices.size(), 1u);
    EXPECT_EQ(loaded.closing_prices.begin()->price, 1999.99);
    const ShownHoldings shown = shown_holdings(started->shell());
    ASSERT_EQ(shown.rows.size(), 1u);
    EXPECT_EQ(shown.rows[0][0], QStringLiteral("600519"));
    EXPECT_EQ(shown.rows[0][3], QStringLiteral("19999.90"));
}

// Prices from a picked file, from the price server and typed in all end in the data file: the
// next start, without any start-up price file, lists the same holdings at the same values.
TEST_F(ProgramTest, ImportedDownloadedAndTypedPricesLastARestart) {
    // The stored prices differ from the ones fetched later, so a price that was not taken over
    // shows. With 100 pieces each, the values start at 150000, 1000 and 400; the new prices
    // 1999.99, 11.02 and 4.012 make them 199999.00, 1102.00 and 401.20.
    save_folder_holding(paths(),
                        {{u"600519", u"贵州茅台", u"1500"},
                         {u"000001", u"平安银行", u"10"},
                         {u"510300", u"沪深300ETF", u"4"}},
                        u"100");
    const std::filesystem::path picked = root / "picked.txt";
    testing::write_bytes(picked, to_gbk(u"600519,贵州茅台,1999.99\r\n"));
    testing::PriceServer server;
    // The path carries the day picked in the dialog, 11 December 2026, as 20261211. A request for
    // another day would not match this answer.
    server.answer("/download/stockdata/20261211.txt", {.body = "000001,PAYH,11.02\r\n"});

    AppSettings settings;
    settings.root = root.path();
    settings.price_server = server.base_url().toStdString();
    auto first = std::make_unique<Program>(settings, 0);
    ASSERT_TRUE(first->start());
    Shell& shell = first->shell();
    // Called for its effect: the securities book and the account's holdings are open when the two
    // price commands below are sent.
    shown_holdings(shell);
    using namespace closing_price_fetch_dialog;
    // One opening of the dialog serves both sources. Source 1 reads the picked file, then source 0
    // asks the server for the chosen day, so the second start must work after the first without
    // reopening.
    ui_seam::script_dialog(124, [&](DeviceDialog& dialog) {
        dialog.select(kSource, 1);
        dialog.set_text(kPath, QString::fromStdString(picked.string()));
        dialog.press(kStart);
        dialog.select(kSource, 0);
        dialog.set_date(kDay, make_date(2026, 12, 11));
        dialog.press(kStart);
        dialog.press(kClose);
    });
    shell.dispatch(command::kFetchClosingPrices);
    ui_seam::script_dialog(435, [](DeviceDialog& dialog) {
        dialog.set_text(closing_price_dialog::kCode, QStringLiteral("510300"));
        dialog.set_text(closing_price_dialog::kPrice, QStringLiteral("4.012"));
        dialog.press(closing_price_dialog::kAdd);
    });
    shell.dispatch(command::kEnterClosingPrice);
    // Covers the start, the import, the download and the typed price together: none of them had
    // anything to report.
    EXPECT_EQ(shown_texts(), std::vector<std::u16string>{});
    const ShownHoldings before = shown_holdings(shell);
    ASSERT_EQ(before.rows.size(), 3u);
    EXPECT_EQ(before.rows[0][3], QStringLiteral("199999.00")) << "the picked file's price";
    EXPECT_EQ(before.rows[1][3], QStringLiteral("1102.00")) << "the downloaded price";
    EXPECT_EQ(before.rows[2][3], QStringLiteral("401.20")) << "the typed price";
    EXPECT_EQ(before.price_day, u"收盘价: 2026-12-11") << "the downloaded day is the oldest";
    // Releases the folder lock. While the first program lives, the second start would just raise
    // its window and return false.
    first.reset();

    auto second = std::make_unique<Program>(settings, 0);
    ASSERT_TRUE(second->start());
    EXPECT_EQ(shown_texts(), std::vector<std::u16string>{});
    EXPECT_EQ(shown_holdings(second->shell()), before);
}

// A damaged data file kept aside without the window (by `pursewell-data init`) is told by the
// program's next start, once.
TEST_F(ProgramTest, ADamagedFileKeptAsideByAnotherRunIsToldOnce) {
    // Half of a valid file cannot be loaded, which makes the start-up sequence set it aside and
    // use the defaults.
    std::vector<uint8_t> damaged = encode_data_file(Store(), local_now());
    damaged.resize(damaged.size() / 2);
    testing::write_bytes(paths().data_file, damaged);
    {
        // Plays the other run: the start-up sequence without a Program, so the message is not
        // shown and the notice stays for later. Saving afterwards puts a readable data file in
        // place, and the next start then has just the old damage to tell of.
        Store store;
        run_startup_sequence(store, paths());
        ASSERT_TRUE(save_data_file(store, paths().data_file).saved);
    }
    const std::u16string told = u"数据文件曾无法读入，程序已改用默认数据。原文件已另存为" +
                                paths().damaged_copy.u16string() + u"。";
    ui_seam::script_message(told);
    // The Program is a temporary that dies at the end of this check, which frees the lock for the
    // second start below.
    ASSERT_TRUE(program()->start());
    EXPECT_EQ(shown_texts(), std::vector<std::u16string>{told});
    // Starting the script afresh empties the record of shown messages, so the last check sees
    // those of the second start alone.
    ui_seam::stop_scripting();
    ui_seam::start_scripting();
    ASSERT_TRUE(program()->start());
    EXPECT_EQ(shown_texts(), std::vector<std::u16string>{}) << "told once";
}

// An undo log that is not the data file's (a backup copied in, say) is kept aside, and the user is
// told at start that older changes can no longer be taken back.
TEST_F(ProgramTest, AnUndoLogOfAnotherFileIsKeptAsideAndTold) {
    Store store;
    store.accounts.add({.name = u"现金1", .kind = 1});
    testing::write_bytes(paths().data_file, encode_data_file(store, local_now()));
    std::filesystem::path log = paths().data_file;
    // Appended with += to get the data file's name plus ".undo" in the same folder; the / operator
    // would make it an entry below the data file.
    log += ".undo";
    testing::write_bytes(log, std::string("not a log"));
    const std::u16string told =
        u"撤销记录不属于这个数据文件，已另存为" + log.u16string() + u".old。以前的修改不能再撤销。";
    ui_seam::script_message(told);
    ASSERT_TRUE(program()->start());
    EXPECT_EQ(shown_texts(), std::vector<std::u16string>{told});
    std::filesystem::path kept = log;
    kept += ".old";
    const std::vector<uint8_t> kept_bytes = testing::read_bytes(kept);
    // The log was moved aside with its content unchanged, not emptied or rewritten.
    EXPECT_EQ(std::string(kept_bytes.begin(), kept_bytes.end()), "not a log");
}

TEST_F(ProgramTest, AWrongPasswordKeepsAskingAndCancelEndsWithoutSaving) {
    save_with_password(make_password_verifier(u"1234"));
    const auto before = testing::read_bytes(paths().data_file);
    int prompts = 0;
    // Handles one opening of the prompt from start to end: the wrong try, the refusal and the
    // cancel. That prompts ends at 1 shows the same dialog stayed open after the refusal instead
    // of a new one being shown.
    auto wrong_then_cancel = [&](DeviceDialog& dialog) {
        ++prompts;
        EXPECT_EQ(dialog.caption(), QStringLiteral("密码验证"));
        dialog.set_text(password_prompt::kPassword, QStringLiteral("4321"));
        dialog.press(kIdOk);
        EXPECT_FALSE(dialog.ended()) << "a wrong password keeps the prompt open";
        EXPECT_TRUE(dialog.text(password_prompt::kPassword).isEmpty());
        EXPECT_EQ(dialog.focused_id(), password_prompt::kPassword);
        dialog.press(kIdCancel);
    };
    ui_seam::script_dialog(116, wrong_then_cancel);
    // The refusal comes up inside the press of OK in the script above, so its answer has to be
    // queued before start().
    ui_seam::script_message(u"密码错误，请确认你的输入!");
    auto started = program();
    EXPECT_FALSE(started->start()) << "cancelling ends the program";
    EXPECT_EQ(prompts, 1);
    ASSERT_FALSE(ui_seam::shown_messages().empty());
    const ShownMessage& wrong = ui_seam::shown_messages().back();
    EXPECT_EQ(wrong.message,
              (UserMessage{u"密码错误，请确认你的输入!", u"错误", MessageIcon::error}));
    EXPECT_EQ(testing::read_bytes(paths().data_file), before) << "nothing saved";
}

TEST_F(ProgramTest, TheRightPasswordOpensTheMainScreen) {
    save_with_password(make_password_verifier(u"1234"));
    ui_seam::script_dialog(116, [](DeviceDialog& dialog) {
        dialog.type(password_prompt::kPassword, QStringLiteral("1234"));
        dialog.press(kIdOk);
        EXPECT_TRUE(dialog.ended());
    });
    auto started = program();
    ASSERT_TRUE(started->start());
    // Exactly one prompt: the right password is accepted the first time.
    EXPECT_EQ(ui_seam::shown_dialogs(), std::vector<int>{116});
    EXPECT_TRUE(ui_seam::shown_messages().empty()) << "no refusal";
    EXPECT_EQ(started->shell().state().active_book, ActiveBook::main_screen);
    EXPECT_EQ(started->shell().window().menu_bar()->number(), Shell::kMainScreenMenuBar);
}

TEST_F(ProgramTest, EnterConfirmsThePromptAndEscCancelsIt) {
    save_with_password(make_password_verifier(u"1234"));
    ui_seam::script_dialog(116, [](DeviceDialog& dialog) {
        dialog.type(password_prompt::kPassword, QStringLiteral("1234"));
        // The key goes to the password field, where the user's focus is, not to the dialog itself.
        // The result tells whether it counted as OK or as cancel.
        QTest::keyClick(dialog.control(password_prompt::kPassword), Qt::Key_Return);
        EXPECT_EQ(dialog.result(), kIdOk);
    });
    auto first = program();
    EXPECT_TRUE(first->start());
    first.reset();

    ui_seam::script_dialog(116, [](DeviceDialog& dialog) {
        dialog.type(password_prompt::kPassword, QStringLiteral("12"));
        // The two characters typed are not checked on the way out: no refusal is scripted for this
        // prompt.
        QTest::keyClick(dialog.control(password_prompt::kPassword), Qt::Key_Escape);
        EXPECT_EQ(dialog.result(), kIdCancel);
    });
    auto second = program();
    EXPECT_FALSE(second->start());
}

TEST_F(ProgramTest, AnOldPlainPasswordIsAcceptedAndUpgradedAtTheNextSave) {
    // The plain text itself is stored, not a verifier. The start has to accept it, and the save
    // made on exit has to write a verifier that still matches the same password.
    save_with_password(u"abc");
    ui_seam::script_dialog(116, [](DeviceDialog& dialog) {
        dialog.set_text(password_prompt::kPassword, QStringLiteral("abc"));
        dialog.press(kIdOk);
    });
    auto started = program();
    ASSERT_TRUE(started->start());
    QuitWatch quit(started->shell());
    started->shell().dispatch(command::kExit);
    EXPECT_EQ(quit.codes, std::vector<int>{0});
    Store saved;
    ASSERT_EQ(load_data_file(saved, paths().data_file).outcome, LoadOutcome::loaded);
    EXPECT_TRUE(is_password_verifier(saved.password_check));
    EXPECT_TRUE(verify_password(saved, u"abc"));
}

TEST_F(ProgramTest, SettingAPasswordChecksBothEntriesAndSavesAtOnce) {
    auto started = program();
    ASSERT_TRUE(started->start());
    ui_seam::script_dialog(118, [](DeviceDialog& dialog) {
        EXPECT_EQ(dialog.caption(), QStringLiteral("设定密码"));
        EXPECT_EQ(dialog.focused_id(), set_password_dialog::kNewPassword);
        dialog.type(set_password_dialog::kNewPassword, QStringLiteral("123456789"));
        // Nine characters typed, eight kept: the 9 is dropped by the field itself, before OK is
        // pressed.
        EXPECT_EQ(dialog.text(set_password_dialog::kNewPassword), QStringLiteral("12345678"))
            << "at most 8";
        dialog.type(set_password_dialog::kRepeatedPassword, QStringLiteral("1234"));
        dialog.press(kIdOk);
        EXPECT_FALSE(dialog.ended());
        EXPECT_EQ(dialog.focused_id(), set_password_dialog::kNewPassword);
        // Just the second field is filled again. The first still holds 12345678 after the refusal,
        // so the two now match.
        dialog.set_text(set_password_dialog::kRepeatedPassword, QStringLiteral("12345678"));
        dialog.press(kIdOk);
    });
    ui_seam::script_message(u"确认密码和密码不匹配!");
    started->shell().dispatch(command::kSetPassword);
    ASSERT_EQ(ui_seam::shown_messages().size(), 1u);
    EXPECT_EQ(ui_seam::shown_messages()[0].message,
              (UserMessage{u"确认密码和密码不匹配!", u"错误", MessageIcon::error}));
    Store saved;
    // Read while the program is still running, so the password cannot have come from the save on
    // exit.
    ASSERT_EQ(load_data_file(saved, paths().data_file).outcome, LoadOutcome::loaded);
    EXPECT_TRUE(verify_password(saved, u"12345678")) << "saved as soon as the dialog closed";

    ui_seam::script_dialog(118, [](DeviceDialog& dialog) { dialog.press(kIdOk); });
    started->shell().dispatch(command::kSetPassword);
    ASSERT_EQ(load_data_file(saved, paths().data_file).outcome, LoadOutcome::loaded);
    EXPECT_FALSE(has_password(saved)) << "two empty entries remove the password";
}

// Both fields keep the same first 8 characters: what the user typed twice opens the program.
TEST_F(ProgramTest, ALongPasswordSetIsAcceptedWhenTypedTheSameWayAtTheNextStart) {
    // Eleven characters, of which both set-password fields and the later prompt keep "abcdefgh".
    // If one of them cut at another length, the user would be locked out by a password typed the
    // same way.
    const QString typed = QStringLiteral("abcdefghijk");
    {
        auto first = program();
        ASSERT_TRUE(first->start());
        ui_seam::script_dialog(118, [&](DeviceDialog& dialog) {
            dialog.type(set_password_dialog::kNewPassword, typed);
            dialog.type(set_password_dialog::kRepeatedPassword, typed);
            dialog.press(kIdOk);
        });
        first->shell().dispatch(command::kSetPassword);
    }
    ui_seam::script_dialog(116, [&](DeviceDialog& dialog) {
        dialog.type(password_prompt::kPassword, typed);
        dialog.press(kIdOk);
        EXPECT_TRUE(dialog.ended()) << "no refusal";
    });
    auto second = program();
    EXPECT_TRUE(second->start());
}

TEST_F(ProgramTest, CancellingTheSetPasswordDialogChangesNothing) {
    auto started = program();
    ASSERT_TRUE(started->start());
    ui_seam::script_dialog(118, [](DeviceDialog& dialog) {
        dialog.type(set_password_dialog::kNewPassword, QStringLiteral("1"));
        dialog.type(set_password_dialog::kRepeatedPassword, QStringLiteral("1"));
        dialog.press(kIdCancel);
        EXPECT_TRUE(dialog.ended());
        EXPECT_EQ(dialog.result(), kIdCancel);
    });
    started->shell().dispatch(command::kSetPassword);
    EXPECT_EQ(ui_seam::shown_dialogs(), std::vector<int>{118});
    EXPECT_FALSE(has_password(started->store()));
    // The start made its defaults in memory without writing them, so a data file here could come
    // from nothing but the cancelled dialog.
    EXPECT_FALSE(std::filesystem::exists(paths().data_file));
}

TEST_F(ProgramTest, TheCloseBoxSavesAndQuitsLikeTheExitButton) {
    auto started = program();
    ASSERT_TRUE(started->start());
    QuitWatch quit(started->shell());
    // close() returns false because the window refuses the close event; the shell saves and asks
    // to quit instead, with code 0 as the exit button does.
    EXPECT_FALSE(started->shell().window().close()) << "the window stays until the program quits";
    EXPECT_EQ(quit.codes, std::vector<int>{0});
    Store saved;
    EXPECT_EQ(load_data_file(saved, paths().data_file).outcome, LoadOutcome::loaded);
    EXPECT_EQ(saved.accounts.front().name, u"现金1");
}

TEST_F(ProgramTest, AChangeTheDiskDoesNotHoldKeepsTheProgramRunning) {
    auto started = program();
    // The folder is put in the way after start(), which would otherwise meet it when reading the
    // data.
    ASSERT_TRUE(started->start());
    // A folder where the data file should be: it cannot be replaced.
    std::filesystem::create_directories(paths().data_file / "occupied");
    ui_seam::script_dialog(118, [](DeviceDialog& dialog) {
        dialog.type(set_password_dialog::kNewPassword, QStringLiteral("1"));
        dialog.type(set_password_dialog::kRepeatedPassword, QStringLiteral("1"));
        dialog.press(kIdOk);
    });
    // The scripted text leaves out the reason line that follows in the shown message; the complete
    // texts are compared below.
    ui_seam::script_message(u"密码已设定，但数据文件保存失败！");
    started->shell().dispatch(command::kSetPassword);
    QuitWatch quit(started->shell());
    ui_seam::script_message(u"数据文件保存失败，程序没有退出！");
    started->shell().dispatch(command::kExit);
    EXPECT_TRUE(quit.codes.empty());
    EXPECT_EQ(shown_texts(), (std::vector<std::u16string>{
                                 u"密码已设定，但数据文件保存失败！\n原因：同名的文件夹已存在。",
                                 u"数据文件保存失败，程序没有退出！\n原因：同名的文件夹已存在。"}));
    ASSERT_EQ(ui_seam::shown_messages().size(), 2u);
    EXPECT_EQ(ui_seam::shown_messages()[1].message.caption, u"出错");

    std::filesystem::remove_all(paths().data_file);  // the user makes room
    started->shell().dispatch(command::kExit);
    EXPECT_EQ(quit.codes, std::vector<int>{0});
    Store saved;
    ASSERT_EQ(load_data_file(saved, paths().data_file).outcome, LoadOutcome::loaded);
    // The password was set while saving failed. It stayed in memory and reached the disk with the
    // first save that worked.
    EXPECT_TRUE(verify_password(saved, u"1"));
}

// Nothing would be lost: a save that fails at the end does not keep the user in.
TEST_F(ProgramTest, WithEveryChangeOnDiskAFailedExitSaveStillQuits) {
    auto started = program();
    ASSERT_TRUE(started->start());
    // No data file has been written so far, just the defaults built in memory. Those do not count
    // as a change that would be lost, so the failed save neither shows a message nor stops the
    // exit.
    std::filesystem::create_directories(paths().data_file / "occupied");
    QuitWatch quit(started->shell());
    started->shell().dispatch(command::kExit);
    EXPECT_EQ(quit.codes, std::vector<int>{0});
    EXPECT_TRUE(ui_seam::shown_messages().empty());
}

// However the folder is spelt, a second start finds the first and only raises it.
TEST_F(ProgramTest, ASecondStartOnAnySpellingOfTheFolderOnlyRaisesTheFirst) {
    auto first = program();
    ASSERT_TRUE(first->start());
    int raised = 0;
    QObject::connect(&first->single_instance(), &SingleInstance::raise_requested,
                     [&] { ++raised; });
    TempFolder elsewhere;
    const std::filesystem::path link = elsewhere / "link";
    std::filesystem::create_directory_symlink(root.path(), link);
    // The plain path, one with a trailing slash, one through "." and a symbolic link from another
    // folder. All four resolve to the same folder, and so to the same lock and the same running
    // window.
    const std::string spellings[] = {root.path().string(), root.path().string() + "/",
                                     (root.path() / "." / "").string(), link.string()};
    int starts = 0;
    for (const std::string& spelling : spellings) {
        AppSettings settings;
        settings.root = spelling;
        Program second(settings, 0);
        EXPECT_FALSE(second.start()) << spelling;
        EXPECT_EQ(second.exit_code(), 0);
        ++starts;
        // The request reaches the first program through the event loop, so the test lets it run
        // for up to 2 seconds. The count is kept over the rounds and has to reach 1, 2, 3 and 4 in
        // turn.
        EXPECT_TRUE(QTest::qWaitFor([&] { return raised == starts; }, 2000))
            << spelling << ": the first heard of it";
    }
    EXPECT_FALSE(std::filesystem::exists(paths().data_file)) << "the second start touched nothing";
}

// Without the folder's lock nothing would keep a second writer out: the program does not run.
TEST_F(ProgramTest, AFolderThatCannotBeLockedIsRefusedWithTheReason) {
    testing::write_bytes(root / "file", std::string("x"));
    AppSettings settings;
    // A regular file stands where a folder is needed, so "data" cannot exist below it and the lock
    // fails with an error instead of finding the folder busy.
    settings.root = root / "file" / "data";
    const std::u16string refusal =
        u"无法锁定数据文件夹（路径中有一项不是文件夹），程序不能运行：两个程序同时修改数据会丢失修"
        u"改。";
    ui_seam::script_message(refusal);
    Program refused(settings, 0);
    EXPECT_FALSE(refused.start());
    EXPECT_EQ(refused.exit_code(), 1) << "a refused start is no normal end";
    EXPECT_EQ(shown_texts(), std::vector<std::u16string>{refusal});
}

TEST_F(ProgramTest, ClosingTheWindowDuringTheSplashEndsWithoutWriting) {
    save_with_password(make_password_verifier(u"1234"));
    const auto before = files_on_disk();
    auto started = program(60000);
    // Fires inside start(), while the splash waits for its 60 seconds. The close makes the shell
    // ask to quit, which ends the wait, and start() returns before the start-up sequence reads the
    // data or the password prompt opens; that is why no prompt is scripted.
    QTimer::singleShot(50, [&] { started->shell().window().close(); });
    EXPECT_FALSE(started->start()) << "the program ends";
    EXPECT_EQ(files_on_disk(), before) << "nothing written, not even a backup";
}

TEST_F(ProgramTest, ClosingTheWindowAtThePasswordPromptEndsWithoutWriting) {
    save_with_password(make_password_verifier(u"1234"));
    const auto before = files_on_disk();
    auto started = program();
    ui_seam::script_dialog(116, [&](DeviceDialog& dialog) {
        dialog.type(password_prompt::kPassword, QStringLiteral("12"));
        started->shell().window().close();
        EXPECT_TRUE(dialog.ended()) << "the close ended the prompt";
        // 0 is neither OK nor cancel: the dialog was ended from outside. start() still treats the
        // prompt as cancelled and returns false.
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_EQ(started->shell().window().menu_bar(), nullptr)
            << "nothing to choose before the main screen";
    });
    EXPECT_FALSE(started->start());
    EXPECT_EQ(files_on_disk(), before);
}

// The menu item that replaces its own menu bar, tapped as a user taps it, again and again.
TEST_F(ProgramTest, SwitchingBooksAndBackToTheMainScreenFromTheMenus) {
    auto started = program();
    ASSERT_TRUE(started->start());
    Shell& shell = started->shell();
    // Repeated because leftovers of one round, such as a second menu bar or a stale screen, would
    // show in the next. The bar is fetched anew at each step, since a choice can replace the very
    // bar it was made from.
    for (int round = 0; round < 3; ++round) {
        tap_picture(*started, command::kOpenHousehold);
        ASSERT_EQ(shell.window().menu_bar()->number(), 102);
        testing::choose_from_menu_bar(*shell.window().menu_bar(), command::kSwitchToSecurities);
        ASSERT_EQ(shell.state().active_book, ActiveBook::securities);
        ASSERT_EQ(shell.window().menu_bar()->number(), 125);
        testing::choose_from_menu_bar(*shell.window().menu_bar(), command::kSwitchToHousehold);
        ASSERT_EQ(shell.state().active_book, ActiveBook::household);
        testing::choose_from_menu_bar(*shell.window().menu_bar(), command::kBackToMainScreen);
        ASSERT_EQ(shell.state().active_book, ActiveBook::main_screen);
        testing::finish_deferred_deletes();  // what ended itself is deleted

        tap_picture(*started, command::kOpenSecurities);
        ASSERT_EQ(shell.window().menu_bar()->number(), 125);
        testing::choose_from_menu_bar(*shell.window().menu_bar(), command::kBackToMainScreen);
        ASSERT_EQ(shell.window().menu_bar()->number(), Shell::kMainScreenMenuBar);
        testing::finish_deferred_deletes();
    }
    const auto bars = shell.window().findChildren<MenuBar*>();
    EXPECT_EQ(bars.size(), 1) << "every replaced bar is gone";
    int pictures = 0;
    // Adds 1 for a visible button and 0 for a hidden one. Five is the number of pictures the main
    // screen has at a first start.
    for (const PictureButton* button : shell.window().client()->findChildren<PictureButton*>())
        pictures += button->isVisible();
    EXPECT_EQ(pictures, 5);
}

TEST_F(ProgramTest, AConfirmedAccountIsOnDiskBeforeTheListRefills) {
    auto started = program();
    ASSERT_TRUE(started->start());
    started->shell().dispatch(command::kOpenHousehold);
    auto* list =
        started->shell().window().client()->findChild<ListView*>(QStringLiteral("list0x8805"));
    ASSERT_NE(list, nullptr);
    std::vector<size_t> accounts_on_disk_at_refill;
    // The model resets when the list refills, and the handler reads the data file at that very
    // moment. The expected single entry of 2, the default account and the new one, shows that the
    // save came first and that the list refilled once.
    QObject::connect(list->list_model(), &QAbstractItemModel::modelReset, [&] {
        Store on_disk;
        load_data_file(on_disk, paths().data_file);
        accounts_on_disk_at_refill.push_back(on_disk.accounts.size());
    });
    ui_seam::script_dialog(112, [](DeviceDialog& dialog) {
        dialog.type(account_dialog::kName, QStringLiteral("工资卡"));
        dialog.press(kIdOk);
    });
    started->shell().dispatch(command::kNewAccount);
    EXPECT_EQ(accounts_on_disk_at_refill, std::vector<size_t>{2});
}

TEST_F(ProgramTest, AChangeThatCannotBeSavedIsShownAndKeptInMemory) {
    auto started = program();
    ASSERT_TRUE(started->start());
    started->shell().dispatch(command::kOpenHousehold);
    // Blocks the save after the start and after the book is open, so the new account is the first
    // thing that fails to be written.
    std::filesystem::create_directories(paths().data_file / "occupied");
    ui_seam::script_dialog(112, [](DeviceDialog& dialog) {
        dialog.type(account_dialog::kName, QStringLiteral("工资卡"));
        dialog.press(kIdOk);
    });
    ui_seam::script_message(u"数据文件保存失败，修改只保留在内存中！");
    started->shell().dispatch(command::kNewAccount);
    ASSERT_EQ(ui_seam::shown_messages().size(), 1u);
    const UserMessage& shown = ui_seam::shown_messages()[0].message;
    EXPECT_EQ(shown.text, u"数据文件保存失败，修改只保留在内存中！\n原因：同名的文件夹已存在。");
    EXPECT_EQ(shown.caption, u"出错");
    EXPECT_EQ(started->store().accounts.size(), 2u);
}

TEST_F(ProgramTest, TheAboutBoxShowsTheProductTextsAndTheContactSetting) {
    // The program is destroyed at the end of each pass, which frees the folder for the next. The
    // empty contact comes first and must leave the line empty; the second has Chinese characters
    // and must arrive unchanged from the UTF-8 setting.
    for (const std::string contact : {"", "https://pursewell.example/主页"}) {
        AppSettings settings;
        settings.root = root.path();
        settings.contact = contact;
        Program started(settings, 0);
        ASSERT_TRUE(started.start());
        ui_seam::script_dialog(103, [&](DeviceDialog& dialog) {
            EXPECT_EQ(dialog.text(about_box::kProduct), QStringLiteral("澜岫移动理财 1.01版"));
            EXPECT_EQ(dialog.text(about_box::kContact), QString::fromStdString(contact))
                << "nothing made up when the setting is not given";
            dialog.press(kIdOk);
        });
        testing::choose_from_menu_bar(*started.shell().window().menu_bar(), command::kAbout);
    }
    // One about box for each pass, which also proves that the checks inside the scripted dialog
    // were run.
    EXPECT_EQ(ui_seam::shown_dialogs(), (std::vector<int>{103, 103}));
}

}  // namespace
}  // namespace pw
