#pragma once

#include <string_view>

#include "store/store.h"

namespace pw::testing {

// The first account or category of that name, as a test names them; none when there is none.
Account* account_named(Store& store, std::u16string_view name);
Category* category_named(Store& store, std::u16string_view name);

}  // namespace pw::testing
