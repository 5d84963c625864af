#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "accounts/accounts.h"
#include "startup/data_file_saver.h"
#include "store/atomic_file.h"
#include "testing/temp_folder.h"

namespace pw {
namespace {

using namespace std::chrono;

constexpr int kKills = 200;
constexpr auto kTimeLimit = seconds(60);
constexpr auto kDelayLimit = milliseconds(30);

// Changes, undoes and redoes the book of the folder until killed: every operation writes the log
// and then the data file.
[[noreturn]] void change_forever(const DevicePaths& paths) {
    Store store;
    const StartupReport report = run_startup_sequence(store, paths);
    DataFileSaver saver(paths, report, store);
    for (int i = 0;; ++i) {
        add_account(store.accounts, {.name = u"帐户", .kind = 2});
        if (!saver.save(store, SaveCause::change).saved) _exit(1);
        if (i % 3 == 0 && !saver.undo(store)) _exit(1);
        if (i % 6 == 0 && !saver.redo(store)) _exit(1);
    }
}

// A run killed at any moment of a change, an undo or a redo leaves a log that agrees with the
// data file, so that the next undo and redo restore exactly, or a log that is set aside whole;
// never one that would restore the wrong records.
TEST(UndoCrash, AKilledRunLeavesALogThatFitsTheDataFileOrNone) {
    testing::TempFolder folder;
    const DevicePaths paths = device_paths(folder.path());
    {
        Store store;
        const StartupReport report = run_startup_sequence(store, paths);
        DataFileSaver saver(paths, report, store);
        ASSERT_TRUE(saver.save(store, SaveCause::exit).saved);
    }
    const uint32_t seed = std::random_device{}();
    std::cout << "seed " << seed << "\n";
    std::mt19937 generator(seed);
    std::uniform_int_distribution<microseconds::rep> delay(0, microseconds(kDelayLimit).count());
    const auto start = steady_clock::now();
    int kills = 0;
    int set_aside = 0;
    while (kills < kKills && steady_clock::now() - start < kTimeLimit) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) change_forever(paths);
        std::this_thread::sleep_for(microseconds(delay(generator)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the changing process stopped by itself: a save or an undo failed";
        ++kills;

        const std::optional<FileBytes> read = read_whole_file(paths.data_file);
        ASSERT_TRUE(read);
        const std::vector<uint8_t> file(read->bytes().begin(), read->bytes().end());
        UndoHistory history(paths.data_file, file);
        if (history.set_aside()) {
            ++set_aside;
            continue;
        }
        ChangeLog log = history.log();
        if (!log.steps().empty()) {
            ASSERT_EQ(log.expected_file(), fingerprint_of(file))
                << "kill " << kills << " (seed " << seed << ")";
        }
        if (log.can_undo()) {
            const std::optional<std::vector<uint8_t>> back = log.undo(file);
            ASSERT_TRUE(back) << "kill " << kills << " (seed " << seed << ")";
            ASSERT_TRUE(log.redo(*back)) << "kill " << kills << " (seed " << seed << ")";
        }
    }
    std::cout << kills << " kills; the log set aside " << set_aside << " times\n";
    EXPECT_EQ(set_aside, 0) << "the log follows the file one step either way";
}

}  // namespace
}  // namespace pw
