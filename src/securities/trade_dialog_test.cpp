/*
 * Plays the securities trade dialogs from scripts and checks what they show, refuse and leave in
 * the journal and the holdings. Each test queues a script for a dialog number, plus the messages
 * it expects, and then runs the real entry point, which calls the script while the dialog is open.
 * Assertions inside a script therefore see the state during the dialog, and those after the call
 * see the final state. The book, its accounts and the buy and sell helpers come from the fixture's
 * base class.
 */
#include "securities/trade_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "platform/device_dialog.h"
#include "platform/device_window.h"
#include "platform/input_panel.h"
#include "platform/message_box.h"
#include "platform/ui_seam.h"
#include "resources/trade_dialogs.h"
#include "testing/securities_fixture.h"
#include "testing/ui_actions.h"

namespace pw {
namespace {

using testing::items_of;
using testing::retype;
using Texts = std::vector<QString>;

// Adds a window and scripted dialogs to the securities book. Scripts and messages have to be
// queued before the dialog runs, because the run does not return until the dialog is over.
class TradeDialogTest : public testing::SecuritiesBook {
  protected:
    void SetUp() override {
        SecuritiesBook::SetUp();
        ui_seam::start_scripting();
        // The panel is one instance shared by the tests, so it is lowered here to give each of
        // them the same start.
        InputPanel::instance()->set_on(false);
        // Qt reports a child widget as visible only while its parents are shown, and several tests
        // ask about visibility.
        window.show();
    }
    void TearDown() override { ui_seam::stop_scripting(); }

    // Runs the dialog of `kind` for a new record, played by `script`, which meets `refusal`.
    TradeOutcome open_new(uint16_t kind, ui_seam::DialogScript script, Account* on = nullptr,
                          const std::u16string& refusal = u"") {
        // An empty `refusal` queues no message, which fits a script whose entry is accepted or
        // never confirmed.
        ui_seam::script_dialog(dialog_of(kind), std::move(script));
        if (!refusal.empty()) ui_seam::script_message(refusal);
        return run_new_trade_dialog(window.screen(), store, holdings, on ? *on : *account, kind);
    }
    TradeOutcome open_change(Transaction& record, ui_seam::DialogScript script,
                             Account* on = nullptr) {
        // The dialog number comes from the record's kind, so opening funds are scripted through
        // the same helper as trades.
        ui_seam::script_dialog(dialog_of(record.kind), std::move(script));
        return run_trade_change_dialog(window.screen(), store, holdings, on ? *on : *account,
                                       record);
    }
    // The kind is the index into the table, so it must lie between 0 and 12. Related kinds share a
    // number: buy and sell both give 131.
    static int dialog_of(uint16_t kind) {
        constexpr int kDialogs[] = {0, 131, 131, 137, 133, 138, 134, 135, 135, 133, 136, 136, 112};
        return kDialogs[kind];
    }

    DeviceWindow window{QStringLiteral("test")};
};

// Covers the cancel path: the sale is suspended, edited on screen, and then has to be back in the
// holdings with nothing of the edit kept.
TEST_F(TradeDialogTest, ASaleOpenedForChangeShowsItselfAndCancelledLeavesTheHoldingsAsTheyWere) {
    buy(u"600000", u"1000", u"10.00");
    Transaction* sale = sell(u"600000", u"400", u"12.00");
    // A copy, because the holdings are rebuilt before the comparison and a reference would show
    // the new state.
    const Holding before = holding_of(u"600000");
    const size_t profits = holdings.realized_profits().size();
    const TradeOutcome outcome = open_change(*sale, [this](DeviceDialog& dialog) {
        EXPECT_EQ(dialog.text(buy_sell_dialog::kDateLabel), QStringLiteral("卖出时间"));
        // The total is the proceeds after fees: 400 x 12.00 = 4800.00, less 27.40, gives 4772.60.
        // The commission of 16.80 is not taken off a second time, so it is part of the fees.
        EXPECT_EQ(
            (Texts{dialog.text(buy_sell_dialog::kCode), dialog.text(buy_sell_dialog::kQuantity),
                   dialog.text(buy_sell_dialog::kPrice), dialog.text(buy_sell_dialog::kAmountTotal),
                   dialog.text(buy_sell_dialog::kCommission), dialog.text(buy_sell_dialog::kFees)}),
            (Texts{"600000", "400", "12.00", "4772.60", "16.80", "27.40"}));
        EXPECT_TRUE(dialog.is_shown(trade_dialog::kDelete));
        EXPECT_EQ(holding_of(u"600000").quantity, 1000) << "the sale is suspended while open";
        // An edit that is then cancelled, so the checks below would notice if the 900 had reached
        // the record.
        retype(dialog, buy_sell_dialog::kQuantity, "900");
        dialog.press(kIdCancel);
    });
    EXPECT_EQ(outcome, TradeOutcome::unchanged);
    const Holding& after = holding_of(u"600000");
    EXPECT_EQ(after.quantity, before.quantity);
    EXPECT_EQ(after.cost, before.cost);
    EXPECT_EQ(holdings.realized_profits().size(), profits);
    // A sale is kept with a negative quantity, although the dialog shows it as 400.
    EXPECT_EQ(sale->quantity, -400);
}

// With the sale still counted, the holding would be 0 and its own 1000 units could not be sold
// again. Only the note is changed, so an accepted confirmation shows that the sale was suspended
// while it was checked.
TEST_F(TradeDialogTest, ASaleOfEverythingStoredAgainIsMeasuredWithoutItself) {
    buy(u"600000", u"1000", u"10.00");
    Transaction* sale = sell(u"600000", u"1000", u"12.00");
    const TradeOutcome outcome = open_change(*sale, [](DeviceDialog& dialog) {
        retype(dialog, buy_sell_dialog::kNote, "全部卖出");
        dialog.press(kIdOk);
        EXPECT_TRUE(dialog.ended());
    });
    EXPECT_EQ(outcome, TradeOutcome::stored);
    EXPECT_EQ(sale->quantity, -1000);
    EXPECT_EQ(sale->note, u"全部卖出");
    // The code keeps a holding of 0 units after it is sold out, unlike a code whose only record is
    // deleted.
    EXPECT_EQ(holding_of(u"600000").quantity, 0);
}

// Follows both answers to the question in one dialog: the first press meets cancel and changes
// nothing, the second meets ok and removes the record.
TEST_F(TradeDialogTest, DeleteAsksFirstAndThenRemovesTheRecordAndItsUnits) {
    Transaction* purchase = buy(u"600000", u"1000", u"10.00");
    ui_seam::script_dialog(131, [](DeviceDialog& dialog) {
        dialog.press(trade_dialog::kDelete);
        EXPECT_FALSE(dialog.ended()) << "cancel keeps the dialog open";
        dialog.press(trade_dialog::kDelete);
    });
    // The answers are used in the order queued, so cancel has to come before ok.
    ui_seam::script_message(u"确实要删除此交易记录吗？", MessageAnswer::cancel);
    ui_seam::script_message(u"确实要删除此交易记录吗？", MessageAnswer::ok);
    const TradeOutcome outcome =
        run_trade_change_dialog(window.screen(), store, holdings, *account, *purchase);
    EXPECT_EQ(outcome, TradeOutcome::deleted);
    EXPECT_EQ(ui_seam::shown_messages()[0].message,
              (UserMessage{u"确实要删除此交易记录吗？", u"账户信息", MessageIcon::warning}));
    EXPECT_EQ(store.journal.size(), 0u);
    // No record of the code is left, so the rebuild makes no holding for it at all.
    EXPECT_EQ(holdings.find(account, u"600000"), nullptr);
}

// Compares the two ways in: a new record starts with an empty code, today's date and the panel
// raised, while a change shows the record's own date and leaves the panel down.
TEST_F(TradeDialogTest, ANewRecordRaisesTheInputPanelAndHidesDelete) {
    open_new(securities_kind::buy, [](DeviceDialog& dialog) {
        EXPECT_FALSE(dialog.is_shown(trade_dialog::kDelete));
        EXPECT_EQ(dialog.focused_id(), buy_sell_dialog::kCode);
        EXPECT_TRUE(InputPanel::instance()->is_on());
        EXPECT_TRUE(dialog.text(buy_sell_dialog::kCode).isEmpty());
        const Date shown = dialog.date(trade_dialog::kDate);
        EXPECT_EQ(QDate(shown.year, shown.month, shown.day), QDate::currentDate());
    });
    EXPECT_FALSE(InputPanel::instance()->is_on()) << "lowered when the dialog goes";
    Transaction* purchase = buy(u"600000", u"1000", u"10.00");
    open_change(*purchase, [](DeviceDialog& dialog) {
        EXPECT_FALSE(InputPanel::instance()->is_on()) << "a record shown for a change";
        // Month 5 is the one buy() gives its records.
        EXPECT_EQ(dialog.date(trade_dialog::kDate).month, 5);
    });
}

// Typing a price and a quantity alone is not enough here; moving the focus to the total is what
// fills in the three figures.
TEST_F(TradeDialogTest, TheAutomaticTotalsFillInWhenTheTotalGetsTheFocus) {
    open_new(securities_kind::buy, [](DeviceDialog& dialog) {
        retype(dialog, buy_sell_dialog::kCode, "600000");
        retype(dialog, buy_sell_dialog::kPrice, "123456.789");
        // The price field holds eight characters, the point included, so typing stops after
        // 123456.7.
        EXPECT_EQ(dialog.text(buy_sell_dialog::kPrice), QStringLiteral("123456.7"));
        retype(dialog, buy_sell_dialog::kPrice, "10");
        retype(dialog, buy_sell_dialog::kQuantity, "1000");
        dialog.focus(buy_sell_dialog::kAmountTotal);
        // 1000 x 10 = 10000, and a purchase adds the fees: 10000.00 + 56.00 = 10056.00.
        EXPECT_EQ(
            (Texts{dialog.text(buy_sell_dialog::kAmountTotal),
                   dialog.text(buy_sell_dialog::kCommission), dialog.text(buy_sell_dialog::kFees)}),
            (Texts{"10056.00", "35.00", "56.00"}));
    });
}

// The order is total, commission, fees, and the expected lists below rely on it.
Texts totals_of(DeviceDialog& dialog) {
    return {dialog.text(buy_sell_dialog::kAmountTotal), dialog.text(buy_sell_dialog::kCommission),
            dialog.text(buy_sell_dialog::kFees)};
}

// Automatic totals belong to the inputs they were worked out from. A new quantity has to clear
// them, and confirming works them out afresh, even though the total has not had the focus again.
TEST_F(TradeDialogTest, TotalsWorkedOutForOtherInputsAreNotStored) {
    open_new(securities_kind::buy, [](DeviceDialog& dialog) {
        retype(dialog, buy_sell_dialog::kCode, "600000");
        retype(dialog, buy_sell_dialog::kPrice, "10");
        retype(dialog, buy_sell_dialog::kQuantity, "1000");
        dialog.focus(buy_sell_dialog::kAmountTotal);
        EXPECT_EQ(totals_of(dialog), (Texts{"10056.00", "35.00", "56.00"}));
        retype(dialog, buy_sell_dialog::kQuantity, "500");
        EXPECT_EQ(totals_of(dialog), (Texts{"", "", ""})) << "worked out for 1000 units";
        dialog.press(kIdOk);
    });
    const Transaction& bought = *store.journal.begin();
    EXPECT_EQ(bought.quantity, 500);
    // 500 x 10 = 5000 plus fees of 28.50 makes 5028.50, negative because a purchase pays money
    // out. The fees are more than half of the earlier 56.00, so part of them does not depend on
    // the size of the trade.
    EXPECT_DOUBLE_EQ(bought.other_amount, -5028.5);
    EXPECT_DOUBLE_EQ(bought.fees, 28.5);
}

// Figures the user typed are not the dialog's to clear. The total stays at 9999 although 1000 x 10
// gives 10000, and the commission, which nobody typed, stays empty.
TEST_F(TradeDialogTest, TotalsTheUserTypedStayWhenTheQuantityChanges) {
    open_new(securities_kind::buy, [](DeviceDialog& dialog) {
        retype(dialog, buy_sell_dialog::kCode, "600000");
        retype(dialog, buy_sell_dialog::kPrice, "10");
        retype(dialog, buy_sell_dialog::kAmountTotal, "9999");
        retype(dialog, buy_sell_dialog::kFees, "20");
        // The quantity is entered last on purpose: this is the change that clears automatic
        // totals.
        retype(dialog, buy_sell_dialog::kQuantity, "1000");
        EXPECT_EQ(totals_of(dialog), (Texts{"9999", "", "20"}));
        dialog.press(kIdOk);
    });
    EXPECT_DOUBLE_EQ(store.journal.begin()->other_amount, -9999.0);
}

// Totals shown from a stored record count as worked out, not as typed, so a new quantity replaces
// them: 10056.00 for 1000 units becomes 5028.50 for 500.
TEST_F(TradeDialogTest, AChangedQuantityOfARecordWorksItsTotalsOutAgain) {
    Transaction* purchase = buy(u"600000", u"1000", u"10.00");
    open_change(*purchase, [](DeviceDialog& dialog) {
        EXPECT_EQ(totals_of(dialog), (Texts{"10056.00", "35.00", "56.00"}));
        retype(dialog, buy_sell_dialog::kQuantity, "500");
        dialog.press(kIdOk);
    });
    EXPECT_EQ(purchase->quantity, 500);
    EXPECT_DOUBLE_EQ(purchase->other_amount, -5028.5);
    // The holding's cost is read after the rebuild and so has to follow the changed record.
    EXPECT_EQ(money(holding_of(u"600000").cost), u"5028.50");
}

// A tap into the field, its text cleared, the clipboard pasted.
void paste(DeviceDialog& dialog, int id, const QString& clipboard) {
    // The field is emptied first so that the whole length limit is open to the pasted text. The
    // key press sends the text through the field's own paste handling, which set_text would not
    // exercise.
    dialog.focus(id);
    dialog.set_text(id, QString());
    QApplication::clipboard()->setText(clipboard);
    QTest::keyClick(dialog.control(id), Qt::Key_V, Qt::ControlModifier);
}

// Whatever reaches a field, "确定" refuses it plainly or stores a finite number.
TEST_F(TradeDialogTest, BadInputIsRefusedOrReadNeverStoredAsInfinity) {
    // One entry into one field of the purchase dialog: `shown` is what the field makes of it,
    // before confirming decides between the refusal and a stored record.
    struct Case {
        int field;
        QString typed;
        bool pasted;
        QString shown;
        std::u16string refusal;  // empty: stored
    };
    // Typing drops single characters, so 1e400 becomes 1400, whereas pasting the same text is
    // turned away whole and leaves the field empty. The price takes a lone minus sign and fails on
    // confirming; the quantity drops the sign, so -5 becomes 5. Overlong digits are cut to 8
    // characters, or to 12 in the total.
    const Case cases[] = {
        {buy_sell_dialog::kPrice, "abc", false, "", u"请输入费用或价格！"},
        {buy_sell_dialog::kPrice, "-", false, "-", u"请输入费用或价格！"},
        {buy_sell_dialog::kPrice, "1e400", false, "1400", u""},
        {buy_sell_dialog::kPrice, "1e400", true, "", u"请输入费用或价格！"},
        {buy_sell_dialog::kPrice, "12345678901234567890", true, "12345678", u""},
        {buy_sell_dialog::kQuantity, "12345678901234567890", true, "12345678", u""},
        {buy_sell_dialog::kQuantity, "-5", false, "5", u""},
        {buy_sell_dialog::kAmountTotal, "99999999999999999999", true, "999999999999", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const size_t before = store.journal.size();
        open_new(
            securities_kind::buy,
            [&](DeviceDialog& dialog) {
                // Valid entries first, so that a refusal can come only from the field under test,
                // which is then overwritten.
                retype(dialog, buy_sell_dialog::kCode, "600000");
                retype(dialog, buy_sell_dialog::kQuantity, "100");
                retype(dialog, buy_sell_dialog::kPrice, "10");
                if (c.pasted) {
                    paste(dialog, c.field, c.typed);
                } else {
                    retype(dialog, c.field, c.typed);
                }
                EXPECT_EQ(dialog.text(c.field), c.shown);
                dialog.press(kIdOk);
                // A refused dialog stays open for correction; an accepted one ends.
                EXPECT_EQ(dialog.ended(), c.refusal.empty());
            },
            nullptr, c.refusal);
        if (c.refusal.empty()) {
            // The assertion stops the test before `stored` could be used as a null pointer.
            ASSERT_EQ(store.journal.size(), before + 1);
            Transaction* stored = nullptr;
            // The loop runs to the end and keeps the last record, which is the one just added.
            for (Transaction& record : store.journal) stored = &record;
            for (const double figure : {stored->price, stored->other_amount, stored->fees,
                                        stored->commission, double(stored->quantity)})
                EXPECT_TRUE(std::isfinite(figure));
        } else {
            EXPECT_EQ(store.journal.size(), before);
        }
    }
}

// The number fields of the other dialogs: a lone "-" reads as 0, a pasted number longer than the
// field is cut to its limit; each gives the refusal of a 0, or a record with finite figures.
TEST_F(TradeDialogTest, TheOtherDialogsReadBadNumbersAsTheirChecksSay) {
    // Gives the code 600000 a holding of 1000 units for the dialogs that work on shares already
    // held.
    buy(u"600000", u"1000", u"10.00");
    const QString long_number = QStringLiteral("12345678901234567890");
    // `filled` sets the other fields a dialog needs, so that `field` alone decides the result.
    struct Case {
        uint16_t kind;
        std::vector<std::pair<int, QString>> filled;
        int field;
        QString input;
        std::u16string refusal;  // empty: stored
    };
    // What a 0 means depends on the dialog: funds in accept it, while a dividend, an incoming
    // share transfer and an account transfer each refuse it with their own message.
    const Case cases[] = {
        {securities_kind::rights_issue, {{1010, "600000"}, {1013, "100"}}, 1067, "-", u""},
        {securities_kind::rights_issue, {{1010, "600000"}, {1067, "8"}}, 1013, long_number, u""},
        {securities_kind::new_issue, {{1010, "600000"}, {1013, "100"}}, 1009, long_number, u""},
        {securities_kind::dividend, {{1010, "600000"}}, 1009, "-", u"请输入正确的红利金额！"},
        {securities_kind::dividend, {{1010, "600000"}}, 1009, long_number, u""},
        {securities_kind::bonus_shares, {{1010, "600000"}}, 1013, long_number, u""},
        {securities_kind::securities_in, {{1086, "600000"}}, 1013, "-", u"请输入正确的数量！"},
        {securities_kind::securities_in, {{1086, "600000"}, {1013, "10"}}, 1009, long_number, u""},
        {securities_kind::funds_in, {}, 1009, "-", u""},
        {securities_kind::funds_out, {}, 1009, long_number, u""},
        {securities_kind::account_transfer, {}, 1009, "-", u"请输入正确的金额！"},
        {securities_kind::account_transfer, {}, 1009, long_number, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.field) + " " +
                     c.input.toStdString());
        // Taken anew in each round, because accepted cases leave their records in the journal.
        const size_t before = store.journal.size();
        open_new(
            c.kind,
            [&](DeviceDialog& dialog) {
                for (const auto& [id, text] : c.filled) dialog.set_text(id, text);
                if (c.input == long_number) {
                    paste(dialog, c.field, c.input);
                    // The limits differ from field to field, so the test asks only for fewer than
                    // the 20 digits pasted.
                    EXPECT_LT(dialog.text(c.field).size(), long_number.size()) << "cut";
                } else {
                    retype(dialog, c.field, c.input);
                }
                dialog.press(kIdOk);
                EXPECT_EQ(dialog.ended(), c.refusal.empty());
                if (!c.refusal.empty()) {
                    EXPECT_EQ(dialog.focused_id(), c.field) << "the refused field takes the focus";
                }
            },
            nullptr, c.refusal);
        // A refusal must leave the journal as it was, and there is then no new record to look at.
        if (!c.refusal.empty()) {
            EXPECT_EQ(store.journal.size(), before);
            continue;
        }
        ASSERT_EQ(store.journal.size(), before + 1);
        const Transaction* stored = nullptr;
        for (const Transaction& record : store.journal) stored = &record;
        for (const double figure : {stored->amount, stored->other_amount, stored->price})
            EXPECT_TRUE(std::isfinite(figure));
    }
}

// Only a new record needs a free place. The same full journal turns away a deposit and then stores
// a changed note, because the change reuses the record's own place.
TEST_F(TradeDialogTest, AFullJournalRefusesANewRecordButTakesAChange) {
    Transaction* first = buy(u"600000", u"1000", u"10.00");
    // Filled directly, without dialogs. `first` is used again afterwards, so adding records must
    // not move those already there.
    while (!store.journal.full()) {
        journal_add_securities_record(store.journal, {.date = make_date(2003, 1, 1),
                                                      .account = account,
                                                      .amount = 1,
                                                      .kind = securities_kind::funds_in});
    }
    const TradeOutcome refused = open_new(
        securities_kind::funds_in,
        [](DeviceDialog& dialog) {
            retype(dialog, cash_transfer_dialog::kSum, "100");
            dialog.press(kIdOk);
            // The refusal leaves the dialog open, and since nothing was stored the outcome is
            // still unchanged.
            EXPECT_FALSE(dialog.ended());
        },
        nullptr, u"交易记录已满(65535条)，不能再增加记录！");
    EXPECT_EQ(refused, TradeOutcome::unchanged);
    EXPECT_EQ(ui_seam::shown_messages()[0].message.caption, u"警告");
    const TradeOutcome changed = open_change(*first, [](DeviceDialog& dialog) {
        retype(dialog, buy_sell_dialog::kNote, "改");
        dialog.press(kIdOk);
    });
    EXPECT_EQ(changed, TradeOutcome::stored);
    EXPECT_EQ(first->note, u"改");
}

// Units going out need no cost entry, so the field is hidden while its caption stays on the
// screen.
TEST_F(TradeDialogTest, AShareTransferOutHidesTheCostButKeepsItsLabel) {
    buy(u"600000", u"1000", u"10.00");
    const TradeOutcome outcome =
        open_new(securities_kind::securities_out, [](DeviceDialog& dialog) {
            EXPECT_EQ(dialog.caption(), QStringLiteral("划入划出股票"));
            EXPECT_EQ(dialog.text(share_transfer_dialog::kDateLabel), QStringLiteral("划出时间"));
            EXPECT_FALSE(dialog.is_shown(share_transfer_dialog::kCostAmount));
            const auto labels = dialog.findChildren<QLabel*>();
            // The label is looked up by its text among all labels of the dialog, and it must be
            // visible, not merely present.
            EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
                return label->text() == QStringLiteral("成本金额：") && label->isVisible();
            }));
            EXPECT_EQ(dialog.focused_id(), share_transfer_dialog::kCode);
            retype(dialog, share_transfer_dialog::kCode, "600000");
            retype(dialog, share_transfer_dialog::kQuantity, "300");
            dialog.press(kIdOk);
        });
    EXPECT_EQ(outcome, TradeOutcome::stored);
    // 1000 - 300 = 700, counted at once: a new record goes into the holdings without a rebuild.
    EXPECT_EQ(holding_of(u"600000").quantity, 700);
}

// The account used here has no other of its kind in the book, so the list of targets is empty and
// even a valid sum cannot be confirmed.
TEST_F(TradeDialogTest, AnAccountTransferNeedsAnotherAccountOfTheKind) {
    open_new(
        securities_kind::account_transfer,
        [](DeviceDialog& dialog) {
            EXPECT_TRUE(items_of(dialog, account_transfer_dialog::kCounterpart).isEmpty());
            retype(dialog, account_transfer_dialog::kSum, "100");
            dialog.press(kIdOk);
            EXPECT_FALSE(dialog.ended());
            // The focus goes to the missing choice, not to the sum, which was filled in properly.
            EXPECT_EQ(dialog.focused_id(), account_transfer_dialog::kCounterpart);
        },
        b_shares, u"请选择转帐的目标帐户！");
    EXPECT_EQ(ui_seam::shown_messages()[0].message.caption, u"提醒");
    EXPECT_EQ(store.journal.size(), 0u);
}

// One record serves both accounts. It keeps the sign of the account it was entered for, so the
// other account has to see the direction and the counterpart reversed.
TEST_F(TradeDialogTest, ATransferOpenedFromItsOtherEndShowsThatSide) {
    open_new(securities_kind::account_transfer, [](DeviceDialog& dialog) {
        EXPECT_EQ(items_of(dialog, account_transfer_dialog::kCounterpart), QStringList{"A股二"});
        EXPECT_TRUE(dialog.is_checked(account_transfer_dialog::kIn));
        retype(dialog, account_transfer_dialog::kSum, "500");
        // Incoming is the default, so the outgoing side has to be chosen to get a negative amount.
        testing::tap(dialog, account_transfer_dialog::kOut);
        dialog.press(kIdOk);
    });
    Transaction& transfer = *store.journal.begin();
    // Outgoing money is stored as -500, with the receiving account as the counterpart.
    EXPECT_EQ(transfer.amount, -500.0);
    EXPECT_EQ(transfer.other_account, other);
    open_change(
        transfer,
        [](DeviceDialog& dialog) {
            // Seen from the receiving account, the same -500 appears as an incoming 500.00 from
            // the first account; the sum is shown without a sign.
            EXPECT_EQ(dialog.text(account_transfer_dialog::kSum), QStringLiteral("500.00"));
            EXPECT_TRUE(dialog.is_checked(account_transfer_dialog::kIn));
            EXPECT_EQ(dialog.selected_text(account_transfer_dialog::kCounterpart),
                      QStringLiteral("A股"));
        },
        other);
}

// The list includes 600000, which is sold out, and puts 000001 first although it was bought later.
TEST_F(TradeDialogTest, TheCodeListsOfferEveryCodeEverHeldAndPreselectAsEachDialogSays) {
    buy(u"600000", u"1000", u"10.00");
    sell(u"600000", u"1000", u"12.00");
    buy(u"000001", u"100", u"8.00");
    const QStringList held{"000001", "600000"};
    // Only the first element names std::pair; the braced ones after it take that type. The empty
    // string stands for a dialog that starts with no code chosen, while the other two start on the
    // first code in the list.
    for (const auto& [kind, preselected] :
         {std::pair{securities_kind::rights_issue, QString()},
          {securities_kind::dividend, QStringLiteral("000001")},
          {securities_kind::bonus_shares, QStringLiteral("000001")}}) {
        open_new(kind, [&](DeviceDialog& dialog) {
            EXPECT_EQ(items_of(dialog, 1010), held) << dialog.number();
            EXPECT_EQ(dialog.text(1010), preselected) << dialog.number();
            EXPECT_EQ(dialog.focused_id(), 1010);
        });
    }
}

// A dividend or a bonus share opened for a change shows its code, figure and note, and a figure
// typed again is stored in its place.
TEST_F(TradeDialogTest, DividendsAndBonusSharesShowTheirFigureAndTakeAChangedOne) {
    buy(u"600000", u"1000", u"10.00");
    // The two kinds keep their figure in different members of the record, so each case brings a
    // function that reads the right one.
    struct Case {
        uint16_t kind;
        int figure;
        QString typed, shown, changed;
        std::function<double(const Transaction&)> stored;
        double stored_after_change;
    };
    const Case cases[] = {
        {securities_kind::dividend, 1009, "125.5", "125.50", "130",
         [](const Transaction& record) { return record.other_amount; }, 130.0},
        {securities_kind::bonus_shares, 1013, "300", "300", "400",
         [](const Transaction& record) { return static_cast<double>(record.quantity); }, 400.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        open_new(c.kind, [&](DeviceDialog& dialog) {
            dialog.set_text(1010, QStringLiteral("600000"));
            retype(dialog, c.figure, c.typed);
            dialog.set_text(1095, QStringLiteral("年中"));
            dialog.press(kIdOk);
        });
        // Searched by kind, since the journal also holds the purchase and, in the second round,
        // the dividend.
        const auto stored = std::find_if(store.journal.begin(), store.journal.end(),
                                         [&](const Transaction& r) { return r.kind == c.kind; });
        ASSERT_NE(stored, store.journal.end());
        // The reference stays in use after the change, which is written into the same record and
        // not into a new one.
        Transaction& record = *stored;
        open_change(record, [&](DeviceDialog& dialog) {
            EXPECT_EQ(dialog.text(1010), QStringLiteral("600000"));
            EXPECT_EQ(dialog.text(c.figure), c.shown);
            EXPECT_EQ(dialog.text(1095), QStringLiteral("年中"));
            retype(dialog, c.figure, c.changed);
            dialog.press(kIdOk);
        });
        // 130 and 400 are whole numbers that a double holds exactly, so a plain comparison will
        // do.
        EXPECT_EQ(c.stored(record), c.stored_after_change);
    }
}

// Opening funds bypass the suspending and resuming of other records, so this checks that the
// rebuild still follows, even after a cancel.
TEST_F(TradeDialogTest, OpeningFundsOpenTheAccountDialogAndTheHoldingsAreRebuilt) {
    buy(u"600000", u"1000", u"10.00");
    Transaction* funds =
        journal_add_securities_record(store.journal, {.date = make_date(2003, 1, 1),
                                                      .account = account,
                                                      .amount = 5000,
                                                      .kind = securities_kind::opening_funds});
    // Emptied by hand, so that the 1000 units found below can come only from the rebuild.
    holdings.clear();
    open_change(*funds, [](DeviceDialog& dialog) { dialog.press(kIdCancel); });
    EXPECT_EQ(ui_seam::shown_dialogs(), std::vector<int>{112});
    const Holding* rebuilt = holdings.find(account, u"600000");
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->quantity, 1000);
}

}  // namespace
}  // namespace pw
