/*
 * Plays a user through the fee dialog with scripts and checks both what it shows and what it
 * leaves in a list of schedules. The fixture fills the list afresh for each test, queues a script
 * and runs the dialog, which plays the script before it returns. The tests rest on one rule: the
 * shown fields are read when the tab changes or the dialog is confirmed, and closing reads nothing
 * but takes back nothing already stored. Checks inside a script therefore look at the controls,
 * while those after it look at the schedules.
 */
#include "securities_reports/fee_settings_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <functional>

#include "platform/device_dialog.h"
#include "platform/device_metrics.h"
#include "platform/device_window.h"
#include "platform/input_panel.h"
#include "platform/ui_seam.h"
#include "resources/fee_dialogs.h"
#include "securities/fee_schedules.h"
#include "testing/ui_actions.h"

namespace pw {
namespace {

using testing::retype;

using namespace fee_settings_dialog;

// A tab's number is also its schedule's index in the list, so these serve both to select a tab and
// to look up the record behind it.
constexpr int kShenzhenShares = 0;
constexpr int kShenzhenFunds = 1;
constexpr int kShanghaiShares = 5;

// Gives the texts in the order of kFeeFields: commission rate, stamp tax rate, minimum commission,
// transfer fee, surcharge. The expected lists below depend on that order.
QStringList shown_fields(const DeviceDialog& dialog) {
    QStringList texts;
    for (const int field : kFeeFields) texts << dialog.text(field);
    return texts;
}

// If the control is not a tab bar the cast gives null and the loop does not run, so the caller's
// comparison fails on an empty list instead of crashing.
QStringList tab_captions(DeviceDialog& dialog) {
    auto* tabs = qobject_cast<QTabBar*>(dialog.control(kMarketTabs));
    QStringList captions;
    for (int i = 0; tabs && i < tabs->count(); ++i) captions << tabs->tabText(i);
    return captions;
}

// Sends Ctrl+V to the field, so the text goes through the field's own handling of a paste. It
// lands at the cursor or over the selection, so a test that wants just the pasted text empties the
// field first.
void paste(DeviceDialog& dialog, int id, const QString& clipboard) {
    QApplication::clipboard()->setText(clipboard);
    QTest::keyClick(dialog.control(id), Qt::Key_V, Qt::ControlModifier);
}

// Leaves the tab and comes back, so that the fields are stored and shown again.
void leave_and_return(DeviceDialog& dialog) {
    // The other tab has to differ from the current one for a change to happen: from tab 0 it goes
    // to 1, from any other tab to 0.
    const int tab = dialog.selected(kMarketTabs);
    dialog.select(kMarketTabs, tab == 0 ? 1 : 0);
    dialog.select(kMarketTabs, tab);
}

// Owns the list the dialog edits in place, so a test that opens the dialog twice sees the second
// run start from what the first one stored.
class FeeSettingsDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Scripting has to be on before a test queues its script, and TearDown ends it so that the
        // next test starts clean.
        ui_seam::start_scripting();
        create_original_fee_schedules(schedules);
    }
    void TearDown() override { ui_seam::stop_scripting(); }

    // Opens the dialog as command 40061 does and plays the user with `script`.
    void open(ui_seam::DialogScript script) {
        // The script is queued first because the dialog runs inside the next call and needs its
        // user by then.
        ui_seam::script_dialog(436, std::move(script));
        run_fee_settings_dialog(window.screen(), schedules);
        EXPECT_FALSE(input_panel_on()) << "hidden when the dialog ends";
    }

    // The index is not checked, so a position must be below the list's size; the test with a
    // shortened list reads the records itself.
    const FeeSchedule& schedule(int position) const {
        return schedules.records[static_cast<size_t>(position)];
    }

    DeviceWindow window{QStringLiteral("test")};
    FeeScheduleList schedules;
};

TEST_F(FeeSettingsDialogTest, OpensOnTheFirstOfTenFixedTabsShowingTheFirstSchedule) {
    // The captions are the dialog's own: a renamed record does not rename its tab.
    schedules.records[0].market_type = u"改名";
    // The rename above is done before opening, so a dialog that took its captions from the records
    // would show it on the first tab.
    open([](DeviceDialog& dialog) {
        EXPECT_EQ(dialog.caption(), QStringLiteral("交易费率设置"));
        EXPECT_EQ(tab_captions(dialog),
                  (QStringList{"深市股票", "深市基金", "深投资基金", "深债券", "深B股", "沪市股票",
                               "沪市基金", "沪投资基金", "沪债券", "沪B股"}));
        EXPECT_EQ(dialog.selected(kMarketTabs), 0);
        EXPECT_EQ(shown_fields(dialog),
                  (QStringList{"0.0035", "0.0020", "5.0000", "0.0000", "0.0000"}));
        EXPECT_EQ(dialog.focused_id(), kCommissionRate);
        dialog.press(kIdCancel);
    });
}

TEST_F(FeeSettingsDialogTest, EachTabShowsTheScheduleAtItsPosition) {
    // Tab 0 comes last because the dialog already opens on it: selecting it first would be no
    // change, while here it has to be filled again after tab 9.
    const struct {
        int tab;
        QStringList fields;
    } cases[] = {
        {kShenzhenFunds, {"0.0030", "0.0000", "5.0000", "0.0000", "0.0000"}},
        {2, {"0.0025", "0.0000", "0.0000", "0.0000", "0.0000"}},
        {4, {"0.0043", "0.0020", "0.0000", "0.0000", "0.0000"}},
        {kShanghaiShares, {"0.0035", "0.0020", "10.0000", "1.0000", "0.0000"}},
        {7, {"0.0025", "0.0000", "5.0000", "0.0000", "0.0000"}},
        {9, {"0.0043", "0.0020", "0.0000", "1.0000", "0.0000"}},
        {kShenzhenShares, {"0.0035", "0.0020", "5.0000", "0.0000", "0.0000"}},
    };
    open([&cases](DeviceDialog& dialog) {
        for (const auto& c : cases) {
            dialog.select(kMarketTabs, c.tab);
            EXPECT_EQ(shown_fields(dialog), c.fields) << c.tab;
        }
        dialog.press(kIdCancel);
    });
}

TEST_F(FeeSettingsDialogTest, WhatATabChangeStoredStaysAfterClose) {
    open([](DeviceDialog& dialog) {
        // Typing 0.003 on tab 0 and moving to tab 5 writes it to record 0 and loads 0.0035 from
        // record 5. Closing afterwards does not undo the first write.
        retype(dialog, kCommissionRate, QStringLiteral("0.003"));
        dialog.select(kMarketTabs, kShanghaiShares);
        EXPECT_EQ(dialog.text(kCommissionRate), QStringLiteral("0.0035"));
        dialog.press(kIdCancel);
        EXPECT_EQ(dialog.result(), kIdCancel);
    });
    EXPECT_EQ(schedule(kShenzhenShares).commission_rate, 0.003);
    // The second check shows that the typed rate went to the tab being left and not to the one
    // being entered.
    EXPECT_EQ(schedule(kShanghaiShares).commission_rate, 0.0035);
}

TEST_F(FeeSettingsDialogTest, ClosingLeavesTheShownTabUnread) {
    const struct {
        const char* way;
        int tab;
        // The value each schedule starts with, expected to survive the 99 typed over it.
        double min_commission;
        std::function<void(DeviceDialog&)> close;
    } ways[] = {
        {"关闭", kShenzhenShares, 5, [](DeviceDialog& dialog) { dialog.press(kIdCancel); }},
        {"Esc", kShanghaiShares, 10,
         [](DeviceDialog& dialog) {
             // The key goes to the field being edited, so Esc has to reach the dialog from there.
             QTest::keyClick(dialog.control(kMinCommission), Qt::Key_Escape);
         }},
    };
    for (const auto& way : ways) {
        open([&way](DeviceDialog& dialog) {
            // For tab 5 this change stores tab 0 with its texts untouched; the 99 is typed
            // afterwards and belongs to the shown tab alone.
            dialog.select(kMarketTabs, way.tab);
            retype(dialog, kMinCommission, QStringLiteral("99"));
            way.close(dialog);
            EXPECT_EQ(dialog.result(), kIdCancel) << way.way;
        });
        EXPECT_EQ(schedule(way.tab).min_commission, way.min_commission) << way.way;
    }
}

TEST_F(FeeSettingsDialogTest, ConfirmingStoresTheShownTabAndCloses) {
    const struct {
        const char* way;
        std::function<void(DeviceDialog&)> confirm;
    } ways[] = {
        {"确定", [](DeviceDialog& dialog) { dialog.press(kIdOk); }},
        {"navigation ok",
         [](DeviceDialog& dialog) {
             dialog.findChild<QToolButton*>(QStringLiteral("navigation_ok"))->click();
         }},
        {"Enter",
         [](DeviceDialog& dialog) { QTest::keyClick(dialog.control(kSurcharge), Qt::Key_Return); }},
    };
    for (const auto& way : ways) {
        // Without a fresh list the 0.5 stored by the first way would still be there, and a later
        // way that stored nothing would pass.
        create_original_fee_schedules(schedules);
        open([&way](DeviceDialog& dialog) {
            dialog.select(kMarketTabs, kShanghaiShares);
            retype(dialog, kTransferFee, QStringLiteral("0.5"));
            way.confirm(dialog);
            EXPECT_EQ(dialog.result(), kIdOk) << way.way;
        });
        EXPECT_EQ(schedule(kShanghaiShares).transfer_fee, 0.5) << way.way;
        // Tab 0 was left on the way to tab 5, so it was stored too, and it must keep its own
        // transfer fee of 0.
        EXPECT_EQ(schedule(kShenzhenShares).transfer_fee, 0) << way.way;
    }
}

TEST_F(FeeSettingsDialogTest, EachFieldIsStoredInItsOwnValue) {
    open([](DeviceDialog& dialog) {
        dialog.select(kMarketTabs, kShenzhenFunds);
        // Five different numbers, so two fields swapped on reading or storing show up as a wrong
        // value.
        const QStringList typed = {"0.1", "0.2", "3", "4", "5"};
        for (int i = 0; i < typed.size(); ++i) retype(dialog, kFeeFields[i], typed[i]);
        dialog.press(kIdOk);
    });
    const FeeSchedule& stored = schedule(kShenzhenFunds);
    // The market type has no field in the dialog, and storing the tab must keep it.
    EXPECT_EQ(stored.market_type, u"深市基金");
    EXPECT_EQ(stored.commission_rate, 0.1);
    EXPECT_EQ(stored.stamp_tax_rate, 0.2);
    EXPECT_EQ(stored.min_commission, 3);
    EXPECT_EQ(stored.transfer_fee, 4);
    EXPECT_EQ(stored.surcharge, 5);
}

TEST_F(FeeSettingsDialogTest, TypedTextsAreReadAsNumbersAndShownWithFourDecimals) {
    // The keys pass a filter that drops letters, spaces and commas, so 1e400 becomes 1400. The
    // longest leading number is then read from the first 9 characters: 0.0035123456 is cut to
    // 0.0035123, and 1.2.3 ends at its second point as 1.2. A text with no number in it, empty or
    // a lone minus, gives 0.
    const struct {
        QString keys;
        QString field;  // after the key filter
        double stored;
        QString shown;  // when the tab is shown again
    } cases[] = {
        {"", "", 0, "0.0000"},
        {"0.0035123456", "0.0035123456", 0.0035123, "0.0035"},
        {"1.2.3", "1.2.3", 1.2, "1.2000"},
        {"1-2", "1-2", 1, "1.0000"},
        {"-.5", "-.5", -0.5, "-0.5000"},
        {"-", "-", 0, "0.0000"},
        {"1e400", "1400", 1400, "1400.0000"},
        {"a b,5", "5", 5, "5.0000"},
    };
    for (const auto& c : cases) {
        open([&c](DeviceDialog& dialog) {
            retype(dialog, kStampTaxRate, c.keys);
            EXPECT_EQ(dialog.text(kStampTaxRate), c.field) << c.keys.toStdString();
            // Leaving stores the typed number and returning formats it, so the field can show
            // fewer digits than the record holds: 0.0035 for 0.0035123.
            leave_and_return(dialog);
            EXPECT_EQ(dialog.text(kStampTaxRate), c.shown) << c.keys.toStdString();
            // Closing without reading the fields keeps the stored value as the tab change wrote
            // it, not as the rounded text now shown.
            dialog.press(kIdCancel);
        });
        EXPECT_EQ(schedule(kShenzhenShares).stamp_tax_rate, c.stored) << c.keys.toStdString();
    }
}

TEST_F(FeeSettingsDialogTest, APasteNeverStoresInfinityOrNotANumber) {
    open([](DeviceDialog& dialog) {
        // Letters do not get in by a paste either.
        paste(dialog, kCommissionRate, QStringLiteral("1e400"));
        EXPECT_EQ(dialog.text(kCommissionRate), QStringLiteral("0.0035"));
        // No length limit: the whole number gets in, only its first 9 characters are read.
        dialog.set_text(kSurcharge, QString());
        paste(dialog, kSurcharge, QStringLiteral("12345678901234567890"));
        EXPECT_EQ(dialog.text(kSurcharge), QStringLiteral("12345678901234567890"));
        // A lone minus passes the filter but is no number, and it is stored as 0.
        dialog.set_text(kMinCommission, QString());
        paste(dialog, kMinCommission, QStringLiteral("-"));
        dialog.press(kIdOk);
    });
    const FeeSchedule& stored = schedule(kShenzhenShares);
    EXPECT_EQ(stored.commission_rate, 0.0035);
    // The first 9 of the 20 pasted digits, read as a whole number.
    EXPECT_EQ(stored.surcharge, 123456789);
    EXPECT_EQ(stored.min_commission, 0);
    for (const double value : {stored.commission_rate, stored.stamp_tax_rate, stored.min_commission,
                               stored.transfer_fee, stored.surcharge}) {
        EXPECT_TRUE(std::isfinite(value));
    }
}

// Only a data file written by other means holds fewer than ten schedules.
TEST_F(FeeSettingsDialogTest, ATabPastTheEndOfAShortListNeitherShowsNorStores) {
    // Keeps records 0 to 2, so tabs 3 to 9 have no schedule behind them.
    schedules.records.resize(3);
    const FeeScheduleList before = schedules;
    open([](DeviceDialog& dialog) {
        dialog.select(kMarketTabs, 2);
        const QStringList third = shown_fields(dialog);
        // Tab 5 has no record, so the fields keep the texts of tab 2 instead of being emptied.
        dialog.select(kMarketTabs, kShanghaiShares);
        EXPECT_EQ(shown_fields(dialog), third);
        retype(dialog, kCommissionRate, QStringLiteral("9"));
        // Neither tab 5 nor tab 7 has a record: the typed 9 is not stored on leaving and not
        // replaced on arriving, and confirming on tab 7 drops it.
        dialog.select(kMarketTabs, 7);
        EXPECT_EQ(dialog.text(kCommissionRate), QStringLiteral("9"));
        dialog.press(kIdOk);
    });
    // Storing must not lengthen the list to make room for the missing tab. The size is asserted
    // first because the loop indexes the records.
    ASSERT_EQ(schedules.records.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(schedules.records[i].commission_rate, before.records[i].commission_rate) << i;
        EXPECT_EQ(schedules.records[i].min_commission, before.records[i].min_commission) << i;
    }
}

// The dialog leaves the panel as it finds it, scrolls while it is up, and lowers it at the end;
// with the panel down it shows whole, its buttons above the menu bar.
TEST_F(FeeSettingsDialogTest, TheDialogScrollsWhileThePanelIsUp) {
    const int content = dialog_units_to_pixels(148);
    // The height left for the dialog between the navigation bar and the menu bar. The raised panel
    // takes its own height from this.
    const int body = kScreenHeight - kNavigationBarHeight - kMenuBarHeight;
    const int with_panel = panel_scroll_for(content, body - kInputPanelHeight).maximum;
    // If the content fitted above the panel there would be nothing to scroll, and the expectations
    // below would say little.
    ASSERT_GT(with_panel, 0);
    // The first round relies on the panel being down, and the second on the first having lowered
    // it at its end.
    for (const bool panel_at_opening : {false, true}) {
        if (panel_at_opening) show_input_panel();
        open([&](DeviceDialog& dialog) {
            EXPECT_EQ(input_panel_on(), panel_at_opening);
            EXPECT_EQ(dialog.scroll_bar_shown(), panel_at_opening);
            EXPECT_EQ(dialog.panel_scroll().maximum, panel_at_opening ? with_panel : 0);
            show_input_panel();
            EXPECT_TRUE(dialog.scroll_bar_shown());
            EXPECT_EQ(dialog.panel_scroll().maximum, with_panel);
            dialog.scroll_line_down();
            EXPECT_EQ(dialog.panel_scroll().position, 1);
            // Lowering the panel must also undo the one line scrolled above, or the top of the
            // dialog would stay out of view with no bar to bring it back.
            hide_input_panel();
            EXPECT_FALSE(dialog.scroll_bar_shown());
            EXPECT_EQ(dialog.panel_scroll().position, 0);
            const QWidget* close = dialog.control(kIdCancel);
            // Maps the button's lower edge into the dialog's coordinates, which count from the top
            // of the screen, hence the navigation bar's height in the limit.
            EXPECT_LE(close->mapTo(&dialog, QPoint(0, close->height())).y(),
                      kNavigationBarHeight + body)
                << "the buttons whole above the menu bar";
            // Raised again so that the check after the script proves that closing lowers it.
            show_input_panel();
            dialog.press(kIdCancel);
        });
    }
}

// Each tab shows its schedule's two rules; the transfer fee's label says what its field holds.
TEST_F(FeeSettingsDialogTest, EachTabShowsAndStoresItsTwoRules) {
    // Gives tab 5 both rules while tab 0 keeps neither, so the boxes and the label have to change
    // with the tab.
    schedules.records[kShanghaiShares].stamp_tax_sides = StampTaxSides::sales_only;
    schedules.records[kShanghaiShares].transfer_fee_basis = TransferFeeBasis::trade_value;
    open([](DeviceDialog& dialog) {
        EXPECT_FALSE(dialog.is_checked(kStampTaxOnSales));
        EXPECT_FALSE(dialog.is_checked(kTransferFeeOnValue));
        EXPECT_EQ(dialog.text(kTransferFeeLabel), QStringLiteral("过户费‰:"));
        dialog.select(kMarketTabs, kShanghaiShares);
        EXPECT_TRUE(dialog.is_checked(kStampTaxOnSales));
        EXPECT_TRUE(dialog.is_checked(kTransferFeeOnValue));
        EXPECT_EQ(dialog.text(kTransferFeeLabel), QStringLiteral("过户费率:"));
        // Unticks the box. The label follows at once, before anything is stored.
        testing::tap(dialog, kTransferFeeOnValue);
        EXPECT_EQ(dialog.text(kTransferFeeLabel), QStringLiteral("过户费‰:"));
        dialog.select(kMarketTabs, kShenzhenShares);  // stores 沪市股票's boxes
        testing::tap(dialog, kStampTaxOnSales);
        dialog.press(kIdCancel);  // leaves 深市股票's tick unstored
    });
    // The stamp tax box was left alone, so storing the tab must write back its tick along with the
    // cleared one.
    EXPECT_EQ(schedule(kShanghaiShares).stamp_tax_sides, StampTaxSides::sales_only);
    EXPECT_EQ(schedule(kShanghaiShares).transfer_fee_basis, TransferFeeBasis::per_thousand_units);
    EXPECT_EQ(schedule(kShenzhenShares).stamp_tax_sides, StampTaxSides::both);
}

// "现行费率" fills the tab with today's rules for its market type, stored as typed ones are.
TEST_F(FeeSettingsDialogTest, TodaysRatesFillTheTabAndAreStoredByConfirming) {
    // The same steps end once in closing and once in confirming, to show that the button fills the
    // fields and leaves the record alone.
    for (const bool confirm : {false, true}) {
        create_original_fee_schedules(schedules);
        open([confirm](DeviceDialog& dialog) {
            dialog.select(kMarketTabs, kShanghaiShares);
            dialog.press(kCurrentRates);
            // The small rates show five decimals: with four, 0.00025 would lose its last digit and
            // 0.00001 would read as 0.0000, and confirming reads these texts.
            EXPECT_EQ(shown_fields(dialog),
                      (QStringList{"0.00025", "0.0005", "5.0000", "0.00001", "0.0000"}));
            EXPECT_TRUE(dialog.is_checked(kStampTaxOnSales));
            EXPECT_TRUE(dialog.is_checked(kTransferFeeOnValue));
            EXPECT_EQ(dialog.text(kTransferFeeLabel), QStringLiteral("过户费率:"));
            dialog.press(confirm ? kIdOk : kIdCancel);
        });
        FeeScheduleList original;
        create_original_fee_schedules(original);
        // Confirmed, the record must equal today's schedule; closed, the one it started with. The
        // dereference needs today's rules to exist for this market type.
        const FeeSchedule& expected =
            confirm ? *current_fee_schedule(u"沪市股票") : original.records[kShanghaiShares];
        EXPECT_EQ(schedule(kShanghaiShares), expected) << (confirm ? "确定" : "关闭");
    }
}

}  // namespace
}  // namespace pw
