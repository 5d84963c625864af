/*
 * Runs single-shot callbacks either on a real QTimer or on a shared count of milliseconds that
 * moves only when told to. Each timer registers itself when constructed, and start() picks the
 * clock from the switch as it stands at that moment. Advancing the count then fires the registered
 * timers that have fallen due.
 */
#include "platform/device_timer.h"

#include <algorithm>
#include <vector>

namespace pw {
namespace {

struct FakeClock {
    bool on = false;
    long long now = 0;
    std::vector<DeviceTimer*> timers;
};

FakeClock& fake_clock() {
    static FakeClock clock;
    return clock;
}

}  // namespace

DeviceTimer::DeviceTimer(int milliseconds, std::function<void()> fired)
    : milliseconds_(milliseconds), fired_(std::move(fired)) {
    real_.setSingleShot(true);
    real_.setInterval(milliseconds);
    QObject::connect(&real_, &QTimer::timeout, &real_, [this] { fired_(); });
    fake_clock().timers.push_back(this);
}

DeviceTimer::~DeviceTimer() {
    std::erase(fake_clock().timers, this);
}

void DeviceTimer::start() {
    if (fake_clock().on) {
        due_ = fake_clock().now + milliseconds_;
    } else {
        real_.start();
    }
}

void DeviceTimer::stop() {
    due_ = -1;
    real_.stop();
}

bool DeviceTimer::active() const {
    return due_ >= 0 || real_.isActive();
}

void use_fake_clock(bool on) {
    fake_clock().on = on;
}

void advance_fake_clock(int milliseconds) {
    FakeClock& clock = fake_clock();
    const long long until = clock.now + milliseconds;
    for (;;) {
        // The earliest due timer; a timer fired may start or delete others.
        DeviceTimer* next = nullptr;
        for (DeviceTimer* timer : clock.timers) {
            // The strict comparison lets timers due at the same moment fire in the order they were
            // constructed.
            if (timer->due_ >= 0 && timer->due_ <= until && (!next || timer->due_ < next->due_))
                next = timer;
        }
        if (!next) break;
        clock.now = next->due_;
        // Cleared before the call, so a callback that starts its own timer again keeps the new due
        // time.
        next->due_ = -1;
        next->fired_();
    }
    clock.now = until;
}

}  // namespace pw
