/*
 * Answers questions about account kinds from one fixed table, with a guarded lookup behind the
 * text, currency and factor, and fixed number ranges tying kinds to books.
 */
#include "accounts/account_kinds.h"

#include <array>

namespace pw {
namespace {

struct KindInfo {
    std::u16string_view text;
    std::u16string_view currency;
    double factor;
};

// Position is meaning: kind n sits at index n - 1, so a reordered row would change what stored
// accounts show.
constexpr std::array<KindInfo, 6> kKinds{{
    {u"现金", u"人民币", 1.0},
    {u"银行账户", u"人民币", 1.0},
    {u"信用卡", u"人民币", 1.0},
    {u"A股-基金-债券", u"人民币", 1.0},
    {u"深B股", u"港   元", 1.06},
    {u"沪B股", u"美   圆", 8.27},
}};

const KindInfo* info(uint16_t kind) {
    // Kinds 0 and 7 give null, which callers turn into empty text or factor 0.
    return kind >= 1 && kind <= kKinds.size() ? &kKinds[kind - 1] : nullptr;
}

}  // namespace

std::u16string_view kind_text(uint16_t kind) {
    return info(kind) ? info(kind)->text : u"";
}

std::u16string_view currency_text(uint16_t kind) {
    return info(kind) ? info(kind)->currency : u"";
}

double renminbi_factor(uint16_t kind) {
    return info(kind) ? info(kind)->factor : 0.0;
}

bool kind_in_book(uint16_t kind, ActiveBook book) {
    if (book == ActiveBook::household) return kind >= 1 && kind <= 3;
    if (book == ActiveBook::securities) return kind >= 4 && kind <= 6;
    return false;
}

uint16_t first_kind_of(ActiveBook book) {
    // Any book but securities gives 1, even one for which kind_in_book accepts no kind.
    return book == ActiveBook::securities ? 4 : 1;
}

}  // namespace pw
