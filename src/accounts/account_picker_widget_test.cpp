/*
 * Checks the picker against real stores: the order of its items, the switch of the current
 * account, and the tooltip for long names. The tests call choose() directly in place of a user's
 * click and count the rebuild callbacks.
 */
#include "accounts/account_picker_widget.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFontMetrics>

#include "accounts/accounts.h"

namespace pw {
namespace {

TEST(AccountPicker, OffersTheCurrentAccountFirstAndSwitchesToAnother) {
    Store store;
    Account* cash = add_account(store.accounts, {.name = u"现金1", .kind = 1});
    // Kind 4 belongs to the securities book, so of the three accounts the household picker shows
    // two.
    add_account(store.accounts, {.name = u"A股", .kind = 4});
    Account* bank = add_account(store.accounts, {.name = u"工资卡", .kind = 2});
    store.current_account = bank;
    QWidget client;
    int rebuilds = 0;
    AccountPicker picker(&client, store, ActiveBook::household, [&] { ++rebuilds; });
    ASSERT_EQ(picker.count(), 2);
    EXPECT_EQ(picker.itemText(0), QStringLiteral("工资卡"));
    EXPECT_EQ(picker.itemText(1), QStringLiteral("现金1"));
    EXPECT_EQ(picker.currentIndex(), 0);
    picker.choose(0);
    EXPECT_EQ(rebuilds, 0) << "the current account again changes nothing";
    // Index 1 is the cash account, though it was added first: the current account, added last,
    // took index 0.
    picker.choose(1);
    EXPECT_EQ(store.current_account, cash);
    EXPECT_EQ(rebuilds, 1);
}

TEST(AccountPicker, AnAccountAloneInItsBookGivesOneItem) {
    Store store;
    add_account(store.accounts, {.name = u"现金1", .kind = 1});
    Account* shares = add_account(store.accounts, {.name = u"A股", .kind = 4});
    // The only securities account is current, so no second item follows it and choose(0) has
    // nothing to switch to.
    store.current_account = shares;
    QWidget client;
    int rebuilds = 0;
    AccountPicker picker(&client, store, ActiveBook::securities, [&] { ++rebuilds; });
    EXPECT_EQ(picker.count(), 1);
    picker.choose(0);
    EXPECT_EQ(rebuilds, 0);
    EXPECT_EQ(store.current_account, shares);
}

// "工商银行卡" does not fit the box: it reads whole in the opened list and, closed, as a tooltip.
TEST(AccountPicker, ANameTooLongForTheBoxIsReadWhole) {
    Store store;
    Account* bank = add_account(store.accounts, {.name = u"工商银行卡", .kind = 2});
    add_account(store.accounts, {.name = u"现金1", .kind = 1});
    store.current_account = bank;
    QWidget client;
    AccountPicker picker(&client, store, ActiveBook::household, [] {});
    EXPECT_EQ(picker.toolTip(), QStringLiteral("工商银行卡"));
    const QFontMetrics metrics(picker.view()->font());
    // Strictly greater, as the list needs some room beyond the text itself.
    EXPECT_GT(picker.view()->minimumWidth(),
              metrics.horizontalAdvance(QStringLiteral("工商银行卡")))
        << "the list opens wide enough";
    EXPECT_EQ(picker.itemData(0, Qt::ToolTipRole).toString(), QStringLiteral("工商银行卡"));
    // Changing the index from code is enough to update the tooltip; the current account stays as
    // it was.
    picker.setCurrentIndex(1);
    EXPECT_EQ(picker.toolTip(), QString()) << "a name that fits needs none";
}

}  // namespace
}  // namespace pw
