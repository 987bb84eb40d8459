#include "platform/Snapshot.h"

#include <gtest/gtest.h>

namespace {

// A walk sees the list as it was when the walk began, whatever its callbacks do to the list,
// and a walk begun inside it sees the list as it is then, without disturbing the outer one.
TEST(Snapshot, WalksSeeTheListAsItWasWhenTheyBegan) {
    gc::Snapshot<int> snapshot;
    std::vector<int> list{1, 2, 3};
    std::vector<int> outer, inner;
    for (int round = 0; round < 2; ++round) { // the second walk reuses the kept storage
        outer.clear();
        inner.clear();
        list = {1, 2, 3};
        snapshot.Walk(list, [&](int v) {
            outer.push_back(v);
            if (v != 1) return;
            list.erase(list.begin() + 1);
            list.push_back(4);
            snapshot.Walk(list, [&](int w) { inner.push_back(w); });
        });
        EXPECT_EQ(outer, (std::vector<int>{1, 2, 3})) << "round " << round;
        EXPECT_EQ(inner, (std::vector<int>{1, 3, 4})) << "round " << round;
    }
}

} // namespace
