#include "engine/text/Label.h"

#include "../render/DrawingTest.h"
#include "engine/scene/FrameDriver.h"
#include "engine/text/TextLayout.h"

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

TEST_F(LabelTest, WrapsAtSpacesAndBetweenChineseCharactersButNotAroundPunctuation) {
    EXPECT_THAT(lineLengths("one two three four", 0), ElementsAre(18));
    EXPECT_THAT(lineLengths("one two   three four", 100), ElementsAre(7, 10));
    EXPECT_THAT(lineLengths("one\r\ntwo two", 500), ElementsAre(3, 7));
    EXPECT_THAT(lineLengths("一二三四五六七", 80), ElementsAre(4, 3));
    EXPECT_THAT(lineLengths("一二三四。五六", 80), ElementsAre(3, 4));
    EXPECT_THAT(lineLengths("一二三（四）五", 80), ElementsAre(3, 4));
    EXPECT_THAT(lineLengths("一二三robot", 80), ElementsAre(3, 5));
    EXPECT_THAT(lineLengths("word", 1), ElementsAre(1, 1, 1, 1));
}

TEST_F(LabelTest, KeepsABracketedOrHighlightedChineseTermWholeWhereTheLineCanEndEarlier) {
    EXPECT_THAT(lineLengths("一二三四「五六七」", 160), ElementsAre(4, 5));
    EXPECT_THAT(lineLengths("一二三四五六「七八九十」", 160), ElementsAre(6, 6));
    EXPECT_THAT(lineLengths("一「二三四五六七八九十一二」", 160), ElementsAre(8, 6));
    EXPECT_THAT(lineLengths("一「二三」四五六七八九十一", 160), ElementsAre(8, 5));
    EXPECT_THAT(lineLengths("say “one two three”", 100), ElementsAre(8, 10));

    const TextStyle body{LATIN, 20};
    const TextStyle highlight{LATIN, 20, {95, 212, 255, 255}};
    EXPECT_THAT(lineLengths({{"一二三四五六", body}, {"七八九", highlight}, {"。", body}}, 160), ElementsAre(6, 4));
    EXPECT_THAT(lineLengths({{"一二三四五六", body}, {"七，八九十", highlight}, {"。", body}}, 160), ElementsAre(8, 4));
    EXPECT_THAT(lineLengths({{"say ", body}, {"one two three", highlight}}, 100), ElementsAre(7, 9));
}

TEST_F(LabelTest, AChineseParagraphEndsOnThreeCharactersAndANumberStaysWithItsWord) {
    // Taken from the line above: a character or two, with or without their full stop, never end a paragraph alone.
    EXPECT_THAT(lineLengths("一二三四五六七八九", 160), ElementsAre(6, 3));
    EXPECT_THAT(lineLengths("一二三四五六七八九。", 160), ElementsAre(6, 4));
    EXPECT_THAT(lineLengths("一二三四五六七八九\n一二三四五六七八九十", 160), ElementsAre(6, 3, 7, 3));
    // Where a clause begins near, the last line begins with it.
    EXPECT_THAT(lineLengths("一二三四，五六七八九", 160), ElementsAre(5, 5));
    EXPECT_THAT(lineLengths("一，二三四五六七八九", 160), ElementsAre(7, 3));
    EXPECT_THAT(lineLengths("一二三四五六七八九十一二三四五六七", 160), ElementsAre(8, 6, 3));
    // Unless the line above would be left as short, or the characters would not fit.
    EXPECT_THAT(lineLengths("一二三四五", 80), ElementsAre(4, 1));
    EXPECT_THAT(lineLengths("一二三四五六七", 40), ElementsAre(2, 2, 2, 1));
    EXPECT_THAT(lineLengths("one two three four", 100), ElementsAre(7, 10));
    EXPECT_THAT(lineLengths("one two three four x", 140), ElementsAre(13, 6));

    EXPECT_THAT(lineLengths("一二三四五六七9向左右", 160), ElementsAre(7, 4));
    EXPECT_THAT(lineLengths("一二三四五六，9 向左右", 160), ElementsAre(7, 5));
    // With the word that it counts, up to the next punctuation.
    EXPECT_THAT(lineLengths("一二三四五，12 远离，3 向右侧", 160), ElementsAre(6, 6, 5));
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
