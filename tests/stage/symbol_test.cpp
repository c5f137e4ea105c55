#include "stage/symbol.h"

#include <gtest/gtest.h>

namespace {

using namespace stage;

// A symbol's extras are its own: a copy changed leaves the one it was copied from as it was.
TEST(Symbol, WhatFewSymbolsHaveReadsAsUnsetUntilGivenAndIsCopiedApart) {
    const Symbol plain;
    EXPECT_FALSE(plain.extras.has_value());
    EXPECT_TRUE(plain.keys().empty());
    EXPECT_FALSE(plain.area());
    EXPECT_FALSE(plain.answersTo("lid"));

    const Symbol door{.name = "door", .extras = Symbol::Extras{.role = "lid", .area = Rect{0, 0, 9, 9}}};
    Symbol copy = door;
    copy.extras.edit().role = "flap";
    EXPECT_TRUE(door.answersTo("lid"));
    EXPECT_FALSE(door.answersTo("flap"));
    EXPECT_TRUE(copy.answersTo("flap"));
    EXPECT_EQ(copy.area()->w, 9);
}

}  // namespace
