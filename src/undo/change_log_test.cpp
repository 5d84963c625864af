#include "undo/change_log.h"

#include <gtest/gtest.h>

#include "store/file_layout.h"
#include "testing/data_file_builder.h"

namespace pw {
namespace {

using namespace pw::testing;

// A book of `count` entries, as the layout describes it.
Bytes book_with_entries(int count) {
    DataFileFixture f;
    f.next_ids = {0, 0, 0, 0, 2, static_cast<uint32_t>(count + 1), 0};
    f.tables[4] = {account_record({.id = 1, .name = u"现金", .kind = 1})};
    for (int id = 1; id <= count; ++id) {
        f.tables[5].push_back(transaction_record(
            {.id = static_cast<uint32_t>(id),
             .date = {.year = static_cast<uint16_t>(2000 + id), .month = 1, .day = 1},
             .account = 1,
             .amount = -1.0 * id,
             .kind = 2}));
    }
    return build_data_file(f);
}

ChangeStep step_between(const Bytes& before, const Bytes& after, const std::u16string& name) {
    std::optional<ChangeStep> step = make_step(before, after);
    EXPECT_TRUE(step);
    step->name = name;
    return *step;
}

class ChangeLogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int count = 0; count <= 3; ++count) books.push_back(book_with_entries(count));
        for (int i = 0; i < 3; ++i)
            log.record(
                step_between(books[i], books[i + 1], u"新建 " + std::u16string(1, u'1' + i)));
    }
    std::vector<Bytes> books;
    ChangeLog log;
};

// Undo goes back step by step to the first file, redo forth to the last; the names follow.
TEST_F(ChangeLogTest, UndoesAndRedoesStepByStep) {
    Bytes file = books[3];
    EXPECT_EQ(log.undo_name(), u"新建 3");
    EXPECT_FALSE(log.can_redo());
    for (int count = 2; count >= 0; --count) {
        std::optional<std::vector<uint8_t>> back = log.undo(file);
        ASSERT_TRUE(back);
        file = *back;
        EXPECT_EQ(fingerprint_of(file), fingerprint_of(books[count]));
    }
    EXPECT_FALSE(log.can_undo());
    EXPECT_FALSE(log.undo(file));
    EXPECT_EQ(log.redo_name(), u"新建 1");
    for (int count = 1; count <= 3; ++count) {
        std::optional<std::vector<uint8_t>> forth = log.redo(file);
        ASSERT_TRUE(forth);
        file = *forth;
        EXPECT_EQ(fingerprint_of(file), fingerprint_of(books[count]));
    }
    EXPECT_EQ(file, books[3]) << "the counters never went back";
    EXPECT_FALSE(log.can_redo());
}

// A change after undos drops the steps that could have been redone.
TEST_F(ChangeLogTest, ANewChangeDropsTheRedoSteps) {
    std::optional<std::vector<uint8_t>> back = log.undo(books[3]);
    ASSERT_TRUE(back);
    back = log.undo(*back);
    ASSERT_TRUE(back);
    Bytes other = book_with_entries(1);
    set_u16_at(other, other.size() - 2, 7);  // some change of the tail
    log.record(step_between(*back, other, u"修改"));
    EXPECT_FALSE(log.can_redo());
    EXPECT_EQ(log.steps().size(), 2u);
    EXPECT_EQ(log.undo_name(), u"修改");
}

// An undo refused because the file is another leaves the log as it was.
TEST_F(ChangeLogTest, AFileThatIsNotTheLogsIsRefusedAndNothingMoves) {
    EXPECT_FALSE(log.undo(books[2]));
    EXPECT_EQ(log.done(), 3u);
    EXPECT_EQ(log.undo_name(), u"新建 3");
}

// The file the log expects is the one after its done steps, whatever its day of save and however
// far its counters went.
TEST_F(ChangeLogTest, ExpectsTheFileAfterItsDoneSteps) {
    EXPECT_EQ(log.expected_file(), fingerprint_of(books[3]));
    Bytes saved_again = books[3];
    set_u16_at(saved_again, layout::kSavedAtOffset, 2031);
    set_u32_at(saved_again, id_counter_offset(5), 50);
    EXPECT_EQ(log.expected_file(), fingerprint_of(saved_again));
    std::optional<std::vector<uint8_t>> file = log.undo(books[3]);
    ASSERT_TRUE(file);
    EXPECT_EQ(log.expected_file(), fingerprint_of(books[2]));
    while (log.can_undo()) file = log.undo(*file);
    EXPECT_EQ(log.expected_file(), fingerprint_of(books[0])) << "every step undone: the first file";
    EXPECT_EQ(ChangeLog{}.expected_file(), std::nullopt) << "an empty log expects nothing";
}

// A run that ended between writing the log and the data file leaves the file one step behind or
// ahead of the log: the log follows it. Any other file is not the log's.
TEST_F(ChangeLogTest, FollowsAFileOneStepAwayAndRefusesAnyOther) {
    struct Case {
        size_t done;
        int file;
        bool agrees;
        size_t done_after;
    };
    const Case cases[] = {
        {3, 3, true, 3}, {3, 2, true, 2},  {1, 2, true, 2},
        {0, 0, true, 0}, {3, 1, false, 3}, {0, 2, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.done) + " " + std::to_string(c.file));
        ChangeLog restored = ChangeLog::restored(log.steps(), c.done);
        EXPECT_EQ(restored.agree_with(fingerprint_of(books[static_cast<size_t>(c.file)])),
                  c.agrees);
        EXPECT_EQ(restored.done(), c.done_after);
    }
    Bytes unrelated = book_with_entries(5);
    EXPECT_FALSE(log.agree_with(fingerprint_of(unrelated)));
    EXPECT_TRUE(ChangeLog{}.agree_with(fingerprint_of(unrelated)))
        << "an empty log goes with any file";
}

// The oldest steps go once there are more than 200.
TEST(ChangeLog, KeepsTheNewest200Steps) {
    ChangeLog log;
    const Bytes a = book_with_entries(1);
    const Bytes b = book_with_entries(2);
    for (size_t i = 0; i < ChangeLog::kMostSteps + 5; ++i)
        log.record(step_between(i % 2 ? b : a, i % 2 ? a : b, std::u16string(1, u'0' + i % 10)));
    EXPECT_EQ(log.steps().size(), ChangeLog::kMostSteps);
    EXPECT_EQ(log.done(), ChangeLog::kMostSteps);
    EXPECT_EQ(log.steps().front().name, u"5") << "steps 0 to 4 went";
}

}  // namespace
}  // namespace pw
