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

ListDescription report_list(ReportMode mode) {
    return {.id = CategoryReportScreen::kListId,
            .geometry = {0, 0, 240, list_height(mode)},
            .columns = {{QStringLiteral("收 支 分 类"), 158, Qt::AlignLeft, ColumnFit::gives_way},
                        {QStringLiteral("小 计"), 80, Qt::AlignRight}},
            .text_of =
                [](const void* record, int column) {
                    const auto* row = static_cast<const ReportRow*>(record);
                    if (column == 0) return category_cell(row->category);
                    return to_qstring(money_text(row->sum));
                },
            .one_click_activation = false,
            .hold_enabled = false,
            .flips_direction = [](int) { return true; },
            .compare =
                [](const void* a, const void* b, int column, bool flipped) {
                    return compare_report_rows(*static_cast<const ReportRow*>(a),
                                               *static_cast<const ReportRow*>(b), column, flipped);
                }};
}

}  // namespace

CategoryReportScreen* CategoryReportScreen::open(ScreenHost& host, Store& store, ReportMode mode) {
    ShellState& state = host.state();
    state.screen_kind = ScreenKind::category_report;
    state.report_mode = static_cast<int>(mode);
    state.list_range = ListRange::all;
    state.sort_flipped = false;
    host.clear_screen();
    auto* screen = new CategoryReportScreen(host, store, mode);
    screen->fill();
    return screen;
}

CategoryReportScreen::CategoryReportScreen(ScreenHost& host, Store& store, ReportMode mode)
    : host_(host), store_(store), mode_(mode), list_(host, report_list(mode), {}) {
    // The screen lives as long as its list.
    setParent(list_.view());
    host_.set_screen_commands(ScreenKind::category_report, {.refresh = [this] { fill(); }});
}

void CategoryReportScreen::fill() {
    ShellState& state = host_.state();
    report_ = build_category_report(store_, mode_, state.list_range, local_now());
    std::vector<const void*> rows;
    rows.reserve(report_.rows.size());
    for (const ReportRow& row : report_.rows) rows.push_back(&row);
    list_.set_rows(std::move(rows));
    state.figures.screen_total = report_.total;
    state.figures.report_income_total = report_.income_total;
    state.figures.report_expense_total = report_.expense_total;
    host_.repaint();
}

}  // namespace pw
