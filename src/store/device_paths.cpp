#include "store/device_paths.h"

namespace pw {

DevicePaths device_paths(const std::filesystem::path& root) {
    const std::filesystem::path documents = root / "My Documents";
    return {documents / "PWELL.DAT",         documents / "Price.txt", root / "Price.txt",
            documents / "PWELL.DAT.damaged", documents / "backups",   root / "pursewell.lock"};
}

}  // namespace pw
