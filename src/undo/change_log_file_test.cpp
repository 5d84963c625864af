#include "undo/change_log_file.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include "testing/data_file_builder.h"

namespace pw {
namespace {

using Bytes = std::vector<uint8_t>;

// Little-endian numbers and the closing hash, written out here from the layout on purpose.
void put(Bytes& bytes, uint32_t value, int size) {
    for (int byte = 0; byte < size; ++byte)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * byte)));
}
Bytes with_hash(Bytes body) {
    uint8_t hash[32];
    crypto_generichash(hash, sizeof hash, body.data(), body.size(), nullptr, 0);
    body.insert(body.end(), hash, hash + sizeof hash);
    return body;
}

ChangeStep sample_step() {
    ChangeStep step{.name = u"删除 支出"};
    step.before.fill(0x11);
    step.after.fill(0x22);
    step.changes = {{.part = 0, .old_bytes = Bytes(208, 1), .new_bytes = Bytes(208, 3)},
                    {.part = 6, .prefix = 208, .suffix = 416, .old_bytes = {9, 9, 9}}};
    return step;
}

// One step, one of it done, as the layout spells it.
Bytes sample_log_bytes() {
    Bytes step;
    put(step, 5, 2);
    for (const char16_t unit : std::u16string(u"删除 支出")) put(step, unit, 2);
    step.insert(step.end(), 16, 0x11);
    step.insert(step.end(), 16, 0x22);
    put(step, 2, 4);
    put(step, 0, 1), put(step, 0, 4), put(step, 0, 4);
    put(step, 208, 4), step.insert(step.end(), 208, 1);
    put(step, 208, 4), step.insert(step.end(), 208, 3);
    put(step, 6, 1), put(step, 208, 4), put(step, 416, 4);
    put(step, 3, 4), step.insert(step.end(), 3, 9);
    put(step, 0, 4);
    Bytes body;
    put(body, 0x32555750, 4);  // "PWU2"
    put(body, 1, 4);
    put(body, 1, 4);
    put(body, static_cast<uint32_t>(step.size()), 4);
    body.insert(body.end(), step.begin(), step.end());
    return with_hash(body);
}

TEST(ChangeLogFile, WritesAndReadsTheLayout) {
    ChangeLog log;
    log.record(sample_step());
    EXPECT_EQ(encode_change_log(log), sample_log_bytes());
    const std::optional<ChangeLog> read = decode_change_log(sample_log_bytes());
    ASSERT_TRUE(read);
    ASSERT_EQ(read->steps().size(), 1u);
    EXPECT_EQ(read->steps().front(), sample_step());
    EXPECT_EQ(read->done(), 1u);
}

// A log with undone steps comes back with them, still to be redone.
TEST(ChangeLogFile, KeepsWhatIsDoneAndWhatMayBeRedone) {
    ChangeLog log;
    for (int i = 0; i < 3; ++i) {
        ChangeStep step = sample_step();
        step.name = std::u16string(1, u'A' + i);
        log.record(step);
    }
    ChangeLog undone = ChangeLog::restored(log.steps(), 1);
    const std::optional<ChangeLog> read = decode_change_log(encode_change_log(undone));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->steps(), undone.steps());
    EXPECT_EQ(read->done(), 1u);
    EXPECT_EQ(read->redo_name(), u"B");
}

// A torn or damaged log is no log: every shorter length, every flipped bit.
TEST(ChangeLogFile, RefusesEveryCutAndEveryFlippedBit) {
    const Bytes whole = sample_log_bytes();
    for (size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(decode_change_log(std::span(whole).first(size))) << size;
    for (size_t at = 0; at < whole.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            Bytes flipped = whole;
            flipped[at] ^= static_cast<uint8_t>(1 << bit);
            EXPECT_FALSE(decode_change_log(flipped)) << at << " " << bit;
        }
    }
}

// Logs whose hash is right but whose contents are not ours: each is refused.
TEST(ChangeLogFile, RefusesWhatOurWriterNeverWrites) {
    const Bytes body = [] {
        Bytes whole = sample_log_bytes();
        whole.resize(whole.size() - 32);
        return whole;
    }();
    // Magic, counts and the step's length; the name; the fingerprints; the count of changes.
    const size_t first_change_part = 16 + 2 + 10 + 32 + 4;
    // The first change, the header: part, prefix, suffix, 208 bytes out, 208 in.
    const size_t second_change_part = first_change_part + 1 + 8 + 4 + 208 + 4 + 208;
    struct Case {
        const char* what;
        size_t at;
        uint8_t value;
    };
    const Case cases[] = {
        {"another magic", 0, 0x51},
        {"the first version, whose fingerprints were longer", 3, '1'},
        {"more done than steps", 8, 2},
        {"a part the file has not", second_change_part, 9},
        {"parts out of order", second_change_part, 0},
        {"a step longer than its bytes", 12, 0xff},
    };
    for (const Case& c : cases) {
        Bytes changed = body;
        changed[c.at] = c.value;
        EXPECT_FALSE(decode_change_log(with_hash(changed))) << c.what;
    }
    Bytes longer = body;
    longer.push_back(0);
    EXPECT_FALSE(decode_change_log(with_hash(longer))) << "bytes left over";
    Bytes longer_step = longer;
    ++longer_step[12];
    EXPECT_FALSE(decode_change_log(with_hash(longer_step))) << "a step with bytes left over";
}

// A table changed in several places keeps each run of changed records apart, in the order of
// their places; runs that overlap, change length, or lie in the header or the memo texts are not
// ours.
TEST(ChangeLogFile, ReadsRunsOfOneTableInTheOrderOfTheirPlaces) {
    const auto log_of = [](std::vector<PartChange> changes) {
        ChangeStep step = sample_step();
        step.changes = std::move(changes);
        ChangeLog log;
        log.record(step);
        return encode_change_log(log);
    };
    const PartChange header{.part = 0, .old_bytes = Bytes(208, 1), .new_bytes = Bytes(208, 2)};
    const PartChange first{
        .part = 6, .prefix = 0, .suffix = 624, .old_bytes = {1, 1}, .new_bytes = {2, 2}};
    const auto run_at = [](uint32_t prefix, Bytes old_bytes, Bytes new_bytes) {
        return PartChange{.part = 6,
                          .prefix = prefix,
                          .suffix = 0,
                          .old_bytes = std::move(old_bytes),
                          .new_bytes = std::move(new_bytes)};
    };
    const std::optional<ChangeLog> read =
        decode_change_log(log_of({header, first, run_at(2, {3}, {4})}));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->steps().front().changes.size(), 3u);

    struct Case {
        const char* what;
        std::vector<PartChange> changes;
    };
    const Case refused[] = {
        {"overlapping the run before", {header, first, run_at(1, {3}, {4})}},
        {"before the run before", {header, first, run_at(0, {3}, {4})}},
        {"a run that changes length", {header, first, run_at(2, {3}, {4, 4})}},
        {"after a run that changed length", {header, run_at(0, {1}, {}), run_at(2, {3}, {4})}},
        {"two headers", {header, header}},
        {"a header that is not whole",
         {{.part = 0, .old_bytes = Bytes(207, 1), .new_bytes = Bytes(208, 2)}}},
        {"a header with a kept start",
         {{.part = 0, .prefix = 1, .old_bytes = Bytes(208, 1), .new_bytes = Bytes(208, 2)}}},
        {"two runs in the memo texts",
         {header,
          {.part = 8, .old_bytes = {1}, .new_bytes = {2}},
          {.part = 8, .prefix = 4, .old_bytes = {1}, .new_bytes = {2}}}},
    };
    for (const Case& c : refused) EXPECT_FALSE(decode_change_log(log_of(c.changes))) << c.what;
}

}  // namespace
}  // namespace pw
