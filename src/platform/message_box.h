#pragma once

#include <QWidget>
#include <optional>

#include "common/user_message.h"
#include "platform/message_answer.h"

class QPushButton;

namespace pw {

// A message box as the handheld draws it: a frame inside the device screen, centred over the
// client area and never wider than the screen, with the device's caption bar, the icon beside the
// text and "确定" (and "取消") under it. The box covers the whole screen with a transparent
// layer, so nothing beneath takes a tap while it is up; Enter answers the button with the focus
// ("确定" at first), Esc "取消" (or "确定" when that is the only button).
class DeviceMessageBox : public QWidget {
    Q_OBJECT

  public:
    DeviceMessageBox(QWidget* device_screen, const UserMessage& message, MessageButtons buttons);

    // The visible box, in the device screen's coordinates.
    QRect frame_geometry() const;
    QString caption() const;
    QString text() const;
    QPushButton* button(MessageAnswer answer) const;

    // What a tap on the button does.
    void press(MessageAnswer answer);
    std::optional<MessageAnswer> answer() const { return answer_; }

  signals:
    void answered(MessageAnswer answer);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    QWidget* build_frame(const UserMessage& message, MessageButtons buttons);
    void place_buttons(QSize frame);

    QWidget* frame_ = nullptr;
    QString caption_;
    QString text_;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::optional<MessageAnswer> answer_;
};

}  // namespace pw
