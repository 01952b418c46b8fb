#pragma once
// Ends the test process with a message when a call that must return does
// not return in time, for waits that cannot poll (a join, a blocking call).

#include <QtGlobal>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace rdcalc::test {

class TWatchdog {
public:
    TWatchdog(std::chrono::milliseconds bound, std::string what)
        : what_(std::move(what)), thread_([this, bound] {
              std::unique_lock lock(mutex_);
              if (!disarmed_.wait_for(lock, bound, [this] { return done_; }))
                  qFatal("%s did not return within the bound", what_.c_str());
          })
    {
    }
    ~TWatchdog()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        disarmed_.notify_one();
        thread_.join();
    }
    TWatchdog(const TWatchdog&) = delete;
    TWatchdog& operator=(const TWatchdog&) = delete;

private:
    std::string what_;
    std::mutex mutex_;
    std::condition_variable disarmed_;
    bool done_ = false;
    std::thread thread_;
};

}  // namespace rdcalc::test
