/*
 * Holds four dialog layouts in a map by resource number and hands them out by reference. Small
 * helpers fill in the kind and the usual size of a control, and the table is built from them at
 * the first lookup. Ids are unique within one dialog only: 1008 is the new password in dialog 118
 * and the account name in dialog 112.
 */
#include "resources/dialogs.h"

#include <map>
#include <stdexcept>
#include <string>

namespace pw {
namespace {

using namespace control_style;

ControlTemplate label(const char16_t* text, int x, int y, int w, int h, int id = kNoId) {
    return {id, ControlKind::label, text, x, y, w, h};
}

// The size is fixed at 30 by 14. A pair at x 35 and 72 in a dialog 137 wide ends at 102, which
// leaves 35 on both sides.
ControlTemplate push_button(int id, const char16_t* text, int x, int y) {
    return {id, ControlKind::button, text, x, y, 30, 14};
}

ControlTemplate edit(int id, int x, int y, int w, int max_length, uint32_t style = 0) {
    return {id, ControlKind::edit, u"", x, y, w, 13, style, max_length};
}

ControlTemplate password_edit(int id, int x, int y, int w, int max_length) {
    return edit(id, x, y, w, max_length, password);
}

// The number stands twice in each entry, as the map key and as the template's own number, and the
// two must agree. In dialog 112 the bank field and the opening date share the place (55, 40); the
// date starts hidden, so code that shows one has to hide the other.
const std::map<int, DialogTemplate>& dialogs() {
    static const std::map<int, DialogTemplate> templates = {
        {103,
         {103,
          u"关于",
          137,
          168,
          {{kNoId, ControlKind::icon, u"program_icon", 52, 8, 32, 32},
           {control::kAboutProduct, ControlKind::label, u"", 5, 46, 127, 12, centred},
           {control::kAboutMaker, ControlKind::label, u"", 5, 62, 127, 12, centred},
           {control::kAboutContact, ControlKind::label, u"", 5, 78, 127, 24, centred}},
          true}},
        {112,
         {112,
          u"账户",
          137,
          168,
          {label(u"名   称：", 6, 8, 46, 10, control::kNameLabel),
           edit(control::kAccountName, 55, 6, 76, 12),
           label(u"类   型：", 6, 25, 46, 10, control::kKindLabel),
           {control::kAccountKind, ControlKind::drop_down_list, u"", 55, 23, 76, 60},
           label(u"开户银行：", 6, 42, 46, 10, control::kBankLabel),
           edit(control::kBank, 55, 40, 76, 23),
           {control::kOpeningDate, ControlKind::date_picker, u"", 55, 40, 76, 13, hidden},
           label(u"电话号码：", 6, 59, 46, 10, control::kPhoneLabel),
           edit(control::kPhone, 55, 57, 76, 15),
           label(u"密码备忘：", 6, 76, 46, 10, control::kMemoLabel),
           edit(control::kPasswordMemo, 55, 74, 76, 7),
           push_button(kIdOk, u"确定", 35, 92),
           push_button(kIdCancel, u"取消", 72, 92)}}},
        {116,
         {116,
          u"密码验证",
          137,
          168,
          {{kNoId, ControlKind::icon, u"padlock", 10, 10, 14, 14},
           label(u"请输入正确的密码：", 30, 13, 100, 10),
           password_edit(control::kPassword, 20, 36, 97, 0),
           push_button(kIdOk, u"确定", 35, 62),
           push_button(kIdCancel, u"取消", 72, 62)}}},
        {118,
         {118,
          u"设定密码",
          137,
          168,
          {label(u"请输入密码：", 10, 10, 100, 10), label(u"输   入:", 10, 31, 42, 10),
           password_edit(control::kNewPassword, 55, 29, 70, 8),
           label(u"确认输入：", 10, 51, 45, 10),
           password_edit(control::kRepeatedPassword, 55, 49, 70, 8),
           push_button(kIdOk, u"确定", 35, 76), push_button(kIdCancel, u"取消", 72, 76)}}},
    };
    return templates;
}

}  // namespace

// The reference stays valid until the program ends, since the map is static and const. An unknown
// number throws std::out_of_range with the number in its message.
const DialogTemplate& dialog_resource(int number) {
    const auto found = dialogs().find(number);
    if (found == dialogs().end()) throw std::out_of_range("no dialog " + std::to_string(number));
    return found->second;
}

}  // namespace pw
