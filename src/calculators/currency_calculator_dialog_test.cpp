/*
 * Plays a user in the currency calculator and checks what the dialog shows. A test passes open a
 * script, which is registered first and then run while run_currency_calculator has the dialog up,
 * so its checks see live controls. Messages are scripted in the same way before the press that
 * raises them, and examined again in the shown messages after the dialog has closed. Expected
 * figures are worked out from the rates in the fixture's table, apart from the dollar example,
 * which is written out.
 */
#include "calculators/currency_calculator_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "currencies/currency_table.h"
#include "platform/device_dialog.h"
#include "platform/device_window.h"
#include "platform/input_panel.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"
#include "resources/calculator_dialogs.h"
#include "testing/ui_actions.h"

namespace pw {
namespace {

using testing::items_of;
using testing::retype;
using testing::tap;

using namespace currency_calculator_dialog;

// Must be called before the press that raises the message, since the answer has to be ready when
// the box opens.
void expect_warning(std::u16string text) {
    ui_seam::script_message(std::move(text), MessageAnswer::ok, [](DeviceMessageBox& box) {
        EXPECT_EQ(box.caption(), QStringLiteral("警告"));
    });
}

// "%-0.2lf" of a figure worked out here.
QString figure(double value) {
    return QString::asprintf("%.2f", value);
}

// Holds the table and the window the calculator opens over. A test may change the table, but
// before open, because the dialog collects its currencies when it starts.
class CurrencyCalculatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ui_seam::start_scripting();
        create_default_currencies(currencies);
        window.show();
    }
    void TearDown() override { ui_seam::stop_scripting(); }

    // Opens the calculator as command 40035 does and plays the user with `script`.
    void open(ui_seam::DialogScript script) {
        // Registered before the dialog is run, because run_currency_calculator returns only after
        // the dialog has ended. Scripts may therefore capture the test's locals by reference.
        ui_seam::script_dialog(108, std::move(script));
        run_currency_calculator(window.screen(), currencies);
    }
    double rate_of(std::u16string_view name) const {
        for (const Currency& currency : currencies)
            if (currency.name == name) return currency.rate;
        // A name that is not in the table fails the test here; the 0 just lets the function
        // return.
        ADD_FAILURE() << "no currency";
        return 0;
    }

    CurrencyTable currencies;
    DeviceWindow window{QStringLiteral("test")};
};

TEST_F(CurrencyCalculatorTest, OpensEmptyOnTheFirstCurrencyFromRenminbi) {
    QStringList names;
    for (const Currency& currency : currencies) names << to_qstring(currency.name);
    open([&](DeviceDialog& dialog) {
        EXPECT_EQ(dialog.caption(), QStringLiteral("货币兑换计算器"));
        EXPECT_EQ(dialog.text(kRenminbi), QString());
        EXPECT_EQ(dialog.text(kCurrencyAmount), QString());
        EXPECT_EQ(items_of(dialog, kCurrency), names);
        EXPECT_EQ(dialog.selected_text(kCurrency), QStringLiteral("美元"));
        EXPECT_TRUE(dialog.is_checked(kToCurrency));
        EXPECT_FALSE(dialog.is_checked(kToRenminbi));
        // The focus starts in the renminbi amount, the source of the direction checked at the
        // start, so the user can type at once with the input panel up.
        EXPECT_EQ(dialog.focused_id(), kRenminbi);
        EXPECT_TRUE(input_panel_on());
        dialog.press(kClose);
        EXPECT_TRUE(dialog.ended());
    });
    // Closing the dialog must also put the input panel away.
    EXPECT_FALSE(input_panel_on());
}

// 827 renminbi are 100 dollars, and computed again the other way round, 827 renminbi again.
TEST_F(CurrencyCalculatorTest, ConvertsBothWaysWritingOnlyTheTargetField) {
    open([&](DeviceDialog& dialog) {
        dialog.type(kRenminbi, QStringLiteral("827"));
        dialog.press(kCompute);
        // The dollar's rate is 8.27 renminbi, so 827 / 8.27 gives 100.00.
        EXPECT_EQ(dialog.text(kCurrencyAmount), QStringLiteral("100.00"));
        EXPECT_EQ(dialog.text(kRenminbi), QStringLiteral("827"));

        tap(dialog, kToRenminbi);
        EXPECT_FALSE(dialog.is_checked(kToCurrency));
        dialog.press(kCompute);
        // The two decimals show that the program wrote this field: typed it was "827", computed
        // back from 100.00 it is "827.00".
        EXPECT_EQ(dialog.text(kRenminbi), QStringLiteral("827.00"));
        EXPECT_EQ(dialog.text(kCurrencyAmount), QStringLiteral("100.00"));

        // The 5 is a leftover in what is now the target field. It must be overwritten and have no
        // part in the result, while the source keeps the user's "100" without added decimals.
        retype(dialog, kRenminbi, QStringLiteral("5"));
        retype(dialog, kCurrencyAmount, QStringLiteral("100"));
        dialog.press(kCompute);
        EXPECT_EQ(dialog.text(kRenminbi), QStringLiteral("827.00"));
        EXPECT_EQ(dialog.text(kCurrencyAmount), QStringLiteral("100"));

        // Another currency, at its own rate.
        dialog.select(kCurrency, 4);
        // Makes sure that index 4 is still the pound, so a change in the default table's order
        // fails here and not in the arithmetic below.
        ASSERT_EQ(dialog.selected_text(kCurrency), QStringLiteral("英镑"));
        retype(dialog, kCurrencyAmount, QStringLiteral("37"));
        dialog.press(kCompute);
        const QString renminbi = figure(37 * rate_of(u"英镑"));
        EXPECT_EQ(dialog.text(kRenminbi), renminbi);
        tap(dialog, kToCurrency);
        dialog.press(kCompute);
        // The way back starts from the text in the field, already rounded to two decimals, so the
        // expected figure is computed from that text and not from 37 times the rate.
        EXPECT_EQ(dialog.text(kCurrencyAmount), figure(renminbi.toDouble() / rate_of(u"英镑")));
        EXPECT_EQ(dialog.text(kRenminbi), renminbi);
    });
}

TEST_F(CurrencyCalculatorTest, ABlankSourceFieldIsAskedForAndGetsTheFocus) {
    // One case for each direction; source is the field left blank, target the one that would
    // receive the result.
    const struct {
        int direction;
        int source;
        int target;
        std::u16string message;
    } cases[] = {
        {kToCurrency, kRenminbi, kCurrencyAmount, u"请输入欲兑换的人民币数量!"},
        {kToRenminbi, kCurrencyAmount, kRenminbi, u"请输入欲兑换的外币数量!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        // Both cases run in one test, so without clearing, the count of one message below would
        // fail in the second round.
        ui_seam::clear_shown_messages();
        open([&](DeviceDialog& dialog) {
            tap(dialog, c.direction);
            // A value in the target field shows two things: it does not stand in for the missing
            // source, and a refused computation leaves it alone.
            dialog.type(c.target, QStringLiteral("42"));
            // The focus stands in the other field, so that moving it is seen.
            dialog.focus(c.target);
            ui_seam::script_message(c.message, MessageAnswer::ok, [](DeviceMessageBox& box) {
                EXPECT_EQ(box.caption(), QStringLiteral("提醒"));
                EXPECT_EQ(box.button(MessageAnswer::cancel), nullptr) << "an OK button only";
            });
            dialog.press(kCompute);
            EXPECT_EQ(dialog.focused_id(), c.source);
            EXPECT_EQ(dialog.text(c.target), QStringLiteral("42"));
            EXPECT_EQ(dialog.text(c.source), QString());
            // A refusal leaves the dialog open for the user to fill in the field.
            EXPECT_FALSE(dialog.ended());
        });
        ASSERT_EQ(ui_seam::shown_messages().size(), 1u);
        EXPECT_EQ(ui_seam::shown_messages()[0].message,
                  (UserMessage{c.message, u"提醒", MessageIcon::none}));
        EXPECT_EQ(ui_seam::shown_messages()[0].buttons, MessageButtons::ok);
    }
}

// The amount fields take amounts of money (digits, at most two decimals), at most ten characters
// as typed; what the program writes back is never cut to that.
TEST_F(CurrencyCalculatorTest, AmountsTakeTwoDecimalsAndResultsAreNeverCut) {
    open([&](DeviceDialog& dialog) {
        // The sign and the letters are dropped one by one, leaving 1.400, and the third decimal is
        // not taken: 1.40.
        dialog.type(kRenminbi, QStringLiteral("-1a.e400x"));
        EXPECT_EQ(dialog.text(kRenminbi), QStringLiteral("1.40"));
        retype(dialog, kRenminbi, QStringLiteral("1.5"));
        dialog.select(kCurrency, 3);
        dialog.press(kCompute);
        EXPECT_EQ(dialog.text(kCurrencyAmount), figure(1.5 / rate_of(u"日元")))
            << "the point is kept, not 15";
        // Empties the field first, so that the paste is measured against the full length of ten
        // and not against what was left in it.
        retype(dialog, kRenminbi, QString());
        QApplication::clipboard()->setText(QStringLiteral("12345678901234567890"));
        // Pasting takes another way in than typing, and of the twenty digits the first ten must
        // remain.
        QTest::keyClick(dialog.control(kRenminbi), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(dialog.text(kRenminbi), QStringLiteral("1234567890"));
        ASSERT_EQ(dialog.selected_text(kCurrency), QStringLiteral("日元"));
        dialog.press(kCompute);
        const QString yen = figure(1234567890 / rate_of(u"日元"));
        // Without a result longer than the typing limit, the next check would not show that
        // results escape it.
        ASSERT_GT(yen.size(), kAmountLength);
        EXPECT_EQ(dialog.text(kCurrencyAmount), yen);
        // Back again from the long figure.
        tap(dialog, kToRenminbi);
        dialog.press(kCompute);
        // The long figure must be read back whole as a source: cut to ten characters, it would
        // give a different amount.
        EXPECT_EQ(dialog.text(kRenminbi), figure(yen.toDouble() * rate_of(u"日元")));
    });
}

TEST_F(CurrencyCalculatorTest, ACurrencyWithoutAUsableRateIsAWarning) {
    // The new currency goes to the end of the table, hence the selection of the last index below.
    add_currency(currencies, u"卢布", 0);
    open([&](DeviceDialog& dialog) {
        dialog.select(kCurrency, static_cast<int>(currencies.size()) - 1);
        ASSERT_EQ(dialog.selected_text(kCurrency), QStringLiteral("卢布"));
        dialog.type(kRenminbi, QStringLiteral("827"));
        expect_warning(u"该外币的汇率为0或无效，不能兑换，请先在“货币汇率”中修改汇率!");
        dialog.press(kCompute);
        EXPECT_EQ(dialog.text(kCurrencyAmount), QString());
        // The amount is in order and the rate is at fault, so the focus goes to the currency list.
        EXPECT_EQ(dialog.focused_id(), kCurrency);
    });
    ASSERT_EQ(ui_seam::shown_messages().size(), 1u);
    EXPECT_EQ(ui_seam::shown_messages()[0].message.icon, MessageIcon::warning);
}

TEST_F(CurrencyCalculatorTest, AnEmptyCurrencyTableIsAWarning) {
    // Emptied before the dialog opens, so the list has no entries, nothing is selected and the
    // form carries a null currency.
    currencies.reset();
    open([&](DeviceDialog& dialog) {
        EXPECT_TRUE(items_of(dialog, kCurrency).isEmpty());
        dialog.type(kRenminbi, QStringLiteral("827"));
        // Moves the focus away from the renminbi field, where the dialog opens, so that its return
        // there after the warning can be seen.
        dialog.focus(kCurrencyAmount);
        expect_warning(u"没有可兑换的外币，请先在“货币汇率”中增加外币!");
        dialog.press(kCompute);
        EXPECT_EQ(dialog.text(kCurrencyAmount), QString());
        // Unlike the unusable rate, an empty table does not send the focus to the currency list,
        // which has nothing to choose.
        EXPECT_EQ(dialog.focused_id(), kRenminbi);
    });
    ASSERT_EQ(ui_seam::shown_messages().size(), 1u);
    EXPECT_EQ(ui_seam::shown_messages()[0].message.icon, MessageIcon::warning);
}

}  // namespace
}  // namespace pw
