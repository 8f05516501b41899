#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "game/shell/Owned.h"

namespace {

// Counts the objects alive, and records what its holder showed while it was
// being destroyed.
struct Tracked {
    static int alive;
    const Owned<Tracked>* holder = nullptr;
    bool* holderWasEmpty = nullptr;

    Tracked() { ++alive; }
    ~Tracked() {
        --alive;
        if (holder && holderWasEmpty) *holderWasEmpty = holder->get() == nullptr;
    }
};
int Tracked::alive = 0;

TEST(Owned, MovingHandsTheObjectOnAndItIsDeletedOnce) {
    {
        Owned<Tracked> first = std::make_unique<Tracked>();
        Owned<Tracked> second = std::move(first);
        EXPECT_TRUE(first == nullptr);
        EXPECT_TRUE(second != nullptr);
        Owned<Tracked> third;
        third = std::move(second);
        EXPECT_EQ(1, Tracked::alive);
    }
    EXPECT_EQ(0, Tracked::alive);
}

TEST(Owned, AHandedOverObjectReplacesAndDeletesTheOldOne) {
    Owned<Tracked> held = std::make_unique<Tracked>();
    Tracked* old = held.get();
    held = std::make_unique<Tracked>();
    EXPECT_NE(old, held.get());
    EXPECT_EQ(1, Tracked::alive);
    held = nullptr;
    EXPECT_EQ(0, Tracked::alive);
    EXPECT_FALSE(held);
}

// Code run by a destructor may look the object up where it was held (the game
// context's fields): by then it must find nothing there.
TEST(Owned, TheHolderIsEmptyWhileItsObjectIsDestroyed) {
    Owned<Tracked> held = std::make_unique<Tracked>();
    bool holderWasEmpty = false;
    held->holder = &held;
    held->holderWasEmpty = &holderWasEmpty;
    held.reset();
    EXPECT_TRUE(holderWasEmpty);
    EXPECT_EQ(0, Tracked::alive);
}

}  // namespace
