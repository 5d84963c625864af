/*
 * Turns one entry of a dialog template into a live Qt widget. make_control has make_widget pick
 * the widget class by kind, with helpers for the kinds that need styles, limits or key filters,
 * and then applies what is common to all: geometry, hidden state and object name. Each widget is
 * created with the given parent, which owns it under Qt's rules, so callers do not delete it
 * themselves.
 */
#include "platform/dialog_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>

#include "platform/artwork.h"
#include "platform/combo_names.h"
#include "platform/key_filter.h"
#include "platform/qt_text.h"

namespace pw {
namespace {

QWidget* make_label(const ControlTemplate& t, QWidget* parent) {
    auto* label = new QLabel(to_qstring(t.text), parent);
    label->setWordWrap(true);
    if (t.style & control_style::centred) label->setAlignment(Qt::AlignCenter);
    // Applied after centring, so right alignment wins when a template sets both flags.
    if (t.style & control_style::right_aligned) label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return label;
}

QWidget* make_edit(const ControlTemplate& t, QWidget* parent) {
    auto* edit = new QLineEdit(to_qstring(t.text), parent);
    // Zero means no limit in the template; passing it on would make the field accept nothing.
    if (t.max_length > 0) edit->setMaxLength(t.max_length);
    if (t.style & control_style::password) edit->setEchoMode(QLineEdit::Password);
    if (t.style & control_style::read_only) edit->setReadOnly(true);
    if (t.style & control_style::right_aligned) edit->setAlignment(Qt::AlignRight);
    // At most one filter is attached. With several flags set, numeric_filter goes before money,
    // and money before digits_only.
    if (t.style & control_style::numeric_filter) {
        new KeyFilter(edit, KeyFilter::Kind::numeric);
    } else if (t.style & control_style::money) {
        new KeyFilter(edit, KeyFilter::Kind::money);
    } else if (t.style & control_style::digits_only) {
        new KeyFilter(edit, KeyFilter::Kind::digits);
    }
    return edit;
}

// A multi-line edit has no length limit of its own: what goes past it is cut, as typing stops.
QWidget* make_multi_line_edit(const ControlTemplate& t, QWidget* parent) {
    auto* edit = new QPlainTextEdit(to_qstring(t.text), parent);
    if (t.style & control_style::read_only) edit->setReadOnly(true);
    // Tab moves on to the next control, as in every other field; a keyboard user is never caught.
    edit->setTabChangesFocus(true);
    const int limit = t.max_length;
    if (limit > 0) {
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, limit] {
            const QString text = edit->toPlainText();
            if (text.size() <= limit) return;
            // setPlainText emits textChanged again; the nested call finds the text within the
            // limit and returns, so this ends after one round. The cut is made at the end of the
            // text wherever the typing happened: with a limit of 10, an eleventh character typed
            // at the front pushes out the last one.
            edit->setPlainText(text.left(limit));
            // setPlainText puts the cursor back at the start, where further typing would land in
            // front of the text.
            edit->moveCursor(QTextCursor::End);
        });
    }
    return edit;
}

QWidget* make_combo(const ControlTemplate& t, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    const bool editable = t.kind == ControlKind::combo_box;
    combo->setEditable(editable);
    // lineEdit() is null on a combo box that is not editable, so setEditable has to come first and
    // the kind is tested again here.
    if (editable && t.max_length > 0) combo->lineEdit()->setMaxLength(t.max_length);
    keep_combo_names_whole(*combo);
    return combo;
}

QWidget* make_date_picker(const ControlTemplate& t, QWidget* parent) {
    auto* picker = new QDateEdit(parent);
    picker->setDisplayFormat(t.text.empty() ? QStringLiteral("yyyy-MM-dd") : to_qstring(t.text));
    picker->setCalendarPopup(true);
    return picker;
}

QWidget* make_widget(const ControlTemplate& t, QRect rect, QWidget* parent) {
    const QString text = to_qstring(t.text);
    switch (t.kind) {
        case ControlKind::label:
            return make_label(t, parent);
        case ControlKind::edit:
            return make_edit(t, parent);
        case ControlKind::multi_line_edit:
            return make_multi_line_edit(t, parent);
        case ControlKind::button:
            return new QPushButton(text, parent);
        case ControlKind::check_box:
            return new QCheckBox(text, parent);
        case ControlKind::radio_button:
            return new QRadioButton(text, parent);
        case ControlKind::group_box:
            return new QGroupBox(text, parent);
        case ControlKind::icon: {
            auto* icon = new QLabel(parent);
            icon->setPixmap(artwork_pixmap(text, rect.size(), qApp->devicePixelRatio()));
            return icon;
        }
        case ControlKind::drop_down_list:
        case ControlKind::combo_box:
            return make_combo(t, parent);
        case ControlKind::date_picker:
            return make_date_picker(t, parent);
        case ControlKind::tab_control:
            return new QTabBar(parent);
        case ControlKind::up_down:
            return new QSpinBox(parent);
        case ControlKind::progress_bar:
            return new QProgressBar(parent);
    }
    // Reached only by a value outside the enumerators. The switch has no default, which lets a
    // compiler warn when a new kind is not handled.
    return new QWidget(parent);
}

}  // namespace

QWidget* make_control(const ControlTemplate& control, QRect rect, QWidget* parent) {
    QWidget* widget = make_widget(control, rect, parent);
    const bool one_line =
        control.kind == ControlKind::drop_down_list || control.kind == ControlKind::combo_box;
    // The template's height for these two kinds is that of the opened list, so it must not size
    // the closed box: a rect of 105 by 70 becomes 105 by 22 at the same top left.
    widget->setGeometry(one_line ? QRect(rect.topLeft(), QSize(rect.width(), 22)) : rect);
    // An explicit hide() also keeps the widget hidden when its parent is shown later.
    if (control.style & control_style::hidden) widget->hide();
    if (control.id != kNoId) widget->setObjectName(QStringLiteral("control%1").arg(control.id));
    return widget;
}

// Date pickers and up-down boxes answer false, although Qt lets the user type into them as well.
bool takes_typed_input(ControlKind kind) {
    return kind == ControlKind::edit || kind == ControlKind::multi_line_edit ||
           kind == ControlKind::combo_box;
}

}  // namespace pw
