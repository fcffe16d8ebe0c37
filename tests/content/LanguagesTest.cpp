// Walks all baked texts and layouts: no language lacks a file, a key or a glyph.

#include "core/text/Fonts.h"
#include "core/text/LangManager.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreaks.h"
#include "support/Folders.h"
#include "support/GameDriver.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

using namespace engine;

namespace vq::test {
namespace {

// The codes serve both as endings of file names and as the last part of a layout's keys.
constexpr const char* CHINESE[] = {"ch", "ct"};
// The shared end of "_en.json" and "/en.json". Cutting it off keeps the separator, so another code
// can be put in its place.
constexpr std::string_view ENGLISH_ENDING = "en.json";

/// The plain values of a document, by paths such as "/2/text".
using Leaves = std::map<std::string, JsonView>;

// Descends through objects by key and through arrays by index, so {"a": [{"text": "x"}]} yields
// "/a/0/text". An empty object or array leaves no entry.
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

// The leaves are views, so every caller keeps the document in a local variable for as long as it
// uses them.
Leaves leavesOf(const Json& file) {
    Leaves leaves;
    collectLeaves(file.root(), "", leaves);
    return leaves;
}

/// Every path that leads to something, so that an empty text counts as missing.
std::set<std::string> keysOf(const Json& file) {
    std::set<std::string> keys;
    // Only empty strings are dropped; a number, a boolean or a null keeps its path whatever its
    // value.
    for (const auto& [path, value] : leavesOf(file))
        if (!value.isString() || !value.asString().empty())
            keys.insert(path);
    return keys;
}

class Languages : public testing::Test {
protected:
    // Lists the files below the installed resources that have one of the endings. A path is added
    // once per matching ending, so endings passed together should exclude each other.
    static std::vector<std::string> bakedFiles(std::initializer_list<std::string_view> endings) {
        std::vector<std::string> paths;
        for (const auto& file : std::filesystem::recursive_directory_iterator(files::installFolder() + "res"))
            for (const std::string_view ending : endings)
                if (file.path().string().ends_with(ending))
                    paths.push_back(file.path().string());
        // Without this, a wrong folder or ending would let the callers' loops pass with nothing
        // checked.
        EXPECT_THAT(paths, testing::Not(testing::IsEmpty()));
        return paths;
    }

    GameDriver game;
};

TEST_F(Languages, everyEnglishFileHasTranslationsWithTheSameKeys) {
    for (const std::string& path : bakedFiles({"_en.json", "/en.json"})) {
        const Json english = Json::load(path);
        // Starts with the English text, so a translation fails if it equals the English file or
        // the other translation.
        std::set<std::string> versions{english.text()};
        for (const char* code : CHINESE) {
            // For "brief_en.json" the last seven characters go, and "brief_" becomes
            // "brief_ch.json" and then "brief_ct.json".
            const std::string twin = path.substr(0, path.size() - ENGLISH_ENDING.size()) + code + ".json";
            const Json translation = Json::load(twin);
            EXPECT_EQ(translation.error(), "") << twin;
            // The sets must be equal, so a key that only the translation has fails as well.
            EXPECT_THAT(keysOf(translation), testing::ContainerEq(keysOf(english))) << twin;
            EXPECT_TRUE(versions.insert(translation.text()).second) << twin << " is a copy";
        }
    }
}

TEST_F(Languages, aLayoutsTextIsInAllThreeOrInOne) {
    for (const std::string& path : bakedFiles({".csb"})) {
        const Json layout = Json::load(path);
        const std::set<std::string> keys = keysOf(layout);
        // A text split by language has a leaf for each code below "/text". One used for all
        // languages is a leaf itself, ends in "/text" and is passed over.
        for (const std::string& key : keys) {
            if (!key.ends_with("/text/en"))
                continue;
            // The folder part keeps its last slash: "/3/text/en" gives "/3/text/", to which the
            // code is added.
            for (const char* code : CHINESE)
                EXPECT_TRUE(keys.contains(std::string(files::folderOf(key)) + code)) << path << ": " << key;
        }
    }
}

// A face that content names and the font table lacks would go unchecked by the bake, and fall back on the screen.
TEST_F(Languages, theLayoutsAndRichTextsNameOnlyTheFacesOfTheFontTable) {
    std::set<std::string, std::less<>> named;
    // Matches "/2/font" and "/2/font/ch" but not "/2/fontSize", since the path has to end there.
    const std::regex fontKey(R"(/font(/(en|ch|ct))?$)");
    for (const std::string& path : bakedFiles({".csb"})) {
        const Json layout = Json::load(path);
        for (const auto& [key, value] : leavesOf(layout))
            if (std::regex_search(key, fontKey))
                named.insert(value.asString());
    }
    // The first group is the name between the quotes.
    const std::regex face(R"re(face="([^"]*)")re");
    for (const std::string& path : bakedFiles({".xml"})) {
        // The text needs a variable of its own, because the regex iterators point into it
        // throughout the loop.
        const std::string text = files::read(path).value_or("");
        for (auto match = std::sregex_iterator(text.begin(), text.end(), face); match != std::sregex_iterator();
             ++match)
            named.insert((*match)[1].str());
    }
    // Proves that the search found names at all; with an empty set the loop below would pass
    // without checking anything.
    EXPECT_THAT(named, testing::Contains(TRADITIONAL_FACE.name))
        << "the layouts name the faces where they were looked for";
    for (const std::string& name : named)
        EXPECT_TRUE(std::ranges::any_of(NAMED_FACES, [&](const NamedFace& known) { return name == known.name; }))
            << name;
}

/// Each language's texts, in its body and title faces; English borrows from the Simplified body face.
TEST_F(Languages, theFontsHaveEveryGlyph) {
    // One row is one way of drawing a language: a character passes if any font of the row has it.
    // Body and title faces have separate rows, so that neither can cover for a gap in the other.
    struct Faces {
        std::string_view code;
        std::vector<const Font*> fonts;
    };
    const Font* simplified = Font::load(SIMPLIFIED_FONT);
    const Font* traditional = Font::load(TRADITIONAL_FONT);
    const Faces languages[] = {
        {"en", {Font::load(LATIN_FACE.name), simplified}},
        {"en", {Font::load(LATIN_TITLE_FACE.name), simplified}},
        {"ch", {simplified}},
        {"ch", {Font::load(SIMPLIFIED_TITLE_FONT)}},
        {"ct", {traditional}},
        {"ct", {Font::load(TRADITIONAL_TITLE_FONT)}},
    };
    // Line breaks are exempt, as they need no glyph. The key stays empty for files that are
    // checked whole.
    const auto check = [](const std::vector<const Font*>& fonts, std::string_view text, const std::string& path,
                          std::string_view key = {}) {
        for (const char32_t character : decodeUtf8(text))
            EXPECT_TRUE(character == '\n' ||
                        std::ranges::any_of(fonts, [&](const Font* font) { return font->glyphOf(character); }))
                << encodeUtf8({&character, 1}) << " in " << path << ": " << key;
    };
    for (const auto& [code, fonts] : languages) {
        // A font that failed to load must stop the test here, before check calls it through the
        // pointer.
        ASSERT_THAT(fonts, testing::Not(testing::Contains(nullptr)));
        const std::string ending = std::string(code) + ".json";
        for (const std::string& path : bakedFiles({ending, "_" + std::string(code) + ".xml"})) {
            // Rich text is checked with its markup, so the characters of its tags need glyphs too.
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
            // English takes every leaf that is not marked as Chinese, which includes texts without
            // a language. Thus "/3/text" is checked in the English faces, and "/3/text/ct" in the
            // Traditional ones alone.
            for (const auto& [key, value] : leavesOf(layout))
                if (code == "en" ? !key.ends_with("/ch") && !key.ends_with("/ct")
                                 : key.ends_with("/" + std::string(code)))
                    check(fonts, value.asString(), path, key);
        }
    }
}

/// The words of one language: its texts, its layouts' captions and its pages, without their markup.
struct Writing {
    std::string file;
    // Empty for pages, which are taken as one text.
    std::string key;
    std::u32string text;
};

// Lets the expectations stream a Writing into their messages, so a failure shows the file, the key
// and the words.
std::ostream& operator<<(std::ostream& out, const Writing& writing) {
    return out << writing.file << ": " << writing.key << ": " << encodeUtf8(writing.text);
}

// Drops everything from a '<' to the next '>', brackets included: "<b>Go</b>!" becomes "Go!". A
// '<' that is not closed drops the rest of the text.
std::u32string withoutMarkup(std::string_view text) {
    std::u32string plain;
    bool inTag = false;
    for (const char32_t character : decodeUtf8(text)) {
        if (character == U'<' || character == U'>')
            inTag = character == U'<';
        else if (!inTag)
            plain += character;
    }
    return plain;
}

// Gathers the texts of one language for the wording tests below, which search them character by
// character and so need them decoded and without tags.
std::vector<Writing> writingIn(const std::string& code) {
    std::vector<Writing> writing;
    for (const auto& file : std::filesystem::recursive_directory_iterator(files::installFolder() + "res")) {
        const std::string path = file.path().string();
        // The default ending is empty and matches every key, so a language file gives all its
        // leaves, while a layout gives only the captions for the code.
        const auto addLeaves = [&](const std::string& where, const std::string& keyEnding = "") {
            const Json file = Json::load(where);
            for (const auto& [key, value] : leavesOf(file))
                if (key.ends_with(keyEnding))
                    writing.push_back({where, key, withoutMarkup(value.asString())});
        };
        if (path.ends_with("_" + code + ".json") || path.ends_with("/" + code + ".json"))
            addLeaves(path);
        else if (path.ends_with(".csb"))
            addLeaves(path, "/text/" + code);
        else if (path.ends_with("_" + code + ".xml") || path.ends_with("index_" + code + ".html"))
            writing.push_back({path, "", withoutMarkup(files::read(path).value_or(""))});
    }
    // The levels that the game's own server offers are written in Simplified Chinese.
    if (code == "ch")
        for (const auto& file : std::filesystem::recursive_directory_iterator(sourcePath("content/site/levels")))
            if (file.path().filename() == "info.json" || file.path().filename() == "brief.json") {
                // Every leaf is taken, whatever its key, because these files carry no language in
                // their names.
                const Json level = Json::load(file.path().string());
                for (const auto& [key, value] : leavesOf(level))
                    writing.push_back({file.path().string(), key, withoutMarkup(value.asString())});
            }
    // An empty result would make the tests that loop over it pass without looking at a word.
    EXPECT_FALSE(writing.empty()) << code;
    return writing;
}

/// Beside a Chinese character a comma, a stop or a bracket is Chinese too, and an ellipsis takes two marks.
TEST_F(Languages, chineseIsPunctuatedInChinese) {
    // Half-width marks are fine among Latin letters and digits, so each is judged by its
    // neighbours.
    constexpr std::u32string_view HALF_WIDTH = U",.;:!?()";
    for (const char* code : CHINESE) {
        for (const Writing& writing : writingIn(code)) {
            const std::u32string& text = writing.text;
            for (std::size_t i = 0; i < text.size(); ++i) {
                // One Chinese neighbour on either side is enough: the comma in "你好,ok" fails, the
                // stop in "3.5" passes. The index tests come first to keep both lookups inside the
                // text.
                const bool besideChinese = (i > 0 && isChineseCharacter(text[i - 1])) ||
                                           (i + 1 < text.size() && isChineseCharacter(text[i + 1]));
                // The message quotes up to nine characters, four on each side of the mark; near
                // the start the excerpt begins at 0.
                EXPECT_FALSE(HALF_WIDTH.find(text[i]) != HALF_WIDTH.npos && besideChinese)
                    << writing.file << ": " << writing.key << ": " << encodeUtf8(text.substr(i > 4 ? i - 4 : 0, 9));
                // A mark needs another one beside it, so "…" alone fails and "……" passes.
                const bool paired = (i > 0 && text[i - 1] == U'…') || (i + 1 < text.size() && text[i + 1] == U'…');
                EXPECT_FALSE(text[i] == U'…' && !paired) << writing;
            }
            // Three stops in a row fail anywhere, even with no Chinese character next to them.
            EXPECT_EQ(text.find(U"..."), text.npos) << writing;
        }
    }
}

/// The assistant calls itself the help system when it first speaks, and is called nothing else.
TEST_F(Languages, theAssistantGoesByOneNameInChinese) {
    for (const char* code : CHINESE)
        for (const Writing& writing : writingIn(code))
            EXPECT_EQ(writing.text.find(U"助手"), writing.text.npos) << writing;
}

/// Traditional is written as Taiwan writes it, not as mainland text in other characters.
TEST_F(Languages, traditionalUsesTaiwansWords) {
    // The words are searched as plain substrings, so a new entry must not also occur inside
    // wording that is right in Taiwan.
    constexpr std::u32string_view MAINLAND[] = {
        U"依次", U"點擊", U"流水線", U"推遲", U"批准",   U"默認", U"信息", U"屏幕", U"鼠標", U"軟件",
        U"網絡", U"設置", U"保存",   U"數據", U"服務器", U"芯片", U"程序", U"運行", U"鏈接", U"文件夾",
        U"窗口", U"撤銷", U"粘貼",   U"賬號", U"沒有誰", U"騰出", U"菜單", U"登錄", U"打印",
    };
    for (const Writing& writing : writingIn("ct"))
        for (const std::u32string_view word : MAINLAND)
            EXPECT_EQ(writing.text.find(word), writing.text.npos) << encodeUtf8(word) << " in " << writing;
}

/// Taiwan centres its full stop and comma in the square, where the mainland sets them low at the left.
TEST_F(Languages, traditionalTextHasItsOwnPunctuation) {
    for (const auto& [simplifiedName, traditionalName] :
         {std::pair{SIMPLIFIED_FONT, TRADITIONAL_FONT}, std::pair{SIMPLIFIED_TITLE_FONT, TRADITIONAL_TITLE_FONT}}) {
        Font* simplified = Font::load(simplifiedName);
        Font* traditional = Font::load(traditionalName);
        for (const char32_t mark : {U'。', U'，'}) {
            const GlyphRequest request{.size = 64 * 64};
            // The size is shared so that the offsets can be compared, but each font numbers its
            // glyphs itself and needs its own request.
            GlyphRequest simplifiedRequest = request;
            simplifiedRequest.glyph = simplified->glyphOf(mark);
            GlyphRequest traditionalRequest = request;
            traditionalRequest.glyph = traditional->glyphOf(mark);
            const GlyphBitmap low = simplified->rasterize(simplifiedRequest);
            const GlyphBitmap centred = traditional->rasterize(traditionalRequest);
            // An empty bitmap would have no position worth comparing.
            ASSERT_GT(low.pixels.width(), 0);
            ASSERT_GT(centred.pixels.width(), 0);
            // Left grows to the right and top grows upwards, so a centred mark exceeds a low one
            // in both. If the low mark has left 5, the centred one must have more than 13.
            EXPECT_GT(centred.left, low.left + 8) << traditionalName;
            EXPECT_GT(centred.top, low.top + 8) << traditionalName;
        }
    }
}

} // namespace
} // namespace vq::test
