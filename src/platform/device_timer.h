#pragma once

#include <QTimer>
#include <functional>

namespace pw {

// A single-shot timer of the device, such as the held-item timer. On the fake clock (tests) it
// runs on the clock's time instead of the real one, so a test holds a row for a second without
// waiting a second.
class DeviceTimer {
  public:
    DeviceTimer(int milliseconds, std::function<void()> fired);
    ~DeviceTimer();
    DeviceTimer(const DeviceTimer&) = delete;
    DeviceTimer& operator=(const DeviceTimer&) = delete;

    void start();
    void stop();
    bool active() const;

  private:
    friend void advance_fake_clock(int milliseconds);

    int milliseconds_;
    std::function<void()> fired_;
    QTimer real_;
    long long due_ = -1;  // on the fake clock; -1 when not running
};

// Timers started while the fake clock is on run on it until it is turned off.
void use_fake_clock(bool on);
// Moves the fake clock on, firing every timer that falls due, in the order they fall due.
void advance_fake_clock(int milliseconds);

}  // namespace pw
