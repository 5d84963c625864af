#include "household/category_report_screen.h"

#include "common/number_text.h"
#include "household/categories.h"
#include "household/household_sorting.h"
#include "platform/qt_text.h"

namespace pw {
namespace {

// The reports of all amounts leave the income and expense lines in sight under the list; an
// income or an expense report covers them and shows its total only.
int list_height(ReportMode mode) {
    return mode == ReportMode::all_accounts || mode == ReportMode::current_account ? 180 : 240;
}

// A record of a foreign file may name no category: its row has no name.
QString category_cell(const Category* category) {
    return category ? to_qstring(shown_category_name(*category)) : QString();
}

ListDescription<const ReportRow> report_list(ReportMode mode) {
    return {.id = CategoryReportScreen::kListId,
            .geometry = {0, 0, 240, list_height(mode)},
            .columns = {{QStringLiteral("收 支 分 类"), 158, Qt::AlignLeft, ColumnFit::gives_way},
                        {QStringLiteral("小 计"), 80, Qt::AlignRight}},
            .text_of =
                [](const ReportRow& row, int column) {
                    if (column == 0) return category_cell(row.category);
                    return to_qstring(money_text(row.sum));
                },
            .one_click_activation = false,
            .hold_enabled = false,
            .flips_direction = [](int) { return true; },
            .compare = compare_report_rows,
            .sort_key = report_row_sort_key,
            .key_order = money_order,
            .text_key = report_row_text_key};
}

}  // namespace

CategoryReportScreen* CategoryReportScreen::open(ScreenHost& host, Store& store, ReportMode mode) {
    begin_screen(host,
                 {.kind = ScreenKind::category_report, .range = ListRange::all, .unsorted = true});
    return new CategoryReportScreen(host, store, mode);
}

CategoryReportScreen::CategoryReportScreen(ScreenHost& host, Store& store, ReportMode mode)
    : host_(host),
      store_(store),
      mode_(mode),
      list_(host, report_list(mode),
            {.rows = [this] { return report_rows(); },
             .show_figures =
                 [this](const std::vector<const ReportRow*>&) {
                     SummaryFigures& figures = host_.state().figures;
                     figures.screen_total = report_.total;
                     figures.report_income_total = report_.income_total;
                     figures.report_expense_total = report_.expense_total;
                 }}) {
    // The screen lives as long as its list.
    setParent(list_.view());
    host_.set_screen_commands(ScreenKind::category_report, {.refresh = [this] { list_.fill(); }});
    list_.fill();
}

std::vector<const ReportRow*> CategoryReportScreen::report_rows() {
    report_ = build_category_report(store_, mode_, host_.state().list.range, local_now());
    return every_row<const ReportRow>(report_.rows);
}

}  // namespace pw
