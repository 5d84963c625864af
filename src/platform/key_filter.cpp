/*
 * Limits what a line edit accepts, in two layers that share one rule. As the edit's validator it
 * turns down user input, a paste included, when the resulting text breaks the rule. As an event
 * filter on the same edit it sees a key first, works out the text the key would leave, and
 * swallows the key with a beep and a hint if that text is too long or breaks the rule. The rule
 * depends on the kind and judges the whole text, not the single key.
 */
#include "platform/key_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>
#include <algorithm>

namespace pw {
namespace {

// Only ASCII digits count; QChar::isDigit would also take digits of other scripts, such as
// full-width ones.
bool is_digit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Digits, then at most one point followed by at most two digits.
bool is_money(const QString& text) {
    // The split is at the first point, so a second one lands among the cents and fails: "1.2.3"
    // leaves "2.3". Empty parts pass, so "12." is accepted on the way to "12.5".
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QStringView whole = point < 0 ? QStringView(text) : QStringView(text).first(point);
    const QStringView cents = point < 0 ? QStringView() : QStringView(text).sliced(point + 1);
    return std::all_of(whole.begin(), whole.end(), is_digit) &&
           std::all_of(cents.begin(), cents.end(), is_digit) && cents.size() <= 2;
}

// The edit's text once `typed` replaces the selection or goes in at the cursor.
QString text_after_typing(const QLineEdit& edit, const QString& typed) {
    QString text = edit.text();
    if (edit.hasSelectedText()) {
        // With "23" selected in "1234", typing 9 gives "194".
        text.replace(edit.selectionStart(), edit.selectedText().size(), typed);
    } else {
        text.insert(edit.cursorPosition(), typed);
    }
    return text;
}

bool types_text(const QKeyEvent& key) {
    // Shortcuts, and keys without printable text such as Backspace, are not judged here and go on
    // to the edit.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString text = key.text();
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

}  // namespace

// The edit is the parent and so owns the filter.
KeyFilter::KeyFilter(QLineEdit* edit, Kind kind) : QValidator(edit), edit_(edit), kind_(kind) {
    edit->setValidator(this);
    edit->installEventFilter(this);
}

QValidator::State KeyFilter::validate(QString& input, int&) const {
    // Never Intermediate, which a line edit would let in while typing. An empty text is Acceptable
    // for each kind, so a field can be cleared.
    return admits(input) ? Acceptable : Invalid;
}

bool KeyFilter::admits(const QString& text) const {
    switch (kind_) {
        case Kind::digits:
            return std::all_of(text.begin(), text.end(), is_digit);
        case Kind::money:
            return is_money(text);
        case Kind::numeric:
            break;
    }
    // Checks the characters, not their places: "5-." passes, so an admitted text need not be a
    // number.
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return is_digit(c) || c == u'-' || c == u'.'; });
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_ || event->type() != QEvent::KeyPress || edit_->isReadOnly()) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!types_text(key)) return false;
    const QString typed = text_after_typing(*edit_, key.text());
    // Measures the text after the key, so a full field still takes a key that replaces a
    // selection.
    if (typed.size() > edit_->maxLength()) {
        show_refusal(QStringLiteral("最多输入%1个字符").arg(edit_->maxLength()));
        return true;
    }
    // False passes the key on to the edit; true, as below, swallows it.
    if (admits(typed)) return false;
    show_refusal(key_refusal_hint(kind_));
    return true;
}

void KeyFilter::show_refusal(const QString& hint) const {
    QApplication::beep();
    QToolTip::showText(edit_->mapToGlobal(QPoint(0, edit_->height())), hint, edit_);
}

QString key_refusal_hint(KeyFilter::Kind kind) {
    switch (kind) {
        case KeyFilter::Kind::digits:
            return QStringLiteral("只能输入数字");
        case KeyFilter::Kind::money:
            return QStringLiteral("只能输入金额，最多两位小数");
        case KeyFilter::Kind::numeric:
            break;
    }
    return QStringLiteral("只能输入数字、小数点和负号");
}

}  // namespace pw
