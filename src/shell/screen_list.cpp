#include "shell/screen_list.h"

#include "common/sort_order.h"
#include "platform/device_metrics.h"
#include "platform/input_panel.h"
#include "platform/ui_seam.h"

namespace pw {

namespace {

// The header and a row or two stay, however little room the panel leaves.
constexpr int kShortestList = 60;

}  // namespace

ScreenList::ScreenList(ScreenHost& host, ListDescription description, ListHandlers handlers)
    : host_(host), description_(std::move(description)), handlers_(std::move(handlers)) {
    QWidget* client = host_.client();
    auto* model =
        new ListModel(client, description_.columns, description_.text_of, description_.icon_of);
    view_ = new ListView(client, description_.id, model, description_.one_click_activation,
                         description_.hold_enabled);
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
        if (handlers_.chosen) handlers_.chosen(record_at(row));
    };
    notify.activated = [this](int row) { tapped(row); };
    notify.column_clicked = [this](int column) { sort_by(column); };
    notify.held = [this](int, QPoint where) { host_.hold_item(where); };
    // The popup of a hold takes the release that would end it: the next press ends it instead.
    notify.pressed = [this] { host_.state().item_held = false; };
}

// The panel covers the foot of the client area: the list gives up as much, so that the figures
// painted under it stay in sight above the panel.
void ScreenList::fit_above_input_panel(bool panel_on) {
    QRect geometry = description_.geometry;
    if (panel_on)
        geometry.setHeight(std::max(geometry.height() - kInputPanelHeight, kShortestList));
    view_->setGeometry(geometry);
}

void ScreenList::set_rows(std::vector<const void*> rows) {
    view_->list_model()->set_rows(std::move(rows));
}

void ScreenList::forget_rows() {
    set_rows({});
}

void* ScreenList::record_at(int row) const {
    return const_cast<void*>(view_->list_model()->record(row));
}

void ScreenList::tapped(int row) {
    ShellState& state = host_.state();
    // The tap that ends a hold only ends it.
    if (state.item_held) {
        state.item_held = false;
        return;
    }
    view_->stop_hold_timer();
    if (void* record = record_at(row); record && handlers_.opened) handlers_.opened(record);
}

void ScreenList::sort_by(int column) {
    ShellState& state = host_.state();
    if (description_.flips_direction && description_.flips_direction(column))
        state.sort_flipped = !state.sort_flipped;
    if (description_.header_clicked) description_.header_clicked(column);
    if (!description_.compare) return;
    const bool flipped = state.sort_flipped;
    ListModel* model = view_->list_model();
    if (keyed_column(column)) {
        model->sort_rows_by_key(
            [this, column](const void* record) { return *description_.sort_key(record, column); },
            [flipped](double a, double b) {
                return directed(whole_difference_order(a, b), flipped) < 0;
            });
        return;
    }
    model->sort_rows([this, column, flipped](const void* a, const void* b) {
        return description_.compare(a, b, column, flipped) < 0;
    });
}

// Whether a column has keys is a matter of the column alone: the first row tells.
bool ScreenList::keyed_column(int column) const {
    const void* first = view_->list_model()->record(0);
    return description_.sort_key && first && description_.sort_key(first, column).has_value();
}

bool ScreenList::can_edit(const void* current) const {
    if (current) return true;
    say(description_.nothing_to_edit);
    return false;
}

bool ScreenList::confirm_delete(const void* current) const {
    if (!current) {
        say(description_.nothing_to_delete);
        return false;
    }
    return ui_seam::show_message(
               host_.dialog_parent(),
               {description_.delete_question, description_.caption, MessageIcon::warning},
               MessageButtons::ok_cancel) == MessageAnswer::ok;
}

void ScreenList::say(const std::u16string& text) const {
    ui_seam::show_message(host_.dialog_parent(),
                          {text, description_.caption, MessageIcon::warning});
}

}  // namespace pw
