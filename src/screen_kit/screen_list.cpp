#include "screen_kit/screen_list.h"

#include "common/sort_order.h"
#include "platform/device_metrics.h"
#include "platform/input_panel.h"
#include "platform/ui_seam.h"

namespace pw {

namespace {

// The header and a row or two stay, however little room the panel leaves.
constexpr int kShortestList = 60;

// Whether a column has keys is a matter of the column alone: the first row tells.
template <typename KeyOf>
bool column_has(const ListModel& model, const KeyOf& key_of, int column) {
    const void* first = model.record(0);
    return key_of && first && static_cast<bool>(key_of(first, column));
}

}  // namespace

ListKit::ListKit(ScreenHost& host, Rules rules, ListTexts texts)
    : host_(host), rules_(std::move(rules)), texts_(std::move(texts)) {
    QWidget* client = host_.client();
    auto* model = new ListModel(client, rules_.columns, rules_.text_of, rules_.icon_of);
    view_ =
        new ListView(client, rules_.id, model, rules_.one_click_activation, rules_.hold_enabled);
    model->setParent(view_);
    fit_above_input_panel(input_panel_on());
    if (InputPanel* panel = InputPanel::instance()) {
        QObject::connect(panel, &InputPanel::changed, view_,
                         [this](bool on) { fit_above_input_panel(on); });
    }
    view_->show();
    host_.add_to_screen(view_);
    ListNotifications& notify = view_->notifications;
    notify.item_changed = [this](int row) {
        if (rules_.chosen) rules_.chosen(view_->list_model()->record(row));
    };
    notify.activated = [this](int row) { tapped(row); };
    notify.column_clicked = [this](int column) { sort_by(column); };
    notify.held = [this](int, QPoint where) { host_.hold_item(where); };
    // The popup of a hold takes the release that would end it: the next press ends it instead.
    notify.pressed = [this] { host_.state().list.item_held = false; };
}

// The panel covers the foot of the client area: the list gives up as much, so that the figures
// painted under it stay in sight above the panel.
void ListKit::fit_above_input_panel(bool panel_on) {
    QRect geometry = rules_.geometry;
    if (panel_on)
        geometry.setHeight(std::max(geometry.height() - kInputPanelHeight, kShortestList));
    view_->setGeometry(geometry);
}

void ListKit::show_rows(std::vector<const void*> rows) {
    view_->list_model()->set_rows(std::move(rows));
}

void ListKit::tapped(int row) {
    ListState& list = host_.state().list;
    // The tap that ends a hold only ends it.
    if (list.item_held) {
        list.item_held = false;
        return;
    }
    view_->stop_hold_timer();
    const void* record = view_->list_model()->record(row);
    if (record && rules_.opened) rules_.opened(record);
}

void ListKit::sort_by(int column) {
    ListState& list = host_.state().list;
    if (rules_.flips_direction && rules_.flips_direction(column))
        list.sort_flipped = !list.sort_flipped;
    if (rules_.header_clicked) rules_.header_clicked(column);
    if (!rules_.compare) return;
    const bool flipped = list.sort_flipped;
    ListModel* model = view_->list_model();
    if (column_has(*model, rules_.sort_key, column)) {
        const auto order = rules_.key_order ? rules_.key_order : whole_difference_order;
        model->sort_rows_by_key(
            [this, column](const void* row) { return *rules_.sort_key(row, column); },
            [flipped, &order](double a, double b) { return directed(order(a, b), flipped) < 0; });
    } else if (column_has(*model, rules_.text_key, column)) {
        model->sort_rows_by_text(
            [this, column](const void* row) -> std::u16string_view {
                return *rules_.text_key(row, column);
            },
            flipped);
    } else {
        model->sort_rows([this, column, flipped](const void* a, const void* b) {
            return rules_.compare(a, b, column, flipped) < 0;
        });
    }
}

bool ListKit::can_edit(const void* chosen) const {
    if (chosen) return true;
    say(texts_.nothing_to_edit);
    return false;
}

bool ListKit::confirm_delete(const void* chosen) const {
    if (!chosen) {
        say(texts_.nothing_to_delete);
        return false;
    }
    return ui_seam::show_message(host_.dialog_parent(),
                                 {texts_.delete_question, texts_.caption, MessageIcon::warning},
                                 MessageButtons::ok_cancel) == MessageAnswer::ok;
}

void ListKit::save_if(bool changed) const {
    if (changed) host_.save_changes();
}

void ListKit::say(const std::u16string& text) const {
    ui_seam::show_message(host_.dialog_parent(), {text, texts_.caption, MessageIcon::warning});
}

}  // namespace pw
