/*
 * Checks the game's texts in three languages: that each has a text and glyphs for it, that lines
 * break in acceptable places, and that names, fonts, icons and times come out right for the
 * language and mode. Most tests switch the language with setLang and then read through textOf,
 * fontOf or the LangManager, all of which follow that shared setting. Language files and level
 * infos are replaced where a test needs a gap or an odd value in them.
 */
#include "CoreFixture.h"
#include "core/text/LangManager.h"
#include "core/text/TimeText.h"
#include "engine/base/Strings.h"
#include "engine/io/Json.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/widget/Markup.h"

using namespace engine;

namespace vq::test {
namespace {

constexpr LangId LANGUAGES[] = {LANG_EN, LANG_CH, LANG_CT};

class Texts : public CoreFixture {
protected:
    static LangManager& texts() { return *LangManager::getInstance(); }

    // Depends on the language set beforehand, since both the own font and the one that an empty
    // path loads follow it. A character passes if either font has it; a line feed is exempt
    // because it is never drawn.
    static void expectGlyphs(const std::string& text) {
        const Font* own = Font::load(fontOf());
        const Font* fallback = Font::load({});
        for (const char32_t character : decodeUtf8(text))
            EXPECT_TRUE(character == '\n' || own->glyphOf(character) || fallback->glyphOf(character))
                << encodeUtf8({&character, 1}) << " in " << text;
    }

    // Works on a copy of the catalogue's chip, and takes the parameter as given, so that the cases
    // can also ask for modes that have no picture or description.
    static ChipInfo command(CommandId id, int param) {
        ChipInfo chip = data().chip(id);
        chip.param = param;
        return chip;
    }
};

TEST_F(Texts, everyLanguageHasEveryTextAndTheFontsEveryGlyph) {
    ASSERT_EQ(textKeys().size(), 285u);
    for (const LangId lang : LANGUAGES) {
        texts().setLang(lang);
        const Json file = Json::load("langs/" + texts().getLangName() + ".json");
        // Equal sizes catch an entry in the file that belongs to no key; the loop below catches a
        // key that has no text.
        EXPECT_EQ(file.root().size(), textKeys().size());
        for (const auto& [id, key] : textKeys()) {
            EXPECT_NE(textOf(id), "") << key << " in " << texts().getLangName();
            expectGlyphs(textOf(id));
        }
        // 210 is not among the keys, as the loop above would have failed on its empty text.
        // Looking up such an id gives an empty string rather than an error.
        EXPECT_EQ(textOf(TextId{210}), "");
    }
}

/// The lines of a text in markup, as the game sets it in the current language's font, joined by "/".
std::string linesOf(std::string_view markup, float size, float width) {
    std::vector<TextSpan> spans;
    std::u32string characters;
    for (const MarkupRun& run : parseMarkup(markup, {fontOf(), size})) {
        spans.push_back({run.text, run.style});
        characters += decodeUtf8(run.text);
    }
    // Counts the glyphs on each baseline. The descending order puts the highest baseline, which is
    // the first line, at the front.
    std::map<float, int, std::greater<>> lengths;
    for (const PlacedGlyph& glyph : TextLayout::of(spans, {.size = {width, 0}}).glyphs)
        ++lengths[glyph.pen.y];
    std::string joined;
    std::size_t at = 0;
    for (const auto& [baseline, length] : lengths) {
        // The glyph counts are used to cut the characters, which takes one glyph per character and
        // none for a space where a line wraps. For "ab cd" with counts 2 and 2 the space is
        // skipped and the result is "ab/cd"; without the skip the second line would come out as "
        // c".
        while (at < characters.size() && characters[at] == U' ' && !joined.empty())
            ++at;
        joined += (joined.empty() ? "" : "/") + encodeUtf8(characters.substr(at, static_cast<std::size_t>(length)));
        at += static_cast<std::size_t>(length);
    }
    return joined;
}

// Each of these broke where the wrong break shows, at the width and size of its screen: a speech bubble, a brief's
// caption, a help page, a hint, a chip's description, the help list and a diary page.
TEST_F(Texts, linesKeepTheGamesWordsAndPhrasesWholeAndParticlesOffTheirStarts) {
    constexpr const char* HIGHLIGHT = "<font color='#5fd4ff'>";
    struct Case {
        LangId lang;
        float size;
        float width;
        std::string text;
        // The text around a break that must not occur, with "/" for the break as linesOf writes
        // it. "/的" thus forbids any line after the first from starting with that particle.
        const char* wrongBreak;
    };
    const Case cases[] = {
        {LANG_CH, 24, 480, "前面有狙击手等着，沿路的传送门还会在它身后放出蜘蛛。", "传送/门"},
        {LANG_CH, 22, 570,
         "带字母的格子是<font color='#5fd4ff'>路点</font>。在<font color='#35e6a4'>移动方式</font>中点击<font "
         "color='#35e6a4'>路点移动</font>旁的铅笔，按行走顺序点选，再点一次最后的路点可以取消它。",
         "铅/笔"},
        {LANG_CH, 22, 570,
         std::string("开始运行后，用 ") + HIGHLIGHT + "W A S D</font> 或在屏幕左半边拖动来移动。在右半边" + HIGHLIGHT +
             "按住并拖动</font>即可瞄准开火：往哪边拖，就往哪边打。",
         "右/半边"},
        {LANG_CH, 24, 480,
         std::string("卫兵是 ") + HIGHLIGHT + "1 号和 2 号</font>，耐久降到 " + HIGHLIGHT +
             "60%</font> 就会认输；可要是打到 20%，它们就拉警报。",
         "认/输"},
        {LANG_CT, 24, 480, "又是守橋的大砲。在它們面前站著不動就成廢鐵了。它們還會自我修理，邊走邊打是白費力氣。",
         "站著/不動"},
        {LANG_CH, 22, 720,
         "两把锁都毁掉之前，哨塔连桥脚下也打得到：两翼要同时拿下，堡垒和狂战士经 B，其余三个经 "
         "A。每一翼由活下来的机器人在“敌人数量”为 0 时发信号通报；到 C 会合，再打开信号 9（打开它的机器人得活着走到 "
         "C），一起冲上去。",
         "走/到"},
        {LANG_CT, 22, 720,
         "守衛的步調從不改變。先看一遍，再用「戰鬥時間」一段一段地過，在 A 和 B "
         "稍作停留。注意：戰鬥時間從 0 往上數，螢幕上的鐘從 60 往下數。",
         "A/和"},
        {LANG_CH, 24, 480, "这座核心管着熔炉，是唯一要紧的目标。把它熄了。", "/的"},
        {LANG_CT, 24, 480, "還有，一號和二號正在趕來，它們也有自己的想法了！開啟訊號 9，它們就會衝鋒。", "/的"},
        {LANG_CH, 22, 720, "一行里可以放两条指令：“移动方式”，以及设为“开火”的“攻击方式”。子弹飞得过缺口，却穿不过墙。",
         "/的"},
        {LANG_CH, 20, 275, "每一档让枪口偏转 5 度，正数为顺时针，再次设置前一直保持。可以为移动的目标留出提前量。",
         "/的"},
        {LANG_CH, 20, 290,
         "每一档让枪口偏转 5 度，正数为顺时针，负数为逆时针。设置后一直保持，可为移动的目标留出提前量。", "正数为/顺"},
        {LANG_CT, 20, 290,
         "每一檔讓槍口偏轉 5 度，正數為順時針，負數為逆時針。設定後一直保持，可為移動的目標留出前置量。", "正數為/順"},
        {LANG_CH, 24, 480, "上方的炮塔比你看得远，不过没你的朋友远。总得有人经过路点 J。", "你的/朋友"},
        {LANG_CH, 22, 720,
         "一台机器人守不住一个路口，窝在家里又够不着狙击手。记下每座传送门开启的时间，用“战斗时间”提前一点把三台一起带"
         "到"
         "那个路口，见敌就追。",
         "提前/一点"},
        {LANG_CH, 22, 570,
         "敌人数量和友军数量只数此刻看得见的机器人，自己不算在内。下面这个机器人落单又寡不敌众时就会后退：",
         "不算/在内"},
        {LANG_CH, 23, 678, "今日产量：想画画的一台，想看风景的两台，坐下来想事情的一台。帮助系统被打开了 4096 次。",
         "事情的/一台"},
        {LANG_CH, 20, 600,
         "它们分头把守 A、B、C。哪一侧遇袭，就会呼叫另一侧绕过来支援；堡垒从不离开 "
         "B。至少三台一齐扑向同一侧（用战斗时间让快的等一等），集火耐久最低的，两翼清空后再拿下 B。",
         "绕过来/支援"},
        {LANG_CH, 22, 256, "你好。我是八十一盏小灯，每一盏都站在你这边。", "我是/八十一"},
        {LANG_CH, 22, 242, "记住这一条。我有预感，以后用得上。", "我有/预感"},
        {LANG_CH, 22, 256, "到了没有？总算有芯片答得上来了。", "总算/有芯片"},
        {LANG_CT, 21, 148, "複製、貼上與分頁", "複製、/"},
        {LANG_CH, 22, 256, "接下来要学世上最好用的词：如果。", "好/用"},
        {LANG_CT, 22, 256, "接下來要學世上最好用的詞：如果。", "好/用"},
        {LANG_EN, 24, 460, "A good program wins every time, not just once.", "/once."},
    };
    for (const Case& test : cases) {
        texts().setLang(test.lang);
        const std::string lines = linesOf(test.text, test.size, test.width);
        // Only the one break is ruled out, so the lines may otherwise fall differently without
        // failing the test. The message prints all the lines to show where they broke.
        EXPECT_EQ(lines.find(test.wrongBreak), std::string::npos) << lines;
    }
}

TEST_F(Texts, theAssistantHasALineAndAFaceForEveryOccasion) {
    // Collects the ids that the game can ask for: the two fixed ranges, and those the
    // configuration lists, separated by commas, for each number of levels reached. Zero and
    // totalLevels are both included, for a campaign not yet begun and one completed.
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
        // Comparing whole sets fails in both directions: for an occasion without a line, and for a
        // line that no occasion uses.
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
    // The value is the number 3, not a string, and reads as empty instead of being converted.
    EXPECT_EQ(texts().getLevelInfoName("key", "music"), "");
    EXPECT_EQ(fontOf(FONT_TITLE), SIMPLIFIED_TITLE_FONT);
    EXPECT_EQ(texts().getFontSizeOffset(FONT_TITLE), 32);
    texts().setLang(LANG_CT);
    EXPECT_EQ(fontOf(FONT_TITLE), TRADITIONAL_TITLE_FONT);
    EXPECT_EQ(fontOf(FONT_TEXT), TRADITIONAL_FONT);
    // An empty path loads the current language's font, so the fallback changes along with setLang.
    EXPECT_EQ(Font::load({}), Font::load(TRADITIONAL_FONT));
    texts().setLang(LANG_CH);

    // In this mode the name comes from the downloaded level's info.json, which has no language in
    // its name, though the key is the same. The title also changes to the plain simplified font.
    data().playerLevelMode = true;
    EXPECT_EQ(texts().getLevelInfoName("key", "name"), "Mine");
    EXPECT_EQ(fontOf(FONT_TITLE), SIMPLIFIED_FONT);

    // A value outside the known languages falls back to English texts and the Latin title font.
    texts().setLang(LangId{5});
    EXPECT_EQ(textOf(TextId::DONE), "Done");
    EXPECT_EQ(fontOf(FONT_TITLE), "fonts/conthrax.ttf");
}

// Covers modes with and without a presentation. An attack mode that is not known keeps the chip's
// icon but gets the diagram "wu" and no description, whereas move mode 4 has no icon either unless
// the last argument is true, as checked after the loop.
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
    // An operator outside the enumeration reads as equality.
    EXPECT_EQ(DataManager::getOperatorName(ComparisonOp{-1}), "=");
}

TEST(TimeText, padsAllButTheMinutesOfARecord) {
    // A record is in milliseconds: 65042 is 1 minute, 5 seconds and 42 thousandths, and minutes
    // run on past 59. A countdown is in seconds: 125 is 2 * 60 + 5, and anything below zero shows
    // as zero.
    EXPECT_EQ(recordTimeText(65042), "1:05.042");
    EXPECT_EQ(recordTimeText(6000000), "100:00.000");
    EXPECT_EQ(countdownText(125), "02:05");
    EXPECT_EQ(countdownText(-1), "00:00");
}

} // namespace
} // namespace vq::test
