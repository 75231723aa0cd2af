#include "inlinevector.h"

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <vector>

using TLevels = TInlineVector<4>;

TEST(InlineVector, GrowsAndShrinksLikeAVector)
{
    TLevels v(2, 7.0);
    v.resize(4, -200.0);
    EXPECT_EQ(v, (std::vector<double>{7, 7, -200, -200}));
    v.resize(1);
    v.resize(3);
    // Values dropped by a shrink do not come back: growing fills with the new value.
    EXPECT_EQ(v, (std::vector<double>{7, 0, 0}));
    v.assign(2, 5); // integers are a count and a value, not a range
    EXPECT_EQ(v, (std::vector<double>{5, 5}));
    v.push_back(1);
    EXPECT_EQ(v.back(), 1.0);
    EXPECT_EQ(std::span<const double>(v).size(), 3u);
}

TEST(InlineVector, ComparesOnlyTheValuesInUse)
{
    TLevels a{1, 2, 3};
    TLevels b{1, 2, 3, 4};
    b.resize(3);
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a == TLevels({1, 2}));
    EXPECT_FALSE(a == (std::vector<double>{1, 2, 4}));
    a = a; // self-assignment keeps the values
    EXPECT_EQ(a, (std::vector<double>{1, 2, 3}));
    const std::vector<double> copy = a;
    EXPECT_EQ(copy, (std::vector<double>{1, 2, 3}));
}

TEST(InlineVector, RefusesMoreValuesThanItHolds)
{
    TLevels v{1, 2, 3, 4};
    EXPECT_THROW(v.push_back(5), std::length_error);
    EXPECT_THROW(v.resize(5), std::length_error);
    EXPECT_THROW(v.assign(5, 0.0), std::length_error);
    EXPECT_THROW(v = std::vector<double>(5, 0.0), std::length_error);
    EXPECT_THROW(v.resize_for_overwrite(5), std::length_error);
    // A refused change leaves the values as they were.
    EXPECT_EQ(v, (std::vector<double>{1, 2, 3, 4}));
}
