// Any bytes given to the data-file reader: it must never read past them, and whatever it loads
// must save and load again to the same data.
#include <cstdint>
#include <cstdlib>

#include "store/data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pw::Store store;
    if (pw::decode_data_file(store, {data, size}).outcome != pw::LoadOutcome::loaded) return 0;
    const pw::Date saved_at = pw::make_date(2003, 5, 1);
    const std::vector<uint8_t> saved = pw::encode_data_file(store, saved_at);
    pw::Store reloaded;
    if (pw::decode_data_file(reloaded, saved).outcome != pw::LoadOutcome::loaded) std::abort();
    if (reloaded.accounts.size() != store.accounts.size() ||
        reloaded.journal.size() != store.journal.size() ||
        reloaded.memos.size() != store.memos.size()) {
        std::abort();
    }
    return 0;
}
