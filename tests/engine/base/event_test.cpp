/*
 * Checks that handlers and members can come and go from within a raise or a walk that is under
 * way.
 */
#include "engine/base/event.h"

#include <gtest/gtest.h>

#include "engine/base/registry.h"

namespace mt {

TEST(Event, HandlersMayComeAndGoWhileItIsRaised) {
    Event<> event;
    std::string calls;
    Subscription first, second, late;
    first = event.Subscribe([&] {
        // The running handler drops itself and still uses its captures. In this raise b is already
        // gone and c does not count yet; the second raise gives c.
        first = second = nullptr;
        late = event.Subscribe([&] { calls += 'c'; });
        calls += 'a';
    });
    second = event.Subscribe([&] { calls += 'b'; });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, "ac");
}

TEST(Registry, KeepsItsOrderWhileMembersComeAndGoDuringAWalk) {
    std::string items = "abcde", seen;
    Registry<char> registry;
    for (int i = 0; i < 4; ++i) registry.Add(items[i]);
    for (char& item : registry) {
        seen += item;
        registry.Remove(item);
        registry.Remove(items[1]);
        // e is not met in this walk, and joins once although added three times: the walk sees a,
        // c, d and the next e, c.
        registry.Add(items[4]);
    }
    registry.Add(items[0]);
    registry.Add(items[2]);
    registry.Remove(items[0]);
    for (char& item : registry) seen += item;
    EXPECT_EQ(seen, "acdec");
}

}  // namespace mt
