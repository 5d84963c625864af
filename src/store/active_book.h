#pragma once

namespace pw {

// Which book the shell shows; balance recomputation depends on it.
enum class ActiveBook { main_screen = 0, household = 1, securities = 2 };

}  // namespace pw
