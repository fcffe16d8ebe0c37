/*
 * Checks number reading, UTF-8 conversion and the seeded random generators on ordinary and damaged
 * input.
 */
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

using namespace engine;

TEST(Strings, ReadsTheLeadingNumber) {
    // Text without a leading number gives the fallback of -1, while a number too large for an int
    // stops at the nearest limit.
    const std::pair<const char*, int> cases[] = {{"42", 42},
                                                 {" -7%", -7},
                                                 {"+3.9", 3},
                                                 {"x1", -1},
                                                 {"", -1},
                                                 {"99999999999", INT_MAX},
                                                 {"-99999999999", INT_MIN}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(leadingInt(text, -1), number) << text;
    EXPECT_EQ(leadingFloat("1.5x"), 1.5f);
    EXPECT_EQ(leadingFloat("nan", 2), 2);
    // Unlike the integers, a float out of range gives the fallback.
    EXPECT_EQ(leadingFloat("1e99", 2), 2);
}

TEST(Strings, SurvivesMalformedUtf8) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé程😀")), "aé程😀");
    // A stray continuation byte and a sequence cut short become one replacement character each,
    // and the "z" between them survives.
    EXPECT_EQ(decodeUtf8("\x80z\xe7\xa8"), U"\ufffdz\ufffd");
    EXPECT_EQ(decodeUtf8("\xc0\xaf"), U"\ufffd") << "an overlong slash";
}

TEST(Random, CoversBothEndsOfARangeAndRepeatsWithItsSeed) {
    fixRandomSeed(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(sharedRandom().between(-2, 2));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));

    const int first = plainRandom().next();
    fixRandomSeed(7);
    // Once a seed is fixed, seeding from the clock must change nothing, or runs would not repeat.
    seedPlainRandomFromClock();
    EXPECT_EQ(plainRandom().next(), first);
}
