/*
 * Plays a user in the loan calculator and checks what its fields, messages and schedule show. Each
 * test gives use_calculator a script that runs inside the open dialog and has to end it with a
 * button. Whatever a press opens in turn, a message or the schedule, is scripted beforehand, in
 * the order in which it will appear. Expected amounts are literal figures or come from the annuity
 * formulas below, which are worked out apart from the calculator's own solving.
 */
#include "calculators/loan_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <functional>

#include "platform/device_dialog.h"
#include "platform/device_metrics.h"
#include "platform/device_window.h"
#include "platform/input_panel.h"
#include "platform/list_view.h"
#include "platform/ui_seam.h"
#include "resources/loan_dialogs.h"
#include "testing/list_cells.h"
#include "testing/ui_actions.h"

namespace pw {
namespace {

using testing::retype;
using testing::tap;

using namespace loan_calculator_dialog;
namespace schedule = repayment_schedule_dialog;

// The ids under which scripts are registered: a script plays in the dialog that carries its
// number.
constexpr int kCalculator = 107;
constexpr int kSchedule109 = 109;

// Expected figures are rounded through one format, so that they can be compared with the shown
// text character by character.
QString two_decimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return QString::fromLatin1(text);
}
// The rate is a fraction per period, 0.08 / 12 for 8 % a year paid monthly. A rate of 0 would
// divide 0 by 0, so the cases without interest state their figures outright.
double closed_form_payment(double principal, double rate, int periods) {
    return principal * rate / (1 - std::pow(1 + rate, -periods));
}
// The same formula solved for the principal: 1213.28 a month for 120 months at 8 % a year gives
// back about 100000.
double closed_form_principal(double payment, double rate, int periods) {
    return payment * (1 - std::pow(1 + rate, -periods)) / rate;
}

// A tap on a radio button.
ListView* schedule_list(DeviceDialog& dialog) {
    // The control with the id kRows only holds the list, which is looked up among its children;
    // the result is null if there is none.
    return dialog.control(schedule::kRows)->findChild<ListView*>();
}

// Reads the text the model gives for display, already rounded, not the figure behind it.
QString cell(DeviceDialog& dialog, int row, int column) {
    ListModel* model = schedule_list(dialog)->list_model();
    return model->data(model->index(row, column), Qt::DisplayRole).toString();
}

class LoanDialogTest : public ::testing::Test {
  protected:
    // Scripting has to be on before a dialog runs, since the scripts stand in for the user. It is
    // switched off after each test, even one that stopped at a failed ASSERT.
    void SetUp() override { ui_seam::start_scripting(); }
    void TearDown() override { ui_seam::stop_scripting(); }

    // Opens the calculator and plays the user in it; `then` scripts what it opens in turn.
    void use_calculator(ui_seam::DialogScript script, const std::function<void()>& then = {}) {
        // Everything is scripted before the calculator runs, because run_loan_calculator returns
        // only after the dialog has ended.
        ui_seam::script_dialog(kCalculator, std::move(script));
        if (then) then();
        // Shown, so that the lists lay out their columns as the user sees them.
        window.show();
        run_loan_calculator(window.screen());
        EXPECT_FALSE(input_panel_on()) << "lowered when the calculator ends";
    }

    DeviceWindow window{QStringLiteral("test")};
};

TEST_F(LoanDialogTest, OpensWithTheTextbookTermAndTheFirstFrequency) {
    use_calculator([](DeviceDialog& d) {
        EXPECT_EQ(d.caption(), QStringLiteral("贷款计算器"));
        EXPECT_EQ(d.text(kPrincipal), QString());
        EXPECT_EQ(d.text(kAnnualRate), QStringLiteral("8.00"));
        EXPECT_EQ(d.text(kTerm), QStringLiteral("120"));
        EXPECT_EQ(d.text(kPayment), QString());
        EXPECT_EQ(d.selected(kFrequency), 0);
        const QStringList frequencies = {QStringLiteral("每月"), QStringLiteral("每季"),
                                         QStringLiteral("每半年"), QStringLiteral("每年")};
        // Selecting each item in turn and reading its text back checks both the wording and the
        // order, which the frequency index depends on.
        for (int item = 0; item < frequencies.size(); ++item) {
            d.select(kFrequency, item);
            EXPECT_EQ(d.selected_text(kFrequency), frequencies[item]);
        }
        EXPECT_TRUE(d.is_checked(kSolvePayment));
        EXPECT_FALSE(d.is_checked(kSolvePrincipal));
        EXPECT_FALSE(d.is_checked(kSolveRate));
        EXPECT_TRUE(input_panel_on());
        d.press(kClose);
    });
}

// The placeholder stands only in the field of the quantity being solved; the field that showed
// it before goes back to its starting text.
TEST_F(LoanDialogTest, TheSolveModesMoveThePlaceholder) {
    const QString placeholder = QStringLiteral("计算值");
    // On opening, the payment field is empty and holds no placeholder, so the first step has
    // nothing to reset and leaves it empty. Only the third step finds the placeholder there and
    // writes "0". The last step taps the mode already chosen, which must change nothing.
    const struct {
        int radio;
        QString principal, rate, payment;
    } steps[] = {
        {kSolveRate, "", placeholder, ""},           {kSolvePayment, "", "8.00", placeholder},
        {kSolvePrincipal, placeholder, "8.00", "0"}, {kSolveRate, "0", placeholder, "0"},
        {kSolvePrincipal, placeholder, "8.00", "0"}, {kSolvePayment, "0", "8.00", placeholder},
        {kSolvePayment, "0", "8.00", placeholder},
    };
    use_calculator([&](DeviceDialog& d) {
        for (const auto& step : steps) {
            SCOPED_TRACE(step.radio);
            // The tap goes through the button itself, whose click is passed on as a press of its
            // id and so reaches the code that moves the placeholder.
            tap(d, step.radio);
            EXPECT_TRUE(d.is_checked(step.radio));
            EXPECT_EQ(d.text(kPrincipal), step.principal);
            EXPECT_EQ(d.text(kAnnualRate), step.rate);
            EXPECT_EQ(d.text(kPayment), step.payment);
        }
        d.press(kClose);
    });
}

TEST_F(LoanDialogTest, ComputeSolvesTheChosenQuantity) {
    // 121 months in quarters make 41 periods, the begun one counted whole, at 8 % / 4 = 2 % each.
    // Payments of 500 bring back 60000 of 100000 in 120 months, so no rate from 0 up fits and 0.00
    // is shown. A rate of -1200 % a year is -100 % a month, where the formula has no usable value.
    const struct {
        const char* what;
        int radio;
        QString principal, rate, term;
        int frequency;
        QString payment;
        int solved;
        QString shown;
    } cases[] = {
        {"textbook payment", kSolvePayment, "100000", "8.00", "120", 0, "", kPayment, "1213.28"},
        {"121 months quarterly", kSolvePayment, "100000", "8.00", "121", 1, "", kPayment,
         two_decimals(closed_form_payment(100000, 0.02, 41))},
        {"principal", kSolvePrincipal, "", "8.00", "120", 0, "1213.28", kPrincipal,
         two_decimals(closed_form_principal(1213.28, 0.08 / 12, 120))},
        {"rate back to 8 %", kSolveRate, "100000", "", "120", 0, "1213.28", kAnnualRate, "8.00"},
        {"never repaid", kSolveRate, "100000", "", "120", 0, "500", kAnnualRate, "0.00"},
        {"no interest", kSolvePayment, "120000", "0", "120", 0, "", kPayment, "1000.00"},
        {"no interest, principal", kSolvePrincipal, "", "0", "120", 0, "1000", kPrincipal,
         "120000.00"},
        {"no term", kSolvePayment, "100000", "8.00", "0", 0, "", kPayment, "0.00"},
        {"no term, rate", kSolveRate, "100000", "", "", 0, "1213.28", kAnnualRate, "0.00"},
        {"-100 % a month", kSolvePayment, "100000", "-1200", "120", 0, "", kPayment, "0.00"},
        {"negative principal", kSolveRate, "-100000", "", "120", 0, "1213.28", kAnnualRate, "0.00"},
        {"a lone minus", kSolvePayment, "-", "8.00", "120", 0, "", kPayment, "0.00"},
    };
    use_calculator([&](DeviceDialog& d) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            // The mode comes first, because choosing it writes the placeholder and may reset other
            // fields; the inputs are typed over that. The field to be solved is left alone.
            tap(d, c.radio);
            if (c.radio != kSolvePrincipal) retype(d, kPrincipal, c.principal);
            if (c.radio != kSolveRate) retype(d, kAnnualRate, c.rate);
            if (c.radio != kSolvePayment) retype(d, kPayment, c.payment);
            retype(d, kTerm, c.term);
            // Set in each case, as the dialog stays open throughout and would otherwise keep the
            // quarters of the second case.
            d.select(kFrequency, c.frequency);
            d.press(kCompute);
            EXPECT_EQ(d.text(c.solved), c.shown);
        }
        d.press(kClose);
    });
}

// The first state of the dialog, both amounts empty, has no rate to find.
TEST_F(LoanDialogTest, SolvingTheRateOfTheFirstStateShowsZero) {
    // Empty amounts count as 0, and the result must be a plain 0.00, not a refusal or an empty
    // field.
    use_calculator([](DeviceDialog& d) {
        tap(d, kSolveRate);
        d.press(kCompute);
        EXPECT_EQ(d.text(kAnnualRate), QStringLiteral("0.00"));
        d.press(kIdOk);
    });
}

TEST_F(LoanDialogTest, TheKeysLetOnlyNumbersInAndTheFieldsTakeEightCharacters) {
    use_calculator([](DeviceDialog& d) {
        // Typed keys are judged one by one, so the letters drop out and the digits around them
        // stay. The term takes digits only: "-1.20x" loses its minus and its point as well and
        // becomes 120.
        d.type(kPrincipal, QStringLiteral("1a0b0c0d0e0"));
        EXPECT_EQ(d.text(kPrincipal), QStringLiteral("100000"));
        retype(d, kTerm, QStringLiteral("-1.20x"));
        EXPECT_EQ(d.text(kTerm), QStringLiteral("120"));
        retype(d, kPayment, QStringLiteral("12345678901234567890"));
        EXPECT_EQ(d.text(kPayment), QStringLiteral("12345678"));
        // Emptied first, since the field is already full and a paste into it would prove nothing.
        d.set_text(kPayment, QString());
        QApplication::clipboard()->setText(QStringLiteral("12345678901234567890"));
        QTest::keyClick(d.control(kPayment), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(d.text(kPayment), QStringLiteral("12345678")) << "a paste is cut as typing is";
        // Unlike typing, where only the wrong key is lost, a paste is taken or refused as one
        // piece.
        QApplication::clipboard()->setText(QStringLiteral("1e400"));
        d.set_text(kAnnualRate, QString());
        QTest::keyClick(d.control(kAnnualRate), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(d.text(kAnnualRate), QString()) << "a paste with a letter is refused whole";
        d.press(kClose);
    });
}

// Texts the keys cannot type (the placeholder, an exponent) still never give inf or nan.
TEST_F(LoanDialogTest, FieldsWithoutANumberCountAsZero) {
    use_calculator([](DeviceDialog& d) {
        for (const QString& text : {QStringLiteral("1e400"), QStringLiteral("abc"),
                                    QStringLiteral("计算值"), QStringLiteral("-")}) {
            // set_text goes past the filter on the keys, which is how such texts get into the
            // field here.
            d.set_text(kPrincipal, text);
            d.press(kCompute);
            EXPECT_EQ(d.text(kPayment), QStringLiteral("0.00")) << text.toStdString();
        }
        d.press(kClose);
    });
}

TEST_F(LoanDialogTest, TermsPastFiftyYearsAreRefusedWithTheFocusOnTheTerm) {
    for (const char* term : {"601", "1200", "9999"}) {
        SCOPED_TRACE(term);
        // Two messages, because computing and opening the schedule each check the term anew. No
        // schedule is scripted, as a refused term must not open one.
        const auto two_refusals = [] {
            ui_seam::script_message(u"贷款期限不能超过600个月!");
            ui_seam::script_message(u"贷款期限不能超过600个月!");
        };
        use_calculator(
            [term](DeviceDialog& d) {
                d.type(kPrincipal, QStringLiteral("100000"));
                // 601 is the first term past the limit of 600 months.
                retype(d, kTerm, QString::fromLatin1(term));
                d.press(kCompute);
                EXPECT_EQ(d.text(kPayment), QString()) << "nothing computed";
                EXPECT_EQ(d.focused_id(), kTerm);
                // The focus is moved away so that the next check proves the schedule's own refusal
                // brings it back to the term.
                d.focus(kPrincipal);
                d.press(kSchedule);
                EXPECT_EQ(d.focused_id(), kTerm);
                d.press(kClose);
            },
            two_refusals);
        const auto& shown = ui_seam::shown_messages();
        // Fatal, since back() on an empty list is undefined.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().message.caption, u"提醒");
        EXPECT_EQ(shown.back().message.icon, MessageIcon::warning);
    }
}

// A refused term or a figure too large to hold takes the last result away: it belongs to other
// inputs.
TEST_F(LoanDialogTest, ARefusalClearsThePreviousResult) {
    use_calculator(
        [](DeviceDialog& d) {
            d.type(kPrincipal, QStringLiteral("100000"));
            d.press(kCompute);
            // Fatal, because without a result in the field the test that it is cleared would pass
            // for nothing.
            ASSERT_EQ(d.text(kPayment), QStringLiteral("1213.28"));
            retype(d, kTerm, QStringLiteral("601"));
            d.press(kCompute);
            EXPECT_EQ(d.text(kPayment), QString());
            // A valid term brings the result back, so that the second kind of failure has
            // something to clear as well.
            retype(d, kTerm, QStringLiteral("120"));
            d.press(kCompute);
            ASSERT_EQ(d.text(kPayment), QStringLiteral("1213.28"));
            // At this rate a month's interest alone is about 99999999 * 83333, some 8.3e12. The
            // term is valid, so the refusal comes from the solving and not from the check of the
            // inputs.
            retype(d, kPrincipal, QStringLiteral("99999999"));
            retype(d, kAnnualRate, QStringLiteral("99999999"));
            retype(d, kTerm, QStringLiteral("600"));
            d.press(kCompute);
            EXPECT_EQ(d.text(kPayment), QString()) << "never 0.00 for a figure too large";
            // The schedule refuses the same inputs with a message of its own, the third one
            // scripted below.
            d.press(kSchedule);
            d.press(kClose);
        },
        [] {
            ui_seam::script_message(u"贷款期限不能超过600个月!");
            ui_seam::script_message(u"数值过大，无法精确计算!");
            ui_seam::script_message(u"数值过大，无法精确计算还款表!");
        });
}

TEST_F(LoanDialogTest, TheCalculatorScrollsWhileThePanelIsUp) {
    const int content = dialog_units_to_pixels(162);
    // The height left for the dialog while the panel is down; with the panel up, its height goes
    // off as well.
    const int body = kScreenHeight - kNavigationBarHeight - kMenuBarHeight;
    use_calculator([&](DeviceDialog& d) {
        EXPECT_TRUE(d.scroll_bar_shown());
        EXPECT_EQ(d.panel_scroll().maximum,
                  panel_scroll_for(content, body - kInputPanelHeight).maximum);
        d.scroll_line_down();
        d.scroll_line_down();
        // Each step down moves the position by one, and the two steps set up the check that it is
        // given up again.
        EXPECT_EQ(d.panel_scroll().position, 2);
        hide_input_panel();
        EXPECT_TRUE(d.scroll_bar_shown()) << "15 dots taller than the screen";
        // Lowering the panel puts the position back to 0. Merely limiting it to the new range
        // would have left it at 1.
        EXPECT_EQ(d.panel_scroll().position, 0);
        EXPECT_EQ(d.panel_scroll().maximum, 1);
        d.press(kClose);
    });
}

// The schedule of the textbook loan: the panel is down while it shows and up again after.
TEST_F(LoanDialogTest, TheScheduleShowsEveryPeriodAndTheTotals) {
    // Runs while the calculator's press of the schedule button is still waiting, so both dialogs
    // are open at this point.
    const auto look_at_schedule = [](DeviceDialog& s) {
        EXPECT_EQ(s.caption(), QStringLiteral("贷款还款表"));
        EXPECT_FALSE(input_panel_on());
        ListView* list = schedule_list(s);
        ASSERT_NE(list, nullptr);
        ListModel* model = list->list_model();
        // Fatal, because the cells read below go up to row 119.
        ASSERT_EQ(model->rowCount(), 120);
        const struct {
            const char* header;
            Qt::Alignment alignment;
        } columns[] = {{"期次", Qt::AlignLeft},
                       {"本金", Qt::AlignRight},
                       {"利息", Qt::AlignRight},
                       {"余款", Qt::AlignRight}};
        ASSERT_EQ(model->columnCount(), 4);
        for (int column = 0; column < 4; ++column) {
            EXPECT_EQ(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                      QString::fromUtf8(columns[column].header));
            EXPECT_EQ(model->columns()[static_cast<size_t>(column)].alignment,
                      columns[column].alignment);
        }
        // Cut cells can only be found once the columns have their real widths, which is why
        // use_calculator shows the window first.
        EXPECT_EQ(testing::cut_cells(*list), std::vector<std::string>{});
        EXPECT_EQ(cell(s, 0, 0), QStringLiteral("1"));
        // A month's interest on 100000 is 100000 * 8 % / 12 = 666.67, and the rest of the payment,
        // 1213.28 - 666.67 = 546.61, goes to the principal.
        EXPECT_EQ(cell(s, 0, 1), QStringLiteral("546.61"));
        EXPECT_EQ(cell(s, 0, 2), QStringLiteral("666.67"));
        EXPECT_EQ(cell(s, 119, 0), QStringLiteral("120"));
        // The balance left after the last period is a tiny remainder that may fall on either side
        // of zero, so both signs are accepted.
        EXPECT_TRUE(cell(s, 119, 3) == QStringLiteral("0.00") ||
                    cell(s, 119, 3) == QStringLiteral("-0.00"))
            << cell(s, 119, 3).toStdString();
        // Summed in whole cents, so that 120 additions gather no error; llround is needed because
        // a product such as 546.61 * 100 may land just beside 54661. The totals must match the
        // rounded figures the user sees and could add up himself.
        long long principal = 0;
        long long interest = 0;
        for (int row = 0; row < 120; ++row) {
            principal += std::llround(cell(s, row, 1).toDouble() * 100);
            interest += std::llround(cell(s, row, 2).toDouble() * 100);
        }
        EXPECT_EQ(s.text(schedule::kPrincipalTotal), two_decimals(principal / 100.0));
        EXPECT_EQ(s.text(schedule::kInterestTotal), two_decimals(interest / 100.0));
        EXPECT_EQ(s.text(schedule::kPaymentTotal), two_decimals((principal + interest) / 100.0));
        s.press(kIdOk);
    };
    use_calculator(
        [](DeviceDialog& d) {
            d.type(kPrincipal, QStringLiteral("100000"));
            d.press(kSchedule);
            EXPECT_TRUE(input_panel_on()) << "raised again once the schedule closes";
            d.press(kClose);
        },
        [&] { ui_seam::script_dialog(kSchedule109, look_at_schedule); });
}

// Every figure of the schedule is read whole, up to the widest principal the keys may type over
// fifty years.
TEST_F(LoanDialogTest, TheScheduleShowsItsFiguresWhole) {
    // Eight nines are the widest principal the keys let in, and 600 months the longest term;
    // together they give the widest figures and the most rows.
    const struct {
        const char* principal;
        const char* months;
    } loans[] = {{"100000", "120"}, {"2500000", "360"}, {"99999999", "360"}, {"99999999", "600"}};
    for (const auto& loan : loans) {
        SCOPED_TRACE(std::string(loan.principal) + " over " + loan.months);
        use_calculator(
            [&](DeviceDialog& d) {
                retype(d, kPrincipal, QString::fromLatin1(loan.principal));
                retype(d, kTerm, QString::fromLatin1(loan.months));
                d.press(kSchedule);
                d.press(kClose);
            },
            [] {
                ui_seam::script_dialog(kSchedule109, [](DeviceDialog& s) {
                    EXPECT_EQ(testing::cut_cells(*schedule_list(s)), std::vector<std::string>{});
                    for (int total : {schedule::kPrincipalTotal, schedule::kInterestTotal,
                                      schedule::kPaymentTotal}) {
                        const QWidget* shown = s.control(total);
                        // The text is measured in the control's own font, so the check follows any
                        // change of font or width.
                        EXPECT_LE(shown->fontMetrics().horizontalAdvance(s.text(total)),
                                  shown->width())
                            << s.text(total).toStdString();
                    }
                    s.press(kIdOk);
                });
            });
    }
}

// A principal computed longer than the keys may type is shown and scheduled whole.
TEST_F(LoanDialogTest, TheScheduleReadsAComputedPrincipalWhole) {
    // About 8.24e9, ten digits before the point, where typing would stop at eight characters.
    const double principal = closed_form_principal(99999999, 0.08 / 12, 120);
    const auto look_at_schedule = [&](DeviceDialog& s) {
        ASSERT_EQ(schedule_list(s)->list_model()->rowCount(), 120);
        // The schedule reads the principal from the field, where it stands with two decimals, so
        // the expected interest is worked out from the rounded value.
        EXPECT_EQ(cell(s, 0, 2), two_decimals(two_decimals(principal).toDouble() * 0.08 / 12));
        // The total adds 120 rounded figures, each up to 0.005 off, which makes 0.6 at most.
        EXPECT_NEAR(s.text(schedule::kPrincipalTotal).toDouble(), principal, 0.6);
        s.press(kIdOk);
    };
    use_calculator(
        [&](DeviceDialog& d) {
            tap(d, kSolvePrincipal);
            retype(d, kPayment, QStringLiteral("99999999"));
            d.press(kCompute);
            EXPECT_EQ(d.text(kPrincipal), two_decimals(principal));
            EXPECT_GT(d.text(kPrincipal).size(), kAmountLength);
            d.press(kSchedule);
            d.press(kClose);
        },
        [&] { ui_seam::script_dialog(kSchedule109, look_at_schedule); });
}

TEST_F(LoanDialogTest, SchedulesWithoutPeriodsOrInterest) {
    // The placeholder in the rate field reads as 0, so that schedule equals the one without
    // interest: 1200 over 12 periods, 100.00 each. No term and a rate of -100 % a month both give
    // an empty schedule, which still opens.
    const struct {
        const char* what;
        QString term, rate;
        int rows;
        QString interest_total;
    } cases[] = {
        {"no term", "0", "8.00", 0, "0.00"},
        {"no interest", "12", "0", 12, "0.00"},
        {"the rate still to be solved", "12", "计算值", 12, "0.00"},
        {"-100 % a month", "12", "-1200", 0, "0.00"},
    };
    const auto look_at_schedules = [&] {
        for (const auto& c : cases) {
            // One script for each press of the schedule button, in the order of the cases. They
            // run after this loop has ended, so c must refer to an element of cases, which
            // outlives them.
            ui_seam::script_dialog(kSchedule109, [&](DeviceDialog& s) {
                SCOPED_TRACE(c.what);
                EXPECT_EQ(schedule_list(s)->list_model()->rowCount(), c.rows);
                EXPECT_EQ(s.text(schedule::kInterestTotal), c.interest_total);
                EXPECT_EQ(s.text(schedule::kPrincipalTotal), c.rows ? "1200.00" : "0.00");
                // An empty schedule has no first row to read.
                if (c.rows) {
                    EXPECT_EQ(cell(s, 0, 1), QStringLiteral("100.00"));
                }
                s.press(kIdOk);
            });
        }
    };
    use_calculator(
        [&](DeviceDialog& d) {
            d.type(kPrincipal, QStringLiteral("1200"));
            for (const auto& c : cases) {
                retype(d, kTerm, c.term);
                // Set rather than typed, because the keys would not let the placeholder in.
                d.set_text(kAnnualRate, c.rate);
                d.press(kSchedule);
            }
            d.press(kClose);
        },
        look_at_schedules);
}

TEST_F(LoanDialogTest, ASchedulePastTheLargestSumIsRefused) {
    use_calculator(
        [](DeviceDialog& d) {
            d.type(kPrincipal, QStringLiteral("99999999"));
            // The same principal and term are shown at 8 % in an earlier test, so here the rate
            // alone, 2 % a month, tips the schedule into a refusal.
            retype(d, kAnnualRate, QStringLiteral("24"));
            retype(d, kTerm, QStringLiteral("600"));
            d.press(kSchedule);
            // The refusal comes before the panel is lowered, so it must still be up. Only a
            // message is scripted, as dialog 109 never opens.
            EXPECT_TRUE(input_panel_on());
            d.press(kClose);
        },
        [] { ui_seam::script_message(u"数值过大，无法精确计算还款表!"); });
}

}  // namespace
}  // namespace pw
