#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "platform/menu_template.h"

class QLabel;
class QPainter;

namespace pw {

class InputPanel;
class MenuBar;

// The client area under the navigation bar: screens put their child windows here, and the
// shell paints its summary lines on it.
class ClientArea : public QWidget {
    Q_OBJECT

  public:
    explicit ClientArea(QWidget* parent);
    std::function<void(QPainter&)> paint;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// The desktop window that is the handheld's screen: navigation bar, client area with the menu bar
// at its foot. Closing it is the exit button: it asks `on_close` instead of closing.
class DeviceWindow : public QWidget {
    Q_OBJECT

  public:
    explicit DeviceWindow(const QString& title);

    // The whole 240 × 320 screen: full-screen dialogs are its children.
    QWidget* screen() const { return screen_; }
    ClientArea* client() const { return client_; }
    MenuBar* menu_bar() const { return menu_bar_; }
    InputPanel* input_panel() const { return input_panel_; }

    void set_menu_bar(const MenuBarTemplate& bar, std::function<void(int)> on_command);
    void remove_menu_bar();

    std::function<void()> on_close;

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Alt pressed and let go with no other key between opens the menu bar.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void open_menu_bar();

    QWidget* screen_;
    ClientArea* client_;
    QWidget* bottom_bar_;
    InputPanel* input_panel_;
    MenuBar* menu_bar_ = nullptr;
    bool alt_alone_ = false;  // Alt is down and no other key came since
};

}  // namespace pw
