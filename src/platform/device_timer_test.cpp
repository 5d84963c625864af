/*
 * Checks firing order, stopping and chained starts by advancing the fake clock, which must already
 * be on. Due times count from wherever the clock stands, so the tests need no reset between them.
 */
#include "platform/device_timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pw {
namespace {

TEST(DeviceTimer, OnTheFakeClockTimersFireWhenTheirTimeComesInOrder) {
    std::vector<std::string> fired;
    DeviceTimer late(300, [&] { fired.push_back("late"); });
    DeviceTimer early(100, [&] { fired.push_back("early"); });
    DeviceTimer stopped(50, [&] { fired.push_back("stopped"); });
    late.start();
    early.start();
    stopped.start();
    stopped.stop();
    advance_fake_clock(99);
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(early.active());
    // Now 399 after the start, past both 100 and 300.
    advance_fake_clock(300);
    EXPECT_EQ(fired, (std::vector<std::string>{"early", "late"}));
    EXPECT_FALSE(late.active()) << "single shot";
}

TEST(DeviceTimer, ATimerStartedWhenAnotherFiresRunsFromThatMoment) {
    std::vector<std::string> fired;
    DeviceTimer second(100, [&] { fired.push_back("second"); });
    DeviceTimer first(100, [&] {
        fired.push_back("first");
        second.start();
    });
    first.start();
    // The first timer fires at 100 and makes the second due at 200, beyond this stop at 150.
    advance_fake_clock(150);
    EXPECT_EQ(fired, std::vector<std::string>{"first"});
    advance_fake_clock(50);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
}  // namespace pw
