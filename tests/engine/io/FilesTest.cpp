/*
 * Checks file lookup, writing and path rules, and how the JSON reader copes with missing, damaged
 * and extreme input. The file tests work in temporary folders.
 */
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace engine;
using vq::test::TempFolder;

TEST(Files, FindsRelativePathsInSearchOrder) {
    const TempFolder folder;
    folder.write("a/both.txt", "first");
    folder.write("b/both.txt", "second");
    folder.write("b/deep/only.txt", "");
    // The search paths are shared by the whole process, so any set before are dropped first.
    files::clearSearchPaths();
    files::addSearchPath(folder.path() + "a");
    files::addSearchPath(folder.path() + "b");

    EXPECT_EQ(files::read("both.txt"), "first");
    // An empty file is a successful read of nothing, unlike the folder and the missing file below.
    EXPECT_EQ(files::read("deep/only.txt"), "");
    EXPECT_FALSE(files::read("deep"));
    EXPECT_FALSE(files::read("none.txt"));
    EXPECT_FALSE(files::read("both.txt", 4)) << "larger than the limit";
}

TEST(Files, AFailedWriteLeavesTheOldContent) {
    const TempFolder folder;
    const std::string path = folder.write("save.json", "old");

    // A limit on file sizes stands in for a full disk.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit tight{100, before.rlim_max};
    // Going over the limit raises this signal, which would end the process; ignored, it lets the
    // write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = files::write(path, std::string(1000, 'x'));
    // Lifted before the checks, so that nothing else written by the test run meets the limit.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(written);
    EXPECT_EQ(files::read(path), "old");
    // No half-written helper file may stay behind either.
    EXPECT_EQ(files::list(folder.path()), std::vector<std::string>{"save.json"});
}

TEST(Files, KnowsWhichPathsStayInside) {
    // Only a whole part named ".." climbs out, so a name that merely begins with two dots is fine.
    for (const char* path : {"map.tmx", "group_1/robot 2/圖.png", "..a"})
        EXPECT_TRUE(files::staysInside(path)) << path;
    for (const char* path : {"", "/etc/passwd", "../x", "a/../../x", "a//b", "a\\b", "a/", "a\nb"})
        EXPECT_FALSE(files::staysInside(path)) << path;
}

TEST(Json, ReadsWhatIsMissingOrMistypedAsTheFallback) {
    const Json json = Json::parse(R"({"n": 1e300, "s": "text", "list": [1, {"k": true}]})");
    // A number too large for an int stops at the largest one, whereas a value of the wrong type
    // gives the fallback.
    EXPECT_EQ(json["n"].asInt(), 2147483647);
    EXPECT_EQ(json["s"].asInt(5), 5);
    EXPECT_EQ(json["s"]["deeper"].at(3).asString("none"), "none");
    EXPECT_TRUE(json["list"].at(1)["k"].asBool());

    const Json cut = Json::parse("{\n\"a\": [1,");
    EXPECT_TRUE(cut.error().starts_with("line 2"));
    EXPECT_EQ(cut.text(), "{}");
}

TEST(Json, KeepsWhatLiesBesideAnAbsurdNesting) {
    // Half a million levels would exhaust the stack if each took a nested call. The short text
    // below shows that the deep value is dropped while its neighbour is kept.
    const Json json = Json::parse(R"({"deep":)" + std::string(500'000, '[') + std::string(500'000, ']') + R"(,"n":3})");
    EXPECT_EQ(json["n"].asInt(), 3);
    EXPECT_LT(json.text().size(), 1000u);
}

TEST(Json, EditsInPlaceAndKeepsTheOrder) {
    Json json = Json::parse(R"({"a":1,"options":"wrong","b":2,"z":0})");
    // The string in the way gives place to an object at the same position; a new member such as
    // "list" goes to the end.
    json.edit().member("options").set("lang", 2);
    json.edit().set("a", "one");
    json.edit().member("list").append().set(true);
    json.edit().remove("b");
    EXPECT_EQ(json.text(), R"({"a":"one","options":{"lang":2},"z":0,"list":[true]})");
}
