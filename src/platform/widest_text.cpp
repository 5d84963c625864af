#include "platform/widest_text.h"

namespace pw {

WidestText::WidestText(const QFont& font) : metrics_(font) {
    for (char16_t character = 0; character < ascii_advances_.size(); ++character)
        ascii_advances_[character] = metrics_.horizontalAdvance(QChar(character));
}

void WidestText::consider(int row, const QString& text) {
    qreal width = 0;
    for (const QChar character : text) width += advance(character.unicode());
    if (width > widest_) {
        widest_ = width;
        widest_row_ = row;
    }
}

qreal WidestText::advance(char16_t character) {
    if (character < ascii_advances_.size()) return ascii_advances_[character];
    const auto known = other_advances_.constFind(character);
    if (known != other_advances_.constEnd()) return *known;
    const qreal measured = metrics_.horizontalAdvance(QChar(character));
    other_advances_.insert(character, measured);
    return measured;
}

}  // namespace pw
