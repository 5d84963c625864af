#pragma once

#include <ostream>
#include <string>

namespace pw {

struct BillImportRequest {
    std::string root, file, account;
    bool dry_run = false;
};

// pursewell-data import-bill ROOT FILE --account NAME [--dry-run]: reads the bill FILE, plans it
// with the rules of the data folder as the preview does, prints the counts, and unless it is a dry
// run books the rows checked by default on the household account NAME and saves them as one undo
// step. Answers an exit code of exit_codes.h.
int import_bill_command(const BillImportRequest& request, std::ostream& out, std::ostream& err);

}  // namespace pw
