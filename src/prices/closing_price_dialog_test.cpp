/*
 * Plays a user in the closing-price dialog and checks what ends up in the price list. Each test
 * queues a script for dialog 435, runs the dialog over a list that starts with two records, and
 * compares the rows and the returned flag. The scripts run inside the modal run, so checks on
 * fields, focus and the ended state sit in them, while checks on the list follow after the dialog
 * has returned.
 */
#include "prices/closing_price_dialog.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "platform/device_dialog.h"
#include "platform/device_window.h"
#include "platform/input_panel.h"
#include "platform/ui_seam.h"
#include "prices/closing_prices.h"
#include "resources/price_dialogs.h"
#include "store/collection_limits.h"
#include "testing/closing_price_rows.h"
#include "testing/ui_actions.h"

namespace pw {
namespace {

using namespace closing_price_dialog;

using Row = testing::PriceRow;
using testing::rows_of;

// Types the three fields as a user does and taps "添加".
ui_seam::DialogScript enter(QString code, QString name, QString price) {
    // Captures by copy, since the script runs later, when the arguments are gone. The final check
    // makes this helper fit only entries that are accepted: after a refusal the dialog would still
    // be open.
    return [=](DeviceDialog& dialog) {
        dialog.type(kCode, code);
        dialog.type(kName, name);
        dialog.type(kPrice, price);
        dialog.press(kAdd);
        EXPECT_EQ(dialog.result(), kAdd);
    };
}

class ClosingPriceDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ui_seam::start_scripting();
        add_closing_price(prices, u"600000", u"浦发银行", 10.5);
        add_closing_price(prices, u"000001", u"深发展", 8.2);
    }
    void TearDown() override { ui_seam::stop_scripting(); }

    // Opens the dialog as command 40063 does; whether "添加" stored something.
    bool open(ui_seam::DialogScript script) {
        // The script has to be queued before the dialog runs, as the run takes the next script at
        // once.
        ui_seam::script_dialog(435, std::move(script));
        const bool stored = run_closing_price_dialog(window.screen(), prices);
        EXPECT_FALSE(input_panel_on()) << "lowered when the dialog ends";
        return stored;
    }

    DeviceWindow window{QStringLiteral("test")};
    ClosingPriceList prices;
};

TEST_F(ClosingPriceDialogTest, OpensEmptyWithTheCodeFocusedAndThePanelUp) {
    EXPECT_FALSE(open([](DeviceDialog& dialog) {
        EXPECT_EQ(dialog.caption(), QStringLiteral("录入收盘价"));
        for (const int field : {kCode, kName, kPrice}) EXPECT_EQ(dialog.text(field), QString());
        EXPECT_EQ(dialog.focused_id(), kCode);
        EXPECT_TRUE(input_panel_on());
        dialog.press(kClose);
    }));
}

TEST_F(ClosingPriceDialogTest, AKnownCodeWithANewNameChangesOnlyThePrice) {
    // The typed name is dropped because the code is known: the row keeps "深发展" while its price
    // goes from 8.2 to 9.25.
    EXPECT_TRUE(open(enter("000001", "平安银行", "9.25")));
    EXPECT_EQ(rows_of(prices),
              (std::vector<Row>{{u"600000", u"浦发银行", 10.5}, {u"000001", u"深发展", 9.25}}));
}

TEST_F(ClosingPriceDialogTest, ANewCodeIsAppendedAtTheEndAndASecondEntryChangesItsPrice) {
    EXPECT_TRUE(open(enter("600036", "招商银行", "12.1")));
    EXPECT_EQ(rows_of(prices), (std::vector<Row>{{u"600000", u"浦发银行", 10.5},
                                                 {u"000001", u"深发展", 8.2},
                                                 {u"600036", u"招商银行", 12.1}}));
    // The first entry made the code known, so this one takes the update path: still three rows,
    // the first typed name, the new price.
    EXPECT_TRUE(open(enter("600036", "招行", "12.3")));
    EXPECT_EQ(rows_of(prices), (std::vector<Row>{{u"600000", u"浦发银行", 10.5},
                                                 {u"000001", u"深发展", 8.2},
                                                 {u"600036", u"招商银行", 12.3}}));
}

// The code and the name take one character more than is stored; the price is read as typed.
TEST_F(ClosingPriceDialogTest, TheFieldsTakeWhatTheyMayStore) {
    EXPECT_TRUE(open([](DeviceDialog& dialog) {
        // Nine characters are typed and the field keeps eight; of the thirteen in the name below
        // it keeps twelve.
        dialog.type(kCode, QStringLiteral("123456789"));
        dialog.type(kName, QStringLiteral("一二三四五六七八九十甲乙丙"));
        // The letters are not taken, which leaves 123.456789, and the field stops after seven
        // characters at 123.456.
        dialog.type(kPrice, QStringLiteral("1a2b3.456789"));
        EXPECT_EQ(dialog.text(kCode), QStringLiteral("12345678"));
        EXPECT_EQ(dialog.text(kName), QStringLiteral("一二三四五六七八九十甲乙"));
        EXPECT_EQ(dialog.text(kPrice), QStringLiteral("123.456"));
        dialog.press(kAdd);
    }));
    // Storing cuts once more: the code from eight to seven characters and the name from twelve to
    // eleven. The price is stored as the field shows it.
    EXPECT_EQ(rows_of(prices).back(), (Row{u"1234567", u"一二三四五六七八九十甲", 123.456}));
}

TEST_F(ClosingPriceDialogTest, EmptyFieldsAreStoredAsTyped) {
    EXPECT_TRUE(open(enter("", "", "")));
    EXPECT_EQ(rows_of(prices).size(), 3u);
    // No record has an empty code yet, so a third one is appended; an empty price reads as 0.
    EXPECT_EQ(rows_of(prices).back(), (Row{u"", u"", 0}));
}

// The navigation bar's "ok" and Enter are no way out of this dialog; Esc is "关闭".
TEST_F(ClosingPriceDialogTest, OnlyAddCloseAndEscEndTheDialog) {
    const std::vector<Row> before = rows_of(prices);
    const struct {
        const char* way;
        std::function<void(DeviceDialog&)> act;
    } ways[] = {
        {"navigation ok",
         [](DeviceDialog& dialog) {
             // Clicks the bar's own button, so the tap takes the same way as a user's.
             dialog.findChild<QToolButton*>(QStringLiteral("navigation_ok"))->click();
         }},
        {"Enter",
         [](DeviceDialog& dialog) { QTest::keyClick(dialog.control(kPrice), Qt::Key_Return); }},
    };
    for (const auto& way : ways) {
        EXPECT_FALSE(open([&way](DeviceDialog& dialog) {
            // A known code with another price: had the entry been stored, the row of 000001 would
            // show 1 instead of 8.2.
            dialog.type(kCode, QStringLiteral("000001"));
            dialog.type(kPrice, QStringLiteral("1"));
            way.act(dialog);
            EXPECT_FALSE(dialog.ended()) << way.way;
            // The typed text must survive as well, so the attempt neither ends the dialog nor
            // resets it.
            EXPECT_EQ(dialog.text(kPrice), QStringLiteral("1")) << way.way;
            dialog.press(kClose);
        })) << way.way;
        EXPECT_EQ(rows_of(prices), before) << way.way;
    }
    EXPECT_FALSE(open([](DeviceDialog& dialog) {
        dialog.type(kPrice, QStringLiteral("1"));
        QTest::keyClick(dialog.control(kPrice), Qt::Key_Escape);
        EXPECT_TRUE(dialog.ended());
        // Esc gives the same result as the close button, so the caller cannot tell the two apart.
        EXPECT_EQ(dialog.result(), kClose);
    }));
    EXPECT_EQ(rows_of(prices), before);
}

TEST_F(ClosingPriceDialogTest, CloseChangesNothing) {
    const std::vector<Row> before = rows_of(prices);
    // One known and one new code, to rule out both a changed price and an appended row.
    for (const QString& code : {QStringLiteral("000001"), QStringLiteral("600036")}) {
        EXPECT_FALSE(open([&code](DeviceDialog& dialog) {
            dialog.type(kCode, code);
            dialog.type(kName, QStringLiteral("新名"));
            dialog.type(kPrice, QStringLiteral("3.3"));
            dialog.press(kClose);
            EXPECT_EQ(dialog.result(), kClose);
        }));
        EXPECT_EQ(rows_of(prices), before) << code.toStdString();
    }
}

TEST_F(ClosingPriceDialogTest, AFullListRefusesANewCodeAndKeepsTheDialogOpen) {
    // Fills up from the two records of SetUp, with the current size as the code: "2", "3" and so
    // on. The codes stay below the limit, so 600036 is not among them and counts as new.
    while (prices.size() < kMaxRecords) {
        const std::string code = std::to_string(prices.size());
        add_closing_price(prices, std::u16string(code.begin(), code.end()), u"", 1);
    }
    // Scripts are queued in the order their windows come: the dialog first, then the message box
    // that its add button brings up.
    ui_seam::script_dialog(435, [](DeviceDialog& dialog) {
        dialog.type(kCode, QStringLiteral("600036"));
        dialog.type(kPrice, QStringLiteral("12.1"));
        // Moves the focus away from the code, so that finding it there after the refusal shows
        // that the handler put it back.
        dialog.focus(kPrice);
        dialog.press(kAdd);
        EXPECT_FALSE(dialog.ended());
        EXPECT_EQ(dialog.focused_id(), kCode);
        dialog.press(kClose);
    });
    ui_seam::script_message(u"收盘价记录已满(65535条)，不能再增加记录！");
    // The dialog is left by its close button after the refusal, so nothing was stored.
    EXPECT_FALSE(run_closing_price_dialog(window.screen(), prices));
    EXPECT_EQ(prices.size(), kMaxRecords);
    EXPECT_EQ(find_closing_price(prices, u"600036"), nullptr);
    // Asserted rather than expected, because the next line reads the first message.
    ASSERT_EQ(testing::shown_message_texts().size(), 1u);
    EXPECT_EQ(ui_seam::shown_messages()[0].message.caption, u"警告");
}

}  // namespace
}  // namespace pw
