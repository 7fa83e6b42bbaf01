/*
 * Checks that a list of records and the index over it, which maps ids to pointers into the list,
 * stay in step through adding, removing, clearing and restoring. Two small subclasses, one with
 * int ids and one with string ids, hand their own vector to the base class, so a test can fill or
 * read the stored records directly and compare them with the index. Where a test assigns the
 * vector itself, it does so before the first call that reads or changes the list through the base.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/collections/MappedList.h"

namespace {

struct Notification : vg::IMappableObject<int> {
    Notification(int i, std::string t) : id(i), text(std::move(t)) {}
    int id;
    std::string text;
    int Id() const override { return id; }
};

class NotificationList : public vg::MappedList<int, Notification> {
public:
    std::vector<Notification> items;  // what would be saved
    using MappedList::Remove;

protected:
    // The base works on this vector by reference, so its adds and removals show up in items.
    std::vector<Notification>& UnmappedList() override { return items; }
};

struct Product : vg::IMappableObject<std::string> {
    explicit Product(std::string i) : id(std::move(i)) {}
    std::string id;
    std::string Id() const override { return id; }
};

class ProductList : public vg::MappedList<std::string, Product> {
public:
    std::vector<Product> items;
    using MappedList::Remove;

protected:
    std::vector<Product>& UnmappedList() override { return items; }
};

std::vector<int> Ids(const NotificationList& list) {
    std::vector<int> ids;
    for (auto& n : list.items) ids.push_back(n.id);
    return ids;
}

TEST(MappedList, SecondRecordWithTheSameIdIsRefused) {
    NotificationList list;
    list.Add({1, "first"});
    list.Add({1, "second"});
    list.Add({2, "other"});
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2}));
    EXPECT_EQ(list.items[0].text, "first");
    ASSERT_EQ(list.MappedDictionary().size(), 2u);
    EXPECT_EQ(list.MappedDictionary().at(1)->text, "first");
}

TEST(MappedList, IndexIsBuiltFromTheStoredListOnFirstUse) {
    NotificationList list;
    list.items = {{5, "a"}, {7, "b"}};
    const auto& index = list.MappedDictionary();
    ASSERT_EQ(index.size(), 2u);
    EXPECT_EQ(index.at(7)->text, "b");
    // Id 5 arrived by assignment, not through Add, so refusing it depends on the index having been
    // built from the stored records.
    list.Add({5, "dup"});
    EXPECT_EQ(list.items.size(), 2u);
}

TEST(MappedList, IndexPointsIntoTheListAfterItGrows) {
    NotificationList list;
    // Growing a vector can move its elements to new memory, and an index that kept the earlier
    // addresses would fail the pointer comparison below.
    for (int i = 0; i < 100; ++i) list.Add({i, std::to_string(i)});
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(list.MappedDictionary().at(i), &list.items[static_cast<size_t>(i)]);
}

TEST(MappedList, RemoveClosesUpAndKeepsOrder) {
    NotificationList list;
    for (int i : {4, 8, 15, 16, 23}) list.Add({i, ""});
    // Record 23 slides from position 4 to 3 and then to 2, so its pointer in the index has to
    // follow both removals.
    list.Remove(15);
    list.Remove(4);
    EXPECT_EQ(Ids(list), (std::vector<int>{8, 16, 23}));
    EXPECT_FALSE(list.MappedDictionary().contains(15));
    EXPECT_EQ(list.MappedDictionary().at(23), &list.items[2]);
}

TEST(MappedList, RemovingAMissingIdChangesNothing) {
    NotificationList list;
    list.Add({1, "a"});
    list.Remove(99);
    EXPECT_EQ(Ids(list), (std::vector<int>{1}));
    EXPECT_EQ(list.MappedDictionary().size(), 1u);
}

TEST(MappedList, StringIdsRemoveByValue) {
    ProductList list;
    list.Add(Product("skin_01"));
    list.Add(Product("tool_02"));
    std::string id = std::string("skin_") + "01";  // a different string object, equal text
    list.Remove(id);
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].id, "tool_02");
}

TEST(MappedList, ClearAllowsAPreviouslyUsedId) {
    NotificationList list;
    list.Add({1, "old"});
    list.Clear();
    EXPECT_TRUE(list.items.empty());
    EXPECT_TRUE(list.MappedDictionary().empty());
    list.Add({1, "new"});
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.MappedDictionary().at(1)->text, "new");
}

TEST(MappedList, RestoredListWithDuplicateIdsKeepsTheFirstInTheIndex) {
    NotificationList list;
    list.items = {{1, "first"}, {2, "x"}, {1, "second"}};
    EXPECT_EQ(list.MappedDictionary().at(1)->text, "first");
    list.Add({1, "third"});
    // The duplicate that was restored stays stored; only the new one is refused.
    EXPECT_EQ(list.items.size(), 3u);
    // Removing the first lets the later copy take its place, so list and index stay in step.
    list.Remove(1);
    EXPECT_EQ(Ids(list), (std::vector<int>{2, 1}));
    EXPECT_EQ(list.MappedDictionary().at(1)->text, "second");
}

}  // namespace
