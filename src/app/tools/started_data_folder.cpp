/*
 * Opens a data folder under its lock, runs the start-up sequence on it and reports on the error
 * stream what that gave; save later writes the store back. The constructor does not throw for a
 * held lock or a refused file but returns early, so callers ask started() before they use the
 * store.
 */
#include "app/tools/started_data_folder.h"

#include "common/text_encoding.h"

namespace pw {

namespace {

void tell(const std::vector<UserMessage>& messages, std::ostream& err) {
    for (const UserMessage& message : messages)
        err << to_utf8(message.caption) << ": " << to_utf8(message.text) << "\n";
}

}  // namespace

// lock_ is the first member, so it is taken before anything is read and released after the store
// and the report are gone.
StartedDataFolder::StartedDataFolder(const std::filesystem::path& root, std::ostream& err,
                                     StartupPriceMessages price_messages, UnloadedDataFile unloaded)
    : lock_(resolved_data_folder(root)), paths_(device_paths(resolved_data_folder(root))) {
    // report_ is still as default-constructed here, so it is the lock that decides.
    if (!started()) {
        err << "pursewell-data: " << lock_.reason() << "\n";
        return;
    }
    report_ = run_startup_sequence(store_, paths_, unloaded);
    if (report_.refused) {
        err << "pursewell-data: " << paths_.data_file.string() << ": " << report_.load.reason
            << "; nothing was changed (start Pursewell to keep it aside and go on)\n";
        return;
    }
    tell(report_.messages, err);
    if (report_.kept_aside) {
        err << "pursewell-data: " << paths_.data_file.string() << " did not load ("
            << report_.load.reason << "); it is kept as " << paths_.damaged_copy.string()
            << " and the folder starts with the default data\n";
    }
    if (price_messages == StartupPriceMessages::told) tell(report_.price_file_messages, err);
}

// Does not ask started() itself; the caller must have done so.
bool StartedDataFolder::save(std::ostream& out, std::ostream& err) {
    // Saved as at the end of a run: only closing prices may have changed, and a backup per
    // nightly import would push the backups of the user's own changes out.
    DataFileSaver saver = this->saver();
    const SaveResult saved = saver.save(store_, SaveCause::exit);
    if (!saved.saved) {
        err << "pursewell-data: " << saved.error << "\n";
        return false;
    }
    // A missing backup is a warning: the data file is written, so the answer stays true.
    if (saved.missing_backup)
        err << "pursewell-data: saved without a backup: " << saved.missing_backup.detail << "\n";
    out << "saved " << paths_.data_file.string() << "\n";
    return true;
}

}  // namespace pw
