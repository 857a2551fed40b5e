// The stop request: the one piece of state a signal handler or the timeout thread may touch.
#include "state/state.h"

#include <atomic>

std::atomic<bool> Stop_Flag{false};
static_assert(std::atomic<bool>::is_always_lock_free, "used from a signal handler");

void Request_Stop() { Stop_Flag.store(true); }
