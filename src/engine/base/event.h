#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace mt {

/// Keeps a handler subscribed; dropping it unsubscribes. It may outlive its event.
using Subscription = std::shared_ptr<void>;

/// Calls its handlers in the order they subscribed. While it is being raised, a handler may subscribe (and is called
/// from the next time on), unsubscribe anyone (who is then not called), or destroy the event.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Components use `Listen`, which keeps the subscription for them.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        std::erase_if(_handlers, [](const auto& old) { return old.expired(); });
        auto held = std::make_shared<Handler>(std::move(handler));
        _handlers.push_back(held);
        return held;
    }

    void Raise(Args... args) const {
        for (const auto& weak : std::vector(_handlers)) {
            if (const auto handler = weak.lock()) (*handler)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Handler>> _handlers;
};

}  // namespace mt
