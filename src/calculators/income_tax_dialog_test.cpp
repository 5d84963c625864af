/*
 * Drives the income tax dialog as a user would, through scripts that type, choose and press. Each
 * test hands its script to open(), which registers it and then runs the calculator; the checks sit
 * mostly inside the script, where the dialog exists, and a few follow once the run is over.
 * Several tests put many cases through one dialog, so what an earlier case typed is still there
 * for the next.
 */
#include "calculators/income_tax_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QTest>
#include <algorithm>

#include "platform/device_dialog.h"
#include "platform/device_metrics.h"
#include "platform/device_window.h"
#include "platform/input_panel.h"
#include "platform/message_box.h"
#include "platform/ui_seam.h"
#include "resources/calculator_dialogs.h"
#include "testing/ui_actions.h"

namespace pw {
namespace {

using testing::items_of;
using testing::retype;

using namespace income_tax_dialog;

// Gives each test its own window and a scripting session. GoogleTest calls TearDown after a failed
// assertion too, so a failing test does not leave scripting on for the next.
class IncomeTaxCalculatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ui_seam::start_scripting();
        window.show();
    }
    void TearDown() override { ui_seam::stop_scripting(); }

    // Opens the calculator as command 40033 does and plays the user with `script`.
    void open(ui_seam::DialogScript script) {
        // The script has to be registered before the run, since the next call opens the dialog at
        // once; 434 is the number that ties the two together.
        ui_seam::script_dialog(434, std::move(script));
        run_income_tax_calculator(window.screen());
    }

    DeviceWindow window{QStringLiteral("test")};
};

TEST_F(IncomeTaxCalculatorTest, OpensOnWagesWithTheDefaultThreshold) {
    const QStringList kinds = {
        QStringLiteral("月工资所得（普通劳动者）"),
        QStringLiteral("月工资所得（外籍、驻外人员）"),
        QStringLiteral("个体工商户所得"),
        QStringLiteral("对企事业单位的承包、承租所得"),
        QStringLiteral("劳务报酬所得"),
        QStringLiteral("稿酬所得"),
        QStringLiteral("特许权使用费所得"),
        QStringLiteral("利息、股息、红利所得"),
        QStringLiteral("财产租赁所得"),
        QStringLiteral("财产转让所得"),
        QStringLiteral("偶然所得、其他所得"),
    };
    open([&](DeviceDialog& dialog) {
        EXPECT_EQ(dialog.caption(), QStringLiteral("个人所得税计算器"));
        EXPECT_EQ(items_of(dialog, kKind), kinds);
        EXPECT_EQ(dialog.selected(kKind), 0);
        EXPECT_EQ(dialog.text(kIncome), QStringLiteral("0"));
        EXPECT_EQ(dialog.text(kThreshold), QStringLiteral("800"));
        EXPECT_EQ(dialog.text(kTax), QStringLiteral("计算得出"));
        EXPECT_TRUE(input_panel_on());
        dialog.press(kClose);
        EXPECT_TRUE(dialog.ended());
    });
    // Checked only after the run, to see that the panel which came on with the dialog has gone off
    // with it.
    EXPECT_FALSE(input_panel_on());
}

// The worked figures, typed one after the other into one dialog; the threshold stays as typed
// whichever kind is chosen.
// The kinds' long names read whole in the opened list, which stays inside the screen.
TEST_F(IncomeTaxCalculatorTest, TheKindListShowsEveryNameWhole) {
    open([&](DeviceDialog& dialog) {
        auto* kinds = qobject_cast<QComboBox*>(dialog.control(kKind));
        // A failing ASSERT leaves only this lambda, not the test, but that is enough to keep the
        // null pointer from being used below.
        ASSERT_NE(kinds, nullptr);
        const QFontMetrics metrics(kinds->view()->font());
        int widest = 0;
        for (int item = 0; item < kinds->count(); ++item)
            widest = std::max(widest, metrics.horizontalAdvance(kinds->itemText(item)));
        // A precondition of the test: if all names fitted the box, the width of the opened list
        // would prove nothing.
        ASSERT_GT(widest, kinds->width()) << "some names are longer than the box";
        EXPECT_GT(kinds->view()->minimumWidth(), widest);
        EXPECT_LE(kinds->view()->minimumWidth(), kScreenWidth);
        dialog.press(kClose);
    });
}

TEST_F(IncomeTaxCalculatorTest, ComputesTheWorkedFigures) {
    // The second wage case sits on a bound: 2800 - 800 = 2000 still belongs to the 10 % row,
    // giving 200 - 25 = 175. Labour above 4000 is first cut to 80 %: 30000 becomes 24000, and
    // 24000 × 30 % - 2000 = 5200. Authorship pays 70 % of the flat rate: 5000 × 0.8 × 0.2 × 0.7 =
    // 560. The 123 in the last case must have no effect.
    const struct {
        int kind;
        const char* income;
        const char* threshold;  // none: left as it stands
        const char* tax;
    } cases[] = {
        {0, "3000", nullptr, "205.00"},     {0, "2800", nullptr, "175.00"},
        {0, "200000", nullptr, "74265.00"}, {0, "500", nullptr, "0.00"},
        {1, "6000", "0", "175.00"},         {2, "60000", nullptr, "14250.00"},
        {4, "3000", "800", "440.00"},       {4, "30000", nullptr, "5200.00"},
        {4, "80000", nullptr, "18600.00"},  {5, "5000", nullptr, "560.00"},
        {7, "1000", "123", "200.00"},
    };
    open([&](DeviceDialog& dialog) {
        // The order of the cases matters: the "0" typed for kind 1 still stands for kind 2, which
        // ignores it, and the 800 typed for the first labour case serves the rows after it.
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.kind) + " " + c.income);
            const QString threshold = dialog.text(kThreshold);
            dialog.select(kKind, c.kind);
            // Read again right after the choice and before any typing, so a kind that reset the
            // threshold would show up here.
            EXPECT_EQ(dialog.text(kThreshold), threshold);
            retype(dialog, kIncome, QString::fromUtf8(c.income));
            if (c.threshold) retype(dialog, kThreshold, QString::fromUtf8(c.threshold));
            dialog.press(kCompute);
            EXPECT_EQ(dialog.text(kTax), QString::fromUtf8(c.tax));
        }
    });
}

// A kind change moves nothing: the result of the last "计算" stays until the next.
TEST_F(IncomeTaxCalculatorTest, ChangingTheKindKeepsTheFieldsAsTheyStand) {
    open([&](DeviceDialog& dialog) {
        retype(dialog, kIncome, QStringLiteral("3000"));
        retype(dialog, kThreshold, QStringLiteral("1000"));
        dialog.press(kCompute);
        const QString tax = dialog.text(kTax);
        // 3000 - 1000 = 2000 lies on the upper bound of the 10 % row, so the text is "175.00".
        EXPECT_EQ(tax, QString::asprintf("%.2f", 2000 * 10 / 100.0 - 25));
        // Starts at 1 because the dialog opens on kind 0, so each step is a real change.
        for (int kind = 1; kind < 11; ++kind) {
            dialog.select(kKind, kind);
            EXPECT_EQ(dialog.text(kIncome), QStringLiteral("3000"));
            EXPECT_EQ(dialog.text(kThreshold), QStringLiteral("1000"));
            EXPECT_EQ(dialog.text(kTax), tax);
        }
    });
}

TEST_F(IncomeTaxCalculatorTest, ABlankFieldIsAskedForAndTheFocusStays) {
    const struct {
        int kind;
        const char* income;
        const char* threshold;
        std::u16string message;
    } cases[] = {
        {0, "", "800", u"请输入 税前收入/纯利润。"},
        {0, "", "", u"请输入 税前收入/纯利润。"},
        {0, "3000", "", u"请输入 所得税起征点。"},
        {7, "1000", "", u"请输入 所得税起征点。"},  // a kind that does not use the threshold
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.income + "|" + c.threshold);
        // The messages add up over the loop; without clearing them, the size check below would
        // fail from the second case on.
        ui_seam::clear_shown_messages();
        open([&](DeviceDialog& dialog) {
            dialog.select(kKind, c.kind);
            retype(dialog, kThreshold, QString::fromUtf8(c.threshold));
            retype(dialog, kIncome, QString::fromUtf8(c.income));
            // Taken after the last typing, so that it records the focus the press has to leave
            // alone, whichever field is blank.
            const int focused = dialog.focused_id();
            // The answer must be in place before the press, because compute shows the message
            // while the press is being handled.
            ui_seam::script_message(c.message, MessageAnswer::ok, [](DeviceMessageBox& box) {
                EXPECT_EQ(box.caption(), QStringLiteral("警告"));
                EXPECT_EQ(box.button(MessageAnswer::cancel), nullptr) << "an OK button only";
            });
            dialog.press(kCompute);
            EXPECT_EQ(dialog.focused_id(), focused);
            // Still the opening text: a refusal returns before any result is written.
            EXPECT_EQ(dialog.text(kTax), QStringLiteral("计算得出"));
            EXPECT_FALSE(dialog.ended());
        });
        // Exactly one, even in the case with both fields blank, where only the income is asked
        // for.
        ASSERT_EQ(ui_seam::shown_messages().size(), 1u);
        EXPECT_EQ(ui_seam::shown_messages()[0].message,
                  (UserMessage{c.message, u"警告", MessageIcon::warning}));
    }
}

// What the keys let through that is no number counts as 0; letters and exponents never get in,
// a long paste is cut to ten characters, and no figure shows "-0.00".
TEST_F(IncomeTaxCalculatorTest, BadInputGivesAPlainFigure) {
    open([&](DeviceDialog& dialog) {
        retype(dialog, kIncome, QStringLiteral("abc"));
        EXPECT_EQ(dialog.text(kIncome), QString());
        retype(dialog, kIncome, QStringLiteral("1e400"));
        EXPECT_EQ(dialog.text(kIncome), QStringLiteral("1400"));

        // A threshold without a number leaves the whole 3000 taxable, which falls into the 15 %
        // row: 450 - 125 = 325. An income of -0.001 gives a tax of -0.0002, which income_tax
        // raises to 0 before it is formatted.
        const struct {
            int kind;
            const char* income;
            const char* threshold;
            double tax;
        } cases[] = {
            {0, "-", "800", 0},                         // 0 − 800: nothing to pay
            {0, "3000", "-", 3000 * 15 / 100.0 - 125},  // no threshold deducted
            {0, "3000", ".", 3000 * 15 / 100.0 - 125},
            {7, "-0", "800", 0},
            {7, "-0.001", "800", 0},
            {10, "1000", "--", 1000 * 0.2},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.kind) + " " + c.income + "|" + c.threshold);
            dialog.select(kKind, c.kind);
            retype(dialog, kIncome, QString::fromUtf8(c.income));
            retype(dialog, kThreshold, QString::fromUtf8(c.threshold));
            dialog.press(kCompute);
            EXPECT_EQ(dialog.text(kTax), QString::asprintf("%.2f", c.tax));
        }

        // Kind 10 pays a flat 20 % and ignores the threshold, so the "--" left by the last case
        // does not matter.
        dialog.select(kKind, 10);
        // Emptied first, so that the ten characters allowed all come from the paste.
        dialog.set_text(kIncome, QString());
        QApplication::clipboard()->setText(QStringLiteral("12345678901234567890"));
        // A key event instead of set_text, so that the clipboard text takes the route of a user's
        // paste.
        QTest::keyClick(dialog.control(kIncome), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(dialog.text(kIncome), QStringLiteral("1234567890"));
        dialog.press(kCompute);
        // The first ten digits are what is taxed: 1234567890 × 0.2 prints as "246913578.00".
        EXPECT_EQ(dialog.text(kTax), QString::asprintf("%.2f", 1234567890 * 0.2));
    });
}

}  // namespace
}  // namespace pw
