#include "store/file_keeping.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "store/atomic_file.h"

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
    bool operator<(const Backup& other) const {
        return std::tie(stamp, suffix) < std::tie(other.stamp, other.suffix);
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
        if (auto backup = backup_of(entry->path())) backups.push_back(std::move(*backup));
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

void remove_old_backups(const std::filesystem::path& folder) {
    std::vector<Backup> backups = backups_in(folder);
    if (backups.size() <= kBackupsKept) return;
    std::sort(backups.begin(), backups.end());
    std::error_code error;
    for (size_t i = 0; i + kBackupsKept < backups.size(); ++i) {
        std::filesystem::remove(backups[i].path, error);
    }
}

}  // namespace

FileProblem keep_damaged_file(const DevicePaths& paths, const FileCalls& calls) {
    return keep_file_copy(paths.data_file, paths.damaged_copy, calls);
}

FileProblem back_up_data_file(const DevicePaths& paths, const Date& now, const FileCalls& calls) {
    std::error_code error;
    if (!std::filesystem::exists(paths.data_file, error)) return {};
    const std::filesystem::path backup =
        free_backup_name(paths.backups, now, backups_in(paths.backups));
    if (FileProblem problem = keep_file_copy(paths.data_file, backup, calls)) return problem;
    remove_old_backups(paths.backups);
    return {};
}

}  // namespace pw
