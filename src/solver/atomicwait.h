#pragma once
// Waiting for an atomic to change, and telling its waiters that it has.
//
// On Linux these are the C++ library's own, over the kernel's futex. Where
// the library has no futex to wait on (MinGW's, GCC 12) its wait reads the
// value before it takes its mutex and its notification takes none, so that
// a change told in between is lost and the waiter sleeps for good (seen:
// one point of 30000 terms on 15 threads, under Wine). There the waiters
// wait on a condition variable of a small pool instead: each checks the
// value under its mutex, and a notification takes that mutex whenever
// someone may be waiting.

#include <atomic>

#ifdef _WIN32
#include <condition_variable>
#include <cstdint>
#include <mutex>
#endif

namespace rdcalc {

#ifdef _WIN32

namespace atomicwait {

struct TWaiters {
    std::mutex mutex;
    std::condition_variable changed;
    std::atomic<int> waiting{0};
};

inline TWaiters& WaitersOf(const void* address)
{
    static TWaiters pool[16];
    return pool[(reinterpret_cast<std::uintptr_t>(address) >> 6) % 16];
}

}  // namespace atomicwait

// Returns once the value is no longer `seen`.
template <class T>
void WaitWhileEqual(const std::atomic<T>& value, T seen)
{
    atomicwait::TWaiters& waiters = atomicwait::WaitersOf(&value);
    std::unique_lock lock(waiters.mutex);
    // Counted before the value is read, so that a change stored after the
    // read finds the count (both in the one total order of seq_cst).
    waiters.waiting.fetch_add(1);
    waiters.changed.wait(lock, [&] { return value.load() != seen; });
    waiters.waiting.fetch_sub(1);
}

// Wakes every thread waiting for the value to change; call it after the
// change is stored.
template <class T>
void NotifyAll(const std::atomic<T>& value)
{
    atomicwait::TWaiters& waiters = atomicwait::WaitersOf(&value);
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (waiters.waiting.load() == 0)
        return;
    // A waiter that has read the old value is waiting by the time the mutex
    // is ours: the notification reaches it.
    { std::lock_guard lock(waiters.mutex); }
    waiters.changed.notify_all();
}

#else

template <class T>
void WaitWhileEqual(const std::atomic<T>& value, T seen)
{
    value.wait(seen);
}

template <class T>
void NotifyAll(std::atomic<T>& value)
{
    value.notify_all();
}

#endif

}  // namespace rdcalc
