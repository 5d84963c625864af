#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace pw {

// pursewell-data: export, initialise or check a data file, or import prices, without the window.
// Exit codes: 0 done, 1 the file could not be used, 2 the command line is wrong.
int run_data_tool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace pw
