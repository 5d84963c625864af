#include "securities/fee_schedules.h"

#include <array>

namespace pw {
namespace {

constexpr StampTaxSides kBothSides = StampTaxSides::both;
constexpr StampTaxSides kSalesOnly = StampTaxSides::sales_only;
constexpr TransferFeeBasis kPerThousand = TransferFeeBasis::per_thousand_units;
constexpr TransferFeeBasis kOnValue = TransferFeeBasis::trade_value;

struct ScheduleValues {
    const char16_t* market_type;
    double commission_rate, stamp_tax_rate, min_commission, transfer_fee, surcharge;
    StampTaxSides stamp_tax_sides;
    TransferFeeBasis transfer_fee_basis;
};

constexpr std::array<ScheduleValues, 10> kOriginal{{
    {u"深市股票", 0.0035, 0.002, 5.0, 0, 0, kBothSides, kPerThousand},
    {u"深市基金", 0.003, 0, 5.0, 0, 0, kBothSides, kPerThousand},
    {u"深投资基金", 0.0025, 0, 0, 0, 0, kBothSides, kPerThousand},
    {u"深债券", 0.002, 0, 0, 0, 0, kBothSides, kPerThousand},
    {u"深B股", 0.0043, 0.002, 0, 0, 0, kBothSides, kPerThousand},
    {u"沪市股票", 0.0035, 0.002, 10.0, 1.0, 0, kBothSides, kPerThousand},
    {u"沪市基金", 0.003, 0, 10.0, 0, 0, kBothSides, kPerThousand},
    {u"沪投资基金", 0.0025, 0, 5.0, 0, 0, kBothSides, kPerThousand},
    {u"沪债券", 0.002, 0, 0, 0, 0, kBothSides, kPerThousand},
    {u"沪B股", 0.0043, 0.002, 0, 1.0, 0, kBothSides, kPerThousand},
}};

// Stamp tax 0.05 % of a sale of shares (since 2023-08-28), none on funds and bonds; transfer fee
// 0.001 % of the value of shares in both markets (since 2022-04-29), none on funds and bonds;
// commission 0.025 % with a 5.00 minimum, a common online rate, for shares and funds. Bonds pay
// 0.02 % without a minimum, as brokers price convertible bonds. B shares pay 0.03 % with a 5.00
// minimum, the seller's stamp tax, and 0.02 % of value for Shanghai's transfer fee and
// Shenzhen's settlement fee alike (the exchanges' caps on those are not expressed).
constexpr std::array<ScheduleValues, 10> kCurrent{{
    {u"深市股票", 0.00025, 0.0005, 5.0, 0.00001, 0, kSalesOnly, kOnValue},
    {u"深市基金", 0.00025, 0, 5.0, 0, 0, kSalesOnly, kOnValue},
    {u"深投资基金", 0.00025, 0, 5.0, 0, 0, kSalesOnly, kOnValue},
    {u"深债券", 0.0002, 0, 0, 0, 0, kSalesOnly, kOnValue},
    {u"深B股", 0.0003, 0.0005, 5.0, 0.0002, 0, kSalesOnly, kOnValue},
    {u"沪市股票", 0.00025, 0.0005, 5.0, 0.00001, 0, kSalesOnly, kOnValue},
    {u"沪市基金", 0.00025, 0, 5.0, 0, 0, kSalesOnly, kOnValue},
    {u"沪投资基金", 0.00025, 0, 5.0, 0, 0, kSalesOnly, kOnValue},
    {u"沪债券", 0.0002, 0, 0, 0, 0, kSalesOnly, kOnValue},
    {u"沪B股", 0.0003, 0.0005, 5.0, 0.0002, 0, kSalesOnly, kOnValue},
}};

void fill(FeeScheduleList& schedules, const std::array<ScheduleValues, 10>& values) {
    schedules.records.clear();
    for (const ScheduleValues& v : values) {
        schedules.records.push_back({v.market_type, v.commission_rate, v.stamp_tax_rate,
                                     v.min_commission, v.transfer_fee, v.surcharge,
                                     v.stamp_tax_sides, v.transfer_fee_basis});
    }
}

}  // namespace

void create_default_fee_schedules(FeeScheduleList& schedules) {
    fill(schedules, kCurrent);
}

void create_original_fee_schedules(FeeScheduleList& schedules) {
    fill(schedules, kOriginal);
}

const FeeSchedule* current_fee_schedule(std::u16string_view market_type) {
    static const FeeScheduleList current = [] {
        FeeScheduleList schedules;
        create_default_fee_schedules(schedules);
        return schedules;
    }();
    for (const FeeSchedule& schedule : current.records) {
        if (schedule.market_type == market_type) return &schedule;
    }
    return nullptr;
}

}  // namespace pw
