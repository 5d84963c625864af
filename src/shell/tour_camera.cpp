/*
 * Grabs the shell's window, draws the visible popups over it and saves the result as a PNG. For a
 * menu popup, dialog or message box, the picture is arranged first, as a timer or a script, and
 * only then is the thing opened, since the picture has to be taken while it is up. Each of these
 * returns what take() reported, or false if the picture was never taken.
 */
#include "shell/tour_camera.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <iostream>

#include "platform/device_dialog.h"
#include "platform/menu_bar.h"
#include "platform/message_box.h"
#include "platform/ui_seam.h"
#include "shell/shell.h"

namespace pw {

bool TourCamera::take(const QString& name) {
    // Pending events, repaints among them, are handled first so that the picture shows the
    // window's present state.
    QApplication::processEvents();
    const QPixmap picture = with_open_popups(shell_.window().grab());
    const QString suffix = picture.devicePixelRatio() > 1.5 ? QStringLiteral("@2x") : QString();
    const QString path = QString::fromStdString((folder_ / "").string()) + name + suffix + ".png";
    if (!picture.save(path)) {
        std::cerr << "pursewell: cannot write " << path.toStdString() << "\n";
        return false;
    }
    return true;
}

bool TourCamera::take_menu_popup(int command, const QString& name) {
    QToolButton* button = shell_.window().menu_bar()->button_of(command);
    bool taken = false;
    // The callback writes to a local by reference, so it has to run before this method returns:
    // the press must still be waiting on the popup when the timer fires. Closing the popup ends
    // that wait.
    QTimer::singleShot(0, [&] {
        taken = take(name);
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    button->animateClick();
    return taken;
}

bool TourCamera::take_dialog(int number, const QString& name, const std::function<void()>& open,
                             const std::function<void(DeviceDialog&)>& fill) {
    bool taken = false;
    ui_seam::script_dialog(number, [&](DeviceDialog& dialog) {
        if (fill) fill(dialog);
        taken = take(name);
        // Cancelled whether or not the picture could be saved.
        dialog.end(kIdCancel);
    });
    open();
    return taken;
}

bool TourCamera::take_message(const std::u16string& text, const QString& name,
                              const std::function<void()>& open) {
    bool taken = false;
    ui_seam::script_message(text, MessageAnswer::cancel,
                            [&](DeviceMessageBox&) { taken = take(name); });
    open();
    return taken;
}

// Popups are windows of their own: they are drawn over the screen where they stand.
QPixmap TourCamera::with_open_popups(QPixmap picture) const {
    const QWidget& window = shell_.window();
    QPainter painter(&picture);
    for (QWidget* popup : QApplication::topLevelWidgets()) {
        if (popup->isVisible() && popup->windowType() == Qt::Popup) {
            // Going through screen coordinates gives the popup's place within the window: with the
            // window at (100, 50) and the popup at (130, 90), it is drawn at (30, 40).
            painter.drawPixmap(window.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))),
                               popup->grab());
        }
    }
    return picture;
}

void open_calendar(DeviceDialog& dialog, int id) {
    QWidget* picker = dialog.control(id);
    // Four dots in from the right edge at half height: (96, 10) in a picker of 100 by 20.
    const QPoint arrow(picker->width() - 4, picker->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, arrow, picker->mapToGlobal(arrow), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picker, &press);
}

}  // namespace pw
