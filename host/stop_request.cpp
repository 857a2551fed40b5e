// The stop request: the one piece of state a signal handler or the timeout thread may touch.
#include "host/host.h"

#include <atomic>

namespace {

std::atomic<bool> Stop{false};
static_assert(std::atomic<bool>::is_always_lock_free, "used from a signal handler");

}  // namespace

void Request_Stop() { Stop.store(true); }

bool Stop_Requested() { return Stop.load(std::memory_order_relaxed); }
