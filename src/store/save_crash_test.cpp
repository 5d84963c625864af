/*
 * Kills a process in the middle of saving, again and again, to show that write_file_atomically
 * leaves either the whole old file or the whole new one. The parent builds two full data files and
 * writes the first. In each round it forks a child that saves the two in turn, kills it after a
 * random delay, waits for its end and compares the file with both. The file carries over from
 * round to round, so each kill starts from what the last one left.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "accounts/accounts.h"
#include "household/categories.h"
#include "store/atomic_file.h"
#include "store/data_file.h"
#include "store/journal_operations.h"
#include "testing/temp_folder.h"

namespace pw {
namespace {

using namespace std::chrono;
namespace fs = std::filesystem;

constexpr int kKills = 200;
// Enough for the kills on any ordinary machine; a crawling one stops early rather than hang.
constexpr auto kTimeLimit = seconds(60);
// The least upper bound for the random delay. If one save takes 5 ms the bound stays 40 ms; if it
// takes 30 ms, two saves make it 60 ms.
constexpr microseconds kShortestDelayLimit = milliseconds(40);

// A data file at the journal's limit; `cents` tells two versions apart in every record.
std::vector<uint8_t> full_data_file(int cents) {
    Store store;
    create_default_categories(store.categories);
    Account* cash =
        add_account(store.accounts, {.name = u"现金1", .kind_text = u"现金", .kind = 1});
    Category* food = find_category(store.categories, 3);
    // The counter varies the date and amount, with days kept to 1 to 28 so that they exist in
    // every month. For i = 7 the amount is -493.00 with 0 cents and -492.75 with 25, so a file
    // mixed from both versions equals neither.
    for (int i = 0; !store.journal.full(); ++i) {
        journal_add_entry(store.journal, {.date = make_date(2000 + i % 10, 1 + i % 12, 1 + i % 28),
                                          .account = cash,
                                          .category = food,
                                          .amount = (i % 100000 + cents / 100.0) - 500.0,
                                          .kind = 2,
                                          .note = u"午饭和晚饭"});
    }
    // The same fixed time goes into both versions.
    return encode_data_file(store, make_date_time(2003, 5, 1, 9, 30, 0));
}

// Saves the two versions in turn until killed.
[[noreturn]] void save_forever(const fs::path& file, const std::vector<uint8_t>& first,
                               const std::vector<uint8_t>& second) {
    for (;;) {
        for (const std::vector<uint8_t>* bytes : {&first, &second}) {
            // A true result is an error. _exit ends the child without running the exit handlers it
            // inherited from the test program, and the parent then sees an ordinary exit instead
            // of a kill and fails.
            if (write_file_atomically(file, *bytes)) _exit(1);
        }
    }
}

TEST(SaveCrash, AKilledSaveLeavesTheOldFileOrTheNewOne) {
    testing::TempFolder folder;
    const fs::path file = folder / "My Documents" / "PWELL.DAT";
    const std::vector<uint8_t> old_bytes = full_data_file(0);
    const std::vector<uint8_t> new_bytes = full_data_file(25);
    ASSERT_NE(old_bytes, new_bytes);
    const auto first_save = steady_clock::now();
    ASSERT_EQ(write_file_atomically(file, old_bytes).detail, "");
    // The kills spread over about two saves however fast this machine saves, so that some land on
    // every step of a save, the rename included.
    const microseconds one_save = duration_cast<microseconds>(steady_clock::now() - first_save);
    const microseconds delay_limit = std::max(kShortestDelayLimit, 2 * one_save);

    const uint32_t seed = std::random_device{}();
    std::cout << "seed " << seed << ", files of " << old_bytes.size() << " bytes, kills within "
              << delay_limit.count() / 1000 << " ms\n";
    std::mt19937 generator(seed);
    // Both ends are included. A delay near 0 may kill the child before it writes anything, which
    // must leave the previous file whole.
    std::uniform_int_distribution<microseconds::rep> delay(0, delay_limit.count());
    const auto start = steady_clock::now();
    int kills = 0;
    int found_new = 0;
    while (kills < kKills && steady_clock::now() - start < kTimeLimit) {
        const pid_t child = ::fork();
        // This must stop the test before the kill below: with a pid of -1, the signal would go to
        // every process the user may signal.
        ASSERT_GE(child, 0);
        // The new version goes first, because the file holds the old one at the start. The child
        // never returns from this call.
        if (child == 0) save_forever(file, new_bytes, old_bytes);
        std::this_thread::sleep_for(microseconds(delay(generator)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting comes before reading, so the child is surely gone and cannot change the file
        // during the comparison.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the saving process stopped by itself: a save failed";
        ++kills;

        const std::optional<FileBytes> read = read_whole_file(file);
        ASSERT_TRUE(read);
        const std::vector<uint8_t> on_disk(read->bytes().begin(), read->bytes().end());
        const bool is_new = on_disk == new_bytes;
        ASSERT_TRUE(is_new || on_disk == old_bytes)
            << "kill " << kills << " (seed " << seed << ") left " << on_disk.size()
            << " bytes that are neither the old file nor the new one";
        // Counted for the printed summary only; how often each version is found depends on timing
        // and is not tested.
        if (is_new) ++found_new;
    }
    std::cout << kills << " kills in " << duration<double>(steady_clock::now() - start).count()
              << " s; the new file " << found_new << " times, the old one " << kills - found_new
              << " times\n";

    // A killed save can leave its temporary file behind; this call has to clear it.
    remove_stray_temporary(file);
    fs::path temporary = file;
    temporary += ".new";
    // The suffix is added to the full name, giving PWELL.DAT.new. symlink_status does not follow
    // links, so even a dangling link of that name would count as left over.
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
}

}  // namespace
}  // namespace pw
