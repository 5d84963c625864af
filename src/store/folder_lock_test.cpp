/*
 * Tests the folder lock on real temporary folders, first with several lock objects in one process
 * and then with forked children racing for one folder. The single-process tests work because each
 * FolderLock opens the folder for itself, and flock sets separate opens against each other even
 * within one process.
 */
#include "store/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "testing/temp_folder.h"

namespace pw {
namespace {

using testing::TempFolder;

// The second lock is refused at once as busy; it does not block. Once the first object is
// destroyed, a new attempt succeeds.
TEST(FolderLock, ASecondLockOnTheFolderWaitsForTheFirstToEnd) {
    TempFolder root;
    auto first = std::make_unique<FolderLock>(root.path());
    ASSERT_EQ(first->state(), FolderLock::State::held) << first->reason();
    const FolderLock refused(root.path());
    EXPECT_EQ(refused.state(), FolderLock::State::busy);
    EXPECT_EQ(refused.reason(), root.path().string() + " is in use by another Pursewell");
    first.reset();
    EXPECT_EQ(FolderLock(root.path()).state(), FolderLock::State::held)
        << "nothing left behind holds the folder";
}

// The folder itself is locked: another spelling of it meets the lock, and nothing deleted from it
// lets a second writer in.
TEST(FolderLock, EverySpellingOfTheFolderMeetsOneLockThatNoDeletionUndoes) {
    TempFolder root, elsewhere;
    const FolderLock first(root.path());
    ASSERT_EQ(first.state(), FolderLock::State::held) << first.reason();
    // Puts a file into the folder and then empties it, to show that the lock does not hang on any
    // entry inside.
    testing::write_bytes(root / "pursewell.lock", std::string());
    for (const auto& entry : std::filesystem::directory_iterator(root.path()))
        std::filesystem::remove_all(entry.path());
    const std::filesystem::path link = elsewhere / "link";
    std::filesystem::create_directory_symlink(root.path(), link);
    for (const std::filesystem::path& spelling :
         {root.path(), root.path() / "", root.path() / ".", link}) {
        EXPECT_EQ(FolderLock(spelling).state(), FolderLock::State::busy) << spelling;
    }
}

// A regular file stands where a parent folder is needed, so the constructor stops at making the
// folder and never gets to open or lock it.
TEST(FolderLock, AFolderThatCannotBeMadeFails) {
    TempFolder root;
    testing::write_bytes(root / "file", std::string("x"));
    const FolderLock lock(root / "file" / "data");
    EXPECT_EQ(lock.state(), FolderLock::State::failed);
    EXPECT_EQ(lock.error(), ENOTDIR);
    EXPECT_NE(lock.reason().find("cannot make"), std::string::npos) << lock.reason();
}

// Processes that start at the same moment: exactly one of them holds the folder. Each keeps what
// it got until every start has reported, so no timing decides the outcome.
TEST(FolderLock, OfStartsAtOnceExactlyOneRuns) {
    TempFolder root;
    constexpr int kStarts = 6;
    // `go` starts the children, `results` brings one letter back from each, and `release` holds
    // them until the parent closes its write end.
    int go[2], results[2], release[2];
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(results), 0);
    ASSERT_EQ(::pipe(release), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < kStarts; ++i) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child drops its copies of the write ends: while any process keeps release[1] open,
        // the reads on `release` below cannot see end of file.
        if (child == 0) {
            ::close(go[1]);
            ::close(release[1]);
            char byte;
            if (::read(go[0], &byte, 1) != 1) ::_exit(2);
            const FolderLock lock(root.path());
            const char held = lock.state() == FolderLock::State::held ? 'H' : 'B';
            if (::write(results[1], &held, 1) != 1) ::_exit(2);
            // Blocks with the lock object still alive. A winner that exited early would free the
            // folder, and a slower child could then report a second 'H'.
            while (::read(release[0], &byte, 1) > 0) {
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    ::close(go[0]);
    ::close(results[1]);
    ::close(release[0]);
    const std::string starts(kStarts, 'g');
    ASSERT_EQ(::write(go[1], starts.data(), starts.size()), kStarts);
    std::string outcomes;
    char outcome;
    // Stops at six letters, or at end of file if children exit without reporting, which works
    // because the parent has closed its own results[1].
    while (outcomes.size() < size_t{kStarts} && ::read(results[0], &outcome, 1) == 1)
        outcomes += outcome;
    ::close(release[1]);
    for (const pid_t child : children) ::waitpid(child, nullptr, 0);
    ::close(go[1]);
    ::close(results[0]);
    EXPECT_EQ(outcomes.size(), size_t{kStarts});
    EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), 'H'), 1) << outcomes;
}

}  // namespace
}  // namespace pw
