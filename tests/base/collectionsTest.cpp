/*
 * Exercises the collections through their order, duplicate handling, searches and index checks.
 * Most checks compare the whole sequence that forEach yields, so a misplaced, lost or repeated
 * item shows up.
 */
#include "base/collections.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> contents(const TNSCollection<std::string>& c) {
    std::vector<std::string> out;
    c.forEach([&](const std::string& s) { out.push_back(s); });
    return out;
}

class AlwaysLess : public TStringCollection {
public:
    // No two strings ever compare equal, so no insert counts as a duplicate and each new item goes
    // after those already there.
    int compare(const std::string&, const std::string&) const override { return -1; }
};

TEST(Collections, StringCollectionSortsByBytesAndDropsDuplicates) {
    TStringCollection names;
    for (const char* s : {"Lincoln", "adams", "Adams", "Lin", "Adams", "\xC3\xA9tienne"}) names.insert(s);
    EXPECT_EQ(contents(names),
              (std::vector<std::string>{"Adams", "Lin", "Lincoln", "adams", "\xC3\xA9tienne"}));
    int index = -1;
    EXPECT_TRUE(names.search("Lincoln", index));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(names.search("Bob", index));
    // A failed search still sets the index, to the place for insertion: "Bob" belongs after
    // "Adams" and before "Lin", hence 1.
    EXPECT_EQ(index, 1);
}

TEST(Collections, AlwaysLessComparisonKeepsInsertionOrderAndDuplicates) {
    AlwaysLess list;
    for (const char* s : {"b", "a", "b", "c"}) list.insert(s);
    EXPECT_EQ(contents(list), (std::vector<std::string>{"b", "a", "b", "c"}));
}

TEST(Collections, DuplicatesAllowedGoAfterEqualItems) {
    TStringCollection list;
    list.duplicates = true;
    auto first = std::make_unique<std::string>("x");
    // The raw pointer identifies the first "x" after ownership moves away; equal text alone could
    // not tell the two apart.
    const std::string* firstPtr = first.get();
    list.insert(std::move(first));
    list.insert("x");
    list.insert("a");
    EXPECT_EQ(contents(list), (std::vector<std::string>{"a", "x", "x"}));
    EXPECT_EQ(list.at(1), firstPtr);
}

TEST(Collections, OutOfRangeIndexesAreHarmless) {
    TNSCollection<std::string> list;
    list.insert(std::make_unique<std::string>("one"));
    EXPECT_EQ(list.at(-1), nullptr);
    EXPECT_EQ(list.at(1), nullptr);
    EXPECT_EQ(list.atRemove(5), nullptr);
    list.atFree(0);
    EXPECT_EQ(list.getCount(), 0);
}

}  // namespace
