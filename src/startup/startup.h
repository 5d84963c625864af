#pragma once

#include <vector>

#include "common/user_message.h"
#include "store/data_file.h"
#include "store/device_paths.h"
#include "store/store.h"

namespace pw {

// What a start does with a data file that does not load. The program and `init` keep it aside
// and go on with the defaults; an unattended import must not swap the user's data for them.
enum class UnloadedDataFile { keep_aside, refuse };

struct StartupReport {
    LoadResult load;
    // The data file did not load and was left as it is, with nothing else done.
    bool refused = false;
    bool built_defaults = false;
    // False when a data file that did not load could not be kept aside: it must not be saved over.
    bool unloaded_file_kept = true;
    // This start kept a data file that did not load aside.
    bool kept_aside = false;
    std::vector<UserMessage> messages;  // of the data file, to show in this order
    // Of the start-up price file's import, shown after them. A command that imports a price file
    // of its own leaves them out.
    std::vector<UserMessage> price_file_messages;
};

// Loads the data file, or builds the default data set when it is missing, foreign, damaged or
// holds no account; then updates the closing prices from the start-up price file and makes the
// first account current. A temporary file left by a crashed save is removed first; a data file that
// did not load is kept aside, so that the first save cannot destroy what may still be rescued.
// The caller holds the data folder's lock. A damaged file kept aside by this start or an earlier
// one (say by `pursewell-data init`) is told in `messages` until `forget_damaged_notice`.
StartupReport run_startup_sequence(Store& store, const DevicePaths& paths,
                                   UnloadedDataFile unloaded = UnloadedDataFile::keep_aside);

// The user has been told of the damaged file kept aside: later starts say no more of it.
void forget_damaged_notice(const DevicePaths& paths);

// The default data set: currencies, categories, no closing prices, today's fee schedules, no
// records, and the cash account "现金1". The password is left as it is.
void build_default_data(Store& store, StartupReport& report);

}  // namespace pw
