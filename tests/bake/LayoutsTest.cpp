/*
 * Checks how the layout step merges named styles into a layout and what it refuses.
 */
#include "Kitchen.h"

using testing::HasSubstr;

namespace vq::test {
namespace {

class LayoutBakeTest : public testing::Test {
protected:
    Kitchen kitchen{{{"layouts", 1, bake::planLayouts}}};
};

TEST_F(LayoutBakeTest, WritesStylesOutWithLaterValuesWinning) {
    kitchen.write("layouts/_styles.json", R"({"Text": {"fontSize": 24, "color": "#fff"},
        "title": {"type": "Text", "fontSize": 30}, "box": {"z": 1, "children": [{"name": "frame"}]}})");
    kitchen.write("layouts/a/B.json", R"({"styles": {"raised": {"z": 2}},
        "style": ["box", "raised"], "children": [{"style": "title", "color": "#000"}]})");
    kitchen.bake();
    // raised comes after box, so z is 2. The child of box stays and the layout's own follows it.
    // title overrides the 24 of Text with 30, and the item's #000 beats #fff; a key keeps the
    // place where it first appeared, so type comes last.
    EXPECT_EQ(bake::readFile(kitchen.res() / "a/B.csb"),
              R"({"z":2,"children":[{"name":"frame"},{"fontSize":30,"color":"#000","type":"Text"}]})");
}

TEST_F(LayoutBakeTest, RefusesWhatTheGameCouldNotLoad) {
    // This shared file holds the endless style in all the cases, yet each bake must give one
    // error: the style counts only when a layout uses it.
    kitchen.write("layouts/_styles.json", R"({"loop": {"children": [{"style": "loop"}]}})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"style": "nope"})", R"(there is no style "nope")"},
        {R"({"style": "loop"})", "a style contains itself"},
        {R"({"sise": [1, 2]})", R"(has no "sise")"},
    };
    for (const auto& [json, reason] : cases) {
        kitchen.write("layouts/Bad.json", json);
        EXPECT_THAT(kitchen.bake().errors, testing::ElementsAre(AllOf(HasSubstr("Bad.json"), HasSubstr(reason))));
    }
}

} // namespace
} // namespace vq::test
