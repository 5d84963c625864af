#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <array>

namespace pw {

// Finds which of many short texts is the widest in a font without laying out each one: a text is
// as wide as the sum of its characters' advances (the device font does not kern), so a list of
// 65,535 amounts costs a few additions a row.
class WidestText {
  public:
    explicit WidestText(const QFont& font);

    void consider(int row, const QString& text);
    // The row of the first of the widest texts considered; -1 before any.
    int widest_row() const { return widest_row_; }

  private:
    // The advance of a character past ASCII, measured once.
    qreal other_advance(char16_t character);

    QFontMetricsF metrics_;
    std::array<qreal, 128> ascii_advances_{};
    QHash<char16_t, qreal> other_advances_;
    qreal widest_ = -1;
    int widest_row_ = -1;
};

}  // namespace pw
