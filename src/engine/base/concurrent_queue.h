#pragma once

#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <utility>

namespace mt {

/// Hands values from any thread to another, first in, first out.
template <class T>
class ConcurrentQueue {
public:
    ConcurrentQueue() = default;
    explicit ConcurrentQueue(size_t capacity) : _capacity(capacity) {}

    /// False when the queue is full; the value is then dropped.
    bool Push(T value) {
        const std::scoped_lock lock(_mutex);
        if (_values.size() >= _capacity) return false;
        _values.push_back(std::move(value));
        return true;
    }

    std::optional<T> Pop() {
        const std::scoped_lock lock(_mutex);
        if (_values.empty()) return {};
        std::optional<T> value = std::move(_values.front());
        _values.pop_front();
        return value;
    }

    std::deque<T> TakeAll() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_values, {});
    }

private:
    const size_t _capacity = std::numeric_limits<size_t>::max();
    std::mutex _mutex;
    std::deque<T> _values;
};

}  // namespace mt
