#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <map>

#include "common/date.h"
#include "platform/dialog_template.h"
#include "platform/panel_scrolling.h"

class QLabel;
class QScrollBar;

namespace pw {

// A dialog built from its template over the whole device screen: the navigation bar shows the
// caption and "ok", the controls stand at their template positions. Code reaches a control by its
// id and binds handlers by id; the dialog only moves texts in and out.
class DeviceDialog : public QWidget {
    Q_OBJECT

  public:
    DeviceDialog(QWidget* device_screen, const DialogTemplate& dialog_template);
    ~DeviceDialog() override;

    int number() const { return number_; }
    QString caption() const;

    QString text(int id) const;
    void set_text(int id, const QString& text);
    void show_control(int id, bool shown);
    void enable(int id, bool enabled);
    bool is_shown(int id) const;
    void focus(int id);
    // The id of the control with the keyboard focus, or kNoId.
    int focused_id() const;
    QWidget* control(int id) const;

    // Drop-down lists.
    void set_items(int id, const QStringList& items);
    void select(int id, int index);
    int selected(int id) const;
    QString selected_text(int id) const;
    // Date pickers (shown as "yyyy-MM-dd").
    void set_date(int id, const Date& date);
    Date date(int id) const;
    // Installs the numeric key filter on an edit (money and rate fields).
    void install_numeric_filter(int id);

    // A button's handler; without one, IDOK and IDCANCEL end the dialog with their id.
    void on_click(int id, std::function<void()> handler);
    // Runs once the dialog is about to end, whatever ended it.
    void on_destroy(std::function<void()> handler);

    // What a tap on the button (or the navigation bar's "ok" for IDOK) does.
    void press(int id);
    // Types into an edit as a user would: the key filters of the control apply.
    void type(int id, const QString& keys);

    void end(int result);
    bool ended() const { return ended_; }
    int result() const { return result_; }

    // Raises or lowers the input panel as the dialog's kind wants; called when it opens.
    void open_input_panel();
    // The input-panel scrolling of a tall dialog: where it stands, and the scroll bar's steps.
    const PanelScroll& panel_scroll() const { return scroll_; }
    bool scroll_bar_shown() const;
    void scroll_line_up();
    void scroll_line_down();

  signals:
    void finished(int result);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void build_navigation_bar(const QString& caption);
    void build_control(const ControlTemplate& control);
    void panel_changed(bool on);
    void place_content();

    int number_;
    bool takes_typed_input_ = false;
    bool lowers_input_panel_;
    bool scrolls_with_input_panel_;
    bool raised_input_panel_ = false;
    int content_height_;
    QWidget* body_ = nullptr;     // the visible part under the navigation bar
    QWidget* content_ = nullptr;  // the controls, moved up while scrolled
    QScrollBar* scroll_bar_ = nullptr;
    PanelScroll scroll_;
    QLabel* caption_label_ = nullptr;
    std::map<int, QWidget*> controls_;
    std::map<int, std::function<void()>> click_handlers_;
    std::function<void()> destroy_handler_;
    int focused_ = kNoId;
    QMetaObject::Connection focus_watch_;
    bool ended_ = false;
    int result_ = 0;
};

}  // namespace pw
