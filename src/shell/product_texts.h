#pragma once

#include <string>

namespace pw {

// The texts that name the product and its maker: settings of the product, with these defaults.
struct ProductTexts {
    std::u16string product_line = u"澜岫移动理财 1.01版";
    std::u16string maker_line = u"澜岫软件工作室";
    std::u16string contact_line;  // the about box's third line: a setting, empty unless given
    std::u16string main_caption = u"澜岫软件工作室 出品";  // painted on the main screen
};

}  // namespace pw
