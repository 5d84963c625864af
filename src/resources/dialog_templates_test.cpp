/*
 * Runs the same layout and keyboard checks over one table of dialogs, so a dialog gains all of
 * them by being listed there. The layout tests read the templates alone: ids, numbers, rectangles
 * and the ids the code looks up. The keyboard tests build a real DeviceDialog from each template
 * on a shown, active window and send it keys through Qt. The fixture swaps every button's action
 * for a note in a shared list, which the tests compare with the id they expect.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <set>
#include <span>

#include "platform/device_dialog.h"
#include "platform/device_metrics.h"
#include "platform/device_window.h"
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
    // A reference, not a copy: the template has to outlive the entry, as one held in a function's
    // static does.
    const DialogTemplate& dialog;
    std::span<const int> ids_used;
};

// Builds a fresh vector at each call. A range-for over the result keeps that temporary alive until
// the loop ends, so the tests need no variable for it.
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
        // A new set for each dialog, because ids may repeat between dialogs: 1004 is the annual
        // rate in the loan calculator and the periodicity in the memo.
        std::set<int> seen;
        for (const ControlTemplate& control : entry.dialog.controls) {
            // kNoId marks controls that are not looked up, such as fixed captions, and one dialog
            // may hold many of them.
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
            // Edges may touch: the repayment schedule's rows start at 0, are 135 wide and exactly
            // fill a width of 135. Hidden controls count too, and a drop-down list counts with its
            // full template height.
            EXPECT_TRUE(control.x >= 0 && control.y >= 0 && control.width > 0 &&
                        control.height > 0 && control.x + control.width <= dialog.width &&
                        control.y + control.height <= dialog.height)
                << "dialog " << dialog.number << ", control " << control.id << " at " << control.x
                << "," << control.y << " " << control.width << "×" << control.height;
        }
    }
}

// With the input panel down, a full-screen dialog's buttons show whole above the menu bar: none
// needs scrolling to be read or pressed.
TEST(DialogTemplates, EveryButtonShowsWholeWithThePanelDown) {
    // The body height is in pixels while templates are in dialog units, so each bottom edge is
    // converted before it is compared.
    const int body = kScreenHeight - kNavigationBarHeight - kMenuBarHeight;
    for (const DialogEntry& entry : every_dialog()) {
        // A dialog that does not fill the screen, like the memo, has its own top edge, so its
        // control positions cannot be measured against this body.
        if (!entry.dialog.full_screen) continue;
        for (const ControlTemplate& control : entry.dialog.controls) {
            if (control.kind != ControlKind::button) continue;
            EXPECT_LE(dialog_units_to_pixels(control.y + control.height), body)
                << "dialog " << entry.dialog.number << ", button " << control.id;
        }
    }
}

// The check goes one way: a listed id without a control fails, but a control whose id is not
// listed passes unnoticed. An id newly used by a dialog's code therefore has to be added to its
// kIds as well.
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

// Here the set spans all dialogs, since a number stands for one dialog in the whole program.
TEST(DialogTemplates, NumbersAreUnique) {
    std::set<int> numbers;
    for (const DialogEntry& entry : every_dialog())
        EXPECT_TRUE(numbers.insert(entry.dialog.number).second) << entry.dialog.number;
}

// The ids of the buttons a user can reach, in template order. Hidden buttons are left out because
// they cannot take the focus: the closing price fetch dialog gives its start and close buttons,
// but not the hidden browse button.
std::vector<int> shown_buttons(const DialogTemplate& dialog) {
    std::vector<int> ids;
    for (const ControlTemplate& control : dialog.controls) {
        if (control.kind == ControlKind::button && control.id != kNoId &&
            !(control.style & control_style::hidden)) {
            ids.push_back(control.id);
        }
    }
    return ids;
}

// Each dialog of the table, shown, with every button (and the navigation bar's "ok") noting its
// id when pressed instead of acting.
class DialogTemplateKeys : public ::testing::Test {
  protected:
    // Qt reports a focus widget only while one of the application's windows is active, and the
    // tests send their keys to that widget.
    void SetUp() override {
        window.show();
        QApplication::setActiveWindow(&window);
    }

    // Each dialog lives for one turn of the loop and is destroyed before the next is built, so
    // only one stands on the window at a time. The handlers are set before the dialog is shown,
    // and the check runs last.
    void for_each_dialog(const std::function<void(const DialogEntry&, DeviceDialog&)>& check) {
        for (const DialogEntry& entry : every_dialog()) {
            DeviceDialog dialog(window.screen(), entry.dialog);
            // The id is captured by value because the handler runs long after this loop variable
            // is gone.
            for (const int id : shown_buttons(entry.dialog))
                dialog.on_click(id, [this, id] { pressed.push_back(id); });
            // Set apart from the buttons because "ok" can come from the navigation bar: the
            // repayment schedule has no button at all, yet Esc has to press kIdOk there.
            dialog.on_click(kIdOk, [this] { pressed.push_back(kIdOk); });
            dialog.show();
            // Each check starts from an empty list, whatever the previous dialog or the showing of
            // this one noted.
            pressed.clear();
            check(entry, dialog);
        }
    }

    DeviceWindow window{QStringLiteral("test")};
    // The ids pressed since the last clear, in order. Comparing the whole list also catches a key
    // that presses two buttons or the same one twice.
    std::vector<int> pressed;
};

// Return presses the button with the focus ("取消" with the focus cancels, never stores), and
// from a field the dialog's default button: "ok", or "计算" in a calculator.
TEST_F(DialogTemplateKeys, ReturnPressesTheFocusedButton) {
    for_each_dialog([this](const DialogEntry& entry, DeviceDialog& dialog) {
        for (const int id : shown_buttons(entry.dialog)) {
            pressed.clear();
            dialog.focus(id);
            // The key goes to whichever widget really holds the focus, as from a keyboard, so a
            // focus call that had no effect shows up as a wrong id.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(pressed, std::vector<int>{id})
                << "dialog " << entry.dialog.number << ", button " << id;
        }
        for (const ControlTemplate& control : entry.dialog.controls) {
            // A hidden field cannot take the focus, so the search moves on to the first visible
            // one.
            if (control.kind != ControlKind::edit || (control.style & control_style::hidden))
                continue;
            pressed.clear();
            dialog.focus(control.id);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(pressed, std::vector<int>{entry.dialog.default_id})
                << "dialog " << entry.dialog.number << ", field " << control.id;
            // One field stands for all the fields of the dialog. A dialog without a visible edit
            // field skips this part.
            break;
        }
    });
}

// Every dialog has a way out that Esc takes: "取消", "关闭", or "ok" where the dialog only shows.
TEST_F(DialogTemplateKeys, EscTakesEveryDialogsWayOut) {
    for_each_dialog([this](const DialogEntry& entry, DeviceDialog& dialog) {
        // The focus is put on the dialog itself, so that no field or open list can take Esc for
        // its own use first.
        dialog.setFocus();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // Guards the pressed[0] below. A failed ASSERT returns from this lambda only, so the
        // remaining dialogs are still checked.
        ASSERT_EQ(pressed.size(), 1u) << "dialog " << entry.dialog.number << " has no way out";
        const int way_out = pressed[0];
        const auto is_way_out = [&](int id) {
            const auto found =
                std::find_if(entry.dialog.controls.begin(), entry.dialog.controls.end(),
                             [id](const ControlTemplate& control) { return control.id == id; });
            // Never "确定": Esc confirms nothing.
            if (found == entry.dialog.controls.end()) return id == kIdOk;
            // An id that belongs to a control is judged by its caption, not its number. Only an id
            // without a control may pass as kIdOk, the navigation bar's "ok".
            return found->text == u"取消" || found->text == u"关闭" || found->text == u"退出";
        };
        EXPECT_TRUE(is_way_out(way_out)) << "dialog " << entry.dialog.number << ", " << way_out;
    });
}

// Tab and Shift+Tab go round each dialog's own controls, however often they are pressed: the
// focus never reaches the screen beneath.
TEST(DialogTemplates, TabAndShiftTabStayInsideEveryDialog) {
    DeviceWindow window(QStringLiteral("test"));
    // Gives the focus somewhere to escape to; without another focusable widget in the window, the
    // test could pass even if Tab left the dialog. Declared after the window, it is destroyed
    // first and leaves its parent in good time.
    QPushButton beneath(QStringLiteral("beneath"), window.client());  // as a screen's list would be
    window.show();
    QApplication::setActiveWindow(&window);
    for (const DialogEntry& entry : every_dialog()) {
        DeviceDialog dialog(window.screen(), entry.dialog);
        dialog.show();
        dialog.setFocus();
        // Three presses more than there are controls, to carry the focus past the last one and
        // round again: the memo's 12 controls give 15 presses in each direction.
        const int presses = static_cast<int>(entry.dialog.controls.size()) + 3;
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            for (int press = 0; press < presses; ++press) {
                // Qt delivers Shift+Tab as Key_Backtab with Shift held, so the modifier goes with
                // the key.
                QTest::keyClick(QApplication::focusWidget(), key,
                                key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                // isAncestorOf is false for the dialog itself, so the focus has to rest on a
                // control inside it. A failure here ends the whole test, not just this dialog.
                ASSERT_TRUE(dialog.isAncestorOf(QApplication::focusWidget()))
                    << "dialog " << entry.dialog.number << ", press " << press;
            }
        }
    }
}

}  // namespace
}  // namespace pw
