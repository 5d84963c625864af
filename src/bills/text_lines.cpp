/*
 * Reads and writes the small text files a user may edit, and cleans the fields put into them. A
 * file that cannot be read and an empty one both give no lines, so callers cannot tell them apart.
 */
#include "bills/text_lines.h"

#include "bills/bill_fields.h"
#include "common/text_encoding.h"

namespace pw {

std::vector<std::u16string> read_text_lines(const std::filesystem::path& path, uint64_t largest) {
    std::vector<std::u16string> lines;
    const std::optional<FileBytes> bytes = read_whole_file(path, largest);
    if (!bytes) return lines;
    const std::u16string text =
        from_utf8(std::string_view(reinterpret_cast<const char*>(bytes->data.get()), bytes->size));
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find(u'\n', start);
        // The last line may lack its line break. A break at the very end adds no empty line,
        // because `start` then equals the size.
        if (end == std::u16string::npos) end = text.size();
        std::u16string_view line = std::u16string_view(text).substr(start, end - start);
        if (line.ends_with(u'\r')) line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

std::u16string line_field(std::u16string_view text) {
    std::u16string kept;
    // Tabs and breaks are dropped inside the text too, since they separate fields and lines in the
    // file: "a<TAB>b" becomes "ab".
    for (const char16_t unit : text)
        if (unit != u'\t' && unit != u'\r' && unit != u'\n') kept += unit;
    return trimmed(kept);
}

FileProblem write_text_file(const std::filesystem::path& path, std::string_view text) {
    return write_file_atomically(
        path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace pw
