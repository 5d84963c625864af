#include "store/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

namespace pw {
namespace {

// Linux gives up after as many; a longer chain is a loop in practice.
constexpr int kMaxLinkLevels = 40;
// Copies move this much at a time, so a file of any size needs no more memory.
constexpr size_t kCopyChunk = size_t{1} << 20;

using Path = std::filesystem::path;
// What fills a freshly created temporary; no problem, or why it failed.
using Filler = std::function<FileProblem(int descriptor)>;

FileProblem failure(const std::string& what, const Path& path, int error) {
    return {what + " " + path.string() + ": " + std::strerror(error), error};
}

// Repeats a call a signal interrupted.
template <typename Call>
auto retrying(Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) return result;
    }
}

Path folder_of(const Path& path) {
    return path.parent_path().empty() ? Path(".") : path.parent_path();
}

Path temporary_for(const Path& target) {
    Path temporary = target;
    temporary += ".new";
    return temporary;
}

bool names_a_link(const Path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// The file a chain of symbolic links finally names (a relative link is read from the link's
// folder); `path` itself when it is no link. None when the chain does not end.
std::optional<Path> final_target(const Path& path) {
    Path current = path;
    for (int level = 0; level <= kMaxLinkLevels; ++level) {
        if (!names_a_link(current)) return current;
        std::error_code error;
        const Path link = std::filesystem::read_symlink(current, error);
        // The link vanished between the two looks: opening the name will tell what it is now.
        if (error) return current;
        current = link.is_absolute() ? link : current.parent_path() / link;
    }
    return std::nullopt;
}

FileProblem create_folder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return {"cannot create " + folder.string() + ": " + error.message(), error.value()};
    return {};
}

FileProblem write_all(int descriptor, std::span<const uint8_t> bytes, const Path& path,
                      const FileCalls& calls) {
    while (!bytes.empty()) {
        const ssize_t written =
            retrying([&] { return calls.write(descriptor, bytes.data(), bytes.size()); });
        if (written < 0) return failure("cannot write", path, errno);
        // A write that takes nothing would be repeated forever.
        if (written == 0) return failure("cannot write", path, ENOSPC);
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return {};
}

FileProblem copy_bytes(int from, const Path& source, int to, const Path& destination,
                       const FileCalls& calls) {
    std::vector<uint8_t> chunk(kCopyChunk);
    for (;;) {
        const ssize_t got = retrying([&] { return ::read(from, chunk.data(), chunk.size()); });
        if (got < 0) return failure("cannot read", source, errno);
        if (got == 0) return {};
        FileProblem problem =
            write_all(to, std::span(chunk).first(static_cast<size_t>(got)), destination, calls);
        if (problem) return problem;
    }
}

// A rename is only durable once the folder that holds the name is flushed.
FileProblem sync_folder(const Path& folder, const FileCalls& calls) {
    const int descriptor =
        retrying([&] { return calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); });
    if (descriptor < 0) return failure("cannot open", folder, errno);
    FileProblem problem;
    // Some file systems cannot flush a folder at all; the rename is then as durable as it gets.
    if (retrying([&] { return calls.fsync(descriptor); }) != 0 && errno != EINVAL)
        problem = failure("cannot flush", folder, errno);
    calls.close(descriptor);
    return problem;
}

FileProblem move_into_place(const Path& temporary, const Path& target, const FileCalls& calls) {
    if (calls.rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        calls.unlink(temporary.c_str());
        return failure("cannot replace", target, error);
    }
    // A rename between two names of one file does nothing and leaves the temporary name.
    calls.unlink(temporary.c_str());
    return sync_folder(folder_of(target), calls);
}

// Fills `<target>.new`, flushes and closes it, then renames it over the target. The temporary
// never outlives a failure, so the target holds either its old bytes or all the new ones.
FileProblem replace_through_temporary(const Path& target, const Filler& fill,
                                      const FileCalls& calls) {
    const Path temporary = temporary_for(target);
    // A leftover would keep its own permissions through O_TRUNC; the user's money records must be
    // readable by the user only, and a link left at the name must not lead the bytes elsewhere.
    calls.unlink(temporary.c_str());
    const int descriptor = retrying([&] {
        return calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                          0600);
    });
    if (descriptor < 0) return failure("cannot create", temporary, errno);
    FileProblem problem = fill(descriptor);
    if (!problem && retrying([&] { return calls.fsync(descriptor); }) != 0)
        problem = failure("cannot flush", temporary, errno);
    // Not retried: after an interrupted close the descriptor may already belong to someone else.
    if (calls.close(descriptor) != 0 && !problem)
        problem = failure("cannot close", temporary, errno);
    if (problem) {
        calls.unlink(temporary.c_str());
        return problem;
    }
    return move_into_place(temporary, target, calls);
}

// The program's own refusal: no system error stands behind it.
FileProblem not_regular(const Path& source) {
    return {"cannot copy " + source.string() + ": not a regular file"};
}

FileProblem copy_in_chunks(const Path& source, const Path& destination, const FileCalls& calls) {
    // Non-blocking, should the source have turned into a pipe since it was looked at.
    const int from =
        retrying([&] { return calls.open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0); });
    if (from < 0) return failure("cannot open", source, errno);
    struct stat status {};
    FileProblem problem;
    if (::fstat(from, &status) != 0) {
        problem = failure("cannot read", source, errno);
    } else if (!S_ISREG(status.st_mode)) {
        problem = not_regular(source);
    } else {
        problem = replace_through_temporary(
            destination,
            [&](int to) {
                FileProblem copied =
                    copy_bytes(from, source, to, temporary_for(destination), calls);
                // Dated like the source, as a link would be: the time its bytes were written.
                const timespec times[2] = {status.st_atim, status.st_mtim};
                if (!copied) ::futimens(to, times);
                return copied;
            },
            calls);
    }
    calls.close(from);
    return problem;
}

}  // namespace

const FileCalls& system_file_calls() {
    static const FileCalls calls{
        .open = [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        .write = [](int descriptor, const void* data,
                    size_t size) { return ::write(descriptor, data, size); },
        .fsync = [](int descriptor) { return ::fsync(descriptor); },
        .close = [](int descriptor) { return ::close(descriptor); },
        .rename = [](const char* from, const char* to) { return ::rename(from, to); },
        .unlink = [](const char* path) { return ::unlink(path); },
        .linkat = [](int from_folder, const char* from, int to_folder, const char* to,
                     int flags) { return ::linkat(from_folder, from, to_folder, to, flags); },
    };
    return calls;
}

FileProblem write_file_atomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                                  const FileCalls& calls) {
    return write_file_atomically(
        path, [&](const PieceWriter& write) { write(bytes); }, calls);
}

FileProblem write_file_atomically(const std::filesystem::path& path,
                                  const std::function<void(const PieceWriter& write)>& produce,
                                  const FileCalls& calls) {
    const std::optional<Path> target = final_target(path);
    if (!target) return failure("cannot follow", path, ELOOP);
    if (FileProblem problem = create_folder(folder_of(*target))) return problem;
    return replace_through_temporary(
        *target,
        [&](int descriptor) {
            FileProblem problem;
            produce([&](std::span<const uint8_t> piece) {
                if (!problem) problem = write_all(descriptor, piece, temporary_for(*target), calls);
                return !problem;
            });
            return problem;
        },
        calls);
}

void remove_stray_temporary(const std::filesystem::path& path) {
    const std::optional<Path> target = final_target(path);
    if (!target) return;
    const Path temporary = temporary_for(*target);
    struct stat status {};
    if (::lstat(temporary.c_str(), &status) != 0) return;
    if (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) ::unlink(temporary.c_str());
}

FileProblem keep_file_copy(const std::filesystem::path& source,
                           const std::filesystem::path& destination, const FileCalls& calls) {
    struct stat status {};
    if (::stat(source.c_str(), &status) != 0) return failure("cannot copy", source, errno);
    if (!S_ISREG(status.st_mode)) return not_regular(source);
    if (FileProblem problem = create_folder(folder_of(destination))) return problem;
    const Path temporary = temporary_for(destination);
    calls.unlink(temporary.c_str());
    // A second name for the same bytes costs nothing, and a save never writes into the old file:
    // it renames a new one over it, so the kept copy stays as it is. A source others may read
    // is copied instead: a link would share its permissions.
    const bool owner_only = (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
    if (owner_only &&
        calls.linkat(AT_FDCWD, source.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return move_into_place(temporary, destination, calls);
    // Another file system, or one without hard links: whatever stops the link, a copy may work,
    // and tells its own reason when it does not.
    return copy_in_chunks(source, destination, calls);
}

std::optional<FileBytes> read_whole_file(const std::filesystem::path& path, uint64_t largest) {
    // Non-blocking: a pipe put in the file's place must not stall the reader; it is refused below.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    struct stat status {};
    bool read_all = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                    static_cast<uint64_t>(status.st_size) <= largest;
    FileBytes file;
    if (read_all) {
        file.size = static_cast<size_t>(status.st_size);
        // Every byte is read over at once: filling the buffer with zeros first would only cost.
        file.data.reset(new uint8_t[file.size]);
    }
    size_t done = 0;
    while (read_all && done < file.size) {
        const ssize_t got = ::read(descriptor, file.data.get() + done, file.size - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0)
            read_all = false;
        else
            done += static_cast<size_t>(got);
    }
    ::close(descriptor);
    if (!read_all) return std::nullopt;
    return file;
}

}  // namespace pw
