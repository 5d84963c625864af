/*
 * Drives the deposit calculator as a user would, by scripts that run against the real dialog while
 * it is open. A script is registered under the dialog's number, then the calculator is run; the
 * script chooses, types and presses, and checks what the controls show. The tests go from the
 * opening state through the links between mode, term and rate to the totals, the refusals, odd
 * input and the display of a wide total. Expected totals are literals or are worked out here, not
 * taken from the calculator's own arithmetic.
 */
#include "calculators/deposit_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QTest>

#include "platform/device_dialog.h"
#include "platform/device_window.h"
#include "platform/input_panel.h"
#include "platform/message_box.h"
#include "platform/ui_seam.h"
#include "resources/deposit_dialogs.h"
#include "testing/ui_actions.h"

namespace pw {
namespace {

using testing::items_of;
using testing::retype;

using namespace deposit_dialog;

// Positions in the mode list, in the order the opening test checks.
constexpr int kLumpSum = 0;
constexpr int kMonthly = 1;

// Sends a real Ctrl+V to the control, so the text passes through the field's own input rules. It
// replaces whatever the application's clipboard held.
void paste(DeviceDialog& dialog, int id, const QString& clipboard) {
    QApplication::clipboard()->setText(clipboard);
    QTest::keyClick(dialog.control(id), Qt::Key_V, Qt::ControlModifier);
}

// "%-0.2lf" of a figure worked out here.
QString figure(double value) {
    return QString::number(value, 'f', 2);
}

class DepositDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { ui_seam::start_scripting(); }
    void TearDown() override { ui_seam::stop_scripting(); }

    // Opens the calculator as command 40032 does and plays the user with `script`.
    void open(ui_seam::DialogScript script) {
        // The script has to be in place before the calculator runs, since that run is what plays
        // it.
        ui_seam::script_dialog(106, std::move(script));
        run_deposit_calculator(window.screen());
    }

    DeviceWindow window{QStringLiteral("test")};
};

TEST_F(DepositDialogTest, OpensOnTodayWithALumpSumForThreeMonthsAtItsRateAndTheTaxTicked) {
    open([](DeviceDialog& dialog) {
        EXPECT_EQ(dialog.caption(), QStringLiteral("定期存款计算器"));
        const Date shown = dialog.date(kDepositDate);
        EXPECT_EQ(QDate(shown.year, shown.month, shown.day), QDate::currentDate());
        EXPECT_EQ(items_of(dialog, kMode),
                  (QStringList{QStringLiteral("整存整取"), QStringLiteral("零存整取")}));
        EXPECT_EQ(dialog.selected(kMode), kLumpSum);
        EXPECT_EQ(items_of(dialog, kTerm).size(), 6);
        EXPECT_EQ(dialog.selected_text(kTerm), QStringLiteral("三个月"));
        EXPECT_EQ(dialog.text(kRate), QStringLiteral("1.98"));
        EXPECT_EQ(dialog.text(kAmountLabel), QStringLiteral("存入金额"));
        EXPECT_EQ(dialog.text(kTotal), QString());
        EXPECT_TRUE(dialog.is_checked(kTax));
        EXPECT_EQ(dialog.focused_id(), kAmount);
        // Focus on the amount field at opening also brings up the input panel; once the calculator
        // has returned, the panel must be gone again.
        EXPECT_TRUE(input_panel_on());
        dialog.press(kClose);
        EXPECT_TRUE(dialog.ended());
        EXPECT_EQ(dialog.result(), kIdOk);
    });
    EXPECT_FALSE(input_panel_on());
}

TEST_F(DepositDialogTest, ChoosingATermWritesTheBanksRateForIt) {
    const struct {
        int mode;
        QStringList terms;
        QStringList rates;
    } cases[] = {
        {kLumpSum,
         {"三个月", "半年", "一年", "两年", "三年", "五年"},
         {"1.98", "2.16", "2.25", "2.43", "2.70", "2.88"}},
        {kMonthly, {"一年", "三年", "五年"}, {"1.98", "2.16", "2.25"}},
    };
    for (const auto& c : cases) {
        open([&c](DeviceDialog& dialog) {
            dialog.select(kMode, c.mode);
            // An ASSERT inside a script leaves only the script, not the whole test. Here it also
            // keeps the loop below from indexing past the expected rates when the list has the
            // wrong length.
            ASSERT_EQ(items_of(dialog, kTerm), c.terms);
            // From the last term back, so that every choice is a change.
            for (int item = static_cast<int>(c.terms.size()) - 1; item >= 0; --item) {
                dialog.select(kTerm, item);
                EXPECT_EQ(dialog.text(kRate), c.rates[item]) << c.terms[item].toStdString();
            }
        });
    }
}

TEST_F(DepositDialogTest, AModeChangeOffersItsTermsAndRenamesTheAmountButKeepsTheRate) {
    open([](DeviceDialog& dialog) {
        dialog.select(kTerm, 5);
        ASSERT_EQ(dialog.text(kRate), QStringLiteral("2.88"));
        // The rate of 2.88 belongs to the five-year lump sum and must outlive the change to a mode
        // that does not offer it. Only the choice of a term, further down, replaces it with 2.16.
        dialog.select(kMode, kMonthly);
        EXPECT_EQ(
            items_of(dialog, kTerm),
            (QStringList{QStringLiteral("一年"), QStringLiteral("三年"), QStringLiteral("五年")}));
        EXPECT_EQ(dialog.selected_text(kTerm), QStringLiteral("一年"));
        EXPECT_EQ(dialog.text(kAmountLabel), QStringLiteral("每月存入"));
        EXPECT_EQ(dialog.text(kRate), QStringLiteral("2.88"));
        dialog.select(kTerm, 1);
        EXPECT_EQ(dialog.text(kRate), QStringLiteral("2.16"));
        // A rate typed by hand must survive the change back as well, rather than give way to the
        // 1.98 of the newly selected three months.
        retype(dialog, kRate, QStringLiteral("3.5"));
        dialog.select(kMode, kLumpSum);
        EXPECT_EQ(items_of(dialog, kTerm).size(), 6);
        EXPECT_EQ(dialog.selected_text(kTerm), QStringLiteral("三个月"));
        EXPECT_EQ(dialog.text(kAmountLabel), QStringLiteral("存入金额"));
        EXPECT_EQ(dialog.text(kRate), QStringLiteral("3.5"));
    });
}

TEST_F(DepositDialogTest, ComputeWritesTheTotalAtMaturityAndKeepsTheDialogOpen) {
    // A lump sum of 10000 at 2.25 % earns 225.00 in a year; the taxed total keeps 80 % of that,
    // 180.00. Twelve instalments of 100 at 1.98 % earn interest for 12 + 11 + ... + 1 = 78 months
    // in all: 100 * 0.0198 / 12 * 78 = 12.87, or 10.30 after tax. In the cases across the tax
    // start half of the interest is taxed, so 225.00 shrinks by 22.50 and 12.87 by 1.29.
    const struct {
        const char* what;
        int mode;
        int term;
        const char* rate;  // typed after the term is chosen; none: the term's rate
        const char* amount;
        Date deposit_date;
        bool tax;
        const char* total;
    } cases[] = {
        {"lump sum, taxed", kLumpSum, 2, nullptr, "10000", make_date(2002, 3, 1), true, "10180.00"},
        {"lump sum, untaxed", kLumpSum, 2, nullptr, "10000", make_date(2002, 3, 1), false,
         "10225.00"},
        {"instalments, taxed", kMonthly, 0, "1.98", "100", make_date(2002, 3, 1), true, "1210.30"},
        {"instalments, untaxed", kMonthly, 0, "1.98", "100", make_date(2002, 3, 1), false,
         "1212.87"},
        {"lump sum across the tax start", kLumpSum, 2, nullptr, "10000", make_date(1999, 5, 1),
         true, "10202.50"},
        {"instalments across the tax start", kMonthly, 0, "1.98", "100", make_date(1999, 5, 1),
         true, "1211.58"},
        // Once read as 100050 (到期总额 100446.20): the point was dropped.
        {"a lump sum with cents", kLumpSum, 0, nullptr, "1000.50", make_date(2002, 3, 1), true,
         "1004.46"},
        {"instalments with cents", kMonthly, 0, "1.98", "100.05", make_date(2002, 3, 1), false,
         "1213.48"},
    };
    for (const auto& c : cases) {
        open([&c](DeviceDialog& dialog) {
            // The order matters: a mode change refills the term list and selects its first entry,
            // and choosing a term overwrites the rate. Setting the mode last would lose the term,
            // and typing the rate before the term would lose the rate.
            dialog.select(kMode, c.mode);
            dialog.select(kTerm, c.term);
            if (c.rate) retype(dialog, kRate, QString::fromUtf8(c.rate));
            dialog.set_date(kDepositDate, c.deposit_date);
            dialog.check(kTax, c.tax);
            dialog.type(kAmount, QString::fromUtf8(c.amount));
            dialog.press(kCompute);
            EXPECT_EQ(dialog.text(kTotal), QString::fromUtf8(c.total)) << c.what;
            // Computing must leave the dialog open, so that the user can change a value and
            // compute again.
            EXPECT_FALSE(dialog.ended()) << c.what;
            dialog.press(kClose);
        });
    }
}

TEST_F(DepositDialogTest, ABlankFieldIsNamedAndGetsTheFocus) {
    // With both fields empty the message is about the rate, which shows that the rate is checked
    // before the amount.
    const struct {
        const char* what;
        QString rate;  // set as it stands: the key filter would refuse the spaces
        QString amount;
        std::u16string message;
        int field;
    } cases[] = {
        {"empty rate", QString(), QStringLiteral("100"), u"利率不能为空!", kRate},
        {"rate of spaces", QStringLiteral("   "), QStringLiteral("100"), u"利率不能为空!", kRate},
        {"both empty", QString(), QString(), u"利率不能为空!", kRate},
        {"empty amount", QStringLiteral("2.25"), QString(), u"存入金额不能为空!", kAmount},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that the count of exactly one message below does not include
        // those of earlier rounds.
        ui_seam::clear_shown_messages();
        ui_seam::script_dialog(106, [&c](DeviceDialog& dialog) {
            dialog.type(kAmount, c.amount);
            dialog.set_text(kRate, c.rate);
            // The focus stands in the other field, so that moving it is seen.
            dialog.focus(c.field == kRate ? kAmount : kRate);
            dialog.press(kCompute);
            EXPECT_EQ(dialog.focused_id(), c.field) << c.what;
            EXPECT_EQ(dialog.text(kTotal), QString()) << c.what;
            EXPECT_FALSE(dialog.ended()) << c.what;
        });
        // The answer to the message box is registered before the calculator runs, because the box
        // comes up in the middle of the script, while the compute button is being pressed.
        ui_seam::script_message(c.message, MessageAnswer::ok, [&c](DeviceMessageBox& box) {
            EXPECT_EQ(box.caption(), QStringLiteral("提醒")) << c.what;
        });
        run_deposit_calculator(window.screen());
        // ASSERT rather than EXPECT, since the next check reads the first entry and needs it to
        // exist.
        ASSERT_EQ(ui_seam::shown_messages().size(), 1u) << c.what;
        EXPECT_EQ(ui_seam::shown_messages()[0].message,
                  (UserMessage{c.message, u"提醒", MessageIcon::warning}))
            << c.what;
    }
}

TEST_F(DepositDialogTest, BadInputGivesAFigureAndNoMessage) {
    open([](DeviceDialog& dialog) {
        // Without tax the expected totals below are just the amount plus simple interest.
        dialog.check(kTax, false);
        // Letters never get in, whether typed or pasted.
        dialog.type(kRate, QStringLiteral("abc"));
        EXPECT_EQ(dialog.text(kRate), QStringLiteral("1.98"));
        // A paste with a letter in it is refused whole, so the old rate stays. Typed keys are
        // judged one at a time: in the amount below the x and the inner minus drop out and the
        // rest remains.
        paste(dialog, kRate, QStringLiteral("1e400"));
        EXPECT_EQ(dialog.text(kRate), QStringLiteral("1.98"));
        dialog.type(kAmount, QStringLiteral("1x2-00.0"));
        EXPECT_EQ(dialog.text(kAmount), QStringLiteral("1200.0"));

        // A lone "-" holds no number: the rate is 0 and the total is the amount.
        retype(dialog, kRate, QStringLiteral("-"));
        dialog.press(kCompute);
        EXPECT_EQ(dialog.text(kTotal), figure(1200));

        // A 20-digit paste is cut at the field's 10 characters; the total is shown whole.
        retype(dialog, kRate, QStringLiteral("1.98"));
        // Emptied first, so that the paste has all ten characters of the field to itself.
        dialog.set_text(kAmount, QString());
        paste(dialog, kAmount, QStringLiteral("12345678901234567890"));
        EXPECT_EQ(dialog.text(kAmount), QStringLiteral("1234567890"));
        dialog.press(kCompute);
        // The term is still the three months of the opening, hence 3 / 12 of a year's interest.
        EXPECT_EQ(dialog.text(kTotal), figure(1234567890.0 * (1 + 0.0198 * 3 / 12)));

        // 1 renminbi at -100.4 % for a year comes to -0.004.
        dialog.select(kTerm, 2);
        retype(dialog, kRate, QStringLiteral("-100.4"));
        retype(dialog, kAmount, QStringLiteral("1"));
        dialog.press(kCompute);
        // Rounding -0.004 to cents must not leave a minus sign in front of the zero.
        EXPECT_EQ(dialog.text(kTotal), QStringLiteral("0.00"));

        // The largest amount for five years at 2.88 %.
        dialog.select(kTerm, 5);
        retype(dialog, kAmount, QStringLiteral("9999999999"));
        dialog.press(kCompute);
        EXPECT_EQ(dialog.text(kTotal), figure(9999999999.0 * (1 + 0.0288 * 5)));
    });
    // None of the odd inputs above is blank, so each one must lead to a figure and not to a
    // message.
    EXPECT_TRUE(ui_seam::shown_messages().empty());
}

// A total wider than its field shows its leading digits, not its cents.
TEST_F(DepositDialogTest, AWideTotalShowsFromItsFirstDigit) {
    window.show();
    // Qt gives a widget the keyboard focus only in an active window, and the focus checks below
    // depend on that.
    QApplication::setActiveWindow(&window);
    open([](DeviceDialog& dialog) {
        auto* total = qobject_cast<QLineEdit*>(dialog.control(kTotal));
        ASSERT_NE(total, nullptr);
        total->setCursorPosition(total->text().size());  // where typing leaves it
        dialog.select(kMode, kMonthly);
        retype(dialog, kAmount, QStringLiteral("9999999999"));
        dialog.press(kCompute);
        // Twelve instalments of 9999999999 come to 119999999988 and the interest adds no further
        // digit, so the text is 12 digits, the point and 2 decimals: 15 characters.
        ASSERT_EQ(total->text().size(), 15) << "twelve digits before the point";
        EXPECT_EQ(total->cursorPosition(), 0);
        // A cursor position of 0 alone does not show what is in view. The cursor's rectangle near
        // the left edge shows that the field has scrolled back to its first digit.
        EXPECT_LT(total->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(),
                  total->width() / 4)
            << "the start is in sight";
        // Tab through the total: its end is in sight while it has the focus, its start after.
        total->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(total->hasFocus());
        EXPECT_EQ(total->cursorPosition(), total->text().size());
        dialog.focus(kRate);
        EXPECT_EQ(total->cursorPosition(), 0);
        dialog.press(kClose);
    });
}

}  // namespace
}  // namespace pw
