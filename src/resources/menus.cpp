/*
 * Holds the menu bars and held-item popups, looked up by resource number. Helpers build the items
 * and buttons, the tables are filled from them at the first lookup, and callers get references
 * that last until the program ends. A command number, not a caption, tells what was chosen, and
 * equal captions can carry different commands from bar to bar.
 */
#include "resources/menus.h"

#include <map>
#include <stdexcept>

namespace pw {
namespace {

MenuItemTemplate item(int command, const char16_t* text) {
    return {command, text, false, false};
}
// Differs from a plain item in its third member, which is true whether or not the item starts
// checked.
MenuItemTemplate range_item(int command, const char16_t* text, bool checked) {
    return {command, text, true, checked};
}
MenuButtonTemplate button(const char16_t* text, int command) {
    return {text, command, {}};
}
// A drop-down has command 0 and a list of items; a plain button has a command and an empty list.
MenuButtonTemplate drop_down(const char16_t* text, std::vector<MenuItemTemplate> items) {
    return {text, 0, std::move(items)};
}

// Undo and redo close both books' "工具"; their captions name the step they take.
const MenuItemTemplate kUndoItem = item(40201, u"撤销");
const MenuItemTemplate kRedoItem = item(40202, u"重做");

// Shared by bars 125 and 141, so a change here shows in both. It copies the undo and redo items,
// which therefore have to be defined above it.
const std::vector<MenuItemTemplate> kSecuritiesTools = {
    item(40061, u"费 率 设 置"), item(40062, u"获取收盘价"), item(40063, u"录入收盘价"), kUndoItem,
    kRedoItem};

// As with the dialogs, each key repeats the number inside its entry and must match it. Exactly one
// range item starts checked in each range menu: all records in 156 and 171, but the day's records
// in 140. The return buttons look alike yet send different commands, 40140 in 156 and 157, 40180
// in 171, 40089 in 140 and 40097 in 141, so a button copied between bars needs its command looked
// at.
const std::map<int, MenuBarTemplate>& menu_bars() {
    static const std::map<int, MenuBarTemplate> bars = {
        {126, {126, {button(u"关于", 40003)}}},
        {102,
         {102,
          {button(u"新建", 40175),
           drop_down(u"工具", {item(40035, u"货币兑换计算器"), item(40032, u"定期存款计算器"),
                               item(40031, u"按揭贷款计算器"), item(40033, u"个人所得税计算器"),
                               kUndoItem, kRedoItem}),
           drop_down(u"设置", {item(40017, u"收支分类"), item(40037, u"货币汇率"),
                               item(40036, u"记事提醒")}),
           drop_down(u"报表", {item(40184, u"分类报表"), item(40188, u"收入报表"),
                               item(40194, u"支出报表")}),
           drop_down(u"切换", {item(40156, u"回主界面"), item(40163, u"证券管理")})}}},
        {125,
         {125,
          {button(u"新建", 40113), drop_down(u"工具", kSecuritiesTools),
           drop_down(u"切换", {item(40156, u"回主界面"), item(40157, u"收支记帐")})}}},
        {156,
         {156,
          {button(u"新建", 40175),
           drop_down(u"范围",
                     {range_item(40083, u"当日记录", false), range_item(40084, u"当月记录", false),
                      range_item(40085, u"全部记录", true)}),
           drop_down(u"报表", {item(40019, u"分类报表"), item(40192, u"收入报表"),
                               item(40193, u"支出报表")}),
           button(u"返回", 40140)}}},
        {157, {157, {button(u"新建", 40175), button(u"返回", 40140)}}},
        {171,
         {171,
          {drop_down(u"范围",
                     {range_item(40083, u"本日记录", false), range_item(40084, u"本月记录", false),
                      range_item(40085, u"全部记录", true)}),
           button(u"返回", 40180)}}},
        {140,
         {140,
          {drop_down(u"范围",
                     {range_item(40083, u"本日记录", true), range_item(40084, u"本月记录", false),
                      range_item(40085, u"全部记录", false)}),
           button(u"返回", 40089)}}},
        {141,
         {141,
          {drop_down(u"工具", kSecuritiesTools),
           drop_down(u"列表", {item(40079, u"交易明细"), item(40161, u"投资盈亏"),
                               item(40162, u"个股查询")}),
           button(u"返回", 40097)}}},
    };
    return bars;
}

}  // namespace

// An unknown number throws std::out_of_range rather than giving an empty bar.
const MenuBarTemplate& menu_bar_resource(int number) {
    const auto found = menu_bars().find(number);
    if (found == menu_bars().end())
        throw std::out_of_range("no menu bar " + std::to_string(number));
    return found->second;
}

// Works like the menu bar lookup, with its table kept inside the function because nothing else
// reads it.
const PopupTemplate& popup_resource(int number) {
    static const std::map<int, PopupTemplate> popups = {
        {154,
         {154, {item(40104, u"帐户详情"), item(40105, u"修改帐户"), item(40108, u"删除帐户")}}},
        {158, {158, {item(40133, u"修改记录"), item(40134, u"删除记录")}}},
    };
    const auto found = popups.find(number);
    if (found == popups.end()) throw std::out_of_range("no popup " + std::to_string(number));
    return found->second;
}

}  // namespace pw
