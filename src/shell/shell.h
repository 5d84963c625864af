#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/device_window.h"
#include "shell/product_texts.h"
#include "shell/shell_state.h"
#include "store/device_paths.h"
#include "store/store.h"

class QPainter;

namespace pw {

// The main window's logic: the screens, the command table, the painted summary and the way out.
class Shell : public QObject {
    Q_OBJECT

  public:
    Shell(Store& store, DevicePaths paths, ProductTexts texts);

    DeviceWindow& window() { return window_; }
    ShellState& state() { return state_; }
    const ProductTexts& texts() const { return texts_; }

    // The command table: what a button, menu item or picture with this id does.
    void dispatch(int command);

    void show_main_screen();
    void clear_screen();
    void set_menu_bar(int number);
    void repaint();

  signals:
    // The program ends with this code (the exit button saved first).
    void quit_requested(int code);

  private:
    void exit_program();
    void open_about();
    void open_help();
    void paint_summary(QPainter& painter);

    Store& store_;
    DevicePaths paths_;
    ProductTexts texts_;
    ShellState state_;
    DeviceWindow window_;
    std::unordered_map<int, std::function<void()>> commands_;
    std::vector<QWidget*> screen_widgets_;
};

}  // namespace pw
