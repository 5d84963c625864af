#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace pw {

// The core keeps UTF-16 as the file does; QString is UTF-16 too, so these only copy.
inline QString to_qstring(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::u16string to_u16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())};
}

}  // namespace pw
