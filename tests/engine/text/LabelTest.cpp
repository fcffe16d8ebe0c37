#include "engine/text/Label.h"

#include "engine/io/Json.h"
#include "engine/text/LineBreaks.h"

#include "../render/DrawingTest.h"
#include "engine/base/Strings.h"
#include "engine/scene/FrameDriver.h"
#include "engine/text/TextLayout.h"
#include "engine/widget/Markup.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace vq::test {
namespace {

constexpr const char* LATIN = "fonts/xolonium.ttf";

int countPixels(const Image& image, Color4 color, int tolerance = 3) {
    return static_cast<int>(
        std::ranges::count_if(image.pixels(), [&](Color4 pixel) { return isNear(pixel, color, tolerance); }));
}

/// How many glyphs each line gets.
std::vector<int> lineLengths(const std::vector<TextSpan>& spans, float width) {
    std::map<float, int, std::greater<>> byBaseline;
    for (const PlacedGlyph& glyph : TextLayout::of(spans, {.size = {width, 0}}).glyphs)
        ++byBaseline[glyph.pen.y];
    std::vector<int> lengths;
    for (const auto& [baseline, count] : byBaseline)
        lengths.push_back(count);
    return lengths;
}

std::vector<int> lineLengths(std::string text, float width) {
    return lineLengths({{std::move(text), {LATIN, 20}}}, width);
}

using LabelTest = DrawingTest;

/// Chinese characters that the dictionary knows only one by one, so that every break between them costs the same.
std::string filler(int count) {
    constexpr std::string_view STEMS[] = {"戊", "己", "庚", "辛", "壬", "癸"};
    std::string text;
    for (int i = 0; i < count; ++i)
        text += STEMS[i % 6];
    return text;
}

TEST_F(LabelTest, WrapsAtSpacesAndBetweenChineseCharactersButNotAroundPunctuation) {
    EXPECT_THAT(lineLengths("one two three four", 0), ElementsAre(18));
    EXPECT_THAT(lineLengths("one two   three four", 100), ElementsAre(7, 10));
    EXPECT_THAT(lineLengths("one\r\ntwo two", 500), ElementsAre(3, 7));
    EXPECT_THAT(lineLengths(filler(7), 80), ElementsAre(4, 3));
    EXPECT_THAT(lineLengths(filler(4) + "。" + filler(2), 80), ElementsAre(3, 4));
    EXPECT_THAT(lineLengths(filler(3) + "（" + filler(1) + "）" + filler(1), 80), ElementsAre(3, 4));
    EXPECT_THAT(lineLengths(filler(3) + "robot", 80), ElementsAre(3, 5));
    EXPECT_THAT(lineLengths("word", 1), ElementsAre(1, 1, 1, 1));
    EXPECT_THAT(lineLengths("word word", 1), ElementsAre(1, 1, 1, 1, 1, 1, 1, 1));
    EXPECT_THAT(lineLengths("file:///site/privacy/index.html", 190), ElementsAre(21, 10));
}

TEST_F(LabelTest, KeepsABracketedOrHighlightedChineseTermWholeUnlessItIsWiderThanALine) {
    EXPECT_THAT(lineLengths(filler(4) + "「" + filler(3) + "」", 160), ElementsAre(4, 5));
    EXPECT_THAT(lineLengths(filler(6) + "「" + filler(4) + "」", 160), ElementsAre(6, 6));
    EXPECT_THAT(lineLengths(filler(1) + "「" + filler(12) + "」", 160), ElementsAre(8, 7));
    EXPECT_THAT(lineLengths("say “one two three”", 100), ElementsAre(8, 10));

    const TextStyle body{LATIN, 20};
    const TextStyle highlight{LATIN, 20, {95, 212, 255, 255}};
    EXPECT_THAT(lineLengths({{filler(6), body}, {filler(3), highlight}, {"。", body}}, 160), ElementsAre(5, 5));
    EXPECT_THAT(lineLengths({{filler(6), body}, {"壬，癸戊己", highlight}, {"。", body}}, 160), ElementsAre(8, 4));
    EXPECT_THAT(lineLengths({{"say ", body}, {"one two three", highlight}}, 100), ElementsAre(7, 9));
}

TEST_F(LabelTest, AParagraphEndsOnMoreThanAWordAndAShortTextIsSetInLinesOfMuchTheSameLength) {
    // A long text spreads the room left over its lines, all but the last, and takes for that from the lines above:
    // a Chinese character or two, with or without their full stop, or one short word, never end a paragraph alone.
    const std::string lines5 = filler(8 * 4 + 1);
    EXPECT_THAT(lineLengths(lines5, 160), ElementsAre(7, 7, 8, 8, 3));
    EXPECT_THAT(lineLengths(lines5 + "。", 160), ElementsAre(7, 7, 8, 8, 4));
    EXPECT_THAT(lineLengths("one two three four five six seven eight nine ten x", 100), ElementsAre(7, 5, 9, 9, 10, 5));
    // A short one balances its lines, and ends a line where a sentence or a clause ends when that costs little room.
    EXPECT_THAT(lineLengths(filler(9), 160), ElementsAre(5, 4));
    EXPECT_THAT(lineLengths(filler(9) + "\n" + filler(10), 160), ElementsAre(5, 4, 5, 5));
    EXPECT_THAT(lineLengths(filler(3) + "，" + filler(6), 160), ElementsAre(4, 6));
    EXPECT_THAT(lineLengths(filler(6) + "？" + filler(4) + "。", 160), ElementsAre(7, 5));
    EXPECT_THAT(lineLengths(filler(5), 80), ElementsAre(2, 3));
    EXPECT_THAT(lineLengths("one two three four x", 140), ElementsAre(7, 12));
}

/// The lines of a text in markup, as the rich text of the game sets it, joined by "/".
std::string linesOf(std::string_view markup, const char* font, float size, float width) {
    std::vector<TextSpan> spans;
    std::u32string characters;
    for (const MarkupRun& run : parseMarkup(markup, {font, size})) {
        spans.push_back({run.text, run.style});
        characters += decodeUtf8(run.text);
    }
    std::string joined;
    std::size_t at = 0;
    for (const int length : lineLengths(spans, width)) {
        while (at < characters.size() && characters[at] == U' ' && !joined.empty())
            ++at;
        joined += (joined.empty() ? "" : "/") + encodeUtf8(characters.substr(at, length));
        at += static_cast<std::size_t>(length);
    }
    return joined;
}

TEST_F(LabelTest, KeepsWordsNumbersAndTermsWholeAndEndsLinesAfterSentences) {
    constexpr const char* SIMPLIFIED = "fonts/syht.ttf#Noto Sans CJK SC";
    constexpr const char* TRADITIONAL = "fonts/syht.ttf#Noto Sans CJK TC";
    struct Case {
        const char* font;
        float size;
        float width;
        const char* text;
        const char* wrongBreak;
    };
    constexpr const char* LONG_BRIEF =
        "两把锁都毁掉之前，哨塔连桥脚下也打得到：两翼要同时拿下，堡垒和狂战士经 B，其余三个经 "
        "A。由在翼里活下来的机器人在“敌人数量”为 0 时用信号通报；到 C 会合，再打开信号 9（打开它的机器人得活着走到 "
        "C），一起冲上去。“标记目标”在两翼会选锁，在桥上会选守桥者。";
    constexpr const char* WAYPOINT_HELP =
        "带字母的格子是<font color='#5fd4ff'>路点</font>。在<font color='#35e6a4'>移动方式</font>中点击<font "
        "color='#35e6a4'>路点移动</"
        "font>旁的铅笔，按行走顺序点选，再点一次最后的路点可以取消它。红色路段没有直路：机器人"
        "照旧前进，遇墙转向，直到重新看见路点。它会晚到，迷宫里还可能到不了。";
    constexpr const char* WAYPOINT_HELP_TRADITIONAL =
        "帶字母的格子是<font color='#5fd4ff'>路點</font>。在<font color='#35e6a4'>移動方式</font>中點選<font "
        "color='#35e6a4'>路點移動</"
        "font>旁的鉛筆，按行走順序點選，再點一次最後的路點可以取消它。紅色路段沒有直路：機器人"
        "照舊前進，遇牆轉向，直到重新看見路點。它會晚到，迷宮裡還可能到不了。";
    constexpr const char* DIRECTION_CHIP =
        "用钟点表示目标在你看来的去向：12 远离你，6 朝你靠近，3 向右横穿（绕你顺时针），9 向左横穿（逆时针）。";
    constexpr const char* FORTRESS_BRIEF =
        "你和两座炮塔守着这道门。两台堡垒也变绿了，会从 <font color='#5fd4ff'>A</font> 旁边的<font "
        "color='#5fd4ff'>绿色传送门</font>出来：门上的数字，就是还要等多久。";
    constexpr const char* WAYPOINT_PAUSE = "守衛的步調從不改變。先看一遍，再用「戰鬥時間」一段一段地過，在 A 和 B "
                                           "稍作停留。注意：戰鬥時間從 0 往上數，螢幕上的鐘從 60 往下數。";
    constexpr const char* LONG_TERMS =
        "六、没有广告，没有追踪，也没有任何付费内容。六、没有广告，没有追踪，也没有任何付费内容。六、没有广告，没有追踪"
        "，"
        "也没有任何付费内容。六、没有广告，没有追踪，也没有任何付费内容。七、“设置”中的“重置游戏”会清除进度和程序。删除"
        "存档文件夹即可清除全部数据。";
    constexpr const char* LEVEL_28_HINT =
        "一台机器人守不住一个路口，窝在家里又够不着狙击手。开局就把三台一起带到左上路口，见敌就追；之后用“战斗时间”，"
        "在每一波到来前十秒左右带它们转移。右上 25 秒开启，62 秒再来一波；下方 38 秒开启，54 秒再来一波。"
        "下方的第二波出来之前，别离开那里。";
    constexpr const char* LEVEL_29_HINT_TRADITIONAL =
        "它們分頭把守 A、B、C。哪一側遇襲，就會呼叫另一側繞過來支援；堡壘從不離開 B。至少三台一齊撲向同一側"
        "（用「戰鬥時間」讓快的等一等），集火耐久最低的，兩翼清空後再拿下 B。";
    // Speech bubbles are 256 points wide at 22 points, captions 480 at 24, hints in the editor beside the map 440 at 20
    // and chips' descriptions 290 at 20; the rest as in pages and dialogs.
    const Case cases[] = {
        {TRADITIONAL, 22, 256, "你的程式還是空白的。選第一關，我們來寫點什麼。", "選/第一關"},
        {TRADITIONAL, 22, 256, "你好。我是八十一盞小燈，每一盞都站在你這邊。", "小/燈"},
        {SIMPLIFIED, 22, 256, "整层电路都归一座核心管，它就在前面。", "核心/管"},
        {SIMPLIFIED, 22, 256, "你居然走下了生产线！从来没有谁这么做过。", "从/来"},
        {SIMPLIFIED, 22, 256, "勇敢是好事，勇敢到百分之四十就够了。", "百分/之"},
        {SIMPLIFIED, 24, 540, "而你是三号，程序一片空白！我是帮助系统，还从来没有谁打开过我。", "从/来"},
        {SIMPLIFIED, 22, 460,
         "指令会一直生效，直到被另一条取代。要是第 1 行没有<font color='#35e6a4'>停火</font>，它一开火就停不下来了。",
         "第/1"},
        {SIMPLIFIED, 22, 430,
         "它经过 A 会打开<font color='#5fd4ff'>信号 1</font>，经过 B 会打开<font color='#5fd4ff'>信号 "
         "2</font>。一个开路，"
         "一个断后。",
         "信号/2"},
        {SIMPLIFIED, 22, 480, LONG_BRIEF, "为/0"},
        {SIMPLIFIED, 22, 450, LONG_BRIEF, "走到/C"},
        {SIMPLIFIED, 22, 580, "每一档让枪口偏转 5 度，正数为顺时针，再次设置前一直保持。可以为移动的目标留出提前量。",
         "保/持"},
        {SIMPLIFIED, 22, 310,
         "带字母的格子是<font color='#5fd4ff'>路点</font>。在<font color='#35e6a4'>移动方式</font>中点击<font "
         "color='#35e6a4'>路点移动</font>旁的铅笔，按行走顺序点选，再点一次最后的路点可以取消它。",
         "铅/笔"},
        {SIMPLIFIED, 22, 230, "你被固定在地板上了，打出去的炮弹还慢吞吞的。", "慢/吞"},
        {SIMPLIFIED, 22, 440, "要清除所有进度、成绩和程序吗？清除后无法恢复。", "无/法"},
        {SIMPLIFIED, 24, 480,
         "所以这次由<font color='#5fd4ff'>你</font>来开。按下开始后，用 <font color='#5fd4ff'>WASD "
         "键</font>（或在左边拖动）"
         "行走，在<font color='#5fd4ff'>右边</font>拖动开火。",
         "WASD/键"},
        {LATIN, 24, 460, "A good program wins every time, not just once.", "/once."},
        // A line does not stop far short before a term that stays whole, in a page of either width.
        {SIMPLIFIED, 22, 550, WAYPOINT_HELP, "中点击/"},
        {SIMPLIFIED, 22, 530, WAYPOINT_HELP, "中点击/"},
        {TRADITIONAL, 22, 550, WAYPOINT_HELP_TRADITIONAL, "中點選/"},
        {SIMPLIFIED, 22, 550, "<font color='#ffb81e'>任务：</font>把无条件的一行放在“条件加指令”的一行上方，然后运行。",
         "放在/"},
        // Nor between an adverb or a preposition and the verb it goes with.
        {SIMPLIFIED, 22, 256, "机器人会完全照你写的做。问题通常就出在这儿。", "你/"},
        {SIMPLIFIED, 22, 256, "机器人会完全照你写的做。问题通常就出在这儿。", "会/"},
        {SIMPLIFIED, 22, 256, "我从第一关起就没解除过警戒。", "没/"},
        {SIMPLIFIED, 22, 256, "琥珀色的灯！看来有自己想法的不止我们。", "有/"},
        {SIMPLIFIED, 22, 256, "琥珀色的灯！看来有自己想法的不止我们。", "自己/"},
        {TRADITIONAL, 22, 256, "就當是朝另一個方向前進。", "朝/"},
        {SIMPLIFIED, 20, 290, DIRECTION_CHIP, "你/看来"},
        {SIMPLIFIED, 20, 290, DIRECTION_CHIP, "去/向"},
        {SIMPLIFIED, 22, 256, "勇敢是好事，勇敢到百分之四十就够了。", "到/"},
        {SIMPLIFIED, 22, 450, FORTRESS_BRIEF, "也/"},
        // A number and its measure word go with the noun after them.
        {TRADITIONAL, 22, 256, "我以前是一盞狀態指示燈。現在算是升職了。", "一盞/"},
        {SIMPLIFIED, 22, 256, "就当是朝另一个方向前进。", "一个/"},
        {TRADITIONAL, 22, 256, "就當是朝另一個方向前進。", "一個/"},
        // A waypoint's letter goes with the verb after it.
        {TRADITIONAL, 20, 384, WAYPOINT_PAUSE, "B/"},
        // Prepositions and adverbs that lean on what follows, and the object of 等 with its verb.
        {SIMPLIFIED, 22, 256, "那么，能不能用更少的行数再来一遍？", "用/"},
        {SIMPLIFIED, 22, 256, "只要成功了，就说本来就是这么计划的。", "本来/"},
        {SIMPLIFIED, 22, 256, "两个敌人碰了面，等它们聊完再插手才礼貌。", "它们/"},
        // A short text ends its lines where its clauses end rather than leave a word of a clause alone.
        {SIMPLIFIED, 22, 256, "勇敢是好事，勇敢到百分之四十就够了。", "勇敢/"},
        {TRADITIONAL, 22, 256, "機器人會完全照你寫的做。問題通常就出在這裡。", "機器人/"},
        {SIMPLIFIED, 22, 256, "先看，再决定。思考差不多就是这么回事。", "思考/"},
        // Nor after the word that joins a list's last item.
        {SIMPLIFIED, 19, 130, "巡逻、游荡与探索", "与/"},
        // A verb stays with the 不 or 得 and the complement after it, a postposition with the word before it, and the
        // game's compound terms stay whole.
        {SIMPLIFIED, 20, 440, LEVEL_28_HINT, "够/不着"},
        {SIMPLIFIED, 20, 440, LEVEL_28_HINT, "到来/前"},
        {SIMPLIFIED, 22, 256, "前面有个同伴保护不了自己。你以前也是这样。", "保护/不了"},
        {TRADITIONAL, 20, 440, LEVEL_29_HINT_TRADITIONAL, "清空/後"},
        {SIMPLIFIED, 20, 290, "优先以带有任务标记的敌人为目标；看不到时选择最近的敌人。", "任务/标记"},
        // A long text's last line fills at least a fifth of a line.
        {SIMPLIFIED, 22, 740, LONG_TERMS, "即可清除/"},
    };
    // The game's own list of the words that the dictionary lacks, for the script of each case.
    const auto knownWordsOf = [](const char* list) {
        std::vector<std::string> words;
        const Json file = Json::load(list);
        for (const JsonView word : file.root().items())
            words.push_back(word.asString());
        return words;
    };
    const std::vector<std::string> simplifiedWords = knownWordsOf("langs/words_ch.json");
    const std::vector<std::string> traditionalWords = knownWordsOf("langs/words_ct.json");
    for (const Case& test : cases) {
        setKnownWords(test.font == TRADITIONAL ? traditionalWords : simplifiedWords);
        const std::string lines = linesOf(test.text, test.font, test.size, test.width);
        EXPECT_EQ(lines.find(test.wrongBreak), std::string::npos) << lines;
    }
    EXPECT_EQ(linesOf("要清除所有进度、成绩和程序吗？清除后无法恢复。", SIMPLIFIED, 22, 440),
              "要清除所有进度、成绩和程序吗？/清除后无法恢复。");
    // A line that ends a sentence does not count as stopping short before the number that opens the next.
    EXPECT_EQ(
        linesOf("你比它们看得远，所以一发现就该停下。两行都指定了移动方式时，下面那行说了算。", SIMPLIFIED, 22, 720),
        "你比它们看得远，所以一发现就该停下。/两行都指定了移动方式时，下面那行说了算。");
    // A short text takes a line more rather than break inside a clause, where its clauses fit the lines.
    setKnownWords(traditionalWords);
    EXPECT_EQ(
        linesOf("一行裡可以放兩條指令：「移動方式」，以及設為「開火」的「攻擊方式」。子彈飛得過缺口，卻穿不過牆。",
                TRADITIONAL, 20, 598),
        "一行裡可以放兩條指令：「移動方式」，/以及設為「開火」的「攻擊方式」。/子彈飛得過缺口，卻穿不過牆。");
}

TEST_F(LabelTest, TwoFullWidthMarksThatMeetTakeOutTheBlankBetweenThemUnlessSetAsTraditional) {
    constexpr const char* SIMPLIFIED = "fonts/syht.ttf#Noto Sans CJK SC";
    constexpr const char* TRADITIONAL = "fonts/syht.ttf#Noto Sans CJK TC";
    constexpr float SIZE = 40;
    const auto widthOf = [&](const char* text, const char* font) {
        return TextLayout::of(std::vector<TextSpan>{{text, {font, SIZE}}}, {}).textSize.width / SIZE;
    };
    struct Case {
        const char* font;
        const char* text;
        float ems;
    };
    const Case cases[] = {
        {SIMPLIFIED, "：（", 1.5f},
        {SIMPLIFIED, "。”", 1.5f},
        {SIMPLIFIED, "”，", 1.5f},
        {SIMPLIFIED, "：“", 1.5f},
        {SIMPLIFIED, "”。“", 2.0f},
        // Traditional type keeps every mark on a full em.
        {TRADITIONAL, "」。", 2.0f},
        {TRADITIONAL, "：「", 2.0f},
        {TRADITIONAL, "」，", 2.0f},
        {TRADITIONAL, "。」", 2.0f},
        {SIMPLIFIED, "……", 2.0f},
        {SIMPLIFIED, "字，", 2.0f},
        {SIMPLIFIED, "（字", 2.0f},
        // Neither a question mark nor the quote after it holds half its blank on the side where they meet.
        {SIMPLIFIED, "？”", 1.5f},
    };
    for (const Case& test : cases)
        EXPECT_NEAR(widthOf(test.text, test.font), test.ems, 0.1f) << test.text << " " << test.font;
}

TEST_F(LabelTest, IsAsLargeAsItsTextOrItsArea) {
    Label* label = Label::create("Open fire", LATIN, 20);
    const Size line = label->contentSize();
    label->setTextArea({line.width, 0});
    EXPECT_EQ(label->contentSize(), line);

    label->setTextArea({line.width - 2, 0});
    EXPECT_EQ(label->contentSize(), (Size{line.width - 2, 2 * line.height}));

    label->setTextArea({300, 100});
    label->setAlignment(TextAlign::RIGHT);
    label->setVerticalAlignment(VerticalAlign::CENTER);
    EXPECT_NEAR(label->endOfText().x, 300, 0.01);
    EXPECT_EQ(label->endOfText().y, 50 - line.height / 2);

    label->setTextArea({});
    label->setText("");
    EXPECT_EQ(label->contentSize(), Size{});
}

TEST_F(LabelTest, BorrowsMissingGlyphsAndSurvivesAMissingFont) {
    Label* label = add(Label::create("机器", LATIN, 40));
    const Image borrowed = driver.screenshot();
    label->setText("程序");
    EXPECT_NE(driver.screenshot(), borrowed) << "both came out as the mark for a missing glyph";

    folder.write("damaged.ttf", "not a font");
    EXPECT_GT(Label::create("text", "damaged.ttf", 20)->contentSize().width, 0);
    EXPECT_THAT(driver.takeProblems(), ElementsAre(HasSubstr("damaged.ttf")));
}

TEST_F(LabelTest, AFontNameMayChooseAFaceOfACollection) {
    Font* simplified = Font::load("fonts/syht.ttf#Noto Sans CJK SC");
    Font* traditional = Font::load("fonts/syht.ttf#Noto Sans CJK TC");
    ASSERT_TRUE(simplified && traditional);
    EXPECT_NE(simplified, traditional);
    EXPECT_EQ(Font::load("fonts/syht.ttf#Noto Sans CJK TC"), traditional);
    EXPECT_NE(simplified->glyphOf(U'。'), traditional->glyphOf(U'。'));
    // A line of the Chinese faces is as tall as one of the Latin fonts, not the half em more that their tables offer.
    const Font* latin = Font::load(LATIN);
    EXPECT_NEAR(simplified->ascent() + simplified->descent(), 1.15f, 0.001f);
    EXPECT_NEAR(latin->ascent() + latin->descent(), 1.157f, 0.001f);

    EXPECT_EQ(Font::load("fonts/syht.ttf#Noto Sans CJK XX"), Font::load({}));
    EXPECT_THAT(driver.takeProblems(), ElementsAre(HasSubstr("fonts/syht.ttf#Noto Sans CJK XX")));
    Font::setFallback("fonts/syht.ttf#Noto Sans CJK TC");
    EXPECT_EQ(Font::load({}), traditional);
    Font::setFallback(Font::FALLBACK_FILE);
}

TEST_F(LabelTest, TintAndOpacityApplyToTextAndOutline) {
    Label* label = add(Label::create("H", LATIN, 100), {50, 50});
    label->setTextColor(RED);
    label->setOutline(WHITE, 3);
    const Image plain = driver.screenshot();
    ASSERT_GT(countPixels(plain, RED), 500);
    ASSERT_GT(countPixels(plain, WHITE), 500);

    label->setColor({128, 255, 0});
    const Image tinted = driver.screenshot();
    EXPECT_NEAR(countPixels(tinted, {128, 0, 0}), countPixels(plain, RED), 50);
    EXPECT_NEAR(countPixels(tinted, {128, 255, 0}), countPixels(plain, WHITE), 50);
    label->setOpacity(0);
    EXPECT_EQ(countDrawCalls(), 0);
}

TEST_F(LabelTest, SpansShareLinesWithBoxesAndOneDrawCall) {
    Label* label = add(Label::create());
    label->setTextArea({100, 0});
    label->setSpans({{"一二", {LATIN, 20, RED}},
                     {.style = {LATIN, 20}, .box = Size{30, 50}},
                     {.style = {LATIN, 20}, .box = Size{40, 10}},
                     {"link", {.font = LATIN, .size = 20, .color = GREEN, .bold = true, .underline = true}}});

    ASSERT_EQ(label->boxes().size(), 2U);
    EXPECT_EQ(label->boxes()[0].minX(), 40);
    EXPECT_NEAR(label->boxes()[0].maxY(), label->contentSize().height, 0.5);
    EXPECT_EQ(label->boxes()[1].minX(), 0);
    EXPECT_GT(countPixels(driver.screenshot(), GREEN), 60);
    EXPECT_EQ(countDrawCalls(), 1);
}

TEST_F(LabelTest, KeepsItsLookWhileOtherTextOverflowsTheAtlas) {
    add(Label::create("steady", LATIN, 30), {100, 100});
    const Image before = driver.screenshot();
    Label* flood = add(Label::create("永和九年", LATIN, 20), {0, 300});
    for (int size = 290; size < 310; ++size) {
        flood->setFontSize(float(size));
        driver.screenshot();
    }
    flood->removeFromParent();
    EXPECT_EQ(driver.screenshot(), before);
}

/// Sharp text has edges one pixel wide however it came by its size, and wherever between pixels it was put.
TEST(LabelSharpness, IsTheSameForFontSizeNodeScaleAndWindowSize) {
    struct Case {
        Size window;
        float fontSize;
        float scale;
    };
    std::vector<int> solidPixels;
    for (const Case& test : {Case{{1280, 720}, 40, 1}, Case{{1280, 720}, 10, 4}, Case{{2560, 1440}, 20, 1}}) {
        Driver driver({.pixels = test.window});
        frameDriver().setDesignHeight(720);
        Label* label = Label::create("HELLO 回", LATIN, test.fontSize);
        label->setPosition({300.3f, 200.4f});
        driver.scene().addChild(label);
        driver.screenshot();
        label->setScale(test.scale);
        driver.screenshot();

        const Image shot = driver.screenshot();
        const int solid = countPixels(shot, WHITE);
        const int partial = shot.width() * shot.height() - solid - countPixels(shot, BLACK);
        EXPECT_GT(solid, partial);
        solidPixels.push_back(solid);
    }
    EXPECT_THAT(solidPixels, testing::Each(solidPixels.front()));
}

} // namespace
} // namespace vq::test
