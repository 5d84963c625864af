#pragma once

#include <vector>

#include "common/user_message.h"
#include "store/data_file.h"
#include "store/device_paths.h"
#include "store/store.h"

namespace pw {

struct StartupReport {
    LoadResult load;
    bool built_defaults = false;
    // False when a data file that did not load could not be kept aside: it must not be saved over.
    bool unloaded_file_kept = true;
    std::vector<UserMessage> messages;  // of the data file, to show in this order
    // Of the start-up price file's import, shown after them. A command that imports a price file
    // of its own leaves them out.
    std::vector<UserMessage> price_file_messages;
};

// Loads the data file, or builds the default data set when it is missing, foreign, damaged or
// holds no account; then reloads the closing prices from the price file and makes the first
// account current. A temporary file left by a crashed save is removed first; a data file that
// did not load is kept aside, so that the first save cannot destroy what may still be rescued.
// The caller holds the data folder's lock.
StartupReport run_startup_sequence(Store& store, const DevicePaths& paths);

// The default data set: currencies, categories, no closing prices, today's fee schedules, no
// records, and the cash account "现金1". The password is left as it is.
void build_default_data(Store& store, StartupReport& report);

}  // namespace pw
