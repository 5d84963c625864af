#include "platform/focus_cycle.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace pw {
namespace {

// The widget that takes the focus for `widget`: a spin box hands it to its edit, an editable combo
// box's edit to the combo box.
QWidget* focus_target(QWidget* widget) {
    while (QWidget* proxy = widget->focusProxy()) widget = proxy;
    return widget;
}

// The controls Tab stops at, in focus-chain order.
std::vector<QWidget*> tab_stops(QWidget& container) {
    std::vector<QWidget*> stops;
    for (QWidget* widget = container.nextInFocusChain(); widget && widget != &container;
         widget = widget->nextInFocusChain()) {
        if (!container.isAncestorOf(widget) || !widget->isVisible()) continue;
        QWidget* target = focus_target(widget);
        if (!target->isEnabled() || !(target->focusPolicy() & Qt::TabFocus)) continue;
        if (std::find(stops.begin(), stops.end(), target) == stops.end()) stops.push_back(target);
    }
    return stops;
}

}  // namespace

bool move_focus_within(QWidget& container, bool next) {
    const std::vector<QWidget*> stops = tab_stops(container);
    if (stops.empty()) return true;
    const QWidget* now = QApplication::focusWidget();
    const auto at = std::find_if(stops.begin(), stops.end(), [now](const QWidget* stop) {
        return stop == now || stop->isAncestorOf(now);
    });
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    std::ptrdiff_t index = next ? 0 : count - 1;  // from the container itself: the first or last
    if (at != stops.end()) index = ((at - stops.begin()) + (next ? 1 : count - 1)) % count;
    stops[static_cast<size_t>(index)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool click_focused_button(QWidget& container) {
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (!button || !container.isAncestorOf(button)) return false;
    button->click();
    return true;
}

}  // namespace pw
