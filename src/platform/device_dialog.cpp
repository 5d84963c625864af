#include "platform/device_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "platform/artwork.h"
#include "platform/device_metrics.h"
#include "platform/input_panel.h"
#include "platform/key_filter.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"

namespace pw {
namespace {}  // namespace

namespace {

// The body between the navigation bar and the bottom bar, less the input panel when it is on.
int visible_body_height(bool panel_on) {
    const int body = kScreenHeight - kNavigationBarHeight - kMenuBarHeight;
    return panel_on ? body - kInputPanelHeight : body;
}

}  // namespace

DeviceDialog::DeviceDialog(QWidget* device_screen, const DialogTemplate& dialog_template)
    : QWidget(device_screen),
      number_(dialog_template.number),
      lowers_input_panel_(dialog_template.lowers_input_panel),
      scrolls_with_input_panel_(dialog_template.scrolls_with_input_panel),
      content_height_(dialog_units_to_pixels(dialog_template.height)) {
    setObjectName(QStringLiteral("dialog%1").arg(number_));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("pw--DeviceDialog { background: white; }"));
    setGeometry(0, 0, kScreenWidth, kScreenHeight);
    build_navigation_bar(to_qstring(dialog_template.caption));
    body_ = new QWidget(this);
    content_ = new QWidget(body_);
    for (const ControlTemplate& control : dialog_template.controls) build_control(control);
    make_bottom_bar(this);
    scroll_bar_ = new QScrollBar(Qt::Vertical, body_);
    scroll_bar_->hide();
    connect(scroll_bar_, &QScrollBar::actionTriggered, this, [this](int action) {
        if (action == QAbstractSlider::SliderSingleStepSub ||
            action == QAbstractSlider::SliderPageStepSub) {
            scroll_line_up();
        } else if (action == QAbstractSlider::SliderSingleStepAdd ||
                   action == QAbstractSlider::SliderPageStepAdd) {
            scroll_line_down();
        }
        // Dragging the thumb does nothing: the bar always shows the position.
        scroll_bar_->setSliderPosition(scroll_.position);
    });
    if (InputPanel* panel = InputPanel::instance()) {
        connect(panel, &InputPanel::changed, this, &DeviceDialog::panel_changed);
    }
    scroll_ = panel_scroll_for(content_height_, visible_body_height(input_panel_on()));
    place_content();
    // A tap into a field moves the focus as much as the code does.
    focus_watch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (const auto& [id, widget] : controls_) {
            if (widget == now) focused_ = id;
        }
    });
    hide();
}

// The controls go with the base class, after the members: stop watching the focus first.
DeviceDialog::~DeviceDialog() {
    disconnect(focus_watch_);
}

void DeviceDialog::open_input_panel() {
    if (lowers_input_panel_) {
        hide_input_panel();
    } else if (takes_typed_input_) {
        raised_input_panel_ = true;
        show_input_panel();
    }
    // Tall dialogs apply the panel's state once at the end of their start-up.
    panel_changed(input_panel_on());
}

void DeviceDialog::panel_changed(bool on) {
    if (!scrolls_with_input_panel_) return;
    scroll_ = panel_scroll_for(content_height_, visible_body_height(on));
    scroll_bar_->setVisible(on);
    place_content();
}

void DeviceDialog::place_content() {
    const int visible = visible_body_height(input_panel_on());
    body_->setGeometry(0, kNavigationBarHeight, kScreenWidth, visible);
    content_->setGeometry(0, -scroll_.offset(), kScreenWidth, std::max(content_height_, visible));
    scroll_bar_->setGeometry(kScreenWidth - 12, 0, 12, visible);
    scroll_bar_->setRange(0, scroll_.maximum);
    scroll_bar_->setValue(scroll_.position);
    scroll_bar_->raise();
}

bool DeviceDialog::scroll_bar_shown() const {
    return !scroll_bar_->isHidden();
}

void DeviceDialog::scroll_line_up() {
    if (scroll_up(scroll_)) place_content();
}

void DeviceDialog::scroll_line_down() {
    if (scroll_down(scroll_)) place_content();
}

void DeviceDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The panel stays above whatever opens while it is on.
    if (InputPanel* panel = InputPanel::instance(); panel && panel->is_on()) panel->raise();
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
    const QRect rect(dialog_units_to_pixels(t.x), dialog_units_to_pixels(t.y),
                     dialog_units_to_pixels(t.width), dialog_units_to_pixels(t.height));
    const QString text = to_qstring(t.text);
    QWidget* widget = nullptr;
    switch (t.kind) {
        case ControlKind::label: {
            auto* label = new QLabel(text, content_);
            label->setWordWrap(true);
            if (t.style & control_style::centred) label->setAlignment(Qt::AlignCenter);
            widget = label;
            break;
        }
        case ControlKind::edit: {
            auto* edit = new QLineEdit(text, content_);
            takes_typed_input_ = true;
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
            auto* button = new QPushButton(text, content_);
            const int id = t.id;
            connect(button, &QPushButton::clicked, this, [this, id] { press(id); });
            widget = button;
            break;
        }
        case ControlKind::drop_down_list: {
            auto* list = new QComboBox(content_);
            list->setEditable(false);
            // The template gives the height of the opened list; the closed box is one line.
            widget = list;
            break;
        }
        case ControlKind::date_picker: {
            auto* picker = new QDateEdit(content_);
            picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
            picker->setCalendarPopup(true);
            widget = picker;
            break;
        }
        case ControlKind::icon: {
            auto* icon = new QLabel(content_);
            icon->setPixmap(artwork_pixmap(text, rect.size(), qApp->devicePixelRatio()));
            widget = icon;
            break;
        }
    }
    widget->setGeometry(t.kind == ControlKind::drop_down_list
                            ? QRect(rect.topLeft(), QSize(rect.width(), 22))
                            : rect);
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
    if (found != controls_.end()) return found->second;
    // Ids are scoped to their dialog: asking for another dialog's control is a mistake.
    ui_seam::report_failure("dialog " + std::to_string(number_) + " has no control " +
                            std::to_string(id));
    return nullptr;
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

void DeviceDialog::set_items(int id, const QStringList& items) {
    if (auto* list = qobject_cast<QComboBox*>(control(id))) {
        list->clear();
        list->addItems(items);
    }
}

void DeviceDialog::select(int id, int index) {
    if (auto* list = qobject_cast<QComboBox*>(control(id))) list->setCurrentIndex(index);
}

int DeviceDialog::selected(int id) const {
    auto* list = qobject_cast<QComboBox*>(control(id));
    return list ? list->currentIndex() : -1;
}

QString DeviceDialog::selected_text(int id) const {
    auto* list = qobject_cast<QComboBox*>(control(id));
    return list ? list->currentText() : QString();
}

void DeviceDialog::set_date(int id, const Date& date) {
    if (auto* picker = qobject_cast<QDateEdit*>(control(id))) {
        picker->setDate(QDate(date.year, date.month, date.day));
    }
}

Date DeviceDialog::date(int id) const {
    auto* picker = qobject_cast<QDateEdit*>(control(id));
    if (!picker) return {};
    const QDate chosen = picker->date();
    return make_date(chosen.year(), chosen.month(), chosen.day());
}

void DeviceDialog::install_numeric_filter(int id) {
    if (QWidget* edit = control(id))
        edit->installEventFilter(new KeyFilter(edit, KeyFilter::Kind::numeric));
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
    // The navigation bar's "ok" is always there; any other button must be one the user can tap.
    if (id != kIdOk) {
        QWidget* button = control(id);
        if (!button) return;
        if (button->isHidden() || !button->isEnabled()) {
            ui_seam::report_failure("button " + std::to_string(id) + " of dialog " +
                                    std::to_string(number_) + " is hidden or disabled");
            return;
        }
    }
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
    if (raised_input_panel_) hide_input_panel();
    hide();
    emit finished(result);
}

}  // namespace pw
