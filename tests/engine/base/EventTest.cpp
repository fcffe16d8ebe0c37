/*
 * Checks the order in which an event calls its listeners, and that the list may change while it is
 * being sent.
 */
#include "engine/base/Event.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Event, ReachesListenersByPriorityThenRegistration) {
    Event<char> event;
    std::string heard;
    const auto late = event.listen([&](char c) { heard += {'l', c}; }, 2);
    const auto first = event.listen([&](char c) { heard += {'a', c}; });
    const auto second = event.listen([&](char c) { heard += {'b', c}; });
    {
        // The connection ends with this block, and the listener with it.
        const auto gone = event.listen([&](char) { heard += "gone"; });
    }
    event.send('!');
    EXPECT_EQ(heard, "a!b!l!");
}

TEST(Event, ListenersMayComeAndGoDuringNestedSends) {
    Event<int> event;
    std::string heard;
    Connection self;
    Connection victim;
    Connection newcomer;
    // The captured string is long enough to live on the heap, and it is read after the listener
    // has disconnected itself, so the closure must outlive its own call.
    self = event.listen([&, owned = std::string(40, 's')](int depth) {
        self.disconnect();
        victim.disconnect();
        newcomer = event.listen([&](int) { heard += 'n'; }, 0);
        event.send(depth + 1);
        heard += owned.front();
    });
    victim = event.listen([&](int) { heard += 'v'; });
    const auto last = event.listen([&](int depth) { heard += std::to_string(depth); });

    event.send(0);
    // The newcomer hears the nested send, at the end of the list, but not the outer one that was
    // already under way.
    EXPECT_EQ(heard, "1ns0");
    heard.clear();
    event.send(5);
    // With no send running, priority 0 now puts the newcomer ahead of the default.
    EXPECT_EQ(heard, "n5");
}
