/*
 * Merges a server's list of levels with the list of installed ones and checks order, flags,
 * records and resistance to bad input. The helpers parse two JSON texts and add the server's list
 * first, then the local one together with the table of saved results. That table is passed by
 * reference, because merging can change it as well as read it.
 */
#include "frontend/download/LevelListing.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace vq::test {
namespace {

LevelListing merge(std::string_view server, std::string_view local, LevelTable& records) {
    const Json serverList = Json::parse(server);
    const Json localList = Json::parse(local);
    LevelListing listing;
    listing.addServerList(serverList.root());
    listing.addLocalList(localList.root(), records);
    return listing;
}

// For tests without saved results: the table is empty and is dropped after the merge.
LevelListing merge(std::string_view server, std::string_view local = {}) {
    LevelTable records;
    return merge(server, local, records);
}

const LevelDataConfig WON{.min_time = 9000, .min_chips = 3, .beaten = true};

TEST(LevelListingTest, LocalOnlyLevelsFollowTheServersAndTheEndChangesPlacesWithTheLast) {
    LevelTable records{{"k2", WON}, {"k4", WON}};
    // The key "k1" comes twice and the first entry wins, so its name stays "first". "k2" is on
    // both lists with the same version, and "k4" is only local, so both keep their records.
    LevelListing listing = merge(R"([{"f":"k1","n":"first","v":2,"r":3,"j":0}, {"f":"k2","v":1}, {"f":"end_of_levels"},
                                     {"f":"k3"}, {"f":"k1","n":"again"}])",
                                 R"([{"f":"k2","v":1}, {"f":"k4","n":"mine","v":3}])", records);
    EXPECT_THAT(listing.levelKeys(), ElementsAre("k1", "k2", "end_of_levels", "k3", "k4"));
    // The end marker swaps places with the last key instead of moving the rest up: "end_of_levels"
    // and "k4" trade places while "k3" stays fourth.
    listing.placeEndLast();
    EXPECT_THAT(listing.levelKeys(), ElementsAre("k1", "k2", "k4", "k3", "end_of_levels"));

    const LevelDataConfig& first = *listing.find("k1");
    EXPECT_EQ(std::tie(first.name, first.version, first.rating, first.joystick, first.isLocal),
              std::tuple("first", 2, 3, true, false));
    for (const char* key : {"k2", "k4"}) {
        const LevelDataConfig& level = *listing.find(key);
        EXPECT_TRUE(level.isLocal && level.beaten && !level.updateAvailable) << key;
        EXPECT_EQ(std::tie(level.min_time, level.min_chips), std::tuple(9000, 3)) << key;
    }
}

TEST(LevelListingTest, AnotherVersionInEitherDirectionIsAnUpdateAndVoidsTheResults) {
    for (const int serverVersion : {1, 3}) {
        LevelTable records{{"k", WON}};
        const LevelListing listing =
            merge(fmt::format(R"([{{"f":"k","v":{}}}])", serverVersion), R"([{"f":"k","v":2}])", records);
        const LevelDataConfig& level = *listing.find("k");
        EXPECT_TRUE(level.updateAvailable && level.isLocal && !level.beaten);
        // The installed version 2 is still the one listed, whether the server has 1 or 3. The
        // result is cleared in the caller's table too, not only in the listing.
        EXPECT_EQ(level.version, 2);
        EXPECT_EQ(level.min_time, LevelDataConfig::NO_RECORD);
        EXPECT_FALSE(records["k"].beaten);
    }
}

TEST(LevelListingTest, OnlyEntriesWithASafeKeyAreTakenFromADamagedList) {
    for (const char* list : {"", "<html>", "{}", "7", R"({"f":"k"})", "[[[", R"([1, null, "k", [], {}, {"f":7}])"})
        EXPECT_TRUE(merge(list, list).isEmpty()) << list;
    // The keys are put into JSON text, so the doubled escapes reach the parser as an escaped
    // backslash and an escaped null character.
    for (const char* key : {"", ".", "..", "../k", "/k", "a\\\\b", "a\\u0000b", "list.json", "k.zip", "k.new.tmp"}) {
        const std::string list = fmt::format(R"([{{"f":"{}"}}])", key);
        EXPECT_TRUE(merge(list, list).isEmpty()) << key;
    }
    // Values of the wrong type in the other fields do not cost an entry its place; only the key
    // decides.
    EXPECT_THAT(merge(R"([null, {"f":"k","n":4,"a":{},"v":"x","r":[]}])").levelKeys(), ElementsAre("k"));
}

TEST(LevelListingTest, AHugeListIsCutShortButNeverHidesAnInstalledLevel) {
    // The leading 0 is no entry and is skipped. It lets the loop begin each item with a comma.
    std::string list = "[0";
    for (int level = 0; level < 10'000; ++level)
        list += fmt::format(R"(,{{"f":"k{}"}})", level);
    const LevelListing listing = merge(list + "]", R"([{"f":"k9999"}])");
    // One more than the limit: "k9999" lies beyond the cut in the server's list but is installed,
    // so the local list adds it at the end.
    EXPECT_EQ(listing.levelKeys().size(), LevelListing::MAX_SERVER_LEVELS + 1);
    EXPECT_EQ(listing.levelKeys().back(), "k9999");
}

} // namespace
} // namespace vq::test
