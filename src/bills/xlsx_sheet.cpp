/*
 * Turns the first sheet of an XLSX workbook, which is a zip archive of XML parts, into the same
 * rows that comma-separated text gives. `read_xlsx_sheet` unpacks the parts, follows the
 * workbook's relations to the sheet, and collects the shared strings and the day styles before it
 * walks the cells, because a cell holds only indexes into both. `SheetCells` takes the XML events
 * and builds the rows. Sizes are bounded twice, for each unpacked part and for the cells of the
 * sheet, and going past either bound refuses the whole workbook.
 */
#include "bills/xlsx_sheet.h"

#include <zip.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>

#include "bills/xml_events.h"
#include "common/text_encoding.h"

namespace pw {
namespace {

constexpr std::u16string_view kNotAWorkbook = u"账单文件不是完整的 Excel 工作簿（xlsx），未导入。";
constexpr std::u16string_view kTooLarge =
    u"账单工作簿解压后大于 64 MB，不是一份个人账单（可能是压缩炸弹），未导入。";

// `Archive::part` writes a problem only when it fails and leaves the variable alone otherwise. So
// one variable, set to `none` at first, can be passed through several calls and looked at once.
enum class PartProblem { none, missing, too_large };

// The parts of a zip archive held in memory, each unpacked to at most `kLargestWorkbookPart`.
class Archive {
  public:
    // The zero tells libzip not to free the buffer. It reads from `bytes` in place, so those bytes
    // must outlive the archive. A successful open takes over the source; after a failed one it
    // still belongs to this code and has to be freed here.
    explicit Archive(std::span<const uint8_t> bytes) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        if (source) {
            zip_ = zip_open_from_source(source, ZIP_RDONLY, &error);
            if (!zip_) zip_source_free(source);
        }
        zip_error_fini(&error);
    }
    // Discarding closes the archive without writing anything and frees the source it took over.
    ~Archive() {
        if (zip_) zip_discard(zip_);
    }
    // A copy would hold the same handle, and both destructors would discard it.
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    // Must be true before `part` is called, which uses the handle without looking.
    bool opened() const { return zip_ != nullptr; }

    // The part's bytes; a size the archive states past the limit is not believed, and reading
    // stops once the limit is passed.
    std::string part(const std::string& name, PartProblem& problem) const {
        zip_stat_t stat;
        const zip_int64_t index = zip_name_locate(zip_, name.c_str(), 0);
        if (index < 0 || zip_stat_index(zip_, static_cast<zip_uint64_t>(index), 0, &stat) != 0) {
            problem = PartProblem::missing;
            return {};
        }
        // Refuses by the stated size before anything is unpacked. The loop below still counts,
        // because the stated size may be absent or too small.
        if ((stat.valid & ZIP_STAT_SIZE) && stat.size > kLargestWorkbookPart) {
            problem = PartProblem::too_large;
            return {};
        }
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
            zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), 0), &zip_fclose);
        if (!file) {
            problem = PartProblem::missing;
            return {};
        }
        std::string bytes;
        // Unpacking goes in steps of 64 KiB, so the text can pass the limit by less than one step
        // before it is dropped.
        char buffer[1 << 16];
        zip_int64_t read = 0;
        while ((read = zip_fread(file.get(), buffer, sizeof buffer)) > 0) {
            bytes.append(buffer, static_cast<size_t>(read));
            if (bytes.size() > kLargestWorkbookPart) {
                problem = PartProblem::too_large;
                return {};
            }
        }
        // A negative result is a read error, such as damaged data. The bytes read so far are
        // returned, so the caller has to look at `problem` before using them.
        if (read < 0) problem = PartProblem::missing;
        return bytes;
    }

  private:
    zip_t* zip_ = nullptr;
};

// The part of the workbook's first sheet: its relation id in the workbook, its target in the
// workbook's relations.
std::optional<std::string> first_sheet_path(const std::string& workbook, const std::string& rels) {
    std::string id;
    const bool workbook_read =
        parse_xml(workbook, {.start = [&](std::string_view name, const auto& attributes) {
                      const auto found = attributes.find("id");
                      // `id.empty()` keeps the first sheet's relation; later sheets do not replace
                      // it.
                      if (name == "sheet" && id.empty() && found != attributes.end())
                          id = found->second;
                  }});
    std::string target;
    const bool rels_read =
        parse_xml(rels, {.start = [&](std::string_view name, const auto& attributes) {
                      const auto found_id = attributes.find("Id");
                      const auto found_target = attributes.find("Target");
                      if (name == "Relationship" && found_id != attributes.end() &&
                          found_id->second == id && found_target != attributes.end())
                          target = found_target->second;
                  }});
    if (!workbook_read || !rels_read || target.empty()) return std::nullopt;
    // A target is relative to the workbook's folder unless it starts with a slash:
    // "worksheets/sheet1.xml" and "/xl/worksheets/sheet1.xml" both give
    // "xl/worksheets/sheet1.xml". Archive names have no leading slash.
    return target.starts_with('/') ? target.substr(1) : "xl/" + target;
}

// The texts of the shared-string table, rich runs joined; phonetic guides left out.
std::optional<std::vector<std::string>> shared_strings(const std::string& document) {
    // Cells refer to a string by its position, so an item without text still takes its place as an
    // empty string; leaving it out would shift all later ones.
    std::vector<std::string> strings;
    bool in_text = false;
    // Counts how deep the reader is inside phonetic guides, whose text uses the same element name
    // as the real text and would otherwise be joined to it.
    int phonetic = 0;
    const bool read =
        parse_xml(document, {.start =
                                 [&](std::string_view name, const auto&) {
                                     if (name == "si") strings.emplace_back();
                                     if (name == "rPh") ++phonetic;
                                     in_text = name == "t" && phonetic == 0 && !strings.empty();
                                 },
                             .end =
                                 [&](std::string_view name) {
                                     if (name == "rPh") --phonetic;
                                     in_text = false;
                                 },
                             .text =
                                 [&](std::string_view text) {
                                     // Appending joins the runs of one item: "午" and "餐" in two
                                     // runs become "午餐".
                                     if (in_text) strings.back() += text;
                                 }});
    if (!read) return std::nullopt;
    return strings;
}

// Whether a number format shows a day: the built-in day formats, or a code of its own that
// writes a year, a day or an hour.
// Built in: 14–22 and 45–47, and in a Chinese Excel 27–36 and 50–58 ("yyyy年m月d日"). A code of
// its own is scanned past its quoted texts, its escaped characters and its [sections] ("[Red]",
// "[DBNum1]").
bool is_day_format(int id, const std::string& code) {
    if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
        (id >= 50 && id <= 58))
        return true;
    // Each skip moves `at` to the closing sign, and the loop steps past it. With no closing sign,
    // `at` becomes the code's size and the scan ends. So the "d" of "[Red]0.00" does not count,
    // while the "y" of "yyyy-mm-dd" does.
    for (size_t at = 0; at < code.size(); ++at) {
        const char c = code[at];
        if (c == '"') {
            at = std::min(code.find('"', at + 1), code.size());
        } else if (c == '[') {
            at = std::min(code.find(']', at + 1), code.size());
        } else if (c == '\\') {
            ++at;
        } else if (c == 'y' || c == 'd' || c == 'h' || c == 'Y' || c == 'D' || c == 'H') {
            return true;
        }
    }
    return false;
}

// The style indexes of cells whose numbers are days.
std::set<size_t> day_styles(const std::string& document) {
    std::map<int, std::string> codes;
    std::vector<int> formats;
    // Style sheets use the same element for named styles in another list. A cell's style index
    // counts only those inside `cellXfs`, so taking others in would shift the indexes.
    bool in_cell_formats = false;
    parse_xml(document, {.start =
                             [&](std::string_view name, const auto& attributes) {
                                 const auto id = attributes.find("numFmtId");
                                 if (name == "numFmt" && id != attributes.end()) {
                                     const auto code = attributes.find("formatCode");
                                     // Formats of the workbook's own are kept by id, and cell
                                     // formats look their code up below.
                                     codes[std::atoi(id->second.c_str())] =
                                         code == attributes.end() ? "" : code->second;
                                 }
                                 if (name == "cellXfs") in_cell_formats = true;
                                 if (name == "xf" && in_cell_formats)
                                     formats.push_back(id == attributes.end()
                                                           ? 0
                                                           : std::atoi(id->second.c_str()));
                             },
                         .end =
                             [&](std::string_view name) {
                                 if (name == "cellXfs") in_cell_formats = false;
                             }});
    std::set<size_t> days;
    // A format id without a code of its own gets an empty code here and is then judged by the id
    // alone, as 14 is.
    for (size_t style = 0; style < formats.size(); ++style)
        if (is_day_format(formats[style], codes[formats[style]])) days.insert(style);
    return days;
}

// The day numbers of 1900-01-01 to 9999-12-31: any other is left a number, for the reader to
// refuse.
bool is_day_number(double serial) {
    // 2958465 is the last day, and the open upper bound lets it have a time of day. A value that
    // is not a number fails both comparisons and so is no day.
    return serial >= 1 && serial < 2958466;
}

// A day number of the workbook's 1900 system (1 = 1900-01-01; 25569 = 1970-01-01) as
// "2026-12-01 12:34:56".
std::string day_text(double serial) {
    using namespace std::chrono;
    // The fraction is the time of day: 46357.5 is 20788.5 days after 1970-01-01, which gives
    // "2026-12-01 12:00:00". Most times have no exact binary fraction, so rounding to the nearest
    // second is needed; cutting off could show a second too few.
    const sys_seconds moment{seconds{std::llround((serial - 25569.0) * 86400.0)}};
    // `floor` rounds down for moments before 1970 as well, so the clock part is not negative
    // there.
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss clock{moment - day};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld:%02lld",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long long>(clock.hours().count()),
                  static_cast<long long>(clock.minutes().count()),
                  static_cast<long long>(clock.seconds().count()));
    return text;
}

// A number as the amount it stands for: to the cent when it is one ("28.16" stored as
// 28.160000000000000142), else as written, for the reader to refuse.
std::string number_text(const std::string& written) {
    double value = 0;
    const auto [end, error] =
        std::from_chars(written.data(), written.data() + written.size(), value);
    // The whole text must be a number; "12abc" stops early and is returned as written.
    if (error != std::errc() || end != written.data() + written.size()) return written;
    const double cents = std::round(value * 100);
    // 28.165 gives 2816.5, half a cent away from 2817, and stays as written, while the tiny error
    // in a stored 28.16 is far below the tolerance. Whole numbers gain decimals: "300" becomes
    // "300.00". The upper bound also keeps the result well inside the buffer.
    if (std::fabs(value * 100 - cents) > 1e-6 || std::fabs(cents) > 1e17) return written;
    char text[40];
    std::snprintf(text, sizeof text, "%.2f", cents / 100);
    return text;
}

// "B12" → column 1.
size_t column_of(const std::string& reference) {
    size_t column = 0;
    for (const char c : reference) {
        if (c < 'A' || c > 'Z') break;
        // The letters are digits in base 26 that run from 1 to 26, with no zero: "AA3" gives 1 *
        // 26 + 1 = 27, which is column 26 counted from 0. A reference without leading capitals
        // gives column 0.
        column = column * 26 + static_cast<size_t>(c - 'A' + 1);
    }
    return column == 0 ? 0 : column - 1;
}

// A bill has a dozen columns: cells further right are not read. The rows and texts read from one
// sheet are bounded, so that a small workbook cannot unpack into gigabytes of cells.
constexpr size_t kMostColumns = 256;
// About 4.19 million fields. The empty fields that fill a row up to a cell count too: rows whose
// only cell is in the last allowed column cost 256 each, so 16,384 of them reach the limit and the
// next one passes it.
constexpr size_t kMostFieldsOfASheet = size_t{4} << 20;
constexpr size_t kMostUnitsOfASheet = kLargestWorkbookPart;

// Builds rows from XML events: a row element opens a row, a cell element sets the column, type and
// style, text gathers in `value`, and the end of the cell stores it. The shared strings and day
// styles are held by reference and must outlive this object. A cell outside a row is ignored.
struct SheetCells {
    const std::vector<std::string>& shared;
    const std::set<size_t>& days;
    std::vector<CsvRow> rows;
    // The cell being read.
    size_t column = 0;
    std::string type, value;
    bool day = false, in_value = false;
    size_t fields = 0, units = 0;
    bool too_large = false;

    void start(std::string_view name, const std::map<std::string, std::string>& attributes) {
        if (name == "row") {
            const auto number = attributes.find("r");
            // The sheet's own row number is used, since a sheet may leave blank rows out: after
            // row 1 the next may be row 5, and messages should name 5. Without a number the row
            // follows the one before it.
            const size_t line = number != attributes.end()
                                    ? std::strtoull(number->second.c_str(), nullptr, 10)
                                    : (rows.empty() ? 1 : rows.back().line + 1);
            rows.push_back({.line = line});
        } else if (name == "c" && !rows.empty()) {
            const auto reference = attributes.find("r");
            // A cell without a reference goes right after the last field of its row.
            column = reference != attributes.end() ? column_of(reference->second)
                                                   : rows.back().fields.size();
            const auto kind = attributes.find("t");
            // A cell that states no type holds a number.
            type = kind == attributes.end() ? "n" : kind->second;
            const auto style = attributes.find("s");
            day = style != attributes.end() &&
                  days.contains(std::strtoull(style->second.c_str(), nullptr, 10));
            // Without this, a cell with no value would take over the text of the one before it.
            value.clear();
        } else if (name == "v" || name == "t") {
            in_value = true;
        }
    }
    void end(std::string_view name) {
        if (name == "v" || name == "t") in_value = false;
        if (name != "c" || rows.empty()) return;
        // Once the limit is passed nothing more is stored, though the parser runs on;
        // `read_xlsx_sheet` then refuses the workbook.
        if (column >= kMostColumns || too_large) return;
        std::vector<std::u16string>& row = rows.back().fields;
        if (row.size() <= column) {
            // Only the fields being added are counted. A cell in column C after one in column A
            // adds two, an empty B and C itself.
            fields += column + 1 - row.size();
            row.resize(column + 1);
        }
        row[column] = from_utf8(cell_text());
        units += row[column].size();
        too_large = fields > kMostFieldsOfASheet || units > kMostUnitsOfASheet;
    }
    std::string cell_text() const {
        if (type == "s") {
            const size_t index = std::strtoull(value.c_str(), nullptr, 10);
            // An index past the table gives an empty text instead of reading outside it.
            return index < shared.size() ? shared[index] : std::string();
        }
        // Cells of other types, such as text written in the cell itself, are taken as they stand.
        if (type != "n" || value.empty()) return value;
        // A number in a day style that is outside the range of days goes on to `number_text`.
        if (day) {
            double serial = 0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), serial);
            if (error == std::errc() && end == value.data() + value.size() && is_day_number(serial))
                return day_text(serial);
        }
        return number_text(value);
    }
};

}  // namespace

bool looks_like_zip(std::span<const uint8_t> bytes) {
    // These four bytes open a zip archive's first entry, so an archive without entries does not
    // match.
    return bytes.size() >= 4 && bytes[0] == 'P' && bytes[1] == 'K' && bytes[2] == 3 &&
           bytes[3] == 4;
}

SheetReading read_xlsx_sheet(std::span<const uint8_t> bytes) {
    const Archive archive(bytes);
    if (!archive.opened()) return {.refusal = std::u16string(kNotAWorkbook)};
    // Shared by the workbook, its relations and the sheet, all of which are required.
    PartProblem problem = PartProblem::none;
    const std::string workbook = archive.part("xl/workbook.xml", problem);
    const std::string rels = archive.part("xl/_rels/workbook.xml.rels", problem);
    const std::optional<std::string> sheet_path =
        problem == PartProblem::none ? first_sheet_path(workbook, rels) : std::nullopt;
    std::string sheet = sheet_path ? archive.part(*sheet_path, problem) : std::string();
    // A workbook of numbers alone has no shared strings, one without styles no day formats.
    PartProblem optional_problem = PartProblem::none;
    const std::string strings_part = archive.part("xl/sharedStrings.xml", optional_problem);
    const std::string styles_part = archive.part("xl/styles.xml", optional_problem);
    // Size is looked at before the other problems, so that a workbook that is too large gets its
    // own message and not the one about a broken file.
    if (problem == PartProblem::too_large || optional_problem == PartProblem::too_large)
        return {.refusal = std::u16string(kTooLarge)};
    // An absent table is an empty one; a table that is there but does not parse leaves `shared`
    // empty and refuses the workbook below.
    const std::optional<std::vector<std::string>> shared =
        strings_part.empty() ? std::vector<std::string>() : shared_strings(strings_part);
    if (problem != PartProblem::none || !sheet_path || !shared)
        return {.refusal = std::u16string(kNotAWorkbook)};
    const std::set<size_t> days = day_styles(styles_part);
    // `shared` and `days` are complete by now and live until the function returns, as the
    // references in `cells` need.
    SheetCells cells{.shared = *shared, .days = days};
    const bool read =
        parse_xml(sheet, {.start = [&](std::string_view name,
                                       const auto& attributes) { cells.start(name, attributes); },
                          .end = [&](std::string_view name) { cells.end(name); },
                          .text =
                              [&](std::string_view text) {
                                  // Text is appended, so a value that arrives in several pieces is
                                  // joined. Text outside a value, such as a formula, is left out.
                                  if (cells.in_value) cells.value += text;
                              }});
    // Tested before the parser's result, so the size message wins when both apply.
    if (cells.too_large) return {.refusal = std::u16string(kTooLarge)};
    if (!read) return {.refusal = std::u16string(kNotAWorkbook)};
    return {.rows = std::move(cells.rows)};
}

}  // namespace pw
