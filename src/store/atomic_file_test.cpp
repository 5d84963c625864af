/*
 * Runs atomic writes, stray-file removal and file copies on real files in a temporary folder, and
 * makes chosen system calls fail on the way. A test fills in `Faults`, builds a `FaultyCalls` from
 * it and passes the wrapped calls to the function under test; the wrapper counts and records while
 * it forwards. The checks then look at what is left on disk: old or new bytes, permissions, inodes
 * and the `.new` name. Counters run over the whole life of a `FaultyCalls`, so the loops build a
 * fresh one for each case.
 */
#include "store/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>

#include "testing/temp_folder.h"

namespace pw {
namespace {

using namespace pw::testing;
namespace fs = std::filesystem;

// Where the real calls are made to fail; the defaults fail nothing.
struct Faults {
    std::string open_suffix;                                  // an open of a path ending so fails
    // A total over all writes of one `FaultyCalls`, not a limit for each write.
    size_t write_limit = std::numeric_limits<size_t>::max();  // bytes written in all before failing
    size_t write_piece = std::numeric_limits<size_t>::max();  // the most one write takes
    // In an atomic write the first fsync is the temporary's and the second is the folder's.
    int fsync_number = 0;  // the n-th fsync fails, counted from 1; 0: none
    int close_number = 0;  // the n-th close fails after closing, as Linux does
    bool rename = false;
    // The errno every linkat fails with; 0 lets the real call run. It is apart from `error`, so
    // that one case can refuse the link and then fail the copy for another reason.
    int linkat_error = 0;
    bool interrupt = false;  // every open, write and fsync is first interrupted by a signal
    int error = EIO;
};

// The real calls with the chosen faults; it remembers every path opened.
class FaultyCalls {
  public:
    explicit FaultyCalls(Faults faults = {}) : faults_(std::move(faults)) {
        // Capturing `real` by value copies the whole set of calls into each lambda, so the lambdas
        // reach the system and not the members of `calls_` replaced below.
        const FileCalls& real = system_file_calls();
        calls_ = real;
        calls_.open = [this, real](const char* path, int flags, mode_t mode) {
            // An interrupted try returns before anything is recorded, so `opened_` and `writes_`
            // hold only the tries that got through.
            if (interrupted()) return -1;
            opened_.emplace_back(path);
            // The path is already recorded here, so a refused open still shows up in `opened()`.
            if (!faults_.open_suffix.empty() && std::string(path).ends_with(faults_.open_suffix))
                return fail();
            return real.open(path, flags, mode);
        };
        // The return type is spelled out because the branches return both int and ssize_t, which a
        // lambda cannot deduce as one type.
        calls_.write = [this, real](int descriptor, const void* data, size_t size) -> ssize_t {
            if (interrupted()) return -1;
            ++writes_;
            // `written_` grows by at most `taken`, so the subtraction cannot wrap below zero. With
            // a limit of 2500 and writes of 1000 bytes, the calls take 1000, 1000 and 500, and the
            // next one finds 0 left and fails.
            const size_t taken =
                std::min({size, faults_.write_piece, faults_.write_limit - written_});
            if (taken == 0) return fail();
            const ssize_t done = real.write(descriptor, data, taken);
            if (done > 0) written_ += static_cast<size_t>(done);
            return done;
        };
        calls_.fsync = [this, real](int descriptor) {
            if (interrupted()) return -1;
            // The counter is raised before the comparison, so the first call is number 1 and a
            // chosen number of 0 matches none.
            return ++fsyncs_ == faults_.fsync_number ? fail() : real.fsync(descriptor);
        };
        calls_.close = [this, real](int descriptor) {
            // The descriptor is really closed before the failure is reported, so a failed close
            // leaks nothing and must not be repeated.
            const int closed = real.close(descriptor);
            return ++closes_ == faults_.close_number ? fail() : closed;
        };
        calls_.rename = [this, real](const char* from, const char* to) {
            return faults_.rename ? fail() : real.rename(from, to);
        };
        calls_.linkat = [this, real](int from_folder, const char* from, int to_folder,
                                     const char* to, int flags) {
            if (faults_.linkat_error == 0)
                return real.linkat(from_folder, from, to_folder, to, flags);
            errno = faults_.linkat_error;
            return -1;
        };
    }
    // The calls point back at this object.
    FaultyCalls(const FaultyCalls&) = delete;
    FaultyCalls& operator=(const FaultyCalls&) = delete;

    // The reference, and the lambdas behind it, are good only while this object lives.
    const FileCalls& calls() const { return calls_; }
    const std::vector<fs::path>& opened() const { return opened_; }
    int writes() const { return writes_; }

  private:
    int fail() const {
        errno = faults_.error;
        return -1;
    }
    // Alternates: the first try of a call is interrupted, its repetition goes through.
    bool interrupted() {
        if (!faults_.interrupt) return false;
        // One flag serves open, write and fsync alike. That works because the code under test
        // repeats an interrupted call at once, before it makes any other: open fails, open
        // succeeds, write fails, write succeeds.
        interrupted_last_ = !interrupted_last_;
        if (interrupted_last_) errno = EINTR;
        return interrupted_last_;
    }

    Faults faults_;
    FileCalls calls_;
    std::vector<fs::path> opened_;
    size_t written_ = 0;
    int writes_ = 0;
    int fsyncs_ = 0;
    int closes_ = 0;
    bool interrupted_last_ = false;
};

// The same seed gives the same bytes in every run, so a failure can be repeated; different seeds
// keep old and new contents apart.
std::vector<uint8_t> random_bytes(size_t size, uint32_t seed) {
    std::mt19937 generator(seed);
    std::vector<uint8_t> bytes(size);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(generator());
    return bytes;
}

fs::path with_new(const fs::path& path) {
    fs::path temporary = path;
    temporary += ".new";
    return temporary;
}

// True when anything, even a dangling link, has the name.
bool present(const fs::path& path) {
    return fs::exists(fs::symlink_status(path));
}

// The mode bits of the file the path finally names, links followed; 0 when it cannot be looked at,
// which no expected mode equals.
unsigned permissions(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return 0;
    return status.st_mode & 07777;
}

// Equal inodes within the temporary folder mean two names for one file, which is how a hard link
// is told from a copy. Links are followed; 0 stands for a failed look.
ino_t inode(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return 0;
    return status.st_ino;
}

// Compares the files behind the paths, not their spelling, so `links/../data` matches `data`. The
// look happens now, not at the time of the open: a path gone since then, such as a renamed
// temporary, counts as no match.
bool opened_one_like(const FaultyCalls& faulty, const fs::path& wanted) {
    return std::any_of(faulty.opened().begin(), faulty.opened().end(), [&](const fs::path& path) {
        std::error_code error;
        return fs::equivalent(path, wanted, error);
    });
}

// Both contents are 204817 bytes long, so only the bytes tell them apart, and the size is a
// multiple of neither 1000 nor 4096, which leaves a short last piece.
const std::vector<uint8_t> kOldBytes = random_bytes(200 * 1024 + 17, 1);
const std::vector<uint8_t> kNewBytes = random_bytes(200 * 1024 + 17, 2);

class AtomicFile : public ::testing::Test {
  protected:
    // What must hold after any failure before the rename: the right errno, a message on one line,
    // the old bytes in place and no temporary left.
    void expect_old_file_kept(const FileProblem& problem, int error) {
        EXPECT_TRUE(problem);
        EXPECT_EQ(problem.system_error, error) << problem.detail;
        EXPECT_EQ(problem.detail.find('\n'), std::string::npos) << problem.detail;
        EXPECT_EQ(read_bytes(file), kOldBytes);
        EXPECT_FALSE(present(with_new(file)));
    }

    TempFolder folder;
    fs::path file = folder / "data" / "PWELL.DAT";
};

TEST_F(AtomicFile, ReplacesTheFileOrCreatesItAndItsFolder) {
    for (const bool old_file : {true, false}) {
        SCOPED_TRACE(old_file ? "replacing" : "creating");
        // The folder goes too, so the creating case has to make it again itself.
        fs::remove_all(folder / "data");
        if (old_file) write_bytes(file, kOldBytes);
        ASSERT_EQ(write_file_atomically(file, kNewBytes).detail, "");
        EXPECT_EQ(read_bytes(file), kNewBytes);
        EXPECT_EQ(permissions(file), 0600u);
        EXPECT_FALSE(present(with_new(file)));
    }
}

TEST_F(AtomicFile, ALeftoverTemporaryIsNeitherReusedNorFollowed) {
    const fs::path elsewhere = folder / "elsewhere";
    const std::vector<uint8_t> not_yours = random_bytes(100, 5);
    write_bytes(elsewhere, not_yours);
    write_bytes(file, kOldBytes);
    // Were the temporary opened through this link, the new bytes would land in `elsewhere`.
    fs::create_symlink(elsewhere, with_new(file));
    ASSERT_EQ(write_file_atomically(file, kNewBytes).detail, "");
    EXPECT_EQ(read_bytes(elsewhere), not_yours);

    // A leftover regular file readable by others: truncating it would keep its 0644, so only a
    // newly created file can end up with 0600.
    write_bytes(with_new(file), kOldBytes);
    fs::permissions(with_new(file), fs::perms(0644));
    ASSERT_EQ(write_file_atomically(file, kOldBytes).detail, "");
    EXPECT_EQ(permissions(file), 0600u);
}

TEST_F(AtomicFile, AFailureBeforeTheRenameKeepsTheOldFile) {
    // Each fault strikes the temporary: the suffix `.new` matches no other open, and its fsync and
    // close are the first ones made.
    const std::vector<std::pair<std::string, Faults>> cases = {
        {"open", {.open_suffix = ".new"}},
        {"fsync", {.fsync_number = 1}},
        {"close", {.close_number = 1}},
        {"rename", {.rename = true}},
    };
    for (const auto& [name, faults] : cases) {
        SCOPED_TRACE(name);
        write_bytes(file, kOldBytes);
        FaultyCalls faulty(faults);
        expect_old_file_kept(write_file_atomically(file, kNewBytes, faulty.calls()), faults.error);
    }
}

TEST_F(AtomicFile, AWriteFailingAfterAnyNumberOfBytesKeepsTheOldFile) {
    // The edges are a first write that takes nothing and a file that lacks just its last byte; the
    // loop adds each multiple of 4096 up to 204800.
    std::vector<size_t> limits = {0, kNewBytes.size() - 1};
    for (size_t limit = 4096; limit < kNewBytes.size(); limit += 4096) limits.push_back(limit);
    for (const size_t limit : limits) {
        SCOPED_TRACE("bytes written before the failure: " + std::to_string(limit));
        write_bytes(file, kOldBytes);
        // The write that reaches the limit comes back short; the next one fails.
        FaultyCalls faulty({.write_limit = limit, .error = ENOSPC});
        expect_old_file_kept(write_file_atomically(file, kNewBytes, faulty.calls()), ENOSPC);
    }
}

// A file made piece by piece: all pieces make the file; a failed piece stops the producer and
// keeps the old file.
TEST_F(AtomicFile, AFileWrittenInPiecesReplacesTheOldOneOnlyWhenComplete) {
    // Hands over 204 pieces of 1000 bytes and a last one of 817, and stops at the first refusal,
    // as a producer may.
    const auto in_pieces = [&](const PieceWriter& write) {
        for (size_t at = 0; at < kNewBytes.size(); at += 1000) {
            const size_t size = std::min<size_t>(1000, kNewBytes.size() - at);
            if (!write(std::span(kNewBytes).subspan(at, size))) return;
        }
    };
    write_bytes(file, kOldBytes);
    EXPECT_FALSE(write_file_atomically(file, in_pieces));
    EXPECT_EQ(read_bytes(file), kNewBytes);

    write_bytes(file, kOldBytes);
    FaultyCalls faulty({.write_limit = 2500, .error = ENOSPC});
    expect_old_file_kept(write_file_atomically(file, in_pieces, faulty.calls()), ENOSPC);
    // Two whole pieces take one write each; the third gets 500 bytes through, and the write for
    // its other 500 fails. That makes four, and a fifth would mean the producer went on.
    EXPECT_EQ(faulty.writes(), 4) << "no piece is written after the failed one";
}

TEST_F(AtomicFile, AFolderFlushFailureIsReportedWithTheNewFileComplete) {
    // The folder is flushed after the rename, so these faults come when the new file is already in
    // place. The suffix `/data` spares the temporary, whose path ends in `.new`, and the second
    // fsync is the folder's.
    const std::vector<std::pair<std::string, Faults>> cases = {
        {"open of the folder", {.open_suffix = "/data"}},
        {"fsync of the folder", {.fsync_number = 2}},
    };
    for (const auto& [name, faults] : cases) {
        SCOPED_TRACE(name);
        write_bytes(file, kOldBytes);
        FaultyCalls faulty(faults);
        EXPECT_EQ(write_file_atomically(file, kNewBytes, faulty.calls()).system_error,
                  faults.error);
        EXPECT_EQ(read_bytes(file), kNewBytes);
        EXPECT_FALSE(present(with_new(file)));
    }
}

TEST_F(AtomicFile, InterruptedCallsAndShortWritesAreCarriedThrough) {
    // A short write must go on from where it stopped: pieces of 4093 bytes need 50 full writes and
    // one of 167, and in the last case each of them is interrupted once first.
    const std::vector<std::pair<std::string, Faults>> cases = {
        {"interrupted", {.interrupt = true}},
        {"short writes", {.write_piece = 1000}},
        {"both", {.write_piece = 4093, .interrupt = true}},
    };
    for (const auto& [name, faults] : cases) {
        SCOPED_TRACE(name);
        write_bytes(file, kOldBytes);
        FaultyCalls faulty(faults);
        ASSERT_EQ(write_file_atomically(file, kNewBytes, faulty.calls()).detail, "");
        EXPECT_EQ(read_bytes(file), kNewBytes);
    }
}

struct LinkCase {
    std::string name;
    std::vector<std::pair<fs::path, fs::path>> links;  // link, what it holds; the first is saved
    // False leaves the final file missing, so the link dangles and the save has to create what it
    // names.
    bool target_exists = true;
};

TEST_F(AtomicFile, SavesThroughSymbolicLinksKeepingThemLinks) {
    const fs::path links = folder / "links";
    // Relative targets count from the folder of the link that holds them: `../data/PWELL.DAT` from
    // `links`, but `data/PWELL.DAT` from `middle`, which lies one level higher.
    const std::vector<LinkCase> cases = {
        {"absolute", {{links / "PWELL.DAT", file}}},
        {"relative", {{links / "PWELL.DAT", "../data/PWELL.DAT"}}},
        {"chain of two",
         {{links / "PWELL.DAT", folder / "middle"}, {folder / "middle", "data/PWELL.DAT"}}},
        {"dangling", {{links / "PWELL.DAT", "../data/PWELL.DAT"}}, false},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Links and data of the previous case are cleared first, since creating a link fails when
        // its name is taken.
        fs::remove_all(links);
        fs::remove(folder / "middle");
        fs::remove_all(file.parent_path());
        fs::create_directories(links);
        fs::create_directories(file.parent_path());
        if (c.target_exists) write_bytes(file, kOldBytes);
        for (const auto& [link, held] : c.links) fs::create_symlink(held, link);

        // No fault is set; the wrapper serves only to record which folder gets opened.
        FaultyCalls faulty;
        ASSERT_EQ(write_file_atomically(c.links.front().first, kNewBytes, faulty.calls()).detail,
                  "");
        for (const auto& [link, held] : c.links) {
            EXPECT_TRUE(fs::is_symlink(link));
            EXPECT_EQ(fs::read_symlink(link), held);
            // A temporary beside the link would mean the rename was aimed at the link, replacing
            // it with a file.
            EXPECT_FALSE(present(with_new(link)));
        }
        EXPECT_EQ(read_bytes(file), kNewBytes);
        EXPECT_EQ(permissions(file), 0600u);
        EXPECT_FALSE(present(with_new(file)));
        // The rename happened in the target's folder, so that is the one to flush.
        EXPECT_TRUE(opened_one_like(faulty, file.parent_path()));
        EXPECT_FALSE(opened_one_like(faulty, links));
    }
}

// A chain of `count` links ending at the data file; returns its first link.
fs::path link_chain(const fs::path& folder, const fs::path& end, int count) {
    // Built from the far end, so that each new link points at the one made before it. For a count
    // of 3, link3 names `end`, link2 names link3, link1 names link2, and link1 is returned. A
    // count of 0 gives `end` itself.
    fs::path next = end;
    for (int i = count; i > 0; --i) {
        const fs::path link = folder / ("link" + std::to_string(i));
        fs::create_symlink(next, link);
        next = link;
    }
    return next;
}

TEST_F(AtomicFile, FollowsFortyLinksAndRefusesLoopsAndLongerChains) {
    write_bytes(file, kOldBytes);
    const fs::path forty = folder / "forty";
    const fs::path forty_one = folder / "forty-one";
    // Each chain has its own folder because both use the names link1, link2 and so on.
    fs::create_directories(forty);
    fs::create_directories(forty_one);
    // Following looks at 41 names at most, so after 40 links the last look finds the file itself;
    // with 41 links that look finds one more link and the save is refused.
    EXPECT_EQ(write_file_atomically(link_chain(forty, file, 40), kNewBytes).detail, "");
    EXPECT_EQ(read_bytes(file), kNewBytes);

    EXPECT_EQ(write_file_atomically(link_chain(forty_one, file, 41), kOldBytes).system_error,
              ELOOP);
    EXPECT_EQ(read_bytes(file), kNewBytes);

    // Two links naming each other, so the chain has no end. The refusal comes before any temporary
    // is made, which is why neither name gets a `.new`.
    fs::create_symlink("b", folder / "a");
    fs::create_symlink("a", folder / "b");
    EXPECT_EQ(write_file_atomically(folder / "a", kOldBytes).system_error, ELOOP);
    EXPECT_FALSE(present(folder / "a.new"));
    EXPECT_FALSE(present(folder / "b.new"));
    EXPECT_TRUE(fs::is_symlink(folder / "a"));
}

TEST_F(AtomicFile, RemoveStrayTemporaryRemovesOnlyAFileOrALink) {
    const fs::path stray = with_new(file);
    const fs::path outside = folder / "outside";
    struct StrayCase {
        std::string kind;
        std::function<void()> make;
        bool removed;
    };
    // What may lie at the temporary's name, and whether it is to go. `outside` is what the
    // symbolic link names: the link must be removed and the file behind it kept.
    const std::vector<StrayCase> cases = {
        {"regular file", [&] { write_bytes(stray, kNewBytes); }, true},
        {"symbolic link", [&] { fs::create_symlink(outside, stray); }, true},
        {"folder", [&] { write_bytes(stray / "inside", kNewBytes); }, false},
        {"pipe", [&] { ASSERT_EQ(::mkfifo(stray.c_str(), 0600), 0); }, false},
    };
    for (const StrayCase& c : cases) {
        SCOPED_TRACE(c.kind);
        fs::remove_all(folder / "data");
        write_bytes(file, kOldBytes);
        // Another `.new` in the same folder, to show that only the temporary of this very file is
        // removed.
        write_bytes(folder / "data" / "other.new", kOldBytes);
        write_bytes(outside, kOldBytes);
        c.make();

        remove_stray_temporary(file);
        EXPECT_EQ(present(stray), !c.removed);
        EXPECT_EQ(read_bytes(file), kOldBytes);
        EXPECT_EQ(read_bytes(folder / "data" / "other.new"), kOldBytes);
        EXPECT_EQ(read_bytes(outside), kOldBytes);
        // The folder must keep its contents too; in the other cases nothing can lie below the
        // name.
        EXPECT_EQ(present(stray / "inside"), c.kind == "folder");
    }
}

TEST_F(AtomicFile, RemoveStrayTemporaryLooksBesideTheLinkedFile) {
    const fs::path link = folder / "PWELL.DAT";
    fs::create_symlink("data/PWELL.DAT", link);
    write_bytes(file, kOldBytes);
    // The stray lies beside the file the link names, not beside the link, since that is where a
    // save puts its temporary.
    write_bytes(with_new(file), kNewBytes);
    remove_stray_temporary(link);
    EXPECT_FALSE(present(with_new(file)));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(read_bytes(file), kOldBytes);
}

class AtomicFileCopy : public AtomicFile {
  protected:
    // Neither the copy nor its folder exists at first, and its name does not end like the
    // source's, so a fault by suffix can strike one without the other.
    fs::path kept = folder / "kept" / "PWELL.DAT.damaged";
};

TEST_F(AtomicFileCopy, AHardLinkedCopySurvivesTheNextSave) {
    const fs::path link = folder / "link";
    fs::create_symlink(file, link);
    // Through the symbolic link the result must still be a second name of the data file, not a
    // second name of the link.
    for (const fs::path& source : {file, link}) {
        SCOPED_TRACE(source.filename().string());
        write_bytes(file, kOldBytes);
        // Only a source closed to group and others is hard-linked; otherwise the bytes would be
        // copied and the inodes differ.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        // An earlier copy to be replaced. In the second pass `kept` still names the first pass's
        // file, but the save below gave `file` a new inode, so this write does not reach it.
        write_bytes(kept, kNewBytes);
        FaultyCalls faulty;
        ASSERT_EQ(keep_file_copy(source, kept, faulty.calls()).detail, "");
        EXPECT_EQ(inode(kept), inode(file));
        EXPECT_FALSE(fs::is_symlink(kept));
        EXPECT_EQ(faulty.writes(), 0);
        EXPECT_TRUE(opened_one_like(faulty, kept.parent_path()));

        // The save renames a new file over the source's name, so the old inode, now held by `kept`
        // alone, keeps its bytes. A save that wrote in place would change both.
        ASSERT_EQ(write_file_atomically(source, kNewBytes).detail, "");
        EXPECT_EQ(read_bytes(kept), kOldBytes);
        EXPECT_FALSE(present(with_new(kept)));
    }
}

TEST_F(AtomicFileCopy, CopiesInChunksWhenTheFileCannotBeLinked) {
    // Copies move 1 MiB at a time, so this size takes three full chunks and a last one of 123
    // bytes.
    const std::vector<uint8_t> large = random_bytes(3 * 1024 * 1024 + 123, 3);
    write_bytes(file, large);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // Whatever the reason the link is refused, the copy must be tried and its success must hide
    // that error.
    for (const int error : {EXDEV, EPERM, ENOTSUP, EMLINK}) {
        SCOPED_TRACE(std::strerror(error));
        fs::remove_all(kept.parent_path());
        FaultyCalls faulty({.linkat_error = error});
        ASSERT_EQ(keep_file_copy(file, kept, faulty.calls()).detail, "");
        EXPECT_EQ(read_bytes(kept), large);
        EXPECT_NE(inode(kept), inode(file));
        EXPECT_EQ(permissions(kept), 0600u);
        EXPECT_GT(faulty.writes(), 1);
        EXPECT_FALSE(present(with_new(kept)));
        EXPECT_TRUE(opened_one_like(faulty, kept.parent_path()));
    }
}

// A link would share the source's permissions: a source others may read is copied, for the owner
// alone, and dated like the source, as a link would be.
TEST_F(AtomicFileCopy, ASourceOthersMayReadIsCopiedForItsOwnerAlone) {
    write_bytes(file, kOldBytes);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    // Thirty days back, so that a copy left with the time of its making could not pass for one
    // dated like the source.
    const auto written = fs::file_time_type::clock::now() - std::chrono::hours(24 * 30);
    fs::last_write_time(file, written);
    FaultyCalls faulty;
    ASSERT_EQ(keep_file_copy(file, kept, faulty.calls()).detail, "");
    EXPECT_NE(inode(kept), inode(file));
    EXPECT_EQ(read_bytes(kept), kOldBytes);
    EXPECT_EQ(permissions(kept), 0600u);
    EXPECT_EQ(permissions(file), 0644u) << "the source keeps its own";
    EXPECT_EQ(fs::last_write_time(kept), written);
}

TEST_F(AtomicFileCopy, RefusesASourceThatIsNoRegularFileWithoutOpeningIt) {
    const fs::path pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directories(folder / "subfolder");
    // The refusal is the program's own, but for a source that is not there at all.
    const std::vector<std::pair<fs::path, int>> cases = {
        {pipe, 0}, {folder / "subfolder", 0}, {"/dev/null", 0}, {folder / "missing", ENOENT}};
    for (const auto& [source, error] : cases) {
        SCOPED_TRACE(source.string());
        // Were the source opened, the open fails here instead of waiting for a writer forever.
        FaultyCalls faulty({.open_suffix = source.filename().string()});
        const FileProblem problem = keep_file_copy(source, kept, faulty.calls());
        EXPECT_TRUE(problem);
        // A refused kind of file carries no errno, hence 0; the missing source fails at the first
        // look and carries the system's own ENOENT.
        EXPECT_EQ(problem.system_error, error) << problem.detail;
        EXPECT_FALSE(opened_one_like(faulty, source));
        EXPECT_FALSE(present(kept));
        EXPECT_FALSE(present(with_new(kept)));
    }
}

TEST_F(AtomicFileCopy, AFailureKeepsTheEarlierCopy) {
    // Three chunks: two of 1 MiB and one of 5 bytes. The limit of 1536 KiB below thus runs out
    // halfway through the second.
    const std::vector<uint8_t> large = random_bytes(2 * 1024 * 1024 + 5, 4);
    // EXDEV refuses the link and so brings on the copy. The source stays open until the copy is
    // finished, so the first close, like the first fsync, is the copy's.
    const std::vector<std::pair<std::string, Faults>> cases = {
        {"rename of the link", {.rename = true}},
        {"open of the source", {.open_suffix = "PWELL.DAT", .linkat_error = EXDEV}},
        {"open of the copy", {.open_suffix = ".new", .linkat_error = EXDEV}},
        {"first write", {.write_limit = 0, .linkat_error = EXDEV, .error = ENOSPC}},
        {"write in the second chunk",
         {.write_limit = 1536 * 1024, .linkat_error = EXDEV, .error = ENOSPC}},
        {"fsync", {.fsync_number = 1, .linkat_error = EXDEV}},
        {"close", {.close_number = 1, .linkat_error = EXDEV}},
        {"rename of the copy", {.rename = true, .linkat_error = EXDEV}},
    };
    // Written once, before the loop: no failed copy may harm the source, so it has to last through
    // all cases.
    write_bytes(file, large);
    for (const auto& [name, faults] : cases) {
        SCOPED_TRACE(name);
        write_bytes(kept, kOldBytes);
        FaultyCalls faulty(faults);
        // The error reported is that of the step that failed in the end, not the EXDEV that only
        // led to copying.
        EXPECT_EQ(keep_file_copy(file, kept, faulty.calls()).system_error, faults.error);
        EXPECT_EQ(read_bytes(kept), kOldBytes);
        EXPECT_FALSE(present(with_new(kept)));
        EXPECT_EQ(read_bytes(file), large);
    }
}

}  // namespace
}  // namespace pw
