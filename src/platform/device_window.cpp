/*
 * Builds the fixed-size window that stands for the handheld's screen and routes its keyboard and
 * close events. The constructor puts the caption, client area, input panel and bottom bar on one
 * screen widget; the menu bar comes later, through set_menu_bar, and may be absent. An event
 * filter on the whole application watches for a lone Alt without consuming a key, and leads to the
 * same open_menu_bar as the F10 shortcut. A close request is turned into a call of on_close.
 */
#include "platform/device_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QShortcut>

#include "platform/caption_bar.h"
#include "platform/deferred_delete.h"
#include "platform/device_metrics.h"
#include "platform/input_panel.h"
#include "platform/menu_bar.h"
#include "platform/popup_placement.h"

namespace pw {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("client_area"));
    // A plain child widget shows its parent through; with auto-fill Qt paints the palette's Window
    // colour first, so paint draws on white.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void ClientArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (paint) paint(painter);
}

DeviceWindow::DeviceWindow(const QString& title) {
    setWindowTitle(title);
    setFixedSize(kScreenWidth, kScreenHeight);
    screen_ = new QWidget(this);
    screen_->setGeometry(0, 0, kScreenWidth, kScreenHeight);
    QLabel* navigation = make_caption_bar(title, screen_);
    navigation->setObjectName(QStringLiteral("navigation_bar"));
    navigation->setGeometry(0, 0, kScreenWidth, kNavigationBarHeight);
    client_ = new ClientArea(screen_);
    client_->setGeometry(0, kNavigationBarHeight, kScreenWidth,
                         kScreenHeight - kNavigationBarHeight);
    input_panel_ = new InputPanel(screen_);
    bottom_bar_ = make_bottom_bar(screen_);
    keep_popups_inside(this, screen_);
    // F10 reaches the menu bar as on a desktop; so does Alt pressed and let go alone.
    auto* menu_key = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menu_key, &QShortcut::activated, this, &DeviceWindow::open_menu_bar);
    qApp->installEventFilter(this);
}

void DeviceWindow::open_menu_bar() {
    if (menu_bar_) menu_bar_->open_from_keyboard();
}

bool DeviceWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!key || !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this)
        return false;
    const auto* pressed = static_cast<const QKeyEvent*>(event);
    // A held Alt can repeat as release and press pairs, which would open the menu while the key is
    // still down.
    if (pressed->isAutoRepeat()) return false;
    if (event->type() == QEvent::KeyPress) {
        // Any other press clears the flag: Alt, F, then Alt let go opens nothing.
        alt_alone_ = pressed->key() == Qt::Key_Alt;
    } else if (pressed->key() == Qt::Key_Alt && alt_alone_) {
        // Cleared before opening, because Qt offers an unaccepted release to the parent widgets
        // too, and each delivery passes this filter again.
        alt_alone_ = false;
        open_menu_bar();
    }
    return false;
}

void DeviceWindow::set_menu_bar(const MenuBarTemplate& bar, std::function<void(int)> on_command) {
    remove_menu_bar();
    // The bar's buttons stand left of the keyboard button.
    menu_bar_ = new MenuBar(bottom_bar_, bar, std::move(on_command));
    menu_bar_->setGeometry(0, 0, kScreenWidth - 30, kMenuBarHeight);
    // A child added to a parent already on screen stays hidden until shown.
    menu_bar_->show();
}

void DeviceWindow::remove_menu_bar() {
    if (menu_bar_) remove_widget_later(menu_bar_);
    // Cleared at once, so open_menu_bar cannot reach a bar that is on its way out.
    menu_bar_ = nullptr;
}

void DeviceWindow::closeEvent(QCloseEvent* event) {
    // The close box is the exit button: the shell saves, then quits.
    event->ignore();
    // With no handler set the window just stays open, as the event is already ignored.
    if (on_close) on_close();
}

}  // namespace pw
