#include "CoreFixture.h"
#include "core/text/LangManager.h"
#include "core/text/TimeText.h"
#include "engine/base/Strings.h"
#include "engine/io/Json.h"
#include "engine/text/Font.h"

using namespace engine;

namespace vq::test {
namespace {

constexpr LangId LANGUAGES[] = {LANG_EN, LANG_CH, LANG_CT};

class Texts : public CoreFixture {
protected:
    static LangManager& texts() { return *LangManager::getInstance(); }

    static void expectGlyphs(const std::string& text) {
        const Font* own = Font::load(fontOf());
        const Font* fallback = Font::load({});
        for (const char32_t character : decodeUtf8(text))
            EXPECT_TRUE(character == '\n' || own->glyphOf(character) || fallback->glyphOf(character))
                << encodeUtf8({&character, 1}) << " in " << text;
    }

    static ChipInfo command(CommandId id, int param) {
        ChipInfo chip = data().chip(id);
        chip.param = param;
        return chip;
    }
};

TEST_F(Texts, everyLanguageHasEveryTextAndTheFontsEveryGlyph) {
    ASSERT_EQ(textKeys().size(), 265u);
    for (const LangId lang : LANGUAGES) {
        texts().setLang(lang);
        const Json file = Json::load("langs/" + texts().getLangName() + ".json");
        EXPECT_EQ(file.root().size(), textKeys().size());
        for (const auto& [id, key] : textKeys()) {
            EXPECT_NE(textOf(id), "") << key << " in " << texts().getLangName();
            expectGlyphs(textOf(id));
        }
        EXPECT_EQ(textOf(TextId{210}), "");
    }
}

TEST_F(Texts, theAssistantHasALineAndAFaceForEveryOccasion) {
    std::set<int> needed;
    for (int id = LangManager::FIRST_SMALL_TALK_LINE; id <= LangManager::LAST_SMALL_TALK_LINE; ++id)
        needed.insert(id);
    for (int id = LangManager::FIRST_HELP_LINE; id <= LangManager::LAST_HELP_LINE; ++id)
        needed.insert(id);
    const Json config = Json::load("ui/als_config.json");
    for (int reached = 0; reached <= DataManager::totalLevels; ++reached) {
        const std::string ids = config[campaignLevelKey(reached)].asString();
        EXPECT_NE(ids, "") << reached;
        for (const std::string_view id : split(ids, ','))
            needed.insert(leadingInt(id));
    }
    for (const LangId lang : LANGUAGES) {
        texts().setLang(lang);
        const Json file = Json::load("langs/als_dialogue_" + texts().getLangName() + ".json");
        std::set<int> written;
        for (const JsonView line : file.root().items()) {
            written.insert(line["id"].asInt());
            EXPECT_TRUE(data().emojiGrids.contains(line["emoji"].asInt())) << line.text();
            expectGlyphs(line["text"].asString());
        }
        EXPECT_EQ(written, needed) << texts().getLangName();
    }
}

TEST_F(Texts, aLineWithoutATranslationStays) {
    resources.write("langs/als_dialogue_ch.json", R"([{"id":2,"emoji":7,"text":"二"}])");
    const std::string english = texts().getAlsDialogueString(1);
    texts().setLang(LANG_CH);
    EXPECT_EQ(texts().getAlsDialogueString(1), english);
    EXPECT_EQ(texts().getAlsDialogueString(2), "二");
    EXPECT_EQ(texts().getAlsDialogueEmojiId(2), 7);
    EXPECT_EQ(texts().getAlsDialogueString(-5), "");
}

TEST_F(Texts, levelTextsAndTitleFontsFollowLanguageAndMode) {
    resources.write("levels/key/info_ch.json", R"({"name":"甲","music":3})");
    save("download_levels/key/info.json", R"({"name":"Mine"})");
    texts().setLang(LANG_CH);
    EXPECT_EQ(texts().getLevelInfoName("key", "name"), "甲");
    EXPECT_EQ(texts().getLevelInfoName("key", "music"), "");
    EXPECT_EQ(fontOf(FONT_TITLE), SIMPLIFIED_TITLE_FONT);
    EXPECT_EQ(texts().getFontSizeOffset(FONT_TITLE), 32);
    texts().setLang(LANG_CT);
    EXPECT_EQ(fontOf(FONT_TITLE), TRADITIONAL_TITLE_FONT);
    EXPECT_EQ(fontOf(FONT_TEXT), TRADITIONAL_FONT);
    EXPECT_EQ(Font::load({}), Font::load(TRADITIONAL_FONT));
    texts().setLang(LANG_CH);

    data().playerLevelMode = true;
    EXPECT_EQ(texts().getLevelInfoName("key", "name"), "Mine");
    EXPECT_EQ(fontOf(FONT_TITLE), SIMPLIFIED_FONT);

    texts().setLang(LangId{5});
    EXPECT_EQ(textOf(TextId::DONE), "Done");
    EXPECT_EQ(fontOf(FONT_TITLE), "fonts/conthrax.ttf");
}

TEST_F(Texts, aChipIsPresentedByItsMode) {
    const struct {
        ChipInfo chip;
        std::string icon;
        const char* diagram;
        std::string description;
    } cases[] = {
        {command(CommandId::SET_MOVE_MODE, 2), "list_icons/li_trace.png", "zhuiji", textOf(TextId::DESC_TRACE)},
        {command(CommandId::SET_MOVE_MODE, 4), "", "wu", ""},
        {command(CommandId::SET_ATTACK_MODE, 2), "list_icons/li_fire.png", "jinenggongji",
         textOf(TextId::DESC_SKILL_ATTACK)},
        {command(CommandId::SET_ATTACK_MODE, 7), "list_icons/li_fire.png", "wu", ""},
        {command(CommandId::SET_TARGET, 6), "list_icons/li_target_spec.png", "teshumubiao",
         textOf(TextId::DESC_SPECIAL_TARGET)},
        {command(CommandId::SET_SIGNAL, 2), "list_icons/li_send_signal.png", "fashexinhao", ""},
        {data().chip(ConditionId::IS_ALERT), "list_icons/li_alert.png", "jingjiezhuangtai", ""},
        {data().chip(ConditionId::CHECK_MATCH_TIME), "list_icons/li_match_time.png", "wu", ""},
        {ChipInfo{}, "", "wu", ""},
    };
    for (const auto& [chip, icon, diagram, description] : cases) {
        EXPECT_EQ(DataManager::getListItemIconPath(chip, false), icon);
        EXPECT_EQ(DataManager::getDiagramAnimName(chip), diagram);
        EXPECT_EQ(texts().getChipDescription(chip), description);
    }
    EXPECT_EQ(DataManager::getListItemIconPath(cases[1].chip, true), "list_icons/li_move_mode.png");
    EXPECT_EQ(DataManager::getOperatorName(ComparisonOp::OP_NOT_EQUAL), "≠");
    EXPECT_EQ(DataManager::getOperatorName(ComparisonOp{-1}), "=");
}

TEST(TimeText, padsAllButTheMinutesOfARecord) {
    EXPECT_EQ(recordTimeText(65042), "1:05:042");
    EXPECT_EQ(recordTimeText(6000000), "100:00:000");
    EXPECT_EQ(countdownText(125), "02:05");
    EXPECT_EQ(countdownText(-1), "00:00");
}

} // namespace
} // namespace vq::test
