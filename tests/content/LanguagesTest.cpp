// Walks all baked texts and layouts: no language lacks a file, a key or a glyph.

#include "core/text/LangManager.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/text/Font.h"
#include "support/GameDriver.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <set>

using namespace engine;

namespace vq::test {
namespace {

constexpr const char* CHINESE[] = {"ch", "ct"};
constexpr std::string_view ENGLISH_ENDING = "en.json";

/// The plain values of a document, by paths such as "/2/text".
using Leaves = std::map<std::string, JsonView>;

void collectLeaves(JsonView value, const std::string& path, Leaves& leaves) {
    if (value.isObject()) {
        for (const auto& [key, member] : value.members())
            collectLeaves(member, path + "/" + std::string(key), leaves);
    } else if (value.isArray()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            collectLeaves(value.at(i), path + "/" + std::to_string(i), leaves);
    } else {
        leaves[path] = value;
    }
}

Leaves leavesOf(const Json& file) {
    Leaves leaves;
    collectLeaves(file.root(), "", leaves);
    return leaves;
}

/// Every path that leads to something, so that an empty text counts as missing.
std::set<std::string> keysOf(const Json& file) {
    std::set<std::string> keys;
    for (const auto& [path, value] : leavesOf(file))
        if (!value.isString() || !value.asString().empty())
            keys.insert(path);
    return keys;
}

class Languages : public testing::Test {
protected:
    static std::vector<std::string> bakedFiles(std::initializer_list<std::string_view> endings) {
        std::vector<std::string> paths;
        for (const auto& file : std::filesystem::recursive_directory_iterator(files::installFolder() + "res"))
            for (const std::string_view ending : endings)
                if (file.path().string().ends_with(ending))
                    paths.push_back(file.path().string());
        EXPECT_THAT(paths, testing::Not(testing::IsEmpty()));
        return paths;
    }

    GameDriver game;
};

TEST_F(Languages, everyEnglishFileHasTranslationsWithTheSameKeys) {
    for (const std::string& path : bakedFiles({"_en.json", "/en.json"})) {
        const Json english = Json::load(path);
        std::set<std::string> versions{english.text()};
        for (const char* code : CHINESE) {
            const std::string twin = path.substr(0, path.size() - ENGLISH_ENDING.size()) + code + ".json";
            const Json translation = Json::load(twin);
            EXPECT_EQ(translation.error(), "") << twin;
            EXPECT_THAT(keysOf(translation), testing::ContainerEq(keysOf(english))) << twin;
            EXPECT_TRUE(versions.insert(translation.text()).second) << twin << " is a copy";
        }
    }
}

TEST_F(Languages, aLayoutsTextIsInAllThreeOrInOne) {
    for (const std::string& path : bakedFiles({".csb"})) {
        const Json layout = Json::load(path);
        const std::set<std::string> keys = keysOf(layout);
        for (const std::string& key : keys) {
            if (!key.ends_with("/text/en"))
                continue;
            for (const char* code : CHINESE)
                EXPECT_TRUE(keys.contains(std::string(files::folderOf(key)) + code)) << path << ": " << key;
        }
    }
}

TEST_F(Languages, theFontsHaveEveryGlyph) {
    const Font* own = Font::load(fontOf());
    const Font* fallback = Font::load(Font::FALLBACK_FILE);
    for (const std::string& path : bakedFiles({ENGLISH_ENDING, "ch.json", "ct.json", ".csb"})) {
        const Json file = Json::load(path);
        for (const auto& [key, value] : leavesOf(file))
            for (const char32_t character : decodeUtf8(value.asString()))
                EXPECT_TRUE(character == '\n' || own->glyphOf(character) || fallback->glyphOf(character))
                    << encodeUtf8({&character, 1}) << " in " << path << ": " << key;
    }
}

} // namespace
} // namespace vq::test
