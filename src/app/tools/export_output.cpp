/*
 * Gathers export text in one reused buffer; after a failed delivery later pieces are dropped and
 * finish() answers false.
 */
#include "app/tools/export_output.h"

namespace pw {

ExportOutput::ExportOutput(std::function<bool(std::string_view piece)> deliver)
    : deliver_(std::move(deliver)) {
    buffer_.reserve(kPieceSize + 4096);
}

void ExportOutput::deliver_piece() {
    if (!failed_ && !deliver_(buffer_)) failed_ = true;
    buffer_.clear();
}

bool ExportOutput::finish() {
    if (!buffer_.empty()) deliver_piece();
    return !failed_;
}

}  // namespace pw
