#pragma once

#include <QWidget>

namespace pw {

// The soft input panel: an 80-dot keypad strip above the bottom bar. Dialogs that take typed
// input raise it and lower it again; the keyboard button of the bottom bar toggles it. A desktop
// user may turn it off altogether; the physical keyboard always works.
class InputPanel : public QWidget {
    Q_OBJECT

  public:
    explicit InputPanel(QWidget* device_screen);
    ~InputPanel() override;

    // The program's one panel, or none before the window exists.
    static InputPanel* instance();

    void set_enabled(bool enabled);
    bool enabled() const { return enabled_; }
    void set_on(bool on);
    bool is_on() const { return on_; }

  signals:
    void changed(bool on);

  private:
    void press_key(const QString& key);

    bool enabled_ = true;
    bool on_ = false;
};

// The shell's operations on the panel; nothing happens without a panel or when it is turned off.
void show_input_panel();
void hide_input_panel();
bool input_panel_on();

// The strip at the foot of the screen that holds the keyboard button.
QWidget* make_bottom_bar(QWidget* parent);

}  // namespace pw
