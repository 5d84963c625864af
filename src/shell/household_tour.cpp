/*
 * Fills the store with sample entries and memos and photographs the household book's screens and
 * dialogs on them. The book part runs first and the memo and currency part second; each adds its
 * samples to the store before it opens the screens that show them. Navigation goes by the shell's
 * commands, so the order of the steps matters: a command acts on the screen that the one before it
 * left. Where a dialog works on an existing record, that record is first chosen in the shell's
 * state.
 */
#include "shell/household_tour.h"

#include <QDate>

#include "household/categories.h"
#include "household/entries.h"
#include "memos/memo_list.h"
#include "memos/periodicity.h"
#include "platform/device_dialog.h"
#include "resources/entry_dialogs.h"
#include "screen_kit/commands.h"
#include "shell/shell.h"
#include "shell/tour_camera.h"

namespace pw {
namespace {

// Goes through QDate so that month and year ends come out right: 28 days before 5 January is 8
// December. The time of day is kept, and a negative count gives a later day.
Date days_before(const Date& now, int days) {
    const QDate day = QDate(now.year, now.month, now.day).addDays(-days);
    return make_date_time(day.year(), day.month(), day.day(), now.hour, now.minute, now.second);
}

// A month of a family's book on the cash account and the wage card: incomes, expenses under
// several categories, and transfers both ways.
void add_sample_entries(Store& store) {
    // The store must hold at least two accounts, the cash account first and the wage card second.
    Account* cash = &store.accounts.front();
    Account* bank = &*std::next(store.accounts.begin());
    const Date now = local_now();
    // Amounts are positive for both kinds; the kind tells income from expense. The category is the
    // number that find_category looks up.
    struct Sample {
        EntryKind kind;
        int days_ago;
        uint16_t category;
        double amount;
        const char16_t* note;
    };
    const Sample samples[] = {
        {EntryKind::income, 28, 3, 6500, u"十一月工资"},
        {EntryKind::expense, 27, 15, 1800, u"房租"},
        {EntryKind::expense, 25, 14, 86.5, u"菜场"},
        {EntryKind::expense, 21, 16, 132.4, u"水电"},
        {EntryKind::expense, 18, 7, 210, u"聚餐"},
        {EntryKind::expense, 14, 14, 64.2, u"超市"},
        {EntryKind::expense, 12, 11, 99, u"手机费"},
        {EntryKind::expense, 9, 18, 45, u"地铁"},
        {EntryKind::income, 7, 24, 300, u"稿费"},
        {EntryKind::expense, 4, 17, 58.8, u"日用品"},
        {EntryKind::expense, 2, 5, 399, u"外套"},
        {EntryKind::expense, 1, 14, 37.6, u"早市"},
    };
    // On the cash account the table comes to 6,800.00 of income and 2,932.50 of expense, which
    // leaves 3,867.50 before the transfers.
    for (const Sample& sample : samples) {
        const Date day = days_before(now, sample.days_ago);
        create_entry(store, {.kind = sample.kind,
                             .date = day,
                             .account = cash,
                             .category = find_category(store.categories, sample.category),
                             .amount = sample.amount,
                             .note = sample.note});
    }
    create_entry(store, {.kind = EntryKind::transfer,
                         .date = days_before(now, 26),
                         .account = cash,
                         .target = bank,
                         .amount = 3000,
                         .direction = TransferDirection::out,
                         .note = u"存入工资卡"});
    // The direction is seen from the account, not from the target: out moved 3,000 from cash to
    // the card, in brings 500 back. Together the two take 2,500 from cash.
    create_entry(store, {.kind = EntryKind::transfer,
                         .date = days_before(now, 10),
                         .account = cash,
                         .target = bank,
                         .amount = 500,
                         .direction = TransferDirection::in,
                         .note = u"取现"});
}

bool take_book_screens(TourCamera& tour, Shell& shell, Store& store) {
    add_sample_entries(store);
    shell.dispatch(command::kOpenHousehold);
    shell.open_account_records(&store.accounts.front());
    bool all = tour.take(QStringLiteral("household-records"));
    // In the order of the dialog's tabs, because the index picks both the name and the tab.
    const char* const tabs[] = {"114-entry-income", "114-entry-expense", "114-entry-transfer"};
    for (int tab = 0; tab < 3; ++tab) {
        all = tour.take_dialog(
                  114, QString::fromLatin1(tabs[tab]), [&] { shell.dispatch(command::kNew); },
                  [tab](DeviceDialog& dialog) { dialog.select(entry_dialog::kKindTabs, tab); }) &&
              all;
    }
    all = tour.take_dialog(
              114, QStringLiteral("114-entry-calendar"), [&] { shell.dispatch(command::kNew); },
              [](DeviceDialog& dialog) { open_calendar(dialog, entry_dialog::kDate); }) &&
          all;
    shell.dispatch(command::kReportCurrentAccount);
    all = tour.take(QStringLiteral("category-report-account")) && all;
    shell.dispatch(command::kHouseholdBack);
    shell.dispatch(command::kExpenseReportAllAccounts);
    all = tour.take(QStringLiteral("category-report-expense")) && all;
    shell.dispatch(command::kCategoryList);
    all = tour.take(QStringLiteral("category-list")) && all;
    all = tour.take_dialog(119, QStringLiteral("119-category-new"), [&] {
        shell.dispatch(command::kNew);
    }) && all;
    // The edit command takes its record from the chosen state, which is set here in place of a tap
    // on the list.
    shell.state().chosen.category = find_category(store.categories, 14);
    all = tour.take_dialog(119, QStringLiteral("119-category-rename"), [&] {
        shell.dispatch(command::kEditRecord);
    }) && all;
    shell.dispatch(command::kHouseholdBack);
    return all;
}

// A memo due today, one next week and one for the end of the year.
void add_sample_memos(Store& store) {
    const Date now = local_now();
    const Date today = make_date(now.year, now.month, now.day);
    add_memo(store.memos, {.start_date = today,
                           .end_date = make_date(now.year + 1, now.month, 1),
                           .periodicity = static_cast<uint16_t>(Periodicity::monthly),
                           .advance_days = 3,
                           .text = u"交房租\r\n顺便交物业费"});
    // Minus seven days before today is a week ahead; the memo starts and ends on that one day.
    add_memo(store.memos, {.start_date = days_before(today, -7),
                           .end_date = days_before(today, -7),
                           .periodicity = static_cast<uint16_t>(Periodicity::once),
                           .advance_days = 3,
                           .text = u"给妈妈买生日礼物"});
    add_memo(store.memos, {.start_date = make_date(now.year, 12, 31),
                           .end_date = make_date(now.year + 5, 12, 31),
                           .periodicity = static_cast<uint16_t>(Periodicity::yearly),
                           .advance_days = 10,
                           .text = u"续交汽车保险"});
}

bool take_memo_and_currency_screens(TourCamera& tour, Shell& shell, Store& store) {
    add_sample_memos(store);
    // Goes out to the main screen and in again, because the reminders come up when the book is
    // opened; the memos are in the store by then.
    shell.dispatch(command::kBackToMainScreen);
    shell.dispatch(command::kOpenHousehold);
    bool all = tour.take(QStringLiteral("memo-reminders"));
    shell.dispatch(command::kMemoList);
    all = tour.take(QStringLiteral("memo-list")) && all;
    // The list cannot be empty here, as the samples were just added.
    shell.state().chosen.memo = &store.memos.front();
    all = tour.take_dialog(113, QStringLiteral("113-memo"), [&] {
        shell.dispatch(command::kEditButton);
    }) && all;
    shell.dispatch(command::kExchangeRates);
    all = tour.take(QStringLiteral("exchange-rates")) && all;
    all = tour.take_dialog(117, QStringLiteral("117-rate"), [&] {
        shell.dispatch(command::kNew);
    }) && all;
    shell.dispatch(command::kHouseholdBack);
    return all;
}

}  // namespace

bool take_household_screens(TourCamera& tour, Shell& shell, Store& store) {
    const bool books = take_book_screens(tour, shell, store);
    // The call stands before books, so a failure in the first part does not cost the pictures of
    // the second.
    return take_memo_and_currency_screens(tour, shell, store) && books;
}

}  // namespace pw
