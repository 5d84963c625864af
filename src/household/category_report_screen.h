#pragma once

#include <QObject>

#include "household/category_report.h"
#include "screen_kit/screen_list.h"
#include "store/store.h"

namespace pw {

// Screen 3: the household entries summed per category for a report mode and the list range, with
// the income, expense and overall totals painted under the list.
class CategoryReportScreen : public QObject {
    Q_OBJECT

  public:
    static constexpr int kListId = 0x8808;

    // Builds the screen in place of the current one, over all records and unsorted.
    static CategoryReportScreen* open(ScreenHost& host, Store& store, ReportMode mode);

  private:
    CategoryReportScreen(ScreenHost& host, Store& store, ReportMode mode);

    // Counts the entries of the list range again.
    std::vector<const ReportRow*> report_rows();

    ScreenHost& host_;
    Store& store_;
    ReportMode mode_;
    // The rows of the list point into it.
    CategoryReport report_;
    ScreenList<const ReportRow> list_;
};

}  // namespace pw
