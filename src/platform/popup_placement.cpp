#include "platform/popup_placement.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace pw {
namespace {

bool is_popup_or_tip(const QWidget* widget) {
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Popup || type == Qt::ToolTip;
}

// The window a popup belongs to: a popup opened from another popup (the month list of a
// calendar) belongs where the first one does.
const QWidget* owner_window(const QWidget* popup) {
    const QWidget* owner = popup->parentWidget();
    while (owner && is_popup_or_tip(owner->window())) owner = owner->window()->parentWidget();
    return owner ? owner->window() : nullptr;
}

// Watches every window that shows: the popups and tooltips of the device window are moved inside
// its screen.
class PopupKeeper : public QObject {
  public:
    PopupKeeper(QWidget* device_window, QWidget* device_screen)
        : QObject(device_window), device_window_(device_window), device_screen_(device_screen) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A tooltip that is shown again for another text only moves.
        if ((event->type() == QEvent::Show || event->type() == QEvent::Move) &&
            watched->isWidgetType()) {
            keep_inside(static_cast<QWidget*>(watched));
        }
        return false;
    }

  private:
    void keep_inside(QWidget* popup) const {
        if (!is_popup_or_tip(popup) || owner_window(popup) != device_window_) return;
        const QRect screen(device_screen_->mapToGlobal(QPoint(0, 0)), device_screen_->size());
        QRect wanted = popup->geometry();
        // Narrowed to the screen, wrapped text needs more lines.
        if (wanted.width() > screen.width() && popup->hasHeightForWidth())
            wanted.setHeight(popup->heightForWidth(screen.width()));
        const QRect placed = place_inside(wanted, screen);
        if (placed != popup->geometry()) popup->setGeometry(placed);
    }

    QWidget* device_window_;
    QWidget* device_screen_;
};

}  // namespace

QRect place_inside(QRect wanted, QRect screen) {
    const QSize size = wanted.size().boundedTo(screen.size());
    const int x = std::clamp(wanted.x(), screen.left(), screen.right() + 1 - size.width());
    const int y = std::clamp(wanted.y(), screen.top(), screen.bottom() + 1 - size.height());
    return {QPoint(x, y), size};
}

void keep_popups_inside(QWidget* device_window, QWidget* device_screen) {
    new PopupKeeper(device_window, device_screen);
}

}  // namespace pw
