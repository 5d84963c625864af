#pragma once

#include <variant>

#include "common/user_message.h"

namespace pw {

// The first check a dialog's confirmation failed: what the user is told, and the field that gets
// the focus back. `Field` is the dialog's own list of fields; the dialog knows their controls.
template <typename Field>
struct Refusal {
    UserMessage message;
    Field field;

    friend bool operator==(const Refusal&, const Refusal&) = default;
};

// What every confirmation check gives: the values to store, or the first refusal.
template <typename Values, typename Field>
using CheckResult = std::variant<Values, Refusal<Field>>;

}  // namespace pw
