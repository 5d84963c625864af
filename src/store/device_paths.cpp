/*
 * Joins fixed names onto a data root to give the places of the program's files, and brings a data
 * folder's path to one spelling; neither function creates anything on disk.
 */
#include "store/device_paths.h"

namespace pw {

DevicePaths device_paths(const std::filesystem::path& root) {
    const std::filesystem::path documents = root / "My Documents";
    return {.data_file = documents / "PWELL.DAT",
            .price_file = documents / "Price.txt",
            .download_file = root / "Price.txt",
            .damaged_copy = documents / "PWELL.DAT.damaged",
            .damaged_notice = documents / "PWELL.DAT.damaged.untold",
            .backups = documents / "backups",
            .bill_rules = documents / "BillRules.txt",
            .bank_columns = documents / "BillBanks.txt"};
}

std::filesystem::path resolved_data_folder(const std::filesystem::path& root) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(root, error);
    // On error weakly_canonical gives an empty path, so the spelling alone is tidied here and
    // links stay unresolved.
    if (error) resolved = std::filesystem::absolute(root, error).lexically_normal();
    // "data/" becomes "data"; the second test leaves a bare root such as "/" whole.
    if (!resolved.has_filename() && resolved.has_relative_path()) resolved = resolved.parent_path();
    return resolved;
}

}  // namespace pw
