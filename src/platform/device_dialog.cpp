#include "platform/device_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>

#include "platform/artwork.h"
#include "platform/device_metrics.h"
#include "platform/dialog_controls.h"
#include "platform/focus_cycle.h"
#include "platform/input_panel.h"
#include "platform/key_filter.h"
#include "platform/qt_text.h"
#include "platform/ui_seam.h"

namespace pw {

namespace {

// Where the lowest control of a template ends, in dialog units: what must come into sight.
int lowest_control_bottom(const DialogTemplate& dialog_template) {
    int bottom = 0;
    for (const ControlTemplate& control : dialog_template.controls)
        bottom = std::max(bottom, control.y + control.height);
    return bottom;
}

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
      // A full-screen dialog whose foot the input panel covers scrolls like the tall ones, so
      // that its buttons can be brought into sight.
      scrolls_with_input_panel_(dialog_template.scrolls_with_input_panel ||
                                (dialog_template.full_screen &&
                                 dialog_units_to_pixels(lowest_control_bottom(dialog_template)) >
                                     visible_body_height(true))),
      full_screen_(dialog_template.full_screen),
      default_id_(dialog_template.default_id),
      escape_id_(dialog_template.escape_id),
      content_height_(dialog_units_to_pixels(dialog_template.height)) {
    setObjectName(QStringLiteral("dialog%1").arg(number_));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(full_screen_ ? QStringLiteral("pw--DeviceDialog { background: white; }")
                               : QStringLiteral("pw--DeviceDialog { background: white; "
                                                "border: 1px solid #1f4e8c; }"));
    // A dialog that is not full-screen stands at its own place with its caption bar on top.
    setGeometry(full_screen_ ? QRect(0, 0, kScreenWidth, kScreenHeight)
                             : QRect(dialog_units_to_pixels(dialog_template.x),
                                     dialog_units_to_pixels(dialog_template.y),
                                     dialog_units_to_pixels(dialog_template.width),
                                     kNavigationBarHeight + content_height_));
    build_navigation_bar(to_qstring(dialog_template.caption));
    body_ = new QWidget(this);
    content_ = new QWidget(body_);
    for (const ControlTemplate& control : dialog_template.controls) build_control(control);
    if (full_screen_) make_bottom_bar(this);
    scroll_bar_ = new QScrollBar(Qt::Vertical, body_);
    scroll_bar_->setFocusPolicy(Qt::NoFocus);  // a tap, the wheel or a field's focus scrolls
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
    focus_watch_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* now) {
            show_from_its_start(before);
            for (const auto& [id, widget] : controls_) {
                if (now && (widget == now || widget->isAncestorOf(now))) focus_moved_to(id);
            }
        });
    hide();
}

// A field the focus leaves shows its text from the first character again, as a figure is read:
// Tab through a long result must not leave its leading digits out of sight.
void DeviceDialog::show_from_its_start(QWidget* left) {
    auto* edit = qobject_cast<QLineEdit*>(left);
    if (edit && isAncestorOf(edit)) edit->setCursorPosition(0);
}

// The controls go with the base class, after the members: stop watching the focus first.
DeviceDialog::~DeviceDialog() {
    disconnect(focus_watch_);
}

void DeviceDialog::open_input_panel() {
    home_top_ = y();  // where its screen put it
    if (lowers_input_panel_) {
        hide_input_panel();
    } else if (raises_input_panel_) {
        raised_input_panel_ = true;
        show_input_panel();
    } else if (input_panel_on()) {
        // Left as it is, but not hidden behind the dialog.
        show_input_panel();
    }
    // Tall dialogs apply the panel's state once at the end of their start-up.
    panel_changed(input_panel_on());
}

void DeviceDialog::panel_changed(bool on) {
    if (!full_screen_) {
        keep_above_input_panel(on);
        return;
    }
    if (!scrolls_with_input_panel_) return;
    scroll_ = panel_scroll_for(content_height_, visible_body_height(on));
    // Desktop fonts make some dialogs a little taller than the screen even with the panel down:
    // the bar then stays, so that the buttons at the foot can be brought into sight.
    scroll_bar_->setVisible(scroll_.maximum > 0);
    place_content();
}

// A dialog at its own place moves up while the input panel is on, as far as its foot needs and
// no further than the top of the screen, so that its buttons stay in sight.
void DeviceDialog::keep_above_input_panel(bool on) {
    const int panel_top = kScreenHeight - kMenuBarHeight - kInputPanelHeight;
    move(x(), on ? std::max(0, std::min(home_top_, panel_top - height())) : home_top_);
}

void DeviceDialog::place_content() {
    const int visible = full_screen_ ? visible_body_height(input_panel_on()) : content_height_;
    body_->setGeometry(0, kNavigationBarHeight, width(), visible);
    content_->setGeometry(0, -scroll_.offset(), width(), std::max(content_height_, visible));
    scroll_bar_->setGeometry(width() - 12, 0, 12, visible);
    scroll_bar_->setRange(0, scroll_.maximum);
    scroll_bar_->setPageStep(1);  // the thumb is one step of the range, as on the handheld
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

void DeviceDialog::wheelEvent(QWheelEvent* event) {
    if (!scroll_bar_shown()) return QWidget::wheelEvent(event);
    const int notches = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    for (int step = 0; step < std::abs(notches); ++step) {
        if (notches > 0) {
            scroll_line_up();
        } else {
            scroll_line_down();
        }
    }
    event->accept();
}

void DeviceDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A button with the focus is the one the user means; from a field, the default one.
            if (!click_focused_button(*this) && can_press(default_id_)) press(default_id_);
            return;
        case Qt::Key_Escape:
            if (can_press(escape_id_)) press(escape_id_);
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

bool DeviceDialog::focusNextPrevChild(bool next) {
    return move_focus_within(*this, next);
}

void DeviceDialog::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Keys go to the dialog even when it has no field to type into (the about box), so that
    // Enter reaches it and not the screen beneath.
    if (!focusWidget()) setFocus();
    // The panel stays above whatever opens while it is on.
    if (InputPanel* panel = InputPanel::instance(); panel && panel->is_on()) panel->raise();
}

void DeviceDialog::build_navigation_bar(const QString& caption) {
    auto* bar = new QWidget(this);
    bar->setGeometry(0, 0, width(), kNavigationBarHeight);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("background: #1f4e8c; color: white;"));
    caption_label_ = new QLabel(caption, bar);
    caption_label_->setGeometry(6, 0, width() - 46, kNavigationBarHeight);
    QFont bold = caption_label_->font();
    bold.setBold(true);
    caption_label_->setFont(bold);
    auto* ok = new QToolButton(bar);
    ok->setObjectName(QStringLiteral("navigation_ok"));
    // Tapped like the title-bar button it stands for; from the keyboard, Return is "ok".
    ok->setFocusPolicy(Qt::NoFocus);
    ok->setText(QStringLiteral("ok"));
    ok->setGeometry(width() - 36, 3, 32, kNavigationBarHeight - 6);
    ok->setStyleSheet(
        QStringLiteral("QToolButton { border: 1px solid white; border-radius: 3px; }"));
    connect(ok, &QToolButton::clicked, this, [this] { press(kIdOk); });
}

void DeviceDialog::build_control(const ControlTemplate& t) {
    const QRect rect(dialog_units_to_pixels(t.x), dialog_units_to_pixels(t.y),
                     dialog_units_to_pixels(t.width), dialog_units_to_pixels(t.height));
    QWidget* widget = make_control(t, rect, content_);
    if (takes_typed_input(t.kind)) raises_input_panel_ = true;
    if (t.kind == ControlKind::radio_button) {
        QButtonGroup*& group = radio_groups_[t.group];
        if (!group) group = new QButtonGroup(this);
        group->addButton(static_cast<QRadioButton*>(widget));
    }
    if (t.id == kNoId) return;
    controls_[t.id] = widget;
    wire_control(t.id, widget);
}

void DeviceDialog::wire_control(int id, QWidget* widget) {
    // Push buttons, check boxes and radio buttons alike: a tap is the control's notification.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this, [this, id] { press(id); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textEdited, this, [this, id] {
            if (const auto handler = edit_handlers_.find(id); handler != edit_handlers_.end())
                handler->second();
        });
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, id] {
            if (const auto handler = selection_handlers_.find(id);
                handler != selection_handlers_.end())
                handler->second();
        });
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        connect(tabs, &QTabBar::currentChanged, this, [this, id](int now) {
            const int leaving = shown_tabs_[id];
            shown_tabs_[id] = now;
            if (const auto changing = tab_changing_handlers_.find(id);
                changing != tab_changing_handlers_.end() && leaving >= 0)
                changing->second(leaving);
            if (const auto changed = tab_changed_handlers_.find(id);
                changed != tab_changed_handlers_.end())
                changed->second(now);
        });
    }
}

// A control that takes the focus under the input panel (Tab to "佣金") scrolls into sight.
void DeviceDialog::bring_into_sight(const QWidget& control) {
    if (!scroll_bar_shown()) return;
    const QRect at = control.geometry();  // in the content, which moves as it scrolls
    const int visible = body_->height();
    bool moved = false;
    while (at.bottom() >= scroll_.offset() + visible && scroll_down(scroll_)) moved = true;
    while (at.top() < scroll_.offset() && scroll_up(scroll_)) moved = true;
    if (moved) place_content();
}

void DeviceDialog::focus_moved_to(int id) {
    if (focused_ == id) return;
    focused_ = id;
    if (const auto control = controls_.find(id); control != controls_.end())
        bring_into_sight(*control->second);
    if (const auto handler = focus_handlers_.find(id); handler != focus_handlers_.end())
        handler->second();
}

QString DeviceDialog::caption() const {
    return caption_label_->text();
}

void DeviceDialog::set_caption(const QString& caption) {
    caption_label_->setText(caption);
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
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) return edit->toPlainText();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* box = qobject_cast<QComboBox*>(widget)) return box->currentText();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
    return {};
}

void DeviceDialog::set_text(int id, const QString& text) {
    QWidget* widget = control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // The limit stops typing only: what the code writes (a stored record, a computed figure)
        // is shown whole, or it would be read back cut.
        edit->setMaxLength(std::max(edit->maxLength(), static_cast<int>(text.size())));
        edit->setText(text);
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) edit->setPlainText(text);
    if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(text);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(text);
    if (auto* box = qobject_cast<QComboBox*>(widget); box && box->isEditable())
        box->setEditText(text);
    if (auto* group = qobject_cast<QGroupBox*>(widget)) group->setTitle(text);
}

void DeviceDialog::show_result(int id, const QString& text) {
    set_text(id, text);
    if (auto* edit = qobject_cast<QLineEdit*>(control(id))) edit->setCursorPosition(0);
}

void DeviceDialog::check(int id, bool checked) {
    if (auto* button = qobject_cast<QAbstractButton*>(control(id))) button->setChecked(checked);
}

bool DeviceDialog::is_checked(int id) const {
    auto* button = qobject_cast<QAbstractButton*>(control(id));
    return button && button->isChecked();
}

void DeviceDialog::set_items(int id, const QStringList& items) {
    QWidget* widget = control(id);
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        list->clear();
        list->addItems(items);
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        while (tabs->count() > 0) tabs->removeTab(0);
        for (const QString& item : items) tabs->addTab(item);
        // The bar is as tall as its tabs: the page under them is the dialog's own.
        tabs->resize(tabs->width(), tabs->sizeHint().height());
        shown_tabs_[id] = tabs->currentIndex();
    }
}

void DeviceDialog::add_item(int id, const QString& text, int64_t value) {
    auto* list = qobject_cast<QComboBox*>(control(id));
    if (!list) return;
    int at = list->count();
    if (list->isEditable()) {
        // Combo boxes keep their list in text order (code units).
        at = 0;
        while (at < list->count() && list->itemText(at) <= text) ++at;
    }
    list->insertItem(at, text, QVariant::fromValue<qint64>(value));
}

int64_t DeviceDialog::selected_value(int id) const {
    auto* list = qobject_cast<QComboBox*>(control(id));
    if (!list || list->currentIndex() < 0) return -1;
    return list->currentData().value<qint64>();
}

void DeviceDialog::select(int id, int index) {
    QWidget* widget = control(id);
    if (auto* list = qobject_cast<QComboBox*>(widget)) list->setCurrentIndex(index);
    if (auto* tabs = qobject_cast<QTabBar*>(widget)) tabs->setCurrentIndex(index);
}

int DeviceDialog::selected(int id) const {
    QWidget* widget = control(id);
    if (auto* list = qobject_cast<QComboBox*>(widget)) return list->currentIndex();
    if (auto* tabs = qobject_cast<QTabBar*>(widget)) return tabs->currentIndex();
    return -1;
}

void DeviceDialog::set_range(int id, int minimum, int maximum) {
    QWidget* widget = control(id);
    if (auto* spin = qobject_cast<QSpinBox*>(widget)) spin->setRange(minimum, maximum);
    if (auto* bar = qobject_cast<QProgressBar*>(widget)) bar->setRange(minimum, maximum);
}

void DeviceDialog::set_value(int id, int value) {
    QWidget* widget = control(id);
    if (auto* spin = qobject_cast<QSpinBox*>(widget)) spin->setValue(value);
    if (auto* bar = qobject_cast<QProgressBar*>(widget)) bar->setValue(value);
}

int DeviceDialog::value(int id) const {
    QWidget* widget = control(id);
    if (auto* spin = qobject_cast<QSpinBox*>(widget)) return spin->value();
    if (auto* bar = qobject_cast<QProgressBar*>(widget)) return bar->value();
    return 0;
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

void DeviceDialog::attach_up_down(int up_down, int edit, int minimum, int maximum) {
    auto* arrows = qobject_cast<QSpinBox*>(control(up_down));
    auto* field = qobject_cast<QLineEdit*>(control(edit));
    if (!arrows || !field) return;
    arrows->setRange(minimum, maximum);
    arrows->setValue(std::clamp(field->text().toInt(), minimum, maximum));
    // Only the arrows show: the number stands in the buddy edit.
    if (auto* own_number = arrows->findChild<QLineEdit*>()) own_number->hide();
    connect(arrows, &QSpinBox::valueChanged, field,
            [field](int value) { field->setText(QString::number(value)); });
    connect(field, &QLineEdit::textEdited, arrows, [arrows, minimum, maximum](const QString& text) {
        const QSignalBlocker quiet(arrows);
        arrows->setValue(std::clamp(text.toInt(), minimum, maximum));
    });
}

void DeviceDialog::install_numeric_filter(int id) {
    if (auto* edit = qobject_cast<QLineEdit*>(control(id)))
        new KeyFilter(edit, KeyFilter::Kind::numeric);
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
        focus_moved_to(id);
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

void DeviceDialog::on_edit(int id, std::function<void()> handler) {
    edit_handlers_[id] = std::move(handler);
}

void DeviceDialog::on_focus(int id, std::function<void()> handler) {
    focus_handlers_[id] = std::move(handler);
}

void DeviceDialog::on_selection_change(int id, std::function<void()> handler) {
    selection_handlers_[id] = std::move(handler);
}

void DeviceDialog::on_tab_changing(int id, std::function<void(int leaving)> handler) {
    tab_changing_handlers_[id] = std::move(handler);
}

void DeviceDialog::on_tab_changed(int id, std::function<void(int now)> handler) {
    tab_changed_handlers_[id] = std::move(handler);
}

bool DeviceDialog::can_press(int id) const {
    if (id == kIdOk) return true;  // the navigation bar's "ok" is always there
    const auto found = controls_.find(id);
    return found != controls_.end() && !found->second->isHidden() && found->second->isEnabled();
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
