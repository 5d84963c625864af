#pragma once

#include <string_view>

#include "common/refusal.h"
#include "securities/holdings.h"

namespace pw {

// The holding the per-stock query found for the typed code: the first of any account whose code is
// exactly the typed text, read to 7 characters; or why none was found. Spaces are not trimmed.
enum class StockQueryField { code };
CheckResult<const Holding*, StockQueryField> find_queried_holding(const HoldingLists& holdings,
                                                                  std::u16string_view typed);

}  // namespace pw
