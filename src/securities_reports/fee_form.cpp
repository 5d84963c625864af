/*
 * Converts between a fee schedule and what the fee settings dialog shows. The five rates travel as
 * texts through one table of member pointers, used for both reading and writing, so a text and its
 * value stay paired by index. The two rules travel as booleans, and tabs find their schedule by
 * position.
 */
#include "securities_reports/fee_form.h"

#include "common/number_reading.h"
#include "common/number_text.h"
#include "common/text.h"

namespace pw {
namespace {

// Cutting comes before parsing, so "0.0035123456" is read as 0.0035123.
constexpr size_t kFeeFieldUnitsRead = 9;

// The fields of a schedule in the order of the dialog's controls.
constexpr std::array<double FeeSchedule::*, kFeeFieldCount> kFeeValues{
    &FeeSchedule::commission_rate, &FeeSchedule::stamp_tax_rate, &FeeSchedule::min_commission,
    &FeeSchedule::transfer_fee, &FeeSchedule::surcharge};

}  // namespace

double read_fee_field(std::u16string_view text) {
    return read_number(first_units(text, kFeeFieldUnitsRead));
}

std::u16string fee_field_text(double value) {
    // Shows a fifth decimal where the value needs it, as in 0.00025. Finer digits are lost:
    // 0.0035123 shows as 0.0035, and storing that text again changes the value.
    return rate_text_to_fifth(value);
}

FeeFields fee_fields_of(const FeeSchedule& schedule) {
    FeeFields fields;
    for (size_t i = 0; i < kFeeFieldCount; ++i) fields[i] = fee_field_text(schedule.*kFeeValues[i]);
    return fields;
}

void store_fee_fields(FeeSchedule& schedule, const FeeFields& fields) {
    // Each rate is overwritten, so an emptied field stores 0 instead of keeping the old value. The
    // market type is left alone.
    for (size_t i = 0; i < kFeeFieldCount; ++i) schedule.*kFeeValues[i] = read_fee_field(fields[i]);
}

FeeRuleBoxes fee_rule_boxes_of(const FeeSchedule& schedule) {
    return {schedule.stamp_tax_sides == StampTaxSides::sales_only,
            schedule.transfer_fee_basis == TransferFeeBasis::trade_value};
}

void store_fee_rule_boxes(FeeSchedule& schedule, FeeRuleBoxes boxes) {
    schedule.stamp_tax_sides =
        boxes.stamp_tax_on_sales_only ? StampTaxSides::sales_only : StampTaxSides::both;
    schedule.transfer_fee_basis = boxes.transfer_fee_on_value
                                      ? TransferFeeBasis::trade_value
                                      : TransferFeeBasis::per_thousand_units;
}

FeeSchedule* fee_schedule_at(FeeScheduleList& schedules, int position) {
    if (position < 0 || static_cast<size_t>(position) >= schedules.records.size()) return nullptr;
    // Points at the list's own record, so a change made through it changes the list.
    return &schedules.records[static_cast<size_t>(position)];
}

}  // namespace pw
