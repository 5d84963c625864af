#pragma once

namespace pw::command {

// Main-screen picture buttons.
inline constexpr int kOpenHousehold = 0x8805;
inline constexpr int kOpenSecurities = 0x8806;
inline constexpr int kSetPassword = 0x8807;
inline constexpr int kExit = 0x8804;
inline constexpr int kHelp = 0x8905;

// Menu commands of the books.
inline constexpr int kNewAccount = 40113;
inline constexpr int kEditAccount = 40105;
inline constexpr int kDeleteAccount = 40108;
inline constexpr int kHouseholdBack = 40140;
inline constexpr int kSecuritiesBack = 40097;
inline constexpr int kSwitchToHousehold = 40157;
inline constexpr int kSwitchToSecurities = 40163;

// Household book: the category list, the category reports from the account list (all accounts)
// and from the records list (the current account), and the way back from a report.
inline constexpr int kCategoryList = 40017;
// The currency table with its exchange rates ("设置" of the household book).
inline constexpr int kExchangeRates = 40037;
// All memos, in the list mode of the memo screen ("设置" of the household book).
inline constexpr int kMemoList = 40036;
inline constexpr int kReportAllAccounts = 40184;
inline constexpr int kIncomeReportAllAccounts = 40188;
inline constexpr int kExpenseReportAllAccounts = 40194;
inline constexpr int kReportCurrentAccount = 40019;
inline constexpr int kIncomeReportCurrentAccount = 40192;
inline constexpr int kExpenseReportCurrentAccount = 40193;
inline constexpr int kReportBack = 40180;

// Securities book: the fee schedules, closing prices fetched or typed in ("工具"), and the details
// of the account held on the account list.
inline constexpr int kFeeSettings = 40061;
inline constexpr int kFetchClosingPrices = 40062;
inline constexpr int kEnterClosingPrice = 40063;
inline constexpr int kAccountDetails = 40104;
// The reports of the securities account shown ("列表"), and the way back from them.
inline constexpr int kTradeList = 40079;
inline constexpr int kProfitAndLoss = 40161;
inline constexpr int kStockQuery = 40162;
inline constexpr int kReportsBack = 40089;

// The calculators ("工具" of the household book).
inline constexpr int kLoanCalculator = 40031;
inline constexpr int kDepositCalculator = 40032;
inline constexpr int kIncomeTaxCalculator = 40033;
inline constexpr int kCurrencyCalculator = 40035;

// Menu commands of the shell.
inline constexpr int kAbout = 40003;
// Take back the newest change, or do again the one taken back last ("工具" of both books).
inline constexpr int kUndo = 40201;
inline constexpr int kRedo = 40202;
inline constexpr int kBackToMainScreen = 40156;

// Generic commands: the screen that is shown decides what they act on.
inline constexpr int kAcknowledgeButton = 0x8800;
inline constexpr int kNewButton = 0x8801;
inline constexpr int kEditButton = 0x8802;
inline constexpr int kDeleteButton = 0x8803;
inline constexpr int kNew = 40175;
inline constexpr int kEditRecord = 40133;
inline constexpr int kDeleteRecord = 40134;

// The "范围" items: today, this month, all.
inline constexpr int kRangeToday = 40083;
inline constexpr int kRangeThisMonth = 40084;
inline constexpr int kRangeAll = 40085;

}  // namespace pw::command
