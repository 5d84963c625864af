#pragma once

#include <filesystem>

namespace pw {

// Where the handheld's files live under the data folder on a desktop.
struct DevicePaths {
    std::filesystem::path data_file;      // "\My Documents\PWELL.DAT"
    std::filesystem::path price_file;     // "\My Documents\Price.txt", read at every start
    std::filesystem::path download_file;  // "Price.txt", the download target
    std::filesystem::path
        damaged_copy;  // a data file that did not load, kept before it is replaced
    // There while the user has not been told that a damaged data file was kept aside, whichever
    // run kept it.
    std::filesystem::path damaged_notice;
    std::filesystem::path backups;  // the data file as loaded, kept before a run's first save
    std::filesystem::path bill_rules;  // which category an imported payment goes to
    std::filesystem::path bank_columns;  // the columns of each bank's statement
};

DevicePaths device_paths(const std::filesystem::path& root);

// The data folder as one path whatever its spelling: absolute, with symbolic links, "." and ".."
// resolved as far as the folder exists, and no trailing slash.
std::filesystem::path resolved_data_folder(const std::filesystem::path& root);

}  // namespace pw
