#pragma once

#include <ostream>
#include <string>

namespace pw {

// pursewell-data import-prices ROOT FILE: imports the closing-price file FILE into the data folder
// ROOT as the getting-prices dialog does, with its texts, and saves. A file that was read saves
// also after a format error, with the lines before the error, as in the program; a file that could
// not be read leaves the data file as it was. Answers an exit code of exit_codes.h.
int import_prices_command(const std::string& root, const std::string& file, std::ostream& out,
                          std::ostream& err);

}  // namespace pw
