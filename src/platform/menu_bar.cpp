/*
 * Builds a row of buttons from a template and turns taps, popup choices and keyboard choices into
 * one callback with a command number. The constructor fills three records side by side: the
 * entries keep the buttons in order for the keyboard menu, and two maps lead from a command to its
 * action and its button. A button that is a command itself also gets an action, owned by the bar;
 * that ownership is what later tells it from a popup's item.
 */
#include "platform/menu_bar.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <algorithm>

#include "platform/device_metrics.h"
#include "platform/modal_guard.h"
#include "platform/qt_text.h"

namespace pw {

namespace {

// The bar sits at the foot of the screen: its popups open upward from the button, and stay inside
// the device screen sideways.
void open_above(QToolButton* button, QMenu* popup) {
    // The popup is not on the screen yet, so its size comes from the hint.
    const QSize size = popup->sizeHint();
    const QWidget* screen = button->window();
    const int screen_left = screen->mapToGlobal(QPoint(0, 0)).x();
    // Its own height above the button's top edge: a popup 90 high over a button at y 300 opens at
    // 210 and ends at the button.
    QPoint at = button->mapToGlobal(QPoint(0, -size.height()));
    // In a window 240 wide at x 0, a popup 100 wide from a button at x 200 is moved left to 140.
    at.setX(std::clamp(at.x(), screen_left, screen_left + screen->width() - size.width()));
    popup->exec(at);
    // exec() returns once the popup has closed. The popup took the mouse release, so the button
    // would otherwise stay pressed.
    button->setDown(false);
}

}  // namespace

MenuBar::MenuBar(QWidget* parent, const MenuBarTemplate& bar, std::function<void(int)> on_command)
    : QWidget(parent), number_(bar.number), on_command_(std::move(on_command)) {
    setObjectName(QStringLiteral("menubar%1").arg(number_));
    // Without this attribute a QWidget subclass does not paint the style sheet's background; in
    // the sheet, "pw--MenuBar" is Qt's spelling of pw::MenuBar.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("pw--MenuBar { background: #dfe6ef; border-top: 1px solid #9aa9bd; }"
                       "QToolButton { border: none; padding: 0 6px; color: #10243f; }"
                       "QToolButton:pressed { background: #1f4e8c; color: white; }"
                       "QToolButton::menu-indicator { image: none; width: 0; }"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(0);
    for (const MenuButtonTemplate& button_template : bar.buttons) {
        auto* button = new QToolButton(this);
        button->setText(to_qstring(button_template.text));
        button->setFixedHeight(kMenuBarHeight - 2);
        // Tapped, or reached from the keyboard through F10: no Tab stop without a mark.
        button->setFocusPolicy(Qt::NoFocus);
        if (button_template.popup.empty()) {
            // Copied out because the callback outlives the loop's reference into the template.
            const int command = button_template.command;
            connect(button, &QToolButton::clicked, this, [this, command] { on_command_(command); });
            // This action is in no menu and triggers nothing. It lets the lookups know the
            // command, and as it is not checkable, set_checked() passes over it.
            auto* action = new QAction(button->text(), this);
            actions_[command] = action;
            buttons_[command] = button;
            entries_.push_back({button, nullptr, command});
        } else {
            auto* popup = new QMenu(button);
            popup->setTitle(button->text());
            entries_.push_back({button, popup, 0});
            for (const MenuItemTemplate& item : button_template.popup) {
                QAction* action = popup->addAction(to_qstring(item.text));
                action->setCheckable(item.checkable);
                action->setChecked(item.checked);
                const int command = item.command;
                connect(action, &QAction::triggered, this,
                        [this, command] { on_command_(command); });
                actions_[command] = action;
                buttons_[command] = button;
            }
            // On the press and not the click, so the popup opens without waiting for the release.
            connect(button, &QToolButton::pressed, this,
                    [button, popup] { open_above(button, popup); });
        }
        layout->addWidget(button);
    }
    layout->addStretch();
}

void MenuBar::open_from_keyboard() {
    // A dialog or message box that waits for the user keeps the bar shut.
    if (modal_widget()) return;
    QMenu menu(this);
    for (const Entry& entry : entries_) {
        if (entry.popup) {
            // The popup itself is added, not a copy, so its items keep their check marks and
            // connections. addMenu() takes no ownership: the popup stays with its button when this
            // menu goes.
            menu.addMenu(entry.popup);
        } else {
            const int command = entry.command;
            connect(menu.addAction(entry.button->text()), &QAction::triggered, this,
                    [this, command] { on_command_(command); });
        }
    }
    menu.exec(mapToGlobal(QPoint(0, -menu.sizeHint().height())));
}

bool MenuBar::is_checked(int command) const {
    const auto found = actions_.find(command);
    return found != actions_.end() && found->second->isChecked();
}

void MenuBar::set_checked(int command, bool checked) {
    const auto found = actions_.find(command);
    // Unknown and uncheckable commands are ignored. setChecked() does not emit triggered, so no
    // command is sent.
    if (found != actions_.end() && found->second->isCheckable()) found->second->setChecked(checked);
}

QToolButton* MenuBar::button_of(int command) const {
    const auto found = buttons_.find(command);
    return found == buttons_.end() ? nullptr : found->second;
}

QAction* MenuBar::popup_item_of(int command) const {
    const auto found = actions_.find(command);
    // Items made by popup->addAction() belong to the popup; an action owned by the bar stands for
    // a plain button.
    if (found == actions_.end() || found->second->parent() == this) return nullptr;
    return found->second;
}

QStringList MenuBar::button_texts() const {
    QStringList texts;
    // Children come in the order they were created, which is the template's order.
    for (const auto* button : findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        texts << button->text();
    }
    return texts;
}

}  // namespace pw
