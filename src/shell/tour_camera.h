#pragma once

#include <QPixmap>
#include <QString>
#include <filesystem>
#include <functional>
#include <string>

namespace pw {

class DeviceDialog;
class Shell;

// Photographs the program's window for the screenshot tour, with the popups that stand over it,
// and opens dialogs, message boxes and popups to photograph them before they are cancelled.
class TourCamera {
  public:
    TourCamera(const std::filesystem::path& folder, Shell& shell)
        : folder_(folder), shell_(shell) {}

    // The window as it stands, saved as NAME.png (NAME@2x.png at scale 2).
    bool take(const QString& name);
    // The menu-bar button holding `command` pressed, and its popup photographed while it waits.
    bool take_menu_popup(int command, const QString& name);
    // Opens dialog `number` through `open` and photographs it, after `fill`, before it is
    // cancelled.
    bool take_dialog(int number, const QString& name, const std::function<void()>& open,
                     const std::function<void(DeviceDialog&)>& fill = {});
    // Photographs the message box that `open` brings, then answers it "取消".
    bool take_message(const std::u16string& text, const QString& name,
                      const std::function<void()>& open);

  private:
    QPixmap with_open_popups(QPixmap picture) const;

    std::filesystem::path folder_;
    Shell& shell_;
};

// Taps the date picker's arrow, as the user opens its calendar.
void open_calendar(DeviceDialog& dialog, int id);

}  // namespace pw
