#include "testing/saved_store.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "store/byte_fields.h"
#include "store/data_file.h"
#include "store/file_layout.h"

namespace pw::testing {

::testing::AssertionResult file_holds_store(const std::filesystem::path& path, const Store& store) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return ::testing::AssertionFailure() << path << " was never written";
    const std::vector<uint8_t> on_disk{std::istreambuf_iterator<char>(file), {}};
    if (on_disk.size() < layout::kHeaderSize)
        return ::testing::AssertionFailure() << path << " is too short for a data file";
    // The file must be byte for byte what the program writes for the store now; only the time
    // of the save is the file's own.
    const Date saved_at = get_date(on_disk, layout::kSavedAtOffset);
    if (encode_data_file(store, saved_at) != on_disk)
        return ::testing::AssertionFailure() << path << " holds other data than the program";
    return ::testing::AssertionSuccess();
}

}  // namespace pw::testing
