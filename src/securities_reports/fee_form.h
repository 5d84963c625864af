#pragma once

#include <array>
#include <string>
#include <string_view>

#include "store/fee_schedule_list.h"

namespace pw {

// The five rate fields of the fee settings dialog, in the order of its controls: commission rate,
// stamp tax rate, lowest commission, transfer fee, surcharge.
inline constexpr size_t kFeeFieldCount = 5;
using FeeFields = std::array<std::u16string, kFeeFieldCount>;

// A typed fee field: only its first 9 units count, read as a number (0 when they do not start
// with one, never infinite or not a number).
double read_fee_field(std::u16string_view text);

// What a field shows for a stored value: four decimals ("%-0.4f").
std::u16string fee_field_text(double value);

// The texts the fields show for a schedule, and the schedule the typed texts give.
FeeFields fee_fields_of(const FeeSchedule& schedule);
void store_fee_fields(FeeSchedule& schedule, const FeeFields& fields);

// The two rules of a schedule as the dialog's boxes show them.
struct FeeRuleBoxes {
    bool stamp_tax_on_sales_only = false;
    bool transfer_fee_on_value = false;
    friend bool operator==(const FeeRuleBoxes&, const FeeRuleBoxes&) = default;
};
FeeRuleBoxes fee_rule_boxes_of(const FeeSchedule& schedule);
void store_fee_rule_boxes(FeeSchedule& schedule, FeeRuleBoxes boxes);

// The schedule that the tab at `position` edits: tabs map to the list by position, not by name.
// None when a list written by other means is shorter than that.
FeeSchedule* fee_schedule_at(FeeScheduleList& schedules, int position);

}  // namespace pw
