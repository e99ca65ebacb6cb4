/*
 * Runs background work on two pools, one for short tasks and one for long ones, so that long tasks
 * do not take the threads `ForEach` relies on. Each pool is created at first use and adds threads
 * as work arrives. `ForEach` hands out indices from a shared counter, and its caller works
 * alongside the pool until all have finished.
 */
#include "engine/base/tasks.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <latch>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace mt {
namespace {

constexpr int MostLongTasks = 16;

// An exception that leaves a thread's function ends the program, so this one becomes a log line.
void RunGuarded(const std::function<void()>& task) {
    try {
        task();
    } catch (const std::exception& error) {
        Log::Error("A background task failed: {}", error.what());
    }
}

/// A queue that starts a thread whenever it has more work than threads, up to a limit.
class Pool {
public:
    explicit Pool(int mostThreads) : _mostThreads(mostThreads) {}

    int MostThreads() const { return _mostThreads; }
    bool Busy() const { return _unfinished > 0; }

    void Add(std::function<void()> task) {
        const std::scoped_lock lock(_mutex);
        if (_stopping) return;
        _waiting.push_back(std::move(task));
        // `_unfinished` counts queued and running tasks. With a limit of 3, a second task starts a
        // second thread only if the first is still unfinished.
        if (std::ssize(_threads) < std::min(++_unfinished, _mostThreads)) {
            _threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
        }
        _wake.notify_one();
    }

    // Drops what is queued and waits for what runs; the pool can be used again afterwards.
    void Stop() {
        std::unique_lock lock(_mutex);
        _stopping = true;
        auto dropped = std::exchange(_waiting, {});
        // Workers need the mutex to finish, so joining with it held would deadlock. Meanwhile
        // `_stopping` keeps `Add` away from `_threads`.
        lock.unlock();
        _threads.clear();
        lock.lock();
        _unfinished = 0;
        _stopping = false;
    }

private:
    void Work(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (_wake.wait(lock, stop, [this] { return !_waiting.empty(); })) {
            std::function<void()> task = std::move(_waiting.front());
            _waiting.pop_front();
            lock.unlock();
            // The exchange destroys the task and its captures here, before the lock is taken again
            // and the task counts as finished.
            RunGuarded(std::exchange(task, nullptr));
            lock.lock();
            --_unfinished;
        }
    }

    const int _mostThreads;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<std::function<void()>> _waiting;
    std::atomic<int> _unfinished = 0;
    bool _stopping = false;
    std::vector<std::jthread> _threads;  ///< Last, so that they are joined before the rest goes.
};

Pool& ShortPool() {
    // Leaves one hardware thread to the caller; the minimum of 2 also covers an unknown count,
    // reported as 0.
    static Pool pool(std::max(2, static_cast<int>(std::thread::hardware_concurrency()) - 1));
    return pool;
}

Pool& LongPool() {
    static Pool pool(MostLongTasks);
    return pool;
}

}  // namespace

void Tasks::Run(std::function<void()> task) {
    ShortPool().Add(std::move(task));
}

void Tasks::RunLong(std::function<void()> task) {
    LongPool().Add(std::move(task));
}

void Tasks::ForEach(int count, const std::function<void(int)>& body) {
    if (count <= 0) return;
    // A worker that arrives late finds nothing left and never touches `body`, which may be gone by then.
    const auto next = std::make_shared<std::atomic<int>>(0);
    const auto done = std::make_shared<std::latch>(count);
    const auto share = [next, done, count, &body] {
        for (int index = (*next)++; index < count; index = (*next)++) {
            RunGuarded([&] { body(index); });
            // Reached even when `body` throws a standard exception, since `RunGuarded` catches it;
            // otherwise the wait below would not end.
            done->count_down();
        }
    };
    for (int workers = std::min(count - 1, ShortPool().MostThreads()); workers > 0; --workers) Run(share);
    // The caller can take every index itself, so a call from within a pool's task finishes even
    // when no worker is free.
    share();
    done->wait();
}

bool Tasks::Busy() {
    return ShortPool().Busy() || LongPool().Busy();
}

bool Tasks::BusyWithShort() {
    return ShortPool().Busy();
}

void Tasks::Shutdown() {
    // Long tasks end first, so short work they queue on the way is covered by the second stop.
    LongPool().Stop();
    ShortPool().Stop();
}

}  // namespace mt
