/*
 * Checks what markup turns into, first as runs of text with a style and then as a rich text on the
 * screen. Most tests look only at the runs from parseMarkup, which need no scene; the last one
 * needs a Driver to lay out and draw.
 */
#include "engine/widget/RichText.h"

#include "engine/widget/Markup.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

std::string shown(std::string_view markup) {
    std::string text;
    // A picture shows as its path in brackets, so that one string can tell which words and
    // pictures were kept.
    for (const MarkupRun& run : parseMarkup(markup, {}))
        text += run.image.empty() ? run.text : "[" + run.image + "]";
    return text;
}

TEST(Markup, StylesNestAndEndWithTheirTag) {
    const auto runs = parseMarkup("<font color='#f80' size='30'>a<b><u>b</u></b></font>c", {.font = "f.ttf"});
    ASSERT_EQ(runs.size(), 3u);
    // The short colour #f80 doubles each digit to ff8800, which is 255, 136, 0.
    EXPECT_EQ(runs[0].style, (TextStyle{"f.ttf", 30, {255, 136, 0}}));
    EXPECT_EQ(runs[1].style, (TextStyle{"f.ttf", 30, {255, 136, 0}, true, false, true}));
    EXPECT_EQ(runs[2].style, TextStyle{"f.ttf"});
}

TEST(Markup, KeepsTheWordsWhateverTheTags) {
    // An unknown tag goes but its words stay, and a tag left open makes the whole text count as
    // plain. A line break beside a tag vanishes with its indentation, while the one between c and
    // d stays. Pictures whose paths climb out of the folder or start at the root are dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b> <i>b</i>", "a b"},
        {"<b>a</b>\n  <i>b</i><br/>\n  c\nd", "ab\nc\nd"},
        {"<blink>1 &lt; 2</blink>", "1 < 2"},
        {"1 < 2 <b>", "1 < 2 <b>"},
        {"<img src='a/b.png'/><img src='../save.png'/><img src='/etc/x.png'/>", "[a/b.png]"},
    };
    for (const auto& [markup, text] : cases)
        EXPECT_EQ(shown(markup), text);
}

TEST(Markup, BoundsWhatADownloadedLevelAsksFor) {
    const auto runs = parseMarkup("<font face='../../f.ttf' size='1e9'><img src='a.png' width='1e9'/></font>", {});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].style.font, "");
    EXPECT_LE(runs[0].style.size, 200);
    EXPECT_LE(runs[0].imageSize.width, 4096);

    std::string deep;
    for (const char* tag : {"<b>", "</b>"})
        for (int i = 0; i < 4000; ++i)
            deep += tag;
    // Tags nested 4000 deep come back as plain text. Their 28000 characters stay below the limit
    // on length that the next check tests.
    EXPECT_EQ(shown(deep), deep);
    EXPECT_LT(shown(std::string(1 << 20, 'x')).size(), 1u << 16);
}

TEST(RichText, WrapsAtItsWidthAndMakesRoomForPictures) {
    vq::test::Driver driver;
    RichText* text = RichText::create("one two three <img src='common/push_down.png' width='90' height='90'/>",
                                      {"fonts/xolonium.ttf", 20});
    const Size oneLine = text->contentSize();
    text->setContentSize({100, 0});
    EXPECT_EQ(text->contentSize().width, 100);
    EXPECT_GT(text->contentSize().height, oneLine.height + 20);

    // With its corner at the origin, the picture, which ends the text and fills most of the last
    // line, covers the point (45, 50).
    text->setAnchor({});
    driver.scene().addChild(text);
    EXPECT_GT(driver.pixelAt({45, 50}).r, 200);
}

} // namespace
