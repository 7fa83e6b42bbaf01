/*
 * Checks a list that can be shared between threads: which item is taken or removed when there are
 * duplicates, that walks and copies are separate from the list, and that no item is lost when
 * several threads add and take at once.
 */
#include "vocabulary/bus/SafeList.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace vg {
namespace {

TEST(SafeList, TryTakeGivesTheLastItemAndRemovesTheFirstEqualOne) {
    SafeList<std::shared_ptr<int>> empty;
    auto item = std::make_shared<int>(1);
    EXPECT_FALSE(empty.TryTake(item));
    // A failed take also overwrites the output, so the caller's old item is not left in it.
    EXPECT_EQ(item, nullptr);

    SafeList<int> list{1, 2, 1};
    int taken = 0;
    EXPECT_TRUE(list.TryTake(taken));
    EXPECT_EQ(taken, 1);
    // The last item, 1, is handed out, but the 1 at index 0 is the one removed, leaving {2, 1} and
    // not {1, 2}.
    EXPECT_EQ(list.ToArray(), (std::vector<int>{2, 1}));
    EXPECT_TRUE(list.TryTake(taken));
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(list.ToArray(), (std::vector<int>{2}));
}

TEST(SafeList, AddRemoveAndCopies) {
    SafeList<int> list(std::vector<int>{4, 5});
    list.Add(6);
    EXPECT_TRUE(list.TryAdd(5));
    // The list is {4, 5, 6, 5} here; the first 5 goes, which leaves {4, 6, 5}.
    EXPECT_TRUE(list.Remove(5));
    EXPECT_FALSE(list.Remove(9));
    EXPECT_EQ(list.Count(), 3u);
    EXPECT_TRUE(list.IsSynchronized());

    std::vector<int> walked = list.GetEnumerator();
    list.Add(7);  // the walk is over a copy
    EXPECT_EQ(walked, (std::vector<int>{4, 6, 5}));

    std::vector<int> target(6, 0);
    list.CopyTo(target, 2);
    EXPECT_EQ(target, (std::vector<int>{0, 0, 4, 6, 5, 7}));
    // Four items from index 3 would need seven places and the target has six.
    EXPECT_THROW(list.CopyTo(target, 3), std::out_of_range);
    EXPECT_THROW(list.CopyTo(target, 7), std::out_of_range);

    // Holding the lock does not stop the holder from using the list.
    std::lock_guard lock(list.SyncRoot());
    EXPECT_EQ(list.Count(), 4u);
}

TEST(SafeList, ManyThreadsAddAndTakeWithoutLosingItems) {
    SafeList<int> list;
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::thread> threads;
    std::vector<int> takenPerThread(kThreads, 0);
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                list.Add(t * kEach + i);
                int item;
                // Each thread writes its own slot, so the counters need no lock.
                if (i % 2 == 0 && list.TryTake(item)) ++takenPerThread[t];
                (void)list.Count();
            }
        });
    for (auto& th : threads) th.join();
    int taken = 0;
    for (int n : takenPerThread) taken += n;
    // Every item added is either still in the list or was taken, so the two counts add up to 4 *
    // 500 = 2000.
    EXPECT_EQ(list.Count() + static_cast<size_t>(taken), static_cast<size_t>(kThreads * kEach));
}

}  // namespace
}  // namespace vg
