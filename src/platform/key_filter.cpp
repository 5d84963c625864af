#include "platform/key_filter.h"

#include <algorithm>

namespace pw {

QValidator::State KeyFilter::validate(QString& input, int&) const {
    return std::all_of(input.begin(), input.end(), [this](QChar c) { return admits(c); })
               ? Acceptable
               : Invalid;
}

bool KeyFilter::admits(QChar c) const {
    if (c.unicode() >= u'0' && c.unicode() <= u'9') return true;
    return kind_ == Kind::numeric && (c == u'-' || c == u'.');
}

}  // namespace pw
