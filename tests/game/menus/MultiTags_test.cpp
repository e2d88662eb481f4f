// Tag lists: exact, case-sensitive tags with duplicates, and out-of-range indices refused.
#include "game/menus/MultiTags.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/test_world.hpp"

namespace {

struct Tags : ::testing::Test {
    testing_support::TestWorld w;
    game::MultiTags* tags = nullptr;
    // The list is built afresh for each test. The world owns the component, so the plain pointer
    // is good only as long as w.
    void SetUp() override {
        w->build([&](engine::World& world) {
            tags = &world.createObject("rival").addComponent<game::MultiTags>();
        });
    }
};

TEST_F(Tags, AnEmptyListHoldsNothing) {
    EXPECT_EQ(tags->Count(), 0);
    EXPECT_FALSE(tags->HasTag("Ai"));
    // An empty tag is looked up like any other and does not match by default.
    EXPECT_FALSE(tags->HasTag(""));
}

TEST_F(Tags, TagsMatchExactlyAndCaseSensitively) {
    tags->tags = {"Ai", "Horse"};
    EXPECT_TRUE(tags->HasTag("Ai"));
    EXPECT_FALSE(tags->HasTag("ai"));
    // "A" is the start of "Ai", so this rules out matching on a prefix.
    EXPECT_FALSE(tags->HasTag("A"));
    EXPECT_EQ(tags->GetAtIndex(1), "Horse");
}

TEST_F(Tags, RenamesShowThroughTheListAndDuplicatesAreKept) {
    tags->tags = {"Ai", "Horse"};
    // Held as a reference, so the rename below must show in it without a second call.
    const auto& view = tags->GetTags();
    tags->Rename(1, "Ai");
    EXPECT_EQ(view, (std::vector<std::string>{"Ai", "Ai"}));
    // Entry 0 was one of two "Ai" tags; the one at index 1 still answers HasTag, and the count
    // stays 2.
    tags->Rename(0, "Rival");
    EXPECT_TRUE(tags->HasTag("Ai"));
    EXPECT_EQ(tags->Count(), 2);
}

TEST_F(Tags, AnIndexOutsideTheListIsRefusedAndChangesNothing) {
    tags->tags = {"Ai"};
    // With one tag, only index 0 is valid: -1 lies below it, 1 is the first past the end.
    for (int index : {-1, 1, 7}) {
        EXPECT_THROW(tags->Rename(index, "X"), std::out_of_range) << index;
        EXPECT_THROW(tags->GetAtIndex(index), std::out_of_range) << index;
    }
    EXPECT_EQ(tags->GetTags(), std::vector<std::string>{"Ai"});
}

}  // namespace
