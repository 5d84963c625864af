/*
 * Checks the password verifier from its bytes up to its life in a saved file. The tests put a
 * verifier, a malformed text or an old plain password straight into Store::password_check, then
 * ask verify_password about typed texts. One test goes through save_data_file and load_data_file
 * to show the upgrade, and the last two cover choosing and removing a password.
 */
#include "store/password.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include "common/text_encoding.h"
#include "testing/temp_folder.h"

namespace pw {
namespace {

TEST(PasswordVerifier, Is24Base64CharactersOf18Bytes) {
    const std::u16string verifier = make_password_verifier(u"secret");
    ASSERT_EQ(verifier.size(), 24u);
    const std::string base64(verifier.begin(), verifier.end());
    // Larger than the 18 bytes expected, so a longer result would still decode and be caught by
    // the length check below.
    unsigned char blob[32];
    size_t length = 0;
    ASSERT_EQ(sodium_base642bin(blob, sizeof blob, base64.data(), base64.size(), nullptr, &length,
                                nullptr, sodium_base64_VARIANT_ORIGINAL),
              0);
    EXPECT_EQ(length, 18u);
    EXPECT_EQ(blob[0], 1) << "format byte";
    EXPECT_NE(make_password_verifier(u"secret"), verifier) << "a fresh salt every time";
}

TEST(PasswordVerifier, AcceptsOnlyThePasswordItWasMadeFrom) {
    Store store;
    store.password_check = make_password_verifier(u"密码1234");
    EXPECT_TRUE(verify_password(store, u"密码1234"));
    EXPECT_FALSE(verify_password(store, u"密码123"));
    EXPECT_FALSE(verify_password(store, u""));
    // A comparison of the texts as they stand would accept this; hashing the typed verifier gives
    // a different result.
    EXPECT_FALSE(verify_password(store, store.password_check)) << "the verifier is no password";
}

TEST(PasswordVerifier, AnUnknownFormatNeverMatches) {
    Store store;
    store.password_check = std::u16string(24, u'A');  // decodes to a zero format byte
    EXPECT_FALSE(verify_password(store, u""));
    store.password_check = std::u16string(24, u'*');  // not base64
    // Both texts in this test are 24 units long, so they take the verifier path and fail in
    // decoding: the first on its format byte, this one on its characters.
    EXPECT_FALSE(verify_password(store, u"********"));
}

TEST(PasswordVerifier, APlainPasswordFromAnOldFileIsComparedAsItStands) {
    Store store;
    // Six units, not 24, so verify_password compares the text directly, letter case included.
    store.password_check = u"abc123";
    EXPECT_TRUE(has_password(store));
    EXPECT_TRUE(verify_password(store, u"abc123"));
    EXPECT_FALSE(verify_password(store, u"abc12"));
    EXPECT_FALSE(verify_password(store, u"ABC123"));
}

TEST(PasswordVerifier, APlainPasswordIsReplacedAtTheNextSave) {
    testing::TempFolder folder;
    Store store;
    store.password_check = u"abc123";
    ASSERT_TRUE(save_data_file(store, folder / "PWELL.DAT").saved);
    // Saving changes the store in memory as well as the file, so both hold the verifier from then
    // on.
    EXPECT_TRUE(is_password_verifier(store.password_check));
    Store loaded;
    ASSERT_EQ(load_data_file(loaded, folder / "PWELL.DAT").outcome, LoadOutcome::loaded);
    // Each new verifier draws a fresh salt, so equal texts show that loading took over the saved
    // one and did not make another.
    EXPECT_EQ(loaded.password_check, store.password_check);
    EXPECT_TRUE(verify_password(loaded, u"abc123"));
}

// The password is set only when both fields hold the same text, to the unit.
TEST(SetPassword, TheRepeatedPasswordMustMatch) {
    const Refusal<NewPasswordField> mismatch{
        {u"确认密码和密码不匹配!", u"错误", MessageIcon::error}, NewPasswordField::password};
    // The refused pairs differ in one way each: a shorter text, a trailing space, one side empty,
    // and two digits swapped at equal length.
    const struct {
        std::u16string typed;
        std::u16string repeated;
        bool accepted;
    } cases[] = {{u"1234", u"1234", true},   {u"", u"", true},         {u"1234", u"12", false},
                 {u"1234", u"1234 ", false}, {u"密码", u"密码", true}, {u"", u"1", false},
                 {u"1234", u"1243", false}};
    for (const auto& c : cases) {
        const auto checked = check_new_password(c.typed, c.repeated);
        if (c.accepted) {
            ASSERT_TRUE(std::holds_alternative<std::u16string>(checked)) << to_utf8(c.typed);
            EXPECT_EQ(std::get<std::u16string>(checked), c.typed);
        } else {
            ASSERT_TRUE(std::holds_alternative<Refusal<NewPasswordField>>(checked));
            // The whole refusal is compared: message, title, icon and the field it belongs to.
            EXPECT_EQ(std::get<Refusal<NewPasswordField>>(checked), mismatch);
        }
    }
}

TEST(SetPassword, HoldsTheVerifierAndAnEmptyPasswordRemovesIt) {
    Store store;
    set_password(store, u"pw");
    EXPECT_TRUE(is_password_verifier(store.password_check));
    EXPECT_TRUE(verify_password(store, u"pw"));
    // Only the case of one letter differs, so no case folding may happen before hashing.
    EXPECT_FALSE(verify_password(store, u"pW"));

    set_password(store, u"");
    EXPECT_FALSE(has_password(store));
}

}  // namespace
}  // namespace pw
