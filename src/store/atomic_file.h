#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "store/file_problem.h"

namespace pw {

// The system calls a save makes, so that tests can make any of them fail. Each behaves like the
// POSIX call of the same name: -1 and errno on failure.
struct FileCalls {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int descriptor, const void* data, size_t size)> write;
    std::function<int(int descriptor)> fsync;
    std::function<int(int descriptor)> close;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(const char* path)> unlink;
    std::function<int(int from_folder, const char* from, int to_folder, const char* to, int flags)>
        linkat;
};

// The real calls.
const FileCalls& system_file_calls();

// Writes the bytes to `<target>.new` (readable by the user only), checks every write, flushes it
// to the disk and renames it over the target: readers see the old file or the new one, never a
// half-written one. When `path` is a symbolic link the target is the file it finally names, so the
// link stays a link; a dangling link gets its target created. The folder is created when missing.
// A failure before the rename leaves the old file untouched and no `.new` behind.
// Returns no problem, or why it failed.
FileProblem write_file_atomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                                  const FileCalls& calls = system_file_calls());

// Hands one piece of a file to the disk; false once a write has failed, after which `produce`
// may stop.
using PieceWriter = std::function<bool(std::span<const uint8_t> piece)>;
// The same for a file made piece by piece, so that a large one needs no buffer of its own size:
// `produce` writes through the writer it is given, and the file replaces the old one only when
// every piece was written.
FileProblem write_file_atomically(const std::filesystem::path& path,
                                  const std::function<void(const PieceWriter& write)>& produce,
                                  const FileCalls& calls = system_file_calls());

// Removes the `.new` a crashed save left beside the file `path` finally names, when it is a
// regular file or a symbolic link; anything else of that name is left alone.
void remove_stray_temporary(const std::filesystem::path& path);

// Makes `destination` a complete copy of the regular file `source` (symbolic links to it are
// followed), replacing any earlier destination in one step: a hard link when the source is
// readable by its owner only and the file system allows one, else a copy made in chunks, readable
// by its owner only and dated like the source. A source that is not a regular file (a pipe, a
// device, a folder) is refused without being opened. The destination's folder is created when
// missing. Returns no problem, or why it failed; on failure an earlier destination stays.
FileProblem keep_file_copy(const std::filesystem::path& source,
                           const std::filesystem::path& destination,
                           const FileCalls& calls = system_file_calls());

// The bytes of a whole file, in a buffer that was not zero-filled before the read.
struct FileBytes {
    std::unique_ptr<uint8_t[]> data;
    size_t size = 0;

    std::span<const uint8_t> bytes() const { return {data.get(), size}; }
};

// The whole regular file; none when it cannot be opened or read, is no regular file, or is larger
// than `largest` bytes.
std::optional<FileBytes> read_whole_file(const std::filesystem::path& path,
                                         uint64_t largest = UINT64_MAX);

}  // namespace pw
