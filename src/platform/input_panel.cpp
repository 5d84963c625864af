/*
 * Provides an on-screen keypad that types into whichever widget has the focus, and the bottom
 * strip whose button toggles it. The panel registers itself in one file-level pointer when built
 * and clears it when destroyed; the free functions and the button reach it through that pointer
 * and do nothing while it is null. After construction, showing and hiding go through set_on, which
 * applies the enabled switch and keeps the flag, the widget and the changed signal together. A
 * tapped key becomes a press and a release sent to the focus widget, which works because the keys
 * never take the focus themselves.
 */
#include "platform/input_panel.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QToolButton>

#include "platform/device_metrics.h"

namespace pw {
namespace {

// Does not own the panel; a panel built later takes the place of an earlier one.
InputPanel* the_panel = nullptr;

// These captions also identify the keys: press_key compares against them to tell the special keys
// from plain characters.
const QString kBackspace = QStringLiteral("←");
const QString kReturn = QStringLiteral("↵");
const QString kSpace = QStringLiteral("空格");

}  // namespace

InputPanel::InputPanel(QWidget* device_screen) : QWidget(device_screen) {
    setObjectName(QStringLiteral("input_panel"));
    setGeometry(0, kScreenHeight - kMenuBarHeight - kInputPanelHeight, kScreenWidth,
                kInputPanelHeight);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "pw--InputPanel { background: #c9d3df; border-top: 1px solid #8a99ad; }"
        "QToolButton { background: white; border: 1px solid #9aa9bd; border-radius: 3px; }"
        "QToolButton:pressed { background: #1f4e8c; color: white; }"));
    auto* keys = new QGridLayout(this);
    keys->setContentsMargins(3, 3, 3, 3);
    keys->setSpacing(2);
    const QStringList rows[] = {{"1", "2", "3", "4", "5", "6"},
                                {"7", "8", "9", "0", ".", "-"},
                                {kBackspace, kSpace, kReturn}};
    for (int row = 0; row < 3; ++row) {
        // The grid is six columns wide; the last row has three keys of two columns each, at
        // columns 0, 2 and 4.
        const int span = row == 2 ? 2 : 1;
        for (int column = 0; column < rows[row].size(); ++column) {
            auto* key = new QToolButton(this);
            key->setText(rows[row][column]);
            key->setFocusPolicy(Qt::NoFocus);  // the focus stays in the field being typed into
            key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            connect(key, &QToolButton::clicked, this,
                    [this, text = key->text()] { press_key(text); });
            keys->addWidget(key, row, column * span, 1, span);
        }
    }
    // Hidden explicitly, to agree with on_ being false; otherwise the panel would appear together
    // with its parent.
    hide();
    the_panel = this;
}

InputPanel::~InputPanel() {
    // A later panel may have registered since, and its pointer must stay.
    if (the_panel == this) the_panel = nullptr;
}

InputPanel* InputPanel::instance() {
    return the_panel;
}

// Turning the panel off lowers it too; turning it on again only permits showing and does not raise
// it.
void InputPanel::set_enabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) set_on(false);
}

void InputPanel::set_on(bool on) {
    // While the panel is disabled, a request to show counts as a request to hide.
    on = on && enabled_;
    // Shown again, it comes in front of whatever opened over it since.
    if (on) raise();
    // The signal goes out only on a real change, though a panel already on has still been raised
    // above.
    if (on == on_) return;
    on_ = on;
    setVisible(on);
    emit changed(on);
}

void InputPanel::press_key(const QString& key) {
    QWidget* target = QApplication::focusWidget();
    if (!target) return;
    // Character keys carry code 0, so the receiver knows them by their text alone, as a line edit
    // does.
    const int code = key == kBackspace ? Qt::Key_Backspace : key == kReturn ? Qt::Key_Return : 0;
    const QString text = key == kBackspace ? QString()
                         : key == kReturn  ? QStringLiteral("\r")
                         : key == kSpace   ? QStringLiteral(" ")
                                           : key;
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    // sendEvent returns after the event is handled and does not take ownership, so an event on the
    // stack will do.
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

void show_input_panel() {
    if (the_panel) the_panel->set_on(true);
}

void hide_input_panel() {
    if (the_panel) the_panel->set_on(false);
}

bool input_panel_on() {
    return the_panel && the_panel->is_on();
}

// The parent owns the bar and must already have its height, since the bar is placed once from it.
QWidget* make_bottom_bar(QWidget* parent) {
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("bottom_bar"));
    bar->setGeometry(0, parent->height() - kMenuBarHeight, kScreenWidth, kMenuBarHeight);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(
        QStringLiteral("#bottom_bar { background: #dfe6ef; border-top: 1px solid #9aa9bd; }"));
    auto* keyboard = new QToolButton(bar);
    keyboard->setObjectName(QStringLiteral("keyboard_button"));
    keyboard->setText(QStringLiteral("⌨"));
    keyboard->setToolTip(QStringLiteral("输入面板"));
    keyboard->setFocusPolicy(Qt::NoFocus);
    keyboard->setAutoRaise(true);
    keyboard->setGeometry(kScreenWidth - 28, 1, 26, kMenuBarHeight - 2);
    QObject::connect(keyboard, &QToolButton::clicked, bar, [] {
        // Looked up at each click, so the bar may be built before the panel.
        if (InputPanel* panel = InputPanel::instance()) panel->set_on(!panel->is_on());
    });
    // Settled once, from the panel's state at this moment; with no panel yet the button shows.
    keyboard->setVisible(!InputPanel::instance() || InputPanel::instance()->enabled());
    return bar;
}

}  // namespace pw
