#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pw {

// Where an export's text goes: gathered into pieces of 64 KiB, each handed on whole, so that a
// large export costs a few large writes and no copy of itself in memory.
class ExportOutput {
  public:
    // `deliver` takes each piece; false when it could not.
    explicit ExportOutput(std::function<bool(std::string_view piece)> deliver);

    void put(std::string_view text) {
        buffer_.append(text);
        if (buffer_.size() >= kPieceSize) deliver_piece();
    }
    void put(char c) {
        buffer_.push_back(c);
        if (buffer_.size() >= kPieceSize) deliver_piece();
    }
    // Hands on what is left; false when any piece could not be delivered.
    bool finish();

  private:
    static constexpr size_t kPieceSize = size_t{64} << 10;

    void deliver_piece();

    std::function<bool(std::string_view)> deliver_;
    std::string buffer_;
    bool failed_ = false;
};

}  // namespace pw
