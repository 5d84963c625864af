#include "store/file_keeping.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "store/atomic_file.h"
#include "store/byte_fields.h"
#include "store/file_layout.h"
#include "store/password.h"

namespace pw {
namespace {

std::string backup_stamp(const Date& now) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04u%02u%02u-%02u%02u%02u", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    return stamp;
}

struct Backup {
    std::string stamp;
    int suffix;
    std::filesystem::path path;
    std::filesystem::file_time_type written{};  // when its bytes were saved
    // Oldest first: by when each was saved, then by name, so that names stamped by a clock set
    // wrong never outlive newer backups.
    bool operator<(const Backup& other) const {
        return std::tie(written, stamp, suffix) <
               std::tie(other.written, other.stamp, other.suffix);
    }
};

bool all_digits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Only files named as backups ("PWELL-YYYYMMDD-HHMMSS[-N].DAT") are ever removed.
std::optional<Backup> backup_of(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    constexpr std::string_view kPrefix = "PWELL-", kSuffix = ".DAT";
    constexpr size_t kStampLength = 15;  // YYYYMMDD-HHMMSS
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return std::nullopt;
    const std::string_view middle = std::string_view(name).substr(
        kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    const std::string_view stamp = middle.substr(0, kStampLength);
    if (stamp.size() != kStampLength || stamp[8] != '-' || !all_digits(stamp.substr(0, 8)) ||
        !all_digits(stamp.substr(9))) {
        return std::nullopt;
    }
    const std::string_view rest = middle.substr(stamp.size());
    if (rest.empty()) return Backup{std::string(stamp), 1, path};
    if (rest[0] != '-' || rest.size() > 10 || !all_digits(rest.substr(1))) return std::nullopt;
    return Backup{std::string(stamp), std::stoi(std::string(rest.substr(1))), path};
}

// Every backup in the folder; none when it cannot be read.
std::vector<Backup> backups_in(const std::filesystem::path& folder) {
    std::vector<Backup> backups;
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error), end;
    for (; !error && entry != end; entry.increment(error)) {
        if (!entry->is_regular_file(error)) continue;
        auto backup = backup_of(entry->path());
        if (!backup) continue;
        backup->written = entry->last_write_time(error);
        backups.push_back(std::move(*backup));
    }
    return backups;
}

// Two backups within one second get "-2", "-3" … after the stamp, each past the highest so far,
// so the newest always sorts last.
std::filesystem::path free_backup_name(const std::filesystem::path& folder, const Date& now,
                                       const std::vector<Backup>& backups) {
    const std::string stamp = backup_stamp(now);
    int highest = 0;
    for (const Backup& backup : backups) {
        if (backup.stamp == stamp) highest = std::max(highest, backup.suffix);
    }
    const std::string stem = "PWELL-" + stamp;
    if (highest == 0) return folder / (stem + ".DAT");
    return folder / (stem + "-" + std::to_string(highest + 1) + ".DAT");
}

// The backup just made always stays, with the newest of the others.
void remove_old_backups(const std::filesystem::path& folder, const std::filesystem::path& made) {
    std::vector<Backup> others = backups_in(folder);
    std::erase_if(others, [&](const Backup& backup) { return backup.path == made; });
    if (others.size() < kBackupsKept) return;
    std::sort(others.begin(), others.end());
    std::error_code error;
    for (size_t i = 0; i + kBackupsKept - 1 < others.size(); ++i)
        std::filesystem::remove(others[i].path, error);
}

// The backups are money records too: their folder is the user's alone.
FileProblem make_private_folder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    if (error) return {"cannot create " + folder.string() + ": " + error.message(), error.value()};
    return {};
}

// The start-up password field of a data file's header; empty when it has none or is no data file.
std::u16string stored_password_check(const std::filesystem::path& file) {
    // A pipe put in the file's place would block the read; the copy refuses it after.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return {};
    std::ifstream in(file, std::ios::binary);
    std::array<uint8_t, layout::kHeaderSize> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return {};
    if (get_u32(header, layout::kMagicOffset) != layout::kMagic) return {};
    return get_text(header, layout::kPasswordCheckOffset, layout::kPasswordCheckUnits);
}

// An old file keeps its start-up password in plain text: its backup holds the verifier in that
// field instead, so that no copy keeps the password readable. Every other byte is the file's.
FileProblem keep_backup(const std::filesystem::path& data_file, const std::filesystem::path& backup,
                        const FileCalls& calls) {
    const std::u16string check = stored_password_check(data_file);
    if (check.empty() || is_password_verifier(check))
        return keep_file_copy(data_file, backup, calls);
    std::optional<FileBytes> file = read_whole_file(data_file, layout::kLargestFileSize);
    if (!file) return {"cannot read " + data_file.string(), errno};
    const std::span<uint8_t> bytes(file->data.get(), file->size);
    put_text(bytes, layout::kPasswordCheckOffset, layout::kPasswordCheckUnits,
             make_password_verifier(check));
    return write_file_atomically(backup, bytes, calls);
}

}  // namespace

FileProblem keep_damaged_file(const DevicePaths& paths, const FileCalls& calls) {
    return keep_file_copy(paths.data_file, paths.damaged_copy, calls);
}

FileProblem back_up_data_file(const DevicePaths& paths, const Date& now, const FileCalls& calls) {
    std::error_code error;
    if (!std::filesystem::exists(paths.data_file, error)) return {};
    if (FileProblem problem = make_private_folder(paths.backups)) return problem;
    const std::filesystem::path backup =
        free_backup_name(paths.backups, now, backups_in(paths.backups));
    if (FileProblem problem = keep_backup(paths.data_file, backup, calls)) return problem;
    remove_old_backups(paths.backups, backup);
    return {};
}

}  // namespace pw
