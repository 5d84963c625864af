/*
 * Checks the widest-row search on small hand-made lists and then against full measurement of
 * random amounts, both in the application's font.
 */
#include "platform/widest_text.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <random>

namespace pw {
namespace {

int widest_row_of(const QStringList& texts) {
    WidestText widest(QApplication::font());
    for (int row = 0; row < texts.size(); ++row) widest.consider(row, texts[row]);
    return widest.widest_row();
}

TEST(WidestTextTest, FindsTheWidestOfAFewTexts) {
    const struct {
        const char* what;
        QStringList texts;
        int widest;
    } cases[] = {
        {"nothing", {}, -1},
        {"a sign and more digits", {"100.00", "-1800.00", "6500.00", "-86.50"}, 1},
        {"names beside figures", {"100", "人民币", "美元"}, 1},
        {"a long figure after names", {"日元", "港币", "123456789.00"}, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(widest_row_of(c.texts), c.widest) << c.what;
}

// Against every text measured in full: the row found is as wide as the widest.
TEST(WidestTextTest, AgreesWithMeasuringEveryText) {
    // The fixed seed makes the generator give the same sequence in each run.
    std::mt19937 random(20261214);
    std::uniform_int_distribution<long long> cents(-99999999999LL, 99999999999LL);
    std::uniform_int_distribution<int> digits(1, 11);
    const QFontMetricsF metrics(QApplication::font());
    for (int list = 0; list < 20; ++list) {
        QStringList texts;
        qreal widest = 0;
        for (int row = 0; row < 500; ++row) {
            // Varies the length of the amounts: with 3 digits the scale is 1000, so -123456 cents
            // leave -456 and the text is "-4.56".
            const long long scale = static_cast<long long>(std::pow(10, digits(random)));
            texts.push_back(
                QString::number(static_cast<double>(cents(random) % scale) / 100, 'f', 2));
            widest = std::max(widest, metrics.horizontalAdvance(texts.back()));
        }
        const int found = widest_row_of(texts);
        ASSERT_GE(found, 0);
        // Compares widths, not row numbers, because several texts of a list can be equally wide.
        EXPECT_EQ(metrics.horizontalAdvance(texts[found]), widest) << texts[found].toStdString();
    }
}

}  // namespace
}  // namespace pw
