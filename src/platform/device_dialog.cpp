#include "platform/device_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QToolButton>

#include "platform/device_metrics.h"
#include "platform/key_filter.h"
#include "platform/qt_text.h"

namespace pw {
namespace {

QPixmap render_artwork(const QString& name, QSize size) {
    QSvgRenderer renderer(QStringLiteral(":/resources/artwork/%1.svg").arg(name));
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

}  // namespace

DeviceDialog::DeviceDialog(QWidget* device_screen, const DialogTemplate& dialog_template)
    : QWidget(device_screen), number_(dialog_template.number) {
    setObjectName(QStringLiteral("dialog%1").arg(number_));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("pw--DeviceDialog { background: white; }"));
    setGeometry(0, 0, kScreenWidth, kScreenHeight);
    build_navigation_bar(to_qstring(dialog_template.caption));
    for (const ControlTemplate& control : dialog_template.controls) build_control(control);
    hide();
}

void DeviceDialog::build_navigation_bar(const QString& caption) {
    auto* bar = new QWidget(this);
    bar->setGeometry(0, 0, kScreenWidth, kNavigationBarHeight);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("background: #1f4e8c; color: white;"));
    caption_label_ = new QLabel(caption, bar);
    caption_label_->setGeometry(6, 0, kScreenWidth - 46, kNavigationBarHeight);
    QFont bold = caption_label_->font();
    bold.setBold(true);
    caption_label_->setFont(bold);
    auto* ok = new QToolButton(bar);
    ok->setObjectName(QStringLiteral("navigation_ok"));
    ok->setText(QStringLiteral("ok"));
    ok->setGeometry(kScreenWidth - 36, 3, 32, kNavigationBarHeight - 6);
    ok->setStyleSheet(
        QStringLiteral("QToolButton { border: 1px solid white; border-radius: 3px; }"));
    connect(ok, &QToolButton::clicked, this, [this] { press(kIdOk); });
}

void DeviceDialog::build_control(const ControlTemplate& t) {
    const QRect rect(dialog_units_to_pixels(t.x),
                     kNavigationBarHeight + dialog_units_to_pixels(t.y),
                     dialog_units_to_pixels(t.width), dialog_units_to_pixels(t.height));
    const QString text = to_qstring(t.text);
    QWidget* widget = nullptr;
    switch (t.kind) {
        case ControlKind::label: {
            auto* label = new QLabel(text, this);
            label->setWordWrap(true);
            if (t.style & control_style::centred) label->setAlignment(Qt::AlignCenter);
            widget = label;
            break;
        }
        case ControlKind::edit: {
            auto* edit = new QLineEdit(text, this);
            if (t.max_length > 0) edit->setMaxLength(t.max_length);
            if (t.style & control_style::password) edit->setEchoMode(QLineEdit::Password);
            if (t.style & control_style::read_only) edit->setReadOnly(true);
            if (t.style & control_style::right_aligned) edit->setAlignment(Qt::AlignRight);
            if (t.style & control_style::numeric_filter) {
                edit->installEventFilter(new KeyFilter(edit, KeyFilter::Kind::numeric));
            } else if (t.style & control_style::digits_only) {
                edit->installEventFilter(new KeyFilter(edit, KeyFilter::Kind::digits));
            }
            widget = edit;
            break;
        }
        case ControlKind::button: {
            auto* button = new QPushButton(text, this);
            const int id = t.id;
            connect(button, &QPushButton::clicked, this, [this, id] { press(id); });
            widget = button;
            break;
        }
        case ControlKind::icon: {
            auto* icon = new QLabel(this);
            icon->setPixmap(render_artwork(text, rect.size()));
            widget = icon;
            break;
        }
    }
    widget->setGeometry(rect);
    if (t.style & control_style::hidden) widget->hide();
    if (t.id != kNoId) {
        widget->setObjectName(QStringLiteral("control%1").arg(t.id));
        controls_[t.id] = widget;
    }
}

QString DeviceDialog::caption() const {
    return caption_label_->text();
}

QWidget* DeviceDialog::control(int id) const {
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second;
}

QString DeviceDialog::text(int id) const {
    QWidget* widget = control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<QPushButton*>(widget)) return button->text();
    return {};
}

void DeviceDialog::set_text(int id, const QString& text) {
    QWidget* widget = control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setText(text);
    if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(text);
    if (auto* button = qobject_cast<QPushButton*>(widget)) button->setText(text);
}

void DeviceDialog::show_control(int id, bool shown) {
    if (QWidget* widget = control(id)) widget->setVisible(shown);
}

void DeviceDialog::enable(int id, bool enabled) {
    if (QWidget* widget = control(id)) widget->setEnabled(enabled);
}

bool DeviceDialog::is_shown(int id) const {
    QWidget* widget = control(id);
    return widget && !widget->isHidden();
}

void DeviceDialog::focus(int id) {
    if (QWidget* widget = control(id)) {
        widget->setFocus(Qt::OtherFocusReason);
        focused_ = id;
    }
}

int DeviceDialog::focused_id() const {
    return focused_;
}

void DeviceDialog::on_click(int id, std::function<void()> handler) {
    click_handlers_[id] = std::move(handler);
}

void DeviceDialog::on_destroy(std::function<void()> handler) {
    destroy_handler_ = std::move(handler);
}

void DeviceDialog::press(int id) {
    if (ended_) return;
    const auto handler = click_handlers_.find(id);
    if (handler != click_handlers_.end()) {
        handler->second();
    } else if (id == kIdOk || id == kIdCancel) {
        end(id);
    }
}

void DeviceDialog::type(int id, const QString& keys) {
    QWidget* widget = control(id);
    if (!widget) return;
    focus(id);
    for (const QChar c : keys) {
        QKeyEvent press_event(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press_event);
    }
}

void DeviceDialog::end(int result) {
    if (ended_) return;
    ended_ = true;
    result_ = result;
    if (destroy_handler_) destroy_handler_();
    hide();
    emit finished(result);
}

}  // namespace pw
