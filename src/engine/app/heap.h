#pragma once

namespace mt {

/// What the process asks of the C library's allocator. Neither does anything where that has no such controls.
class Heap {
public:
    /// Makes all threads draw on one pool, so that what a worker has freed serves everyone. Before any thread starts.
    static void Configure();
    /// Hands the free pages back to the system, on a worker. Taking them again is slow, so this is for when much has
    /// been freed that will not be needed soon.
    static void Trim();
};

}  // namespace mt
