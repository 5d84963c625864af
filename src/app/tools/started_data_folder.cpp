#include "app/tools/started_data_folder.h"

#include "common/text_encoding.h"
#include "startup/data_file_saver.h"

namespace pw {

namespace {

void tell(const std::vector<UserMessage>& messages, std::ostream& err) {
    for (const UserMessage& message : messages)
        err << to_utf8(message.caption) << ": " << to_utf8(message.text) << "\n";
}

}  // namespace

StartedDataFolder::StartedDataFolder(const std::filesystem::path& root, std::ostream& err,
                                     StartupPriceMessages price_messages)
    : lock_(root), paths_(device_paths(root)) {
    if (!started()) {
        err << "pursewell-data: " << lock_.reason() << "\n";
        return;
    }
    report_ = run_startup_sequence(store_, paths_);
    tell(report_.messages, err);
    if (price_messages == StartupPriceMessages::told) tell(report_.price_file_messages, err);
}

bool StartedDataFolder::save(std::ostream& out, std::ostream& err) {
    // Saved as at the end of a run: only closing prices may have changed, and every start reloads
    // them from the price file, so a backup per nightly import would only push useful ones out.
    DataFileSaver saver(paths_, report_);
    const SaveResult saved = saver.save(store_, SaveCause::exit);
    if (!saved.saved) {
        err << "pursewell-data: " << saved.error << "\n";
        return false;
    }
    out << "saved " << paths_.data_file.string() << "\n";
    return true;
}

}  // namespace pw
