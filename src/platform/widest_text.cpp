/*
 * Sums per-character advances to find the widest row, filling the ASCII table up front and the
 * hash as other characters turn up.
 */
#include "platform/widest_text.h"

namespace pw {

WidestText::WidestText(const QFont& font) : metrics_(font) {
    for (char16_t character = 0; character < ascii_advances_.size(); ++character)
        ascii_advances_[character] = metrics_.horizontalAdvance(QChar(character));
}

void WidestText::consider(int row, const QString& text) {
    qreal width = 0;
    // Figures and dates are ASCII: their advances are read from the table in the loop itself.
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        width += unit < ascii_advances_.size() ? ascii_advances_[unit] : other_advance(unit);
    }
    // Strictly greater, so the first of equal widths keeps its row; starting from -1 lets even an
    // empty text, of width 0, become the widest.
    if (width > widest_) {
        widest_ = width;
        widest_row_ = row;
    }
}

qreal WidestText::other_advance(char16_t character) {
    const auto known = other_advances_.constFind(character);
    if (known != other_advances_.constEnd()) return *known;
    const qreal measured = metrics_.horizontalAdvance(QChar(character));
    other_advances_.insert(character, measured);
    return measured;
}

}  // namespace pw
