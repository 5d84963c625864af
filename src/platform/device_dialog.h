#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <map>

#include "common/date.h"
#include "platform/dialog_template.h"
#include "platform/panel_scrolling.h"

class QButtonGroup;
class QLabel;
class QScrollBar;

namespace pw {

// A dialog built from its template, over the whole device screen (the navigation bar shows the
// caption and "ok") or at its own place with a caption bar of its own; the controls stand at their
// template positions. Code reaches a control by its
// id and binds handlers by id; the dialog only moves texts in and out.
class DeviceDialog : public QWidget {
    Q_OBJECT

  public:
    DeviceDialog(QWidget* device_screen, const DialogTemplate& dialog_template);
    ~DeviceDialog() override;

    int number() const { return number_; }
    QString caption() const;
    // A dialog that serves several purposes names the one it opened for.
    void set_caption(const QString& caption);

    QString text(int id) const;
    // An edit shows the whole text, even one longer than its typing limit.
    void set_text(int id, const QString& text);
    // A computed figure, shown from its first digit when it is wider than its field.
    void show_result(int id, const QString& text);
    void show_control(int id, bool shown);
    void enable(int id, bool enabled);
    bool is_shown(int id) const;
    void focus(int id);
    // The id of the control with the keyboard focus, or kNoId.
    int focused_id() const;
    QWidget* control(int id) const;

    // Check boxes and radio buttons.
    void check(int id, bool checked);
    bool is_checked(int id) const;
    // Drop-down lists, combo boxes and tab controls: their items and the one chosen (-1: none).
    void set_items(int id, const QStringList& items);
    // An item that carries a value; a combo box keeps its items in text order.
    void add_item(int id, const QString& text, int64_t value);
    int64_t selected_value(int id) const;  // -1 when nothing is chosen
    void select(int id, int index);
    int selected(int id) const;
    QString selected_text(int id) const;
    // Date pickers, shown in their display format.
    void set_date(int id, const Date& date);
    Date date(int id) const;
    // Up-down controls and progress bars.
    void set_range(int id, int minimum, int maximum);
    void set_value(int id, int value);
    int value(int id) const;
    // Makes the up-down control step the whole number in `edit` from `minimum` to `maximum`, as its
    // buddy; what is typed into the edit by hand stays as typed.
    void attach_up_down(int up_down, int edit, int minimum, int maximum);
    // Installs the numeric key filter on an edit (money and rate fields).
    void install_numeric_filter(int id);

    // A button's handler; without one, IDOK and IDCANCEL end the dialog with their id.
    void on_click(int id, std::function<void()> handler);
    // Runs once the dialog is about to end, whatever ended it.
    void on_destroy(std::function<void()> handler);
    // The control got the focus, from a tap or from the code.
    void on_focus(int id, std::function<void()> handler);
    // The user typed into, cut from or pasted into an edit (not the code's own `set_text`).
    void on_edit(int id, std::function<void()> handler);
    // Another item of a drop-down list or combo box was chosen.
    void on_selection_change(int id, std::function<void()> handler);
    // A tab control moves to another tab: first `changing` with the tab it leaves, then `changed`
    // with the tab it shows.
    void on_tab_changing(int id, std::function<void(int leaving)> handler);
    void on_tab_changed(int id, std::function<void(int now)> handler);

    // What a tap on the button (or the navigation bar's "ok" for IDOK) does.
    void press(int id);
    // Types into an edit as a user would: the key filters of the control apply.
    void type(int id, const QString& keys);

    void end(int result);
    bool ended() const { return ended_; }
    int result() const { return result_; }

    // Raises or lowers the input panel as the dialog's kind wants; called when it opens.
    void open_input_panel();
    // A dialog with fields raises the panel when it opens; one that opens to show a record may
    // leave it as it is.
    void leave_input_panel_alone() { raises_input_panel_ = false; }
    // The input-panel scrolling of a tall dialog: where it stands, and the scroll bar's steps.
    const PanelScroll& panel_scroll() const { return scroll_; }
    bool scroll_bar_shown() const;
    void scroll_line_up();
    void scroll_line_down();

  signals:
    void finished(int result);

  protected:
    void showEvent(QShowEvent* event) override;
    // Enter (the keyboard's, the keypad's, the input panel's "↵") presses the button with the
    // focus, and from anywhere else the dialog's default button ("ok" unless its template names
    // another); Esc presses its way out. Fields that use the key themselves keep it.
    void keyPressEvent(QKeyEvent* event) override;
    // The wheel scrolls a dialog that shows its scroll bar, a step a notch.
    void wheelEvent(QWheelEvent* event) override;
    // Tab and Shift+Tab go round the dialog's own controls: the focus never wanders to the screen
    // beneath.
    bool focusNextPrevChild(bool next) override;

  private:
    void show_from_its_start(QWidget* left);
    void keep_above_input_panel(bool on);
    // Whether the user can press the button now: shown and enabled.
    bool can_press(int id) const;
    void build_navigation_bar(const QString& caption);
    void build_control(const ControlTemplate& control);
    void wire_control(int id, QWidget* widget);
    void focus_moved_to(int id);
    void bring_into_sight(const QWidget& control);
    void panel_changed(bool on);
    void place_content();

    int number_;
    bool raises_input_panel_ = false;
    bool lowers_input_panel_;
    bool scrolls_with_input_panel_;
    bool full_screen_;
    int default_id_;
    int escape_id_;
    bool raised_input_panel_ = false;
    int content_height_;
    int home_top_ = 0;            // a dialog at its own place, without the input panel
    QWidget* body_ = nullptr;     // the visible part under the navigation bar
    QWidget* content_ = nullptr;  // the controls, moved up while scrolled
    QScrollBar* scroll_bar_ = nullptr;
    PanelScroll scroll_;
    QLabel* caption_label_ = nullptr;
    std::map<int, QWidget*> controls_;
    std::map<int, std::function<void()>> click_handlers_;
    std::map<int, std::function<void()>> focus_handlers_;
    std::map<int, std::function<void()>> selection_handlers_;
    std::map<int, std::function<void()>> edit_handlers_;
    std::map<int, std::function<void(int)>> tab_changing_handlers_;
    std::map<int, std::function<void(int)>> tab_changed_handlers_;
    std::map<int, int> shown_tabs_;
    std::map<int, QButtonGroup*> radio_groups_;
    std::function<void()> destroy_handler_;
    int focused_ = kNoId;
    QMetaObject::Connection focus_watch_;
    bool ended_ = false;
    int result_ = 0;
};

}  // namespace pw
