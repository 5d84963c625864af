#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/tools/export_output.h"
#include "common/date.h"
#include "common/text_encoding.h"

namespace pw {

// How the tables write their cells, in column order, whatever the format.
class CellWriter {
  public:
    explicit CellWriter(ExportOutput& out) : out_(out) {}
    virtual ~CellWriter() = default;

    virtual void begin_table(std::string_view name,
                             const std::vector<std::string_view>& columns) = 0;
    virtual void begin_row() = 0;
    virtual void end_row() = 0;
    virtual void end_table() = 0;

    virtual void text(std::u16string_view value) = 0;
    // A stored number, in the shortest text that reads back as the same double.
    void exact(double value);
    // A figure the program computes, with two decimals as the screens show it.
    void money(double value);
    void whole(int64_t value);
    // "YYYY-MM-DD hh:mm:ss".
    void date(const Date& value);
    // "YYYY-MM-DD"; a day not known (year 0) is null in JSON, an empty cell in CSV.
    void day(const Date& value);

  protected:
    // A number; `finite` is false for one that has no digits.
    virtual void token(std::string_view value, bool finite) = 0;
    // A text of ASCII that needs no escaping.
    virtual void plain_text(std::string_view value) = 0;

    ExportOutput& out_;
    Utf8Encoder utf8_;
};

// One JSON array of objects per table, after the fields given first.
class JsonCellWriter : public CellWriter {
  public:
    using CellWriter::CellWriter;
    void begin_table(std::string_view name, const std::vector<std::string_view>& columns) override;
    void begin_row() override;
    void end_row() override;
    void end_table() override;
    void text(std::u16string_view value) override;

  protected:
    void token(std::string_view value, bool finite) override;
    void plain_text(std::string_view value) override;

  private:
    void key();

    const std::vector<std::string_view>* columns_ = nullptr;
    size_t column_ = 0;
    bool first_row_ = true;
};

// One table as CSV: a header line, CR LF line ends, texts quoted where they must be.
class CsvCellWriter : public CellWriter {
  public:
    using CellWriter::CellWriter;
    void begin_table(std::string_view name, const std::vector<std::string_view>& columns) override;
    void begin_row() override;
    void end_row() override;
    void end_table() override {}
    void text(std::u16string_view value) override;

  protected:
    void token(std::string_view value, bool finite) override;
    void plain_text(std::string_view value) override { token(value, true); }

  private:
    void separate();

    bool first_cell_ = true;
};

}  // namespace pw
