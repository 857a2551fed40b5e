// The --timeout watchdog: ends a run that goes on too long, even one busy inside a
// statement that never returns to the event loop.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

inline constexpr int Timeout_Exit_Code = 124;

class TRun_Watchdog {
public:
    ~TRun_Watchdog() { Stop(); }

    // After Seconds, asks the event loop to end with Timeout_Exit_Code (so a snapshot can
    // still be taken); if the loop has not ended shortly after, flushes the standard streams
    // and ends the process at once with that code.
    void Start(double Seconds);
    // Called once the event loop has returned: the process ends by itself from here.
    void Stop();
    // True once the time limit was reached.
    bool Fired() const { return Has_Fired; }

private:
    void Watch(double Seconds);

    std::thread Thread;
    std::mutex Lock;
    std::condition_variable Wake;
    bool Stopped = false;  // guarded by Lock
    std::atomic<bool> Has_Fired {false};
};
