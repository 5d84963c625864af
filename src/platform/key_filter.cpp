#include "platform/key_filter.h"

#include <QKeyEvent>

namespace pw {

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Keys without a character (arrows, backspace, delete) always pass.
    if (text.isEmpty() || key->key() == Qt::Key_Backspace) return false;
    if (text.size() != 1) return true;
    const QChar c = text.front();
    if (c.unicode() < 0x20) return false;  // Tab and Return move between fields and confirm
    const bool admitted = c.isDigit() && c.unicode() < 128;
    return !(admitted || (kind_ == Kind::numeric && (c == u'-' || c == u'.')));
}

}  // namespace pw
