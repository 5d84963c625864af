/*
 * Checks the file name and the joined address for fixed days, and the refusal of bases without a
 * web scheme.
 */
#include "prices/daily_price_url.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

// The cases cover padded and unpadded months and days.
TEST(DailyPriceFileName, IsTheYearThenTwoDigitMonthAndDay) {
    struct Case {
        Date day;
        const char* name;
    } const cases[] = {
        {make_date(2003, 2, 5), "20030205.txt"},
        {make_date(2003, 12, 31), "20031231.txt"},
        {make_date(2010, 10, 1), "20101001.txt"},
    };
    for (const Case& c : cases) EXPECT_EQ(daily_price_file_name(c.day), c.name);
}

// The expected addresses show that one closing slash is dropped, a folder in the base is kept and
// the letter case of the base stays as typed, although the scheme is matched without regard to
// case.
TEST(DailyPriceUrl, JoinsTheBaseTheFolderAndTheFileName) {
    struct Case {
        const char* base;
        const char* url;
    } const cases[] = {
        {"http://127.0.0.1:8000", "http://127.0.0.1:8000/download/stockdata/20030205.txt"},
        {"http://prices.example/", "http://prices.example/download/stockdata/20030205.txt"},
        {"https://prices.example", "https://prices.example/download/stockdata/20030205.txt"},
        {"HTTP://Prices.Example", "HTTP://Prices.Example/download/stockdata/20030205.txt"},
        {"HttpS://prices.example/mirror/",
         "HttpS://prices.example/mirror/download/stockdata/20030205.txt"},
    };
    for (const Case& c : cases) {
        const auto url = daily_price_url(c.base, make_date(2003, 2, 5));
        // Must stop the test on failure, because `std::get` below would throw on a refusal.
        ASSERT_TRUE(std::holds_alternative<std::string>(url)) << c.base;
        EXPECT_EQ(std::get<std::string>(url), c.url);
    }
}

TEST(DailyPriceUrl, RefusesABaseThatIsNeitherHttpNorHttps) {
    const UserMessage refusal{u"收盘价服务器地址无效，只能以http://或https://开头！", u"出错",
                              MessageIcon::error};
    // Near misses: a single slash, a leading space and a longer scheme name are refused, since the
    // prefix must match from the first character.
    for (const char* base : {"", "127.0.0.1:8000", "ftp://prices.example", "file:///tmp",
                             "http:/prices.example", " http://prices.example", "httpx://a"}) {
        const auto url = daily_price_url(base, make_date(2003, 2, 5));
        ASSERT_TRUE(std::holds_alternative<UserMessage>(url)) << base;
        EXPECT_EQ(std::get<UserMessage>(url), refusal) << base;
    }
}

}  // namespace
}  // namespace pw
