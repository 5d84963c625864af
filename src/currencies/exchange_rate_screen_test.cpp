/*
 * Drives the exchange rate screen together with its rate dialog, from a tap or command through to
 * the data file. A test first queues a script that plays the dialog and the answers to its message
 * boxes, and then triggers the dialog, which runs to its end inside that call. Results are
 * compared in three places: the text of the list, the records in the store and a fresh load of the
 * file on disk.
 */
#include "currencies/exchange_rate_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <cmath>
#include <filesystem>

#include "accounts/accounts.h"
#include "currencies/currency_table.h"
#include "platform/device_dialog.h"
#include "platform/device_timer.h"
#include "platform/list_view.h"
#include "platform/ui_seam.h"
#include "resources/currency_dialogs.h"
#include "screen_kit/commands.h"
#include "shell/shell.h"
#include "store/data_file.h"
#include "testing/shell_fixture.h"
#include "testing/temp_folder.h"
#include "testing/ui_actions.h"

namespace pw {
namespace {

using namespace rate_dialog;

using Rows = std::vector<std::pair<QString, QString>>;
using Stored = std::vector<std::pair<std::u16string, double>>;

// A shell with the default currencies in the store and the exchange rate screen open. Its helpers
// find currencies by name, because row numbers shift after a delete.
class ExchangeRateScreenTest : public testing::ShellTest {
  protected:
    // The currencies must be in the store before the screen opens, as its constructor fills the
    // list from them.
    void SetUp() override {
        ShellTest::SetUp();
        create_default_currencies(store.currencies);
        add_account(store.accounts, {.name = u"现金1", .kind = 1});
        shell.dispatch(command::kOpenHousehold);
        ExchangeRateScreen::open(shell, store);
    }

    // Looks the view up on each call instead of keeping a pointer, since opening the screen again
    // replaces it. Pending deletes run first so that the search cannot come upon a view that is
    // about to go.
    ListView* list() {
        testing::finish_deferred_deletes();
        return shell.window().client()->findChild<ListView*>(QStringLiteral("list0x8810"));
    }
    // The text as displayed, so a rate comes back with two decimals and not as stored.
    QString cell(int row, int column) {
        ListModel* model = list()->list_model();
        return model->data(model->index(row, column), Qt::DisplayRole).toString();
    }
    Rows rows() {
        Rows result;
        for (int row = 0; row < list()->list_model()->rowCount(); ++row)
            result.emplace_back(cell(row, 0), cell(row, 1));
        return result;
    }
    // Compares the name in the record behind the row, not the displayed text. A missing name
    // records a failure but does not stop the test; the caller goes on with -1.
    int row_of(std::u16string_view name) {
        for (int row = 0; row < list()->list_model()->rowCount(); ++row) {
            if (static_cast<const Currency*>(list()->list_model()->record(row))->name == name)
                return row;
        }
        ADD_FAILURE() << "no row " << QString::fromStdU16String(std::u16string(name)).toStdString();
        return -1;
    }
    // The store's own record, so that a test can follow it through an edit, or null when no
    // currency has the name, which is how the tests check that one is gone.
    Currency* named(std::u16string_view name) {
        for (Currency& currency : store.currencies) {
            if (currency.name == name) return &currency;
        }
        return nullptr;
    }
    void tap(std::u16string_view name) { list()->tap_row(row_of(name)); }
    // Names and unrounded rates in collection order, which lets one comparison with the saved file
    // cover content, precision and order.
    Stored in_memory() const {
        Stored result;
        for (const Currency& currency : store.currencies)
            result.emplace_back(currency.name, currency.rate);
        return result;
    }
    std::filesystem::path data_file() const { return device_paths(root.path()).data_file; }
    // What the data file on disk holds now.
    Stored saved() {
        // A separate store, so nothing in memory can stand in for what was written. Without a
        // readable file the expectation on the outcome fails.
        Store loaded;
        EXPECT_EQ(load_data_file(loaded, data_file()).outcome, LoadOutcome::loaded);
        Stored result;
        for (const Currency& currency : loaded.currencies)
            result.emplace_back(currency.name, currency.rate);
        return result;
    }
    // The dialog of a tap on `name`, played by `script`, and the answers to the boxes it shows.
    using Answers = std::vector<std::pair<std::u16string, MessageAnswer>>;
    // The script has to be queued before the tap, because the dialog opens and ends within it.
    // When this returns, the result is already in the store and the list.
    void open_currency(std::u16string_view name, ui_seam::DialogScript script,
                       const Answers& answers = {}) {
        script_dialog_and_answers(std::move(script), answers);
        tap(name);
    }
    void add_new(ui_seam::DialogScript script, const Answers& answers = {}) {
        script_dialog_and_answers(std::move(script), answers);
        shell.dispatch(command::kNew);
    }
    // Ties the script to dialog 117 and each answer to the exact text of its box. The answers are
    // queued in the order in which the dialog asks.
    static void script_dialog_and_answers(ui_seam::DialogScript script, const Answers& answers) {
        ui_seam::script_dialog(117, std::move(script));
        for (const auto& [text, answer] : answers) ui_seam::script_message(text, answer);
    }
};

TEST_F(ExchangeRateScreenTest, ListsEveryCurrencyWithItsRateInCollectionOrder) {
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(shell.state().screen_kind, ScreenKind::exchange_rates);
    EXPECT_EQ(list()->geometry(), QRect(0, 0, 240, 270));
    ListModel* model = list()->list_model();
    ASSERT_EQ(model->columnCount(), 2);
    const QString headers[] = {QStringLiteral("货币名称"), QStringLiteral("汇率")};
    for (int column = 0; column < 2; ++column) {
        EXPECT_EQ(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                  headers[column]);
        EXPECT_EQ(list()->columnWidth(column), 118);
        // The role may carry a vertical flag too; the mask leaves the horizontal part, which is
        // all that is compared.
        EXPECT_EQ(model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole)
                          .value<Qt::Alignment>() &
                      Qt::AlignHorizontal_Mask,
                  Qt::AlignLeft);
    }
    // Rates are shown with two decimals, so 5.5 reads 5.50 and 4.7 reads 4.70.
    const Rows expected = {
        {"美元", "8.27"},   {"港元", "1.06"},     {"欧元", "7.54"},       {"日元", "0.08"},
        {"英镑", "12.15"},  {"马克", "3.86"},     {"法国法郎", "1.15"},   {"加拿大元", "5.50"},
        {"荷兰盾", "3.42"}, {"瑞士法郎", "4.83"}, {"澳大利亚元", "4.70"}, {"新加坡元", "4.77"},
        {"台币", "0.27"},
    };
    EXPECT_EQ(rows(), expected);

    // Selecting makes the currency current without opening its dialog; no script is queued here.
    list()->select_row(row_of(u"英镑"));
    EXPECT_EQ(shell.state().chosen.currency, named(u"英镑"));
    list()->notifications.column_clicked(1);
    list()->notifications.column_clicked(0);
    EXPECT_EQ(rows(), expected) << "a header click does not sort";
    EXPECT_FALSE(shell.state().list.sort_flipped);
}

// Only "新建" means something here; a press held on a row ends as a tap, and edit and delete are
// the rate dialog's. The strict seam fails on any other dialog, message or popup.
TEST_F(ExchangeRateScreenTest, AHeldRowIsATapAndTheEditAndDeleteCommandsDoNothing) {
    // Index 2 is the third default, the euro, which is the name the scripted dialog expects.
    const QPoint row = list()->visualRect(list()->list_model()->index(2, 0)).center();
    ui_seam::script_dialog(117, [](DeviceDialog& dialog) {
        EXPECT_EQ(dialog.text(kName), QStringLiteral("欧元"));
        dialog.press(kIdCancel);
    });
    QTest::mousePress(list()->viewport(), Qt::LeftButton, {}, row);
    EXPECT_FALSE(list()->hold_pending());
    // Lets the whole hold time pass between press and release. With holding switched off for this
    // list no timer is running, so the release still counts as a tap and opens the dialog.
    advance_fake_clock(ListView::kHoldMilliseconds);
    QTest::mouseRelease(list()->viewport(), Qt::LeftButton, {}, row);
    QTest::mousePress(list()->viewport(), Qt::RightButton, {}, row);
    EXPECT_FALSE(shell.state().list.item_held);
    EXPECT_EQ(shell.state().chosen.currency, named(u"欧元"));
    // The euro is current at this point, so the commands do nothing for want of a handler and not
    // for want of a selection.
    shell.dispatch(command::kEditRecord);
    shell.dispatch(command::kDeleteRecord);
    shell.dispatch(command::kEditButton);
    shell.dispatch(command::kDeleteButton);
    EXPECT_TRUE(ui_seam::shown_popups().empty());
    // One dialog in all, that of the tap: neither the right button nor the four commands opened
    // another.
    EXPECT_EQ(ui_seam::shown_dialogs(), std::vector<int>{117});
    EXPECT_TRUE(ui_seam::shown_messages().empty());
    EXPECT_EQ(store.currencies.size(), 13u);
}

TEST_F(ExchangeRateScreenTest, ANewCurrencyGoesLastWithTheNextIdAndIsSaved) {
    // A selection made beforehand shows at the end that adding a currency does not move it.
    list()->select_row(row_of(u"英镑"));
    add_new([](DeviceDialog& dialog) {
        EXPECT_EQ(dialog.text(kTitle), QStringLiteral("增加外币汇率"));
        EXPECT_EQ(dialog.caption(), QString()) << "the title is the label";
        EXPECT_FALSE(dialog.is_shown(kDelete));
        EXPECT_EQ(dialog.text(kName), QString());
        EXPECT_EQ(dialog.text(kRate), QStringLiteral("0"));
        EXPECT_EQ(dialog.focused_id(), kName);
        dialog.type(kName, QString(30, QChar(u'名')));
        EXPECT_EQ(dialog.text(kName).size(), 23);
        // The name field is full at 23 characters, so it has to be emptied before another name can
        // be typed.
        dialog.set_text(kName, QString());
        dialog.type(kName, QStringLiteral("卢布"));
        // A new currency starts with the rate "0"; left in place, it would stay in front of what
        // is typed.
        dialog.set_text(kRate, QString());
        // The letters, the comma and the space are dropped, which leaves 0, the point, 3 and 5.
        dialog.type(kRate, QStringLiteral("a0,.3 5x"));
        EXPECT_EQ(dialog.text(kRate), QStringLiteral("0.35")) << "the numeric key filter";
        // "0.35" takes up four of the seven characters, so three of these six digits still fit.
        dialog.type(kRate, QStringLiteral("123456"));
        EXPECT_EQ(dialog.text(kRate), QStringLiteral("0.35123")) << "at most 7 characters";
        dialog.press(kIdOk);
        EXPECT_TRUE(dialog.ended());
    });
    const Currency* added = named(u"卢布");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->id, 14u);
    // The rate is stored as typed, 0.35123; the two decimals are a matter of the list alone.
    EXPECT_EQ(added->rate, 0.35123);
    EXPECT_EQ(rows().back(), std::make_pair(QStringLiteral("卢布"), QStringLiteral("0.35")));
    EXPECT_EQ(shell.state().chosen.currency, named(u"英镑")) << "new keeps the selection";
    EXPECT_EQ(saved(), in_memory());
    EXPECT_TRUE(saved_to_disk());
}

TEST_F(ExchangeRateScreenTest, RefusalsKeepTheDialogOpenWithTheFocusOnTheName) {
    // Covers both refusals for a new currency and for an edit: a name or rate that is empty or
    // only spaces, and a name that another currency has.
    const struct {
        std::u16string editing;  // empty: a new currency
        QString name;
        QString rate;
        std::u16string message;
        std::u16string caption;
    } cases[] = {
        {u"", QString(), QStringLiteral("1"), u"请输入货币名称和汇率!", u"提醒"},
        {u"", QStringLiteral("   "), QStringLiteral("1"), u"请输入货币名称和汇率!", u"提醒"},
        {u"", QStringLiteral("卢布"), QString(), u"请输入货币名称和汇率!", u"提醒"},
        {u"", QStringLiteral("卢布"), QStringLiteral("   "), u"请输入货币名称和汇率!", u"提醒"},
        {u"日元", QStringLiteral("日元"), QString(), u"请输入货币名称和汇率!", u"提醒"},
        {u"", QStringLiteral("港元"), QStringLiteral("1"),
         u"该货币名称已经存在，请重新输入货币名称!", u"警告"},
        {u"日元", QStringLiteral("美元"), QStringLiteral("0.08"),
         u"该货币名称已经存在，请重新输入货币名称!", u"警告"},
    };
    const Stored before = in_memory();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + "|" + c.rate.toStdString());
        // Each case counts its own messages, so those of the case before must go.
        ui_seam::clear_shown_messages();
        const auto script = [&](DeviceDialog& dialog) {
            dialog.set_text(kName, c.name);
            dialog.set_text(kRate, c.rate);  // a paste of spaces, which no key types
            // The focus starts on the rate, so finding it on the name afterwards proves that the
            // refusal moved it, even where the rate was what was missing.
            dialog.focus(kRate);
            dialog.press(kIdOk);
            EXPECT_FALSE(dialog.ended());
            EXPECT_EQ(dialog.focused_id(), kName);
            // The refusal left the dialog open, and the script has to end it. Leaving this way
            // also makes sure that nothing is stored.
            dialog.press(kIdCancel);
        };
        if (c.editing.empty()) {
            add_new(script, {{c.message, MessageAnswer::ok}});
        } else {
            open_currency(c.editing, script, {{c.message, MessageAnswer::ok}});
        }
        ASSERT_EQ(ui_seam::shown_messages().size(), 1u);
        EXPECT_EQ(ui_seam::shown_messages()[0].message,
                  (UserMessage{c.message, c.caption, MessageIcon::warning}));
    }
    EXPECT_EQ(in_memory(), before);
    EXPECT_FALSE(std::filesystem::exists(data_file())) << "nothing to save";
}

TEST_F(ExchangeRateScreenTest, AnEditShowsTwoDecimalsSoConfirmingItUnchangedStoresTheRoundedRate) {
    // The pointer holds through both edits, because an edit changes the record in place.
    Currency* yen = named(u"日元");
    open_currency(u"日元", [](DeviceDialog& dialog) {
        EXPECT_EQ(dialog.text(kTitle), QStringLiteral("修改外币汇率"));
        EXPECT_TRUE(dialog.is_shown(kDelete));
        EXPECT_EQ(dialog.text(kName), QStringLiteral("日元"));
        EXPECT_EQ(dialog.text(kRate), QStringLiteral("0.08"));
        EXPECT_EQ(dialog.focused_id(), kRate);
        dialog.set_text(kRate, QString());
        dialog.type(kRate, QStringLiteral("0.076"));
        dialog.press(kIdOk);
    });
    EXPECT_EQ(yen->rate, 0.076);
    EXPECT_EQ(cell(row_of(u"日元"), 1), QStringLiteral("0.08"));
    EXPECT_EQ(saved(), in_memory());

    // The field is filled with the rounded text, so the stored 0.076 comes up as 0.08, and OK
    // reads that text back as the new rate.
    open_currency(u"日元", [](DeviceDialog& dialog) {
        EXPECT_EQ(dialog.text(kRate), QStringLiteral("0.08"));
        dialog.press(kIdOk);  // its own name is no other currency's
    });
    EXPECT_EQ(yen->rate, 0.08);
    EXPECT_EQ(yen->name, u"日元");
    EXPECT_EQ(yen->id, 4u);
    EXPECT_EQ(shell.state().chosen.currency, yen) << "a tap's currency stays current";
    EXPECT_EQ(saved(), in_memory());
    EXPECT_TRUE(saved_to_disk());
}

// A name or rate that came from a file, longer than the keys may type, shows whole: cut, it would
// be stored back cut.
TEST_F(ExchangeRateScreenTest, ConfirmingAnUnchangedLongNameOrLargeRateKeepsThem) {
    // Both values exceed what can be typed: 25 characters against 23 for the name, and 13
    // characters, "1000000000.00", against 7 for the rate.
    const std::u16string long_name(25, u'长');
    Currency* big = add_currency(store.currencies, long_name, 1e9);
    // The currency went straight into the store behind the open list, so the screen is opened
    // again to show it.
    ExchangeRateScreen::open(shell, store);
    EXPECT_EQ(cell(row_of(long_name), 1), QStringLiteral("1000000000.00"));
    open_currency(long_name, [](DeviceDialog& dialog) {
        EXPECT_EQ(dialog.text(kName).size(), 25);
        EXPECT_EQ(dialog.text(kRate), QStringLiteral("1000000000.00"));
        dialog.press(kIdOk);
    });
    EXPECT_EQ(big->name, long_name);
    EXPECT_EQ(big->rate, 1e9);
}

TEST_F(ExchangeRateScreenTest, LeavingWithTheExitButtonChangesNothing) {
    open_currency(u"英镑", [](DeviceDialog& dialog) {
        // Both fields hold acceptable new values, so only the way of leaving keeps them from being
        // stored.
        dialog.set_text(kName, QStringLiteral("镑"));
        dialog.set_text(kRate, QStringLiteral("99"));
        dialog.press(kIdCancel);
    });
    EXPECT_EQ(named(u"英镑")->rate, 12.15);
    EXPECT_EQ(named(u"镑"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(data_file()));
}

TEST_F(ExchangeRateScreenTest, DeleteAsksAndCancelKeepsTheDialogOpen) {
    const QString question = QStringLiteral("将删除此货币种类,确实要删除吗!");
    // Two presses of delete use up the two answers in turn: the first, cancelled, must leave
    // currency and rows alone, and the second removes the currency and ends the dialog.
    open_currency(u"欧元",
                  [&](DeviceDialog& dialog) {
                      dialog.press(kDelete);
                      EXPECT_FALSE(dialog.ended()) << "cancel keeps the dialog";
                      EXPECT_NE(named(u"欧元"), nullptr);
                      EXPECT_EQ(rows().size(), 13u);
                      dialog.press(kDelete);
                      EXPECT_TRUE(dialog.ended());
                  },
                  {{question.toStdU16String(), MessageAnswer::cancel},
                   {question.toStdU16String(), MessageAnswer::ok}});
    // One question for each press; a delete that succeeds shows no further message.
    ASSERT_EQ(ui_seam::shown_messages().size(), 2u);
    for (const ShownMessage& shown : ui_seam::shown_messages()) {
        EXPECT_EQ(shown.message,
                  (UserMessage{question.toStdU16String(), u"信息", MessageIcon::warning}));
        EXPECT_EQ(shown.buttons, MessageButtons::ok_cancel);
    }
    EXPECT_EQ(named(u"欧元"), nullptr);
    EXPECT_EQ(store.currencies.size(), 12u);
    EXPECT_EQ(rows().size(), 12u);
    // The rows below move up: index 2 was the euro and is now the yen.
    EXPECT_EQ(cell(2, 0), QStringLiteral("日元"));
    // The current currency was the removed record, so it must be cleared rather than left pointing
    // at it.
    EXPECT_EQ(shell.state().chosen.currency, nullptr);
    EXPECT_EQ(saved(), in_memory());
    EXPECT_TRUE(saved_to_disk());
}

TEST_F(ExchangeRateScreenTest, TheBaseCurrenciesAreNeverDeleted) {
    // The question comes before the check for a base currency, so each attempt needs two answers:
    // one for the question and one for the refusal.
    for (const std::u16string name : {u"美元", u"港元"}) {
        ui_seam::clear_shown_messages();
        open_currency(name, [](DeviceDialog& dialog) { dialog.press(kDelete); },
                      {{u"将删除此货币种类,确实要删除吗!", MessageAnswer::ok},
                       {u"基础货币种类，不能删除!", MessageAnswer::ok}});
        ASSERT_EQ(ui_seam::shown_messages().size(), 2u);
        EXPECT_EQ(ui_seam::shown_messages()[1].message,
                  (UserMessage{u"基础货币种类，不能删除!", u"警告", MessageIcon::warning}));
        EXPECT_NE(named(name), nullptr);
        // The currency is still there but no longer current: a refused delete clears the choice
        // just as a completed one does.
        EXPECT_EQ(shell.state().chosen.currency, nullptr);
    }
    EXPECT_EQ(rows().size(), 13u);
    EXPECT_EQ(rows().front().first, QStringLiteral("美元"));
    EXPECT_FALSE(std::filesystem::exists(data_file())) << "nothing to save";
}

TEST_F(ExchangeRateScreenTest, IdsAreNotReusedAfterADelete) {
    // Removes the last currency, id 13. The counter stays at 13, so the next one gets 14.
    open_currency(u"台币", [](DeviceDialog& dialog) { dialog.press(kDelete); },
                  {{u"将删除此货币种类,确实要删除吗!", MessageAnswer::ok}});
    add_new([](DeviceDialog& dialog) {
        dialog.type(kName, QStringLiteral("新台币"));
        // No rate is typed: the "0" already in the field counts as filled in and is read as 0.
        dialog.press(kIdOk);
    });
    EXPECT_EQ(named(u"台币"), nullptr);
    ASSERT_NE(named(u"新台币"), nullptr);
    EXPECT_EQ(named(u"新台币")->id, 14u);
    EXPECT_EQ(named(u"新台币")->rate, 0.0) << "the rate field's \"0\"";
    EXPECT_EQ(rows().back(), std::make_pair(QStringLiteral("新台币"), QStringLiteral("0.00")));
    EXPECT_EQ(saved(), in_memory());
}

TEST_F(ExchangeRateScreenTest, BadRatesNeverStoreAFigureTheListCannotShow) {
    // A text without a digit gives 0. In "1e400" the letter is dropped, leaving 1400 instead of an
    // exponent beyond the range of a double, and the twenty digits are cut to the first seven,
    // 1234567.
    const struct {
        QString name;
        QString keys;  // typed, then pasted
        double rate;
    } cases[] = {
        {QStringLiteral("甲"), QStringLiteral("-"), 0},
        {QStringLiteral("乙"), QStringLiteral("1e400"), 1400},
        {QStringLiteral("丙"), QStringLiteral("12345678901234567890"), 1234567},
        {QStringLiteral("丁"), QStringLiteral("."), 0},
    };
    for (const auto& c : cases) {
        add_new([&](DeviceDialog& dialog) {
            dialog.type(kName, c.name);
            dialog.set_text(kRate, QString());
            dialog.type(kRate, c.keys);
            // Pasting does not go through single key presses, so the same text is tried that way
            // too; it must neither exceed the length nor change the expected rate.
            QApplication::clipboard()->setText(c.keys);
            QTest::keyClick(dialog.control(kRate), Qt::Key_V, Qt::ControlModifier);
            EXPECT_LE(dialog.text(kRate).size(), kRateLength);
            dialog.press(kIdOk);
        });
        const Currency* added = named(c.name.toStdU16String());
        ASSERT_NE(added, nullptr) << c.name.toStdString();
        EXPECT_TRUE(std::isfinite(added->rate));
        EXPECT_EQ(added->rate, c.rate) << c.name.toStdString();
    }
    EXPECT_EQ(saved(), in_memory());
}

}  // namespace
}  // namespace pw
