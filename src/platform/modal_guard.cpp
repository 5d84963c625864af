#include "platform/modal_guard.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <vector>

#include "platform/input_panel.h"

namespace pw {
namespace {

std::vector<QPointer<QWidget>>& guarded() {
    static std::vector<QPointer<QWidget>> stack;
    return stack;
}

bool is_input(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return true;
        default:
            return false;
    }
}

bool within(const QWidget* outer, const QWidget* widget) {
    return outer && (outer == widget || outer->isAncestorOf(widget));
}

// Popups (a combo's list, a date picker's calendar, a popup menu) and file choices are windows of
// their own that the dialog opened; the keypad and its button type into the dialog.
bool always_takes_input(const QWidget* widget) {
    const QWidget* window = widget->window();
    if (window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip) return true;
    if (qobject_cast<const QDialog*>(window)) return true;
    if (within(InputPanel::instance(), widget)) return true;
    return widget->objectName() == QLatin1String("keyboard_button");
}

class InputBlocker : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!is_input(event->type()) || !receiver->isWidgetType()) return false;
        const auto* widget = static_cast<const QWidget*>(receiver);
        const QWidget* modal = modal_widget();
        if (!modal || within(modal, widget) || always_takes_input(widget)) return false;
        event->accept();
        return true;
    }
};

// The keys go to `wanted` when it is inside the modal widget, else to where the modal widget had
// its focus last, else to the modal widget itself.
void focus_into(QWidget& modal, QWidget* wanted) {
    QWidget* target = within(&modal, wanted) ? wanted : modal.focusWidget();
    (target ? target : &modal)->setFocus(Qt::OtherFocusReason);
}

// Qt gives the focus to a tapped widget before any filter sees the tap: a tap beneath the dialog
// would take the keys away from it. The focus goes back at once.
void keep_focus_inside(QWidget* left, QWidget* now) {
    QWidget* modal = modal_widget();
    // A dialog that is ending hides first: the focus may then go where Qt sends it.
    if (!modal || !modal->isVisible() || !now || within(modal, now) || always_takes_input(now))
        return;
    focus_into(*modal, left);
}

// Installed with the first guard and kept: with no guard up it lets everything through.
void install_blocker_once() {
    static bool installed = false;
    if (installed) return;
    auto* blocker = new InputBlocker(qApp);
    qApp->installEventFilter(blocker);
    QObject::connect(qApp, &QApplication::focusChanged, blocker, keep_focus_inside);
    installed = true;
}

}  // namespace

ModalGuard::ModalGuard(QWidget* modal) : focus_before_(QApplication::focusWidget()) {
    guarded().emplace_back(modal);
    install_blocker_once();
    // Keys go where the focus is: bring it in from the screen beneath.
    if (!within(modal, QApplication::focusWidget())) focus_into(*modal, nullptr);
}

// Guards live in the scope of the wait they guard, so the newest ends first.
ModalGuard::~ModalGuard() {
    guarded().pop_back();
    if (focus_before_ && focus_before_->isVisible() && focus_before_->isEnabled())
        focus_before_->setFocus(Qt::OtherFocusReason);
}

QWidget* modal_widget() {
    const std::vector<QPointer<QWidget>>& stack = guarded();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (*it) return *it;
    }
    return nullptr;
}

}  // namespace pw
