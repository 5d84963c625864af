#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pw {

// The ids that end a dialog as its confirm and cancel buttons do.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
// Static controls that code never reaches.
inline constexpr int kNoId = -1;

enum class ControlKind {
    label,
    edit,
    multi_line_edit,
    button,
    check_box,
    radio_button,
    group_box,
    icon,
    drop_down_list,
    combo_box,  // editable, its items kept in text order
    date_picker,
    tab_control,
    up_down,
    progress_bar,
};

// Style flags of a control, as the dialog resources give them.
namespace control_style {
inline constexpr uint32_t password = 1u << 0;
inline constexpr uint32_t hidden = 1u << 1;
inline constexpr uint32_t digits_only = 1u << 2;
inline constexpr uint32_t right_aligned = 1u << 3;
inline constexpr uint32_t read_only = 1u << 4;
inline constexpr uint32_t numeric_filter = 1u << 5;
inline constexpr uint32_t centred = 1u << 6;
// An amount of money: digits with at most two decimals.
inline constexpr uint32_t money = 1u << 7;
}  // namespace control_style

// One control in dialog units; an icon's text names its artwork (":/resources/artwork/NAME.svg").
struct ControlTemplate {
    int id = kNoId;
    ControlKind kind = ControlKind::label;
    std::u16string text;
    int x = 0, y = 0, width = 0, height = 0;
    uint32_t style = 0;
    int max_length = 0;  // edits: 0 = no limit
    int group = 0;       // radio buttons: the buttons of one group exclude each other
};

// A dialog resource. A full-screen dialog covers the client area under the navigation bar, which
// shows its caption and "ok" (IDOK); any other stands at its own place and size on the screen.
struct DialogTemplate {
    int number = 0;
    std::u16string caption;
    int width = 0, height = 0;  // dialog units
    std::vector<ControlTemplate> controls;
    bool lowers_input_panel = false;        // read-only views
    bool scrolls_with_input_panel = false;  // taller than what the panel leaves free
    bool full_screen = true;
    int x = 0, y = 0;  // dialog units from the screen's top left, when not full-screen
    // The button Return presses from a field, and the dialog's way out that Esc presses; IDOK is
    // the navigation bar's "ok".
    int default_id = kIdOk;
    int escape_id = kIdCancel;
};

// Where a control stands, in dialog units.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

// The controls as the dialog tables name them.
inline ControlTemplate label(int id, std::u16string text, Box at, uint32_t style = 0) {
    return {id, ControlKind::label, std::move(text), at.x, at.y, at.width, at.height, style};
}
inline ControlTemplate edit(int id, Box at, int max_length, uint32_t style = 0) {
    return {id, ControlKind::edit, u"", at.x, at.y, at.width, at.height, style, max_length};
}
inline ControlTemplate push_button(int id, std::u16string text, Box at, uint32_t style = 0) {
    return {id, ControlKind::button, std::move(text), at.x, at.y, at.width, at.height, style};
}
// `at.height` is the height of the opened list; the closed box is one line.
inline ControlTemplate drop_down_list(int id, Box at, uint32_t style = 0) {
    return {id, ControlKind::drop_down_list, u"", at.x, at.y, at.width, at.height, style};
}
inline ControlTemplate date_picker(int id, Box at, uint32_t style = 0) {
    return {id, ControlKind::date_picker, u"", at.x, at.y, at.width, at.height, style};
}
inline ControlTemplate icon(std::u16string artwork, Box at) {
    return {kNoId, ControlKind::icon, std::move(artwork), at.x, at.y, at.width, at.height};
}
inline ControlTemplate multi_line_edit(int id, Box at, int max_length, uint32_t style = 0) {
    return {id,        ControlKind::multi_line_edit, u"", at.x, at.y, at.width, at.height, style,
            max_length};
}
inline ControlTemplate check_box(int id, std::u16string text, Box at, uint32_t style = 0) {
    return {id, ControlKind::check_box, std::move(text), at.x, at.y, at.width, at.height, style};
}
inline ControlTemplate radio_button(int id, std::u16string text, Box at, int group = 0) {
    return {id,   ControlKind::radio_button, std::move(text), at.x, at.y, at.width, at.height, 0, 0,
            group};
}
inline ControlTemplate group_box(std::u16string text, Box at) {
    return {kNoId, ControlKind::group_box, std::move(text), at.x, at.y, at.width, at.height};
}
// An editable box whose list keeps its items in text order; `at.height` as for drop-down lists.
inline ControlTemplate combo_box(int id, Box at, int max_length = 0) {
    return {id, ControlKind::combo_box, u"", at.x, at.y, at.width, at.height, 0, max_length};
}
// `format` is the display format, "yyyy-MM-dd" on every picker of the handheld.
inline ControlTemplate date_picker(int id, Box at, uint32_t style, std::u16string format) {
    return {id,   ControlKind::date_picker, std::move(format), at.x, at.y, at.width, at.height,
            style};
}
inline ControlTemplate tab_control(int id, Box at) {
    return {id, ControlKind::tab_control, u"", at.x, at.y, at.width, at.height};
}
inline ControlTemplate up_down(int id, Box at) {
    return {id, ControlKind::up_down, u"", at.x, at.y, at.width, at.height};
}
inline ControlTemplate progress_bar(int id, Box at) {
    return {id, ControlKind::progress_bar, u"", at.x, at.y, at.width, at.height};
}

// Dialog units to device pixels: the "宋体" 10 metrics of the handheld, 7/4 px per unit.
inline int dialog_units_to_pixels(int units) {
    return units * 7 / 4;
}

}  // namespace pw
