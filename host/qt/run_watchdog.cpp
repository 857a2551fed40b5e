// The --timeout watchdog thread.
#include "host/qt/run_watchdog.h"

#include "host/host.h"
#include "state/state.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace {

// Time the event loop gets to end by itself once the limit is reached.
constexpr std::chrono::milliseconds Grace_Period(500);

}  // namespace

void TRun_Watchdog::Start(double Seconds)
{
    Thread = std::thread([this, Seconds] { Watch(Seconds); });
}

void TRun_Watchdog::Stop()
{
    {
        std::lock_guard<std::mutex> Guard(Lock);
        Stopped = true;
    }
    Wake.notify_all();
    if (Thread.joinable())
        Thread.join();
}

void TRun_Watchdog::Watch(double Seconds)
{
    std::unique_lock<std::mutex> Guard(Lock);
    // The clock counts nanoseconds in 64 bits: a limit of centuries would overflow it and
    // fire at once. Thirty years is as good as no limit.
    constexpr double Longest = 1e9;
    const auto Limit = std::chrono::duration<double>(Seconds < Longest ? Seconds : Longest);
    if (Wake.wait_for(Guard, Limit, [this] { return Stopped; }))
        return;
    Has_Fired = true;
    Request_Stop();  // a busy program stops after its current statement
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(Timeout_Exit_Code); }, Qt::QueuedConnection);
    if (Wake.wait_for(Guard, Grace_Period, [this] { return Stopped; }))
        return;
    // The run is stuck inside a statement (a busy loop, a blocking read): end it here.
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(Timeout_Exit_Code);
}
