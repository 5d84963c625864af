/*
 * Fills a list with ten built-in schedules, replacing whatever it held. The rows' order matters,
 * because fee_schedule_at finds a schedule by its position.
 */
#include "securities_reports/fee_schedules.h"

#include <array>

namespace pw {

void create_default_fee_schedules(FeeScheduleList& schedules) {
    struct DefaultSchedule {
        const char16_t* market_type;
        double commission_rate, stamp_tax_rate, min_commission, transfer_fee, surcharge;
    };
    static constexpr std::array<DefaultSchedule, 10> kDefaults{{
        {u"深市股票", 0.0035, 0.002, 5.0, 0, 0},
        {u"深市基金", 0.003, 0, 5.0, 0, 0},
        {u"深投资基金", 0.0025, 0, 0, 0, 0},
        {u"深债券", 0.002, 0, 0, 0, 0},
        {u"深B股", 0.0043, 0.002, 0, 0, 0},
        {u"沪市股票", 0.0035, 0.002, 10.0, 1.0, 0},
        {u"沪市基金", 0.003, 0, 10.0, 0, 0},
        {u"沪投资基金", 0.0025, 0, 5.0, 0, 0},
        {u"沪债券", 0.002, 0, 0, 0, 0},
        {u"沪B股", 0.0043, 0.002, 0, 1.0, 0},
    }};
    // Without clearing first, a second call would append ten more records and leave the old ones
    // at the front.
    schedules.records.clear();
    for (const DefaultSchedule& d : kDefaults) {
        // The values are matched to the fields of FeeSchedule by order, not by name. Its stamp tax
        // and transfer fee rules are not listed and keep their defaults.
        schedules.records.push_back({d.market_type, d.commission_rate, d.stamp_tax_rate,
                                     d.min_commission, d.transfer_fee, d.surcharge});
    }
}

}  // namespace pw
