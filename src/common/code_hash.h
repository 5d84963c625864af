#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pw {

// Hashes short codes (security codes, up to 7 units) for the lookup tables; FNV-1a is much
// cheaper than the general string hash for such keys. Looks up by string_view without a copy.
struct CodeHash {
    using is_transparent = void;

    size_t operator()(std::u16string_view code) const {
        uint64_t hash = 14695981039346656037ull;
        for (const char16_t unit : code) {
            hash = (hash ^ unit) * 1099511628211ull;
        }
        return static_cast<size_t>(hash);
    }
    size_t operator()(const std::u16string& code) const {
        return (*this)(std::u16string_view(code));
    }
};

}  // namespace pw
