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
            .lock_file = root / "pursewell.lock"};
}

}  // namespace pw
