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

/// Each language's texts, in its body and title faces; English borrows from the Simplified body face.
TEST_F(Languages, theFontsHaveEveryGlyph) {
    struct Faces {
        std::string_view code;
        std::vector<const Font*> fonts;
    };
    const Font* simplified = Font::load(SIMPLIFIED_FONT);
    const Font* traditional = Font::load(TRADITIONAL_FONT);
    const Faces languages[] = {
        {"en", {Font::load("fonts/xolonium.ttf"), simplified}},
        {"en", {Font::load("fonts/conthrax.ttf"), simplified}},
        {"ch", {simplified}},
        {"ch", {Font::load(SIMPLIFIED_TITLE_FONT)}},
        {"ct", {traditional}},
        {"ct", {Font::load(TRADITIONAL_TITLE_FONT)}},
    };
    const auto check = [](const std::vector<const Font*>& fonts, std::string_view text, const std::string& path,
                          std::string_view key = {}) {
        for (const char32_t character : decodeUtf8(text))
            EXPECT_TRUE(character == '\n' ||
                        std::ranges::any_of(fonts, [&](const Font* font) { return font->glyphOf(character); }))
                << encodeUtf8({&character, 1}) << " in " << path << ": " << key;
    };
    for (const auto& [code, fonts] : languages) {
        ASSERT_THAT(fonts, testing::Not(testing::Contains(nullptr)));
        const std::string ending = std::string(code) + ".json";
        for (const std::string& path : bakedFiles({ending, "_" + std::string(code) + ".xml"})) {
            if (path.ends_with(".xml")) {
                check(fonts, files::read(path).value_or(""), path);
                continue;
            }
            const Json file = Json::load(path);
            for (const auto& [key, value] : leavesOf(file))
                check(fonts, value.asString(), path, key);
        }
        for (const std::string& path : bakedFiles({".csb"})) {
            const Json layout = Json::load(path);
            for (const auto& [key, value] : leavesOf(layout))
                if (code == "en" ? !key.ends_with("/ch") && !key.ends_with("/ct")
                                 : key.ends_with("/" + std::string(code)))
                    check(fonts, value.asString(), path, key);
        }
    }
}

/// Taiwan centres its full stop and comma in the square, where the mainland sets them low at the left.
TEST_F(Languages, traditionalTextHasItsOwnPunctuation) {
    for (const auto& [simplifiedName, traditionalName] :
         {std::pair{SIMPLIFIED_FONT, TRADITIONAL_FONT}, std::pair{SIMPLIFIED_TITLE_FONT, TRADITIONAL_TITLE_FONT}}) {
        Font* simplified = Font::load(simplifiedName);
        Font* traditional = Font::load(traditionalName);
        for (const char32_t mark : {U'。', U'，'}) {
            const GlyphRequest request{.size = 64 * 64};
            GlyphRequest simplifiedRequest = request;
            simplifiedRequest.glyph = simplified->glyphOf(mark);
            GlyphRequest traditionalRequest = request;
            traditionalRequest.glyph = traditional->glyphOf(mark);
            const GlyphBitmap low = simplified->rasterize(simplifiedRequest);
            const GlyphBitmap centred = traditional->rasterize(traditionalRequest);
            ASSERT_GT(low.pixels.width(), 0);
            ASSERT_GT(centred.pixels.width(), 0);
            EXPECT_GT(centred.left, low.left + 8) << traditionalName;
            EXPECT_GT(centred.top, low.top + 8) << traditionalName;
        }
    }
}

} // namespace
} // namespace vq::test
