#pragma once

#include <functional>

namespace mt {

/// Work on other threads. A task never touches the scene, and it co-owns whatever it reads and writes (capture a
/// `shared_ptr`), so nobody has to wait for it or cancel it. An exception that escapes a task is logged.
class Tasks {
public:
    /// For computing that is soon done, such as a chunk or a bake. It starts in order, on one of a few threads.
    static void Run(std::function<void()> task);

    /// For work that is slow or blocks, such as a map image or a query. It never holds up a short task.
    static void RunLong(std::function<void()> task);

    /// Calls `body` for 0..count-1 on the pool and on the calling thread, and returns when all are done. A task may
    /// call it too.
    static void ForEach(int count, const std::function<void(int)>& body);

    /// Whether any task is waiting or running.
    static bool Busy();
    /// Whether any that `Run` was given is.
    static bool BusyWithShort();

    /// Drops the tasks that have not started and waits for the rest. Threads start again on demand.
    static void Shutdown();
};

}  // namespace mt
