/*
 * Checks that layouts read from JSON give the right widgets, sizes and captions, and that a faulty
 * one is reported instead of half built. The fixture writes each text to a temporary file and
 * loads that, so the tests go through the same reading as a layout on disk.
 */
#include "engine/widget/Layout.h"

#include "engine/widget/Button.h"
#include "engine/widget/Text.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class LayoutTest : public testing::Test {
protected:
    Panel* load(std::string_view json, std::string_view language = "en") {
        // Each call writes the same file again, so a test may load several layouts in turn.
        return loadLayout(folder.write("test.csb", json), language);
    }

    vq::test::Driver driver;
    vq::test::TempFolder folder;
};

TEST_F(LayoutTest, SharesFollowTheParentAndPointsStayWhereCodeLeftThem) {
    Panel* root = load(R"({"children": [{"name": "box", "at": [10, "50%"], "size": ["100%-80", 100], "children": [
                             {"name": "pinned", "at": ["100%-20", "50%+5"]}]}]})");
    Node* box = root->find("box");
    // Shares are of the 1280 by 720 root: 50% of 720 is 360, and 100%-80 is 1200.
    EXPECT_EQ(box->boundingBox(), Rect(10, 360, 1200, 100));

    box->setPositionX(33);
    root->setContentSize({480, 200});
    root->applyLayout();
    // The x that code set stays, while y and the width, which code left alone, follow the new
    // root: 200 / 2 and 480 - 80.
    EXPECT_EQ(box->boundingBox(), Rect(33, 100, 400, 100));
    // Reckoned from the new size of the box, not of the root: 400 - 20 and 100 / 2 + 5.
    EXPECT_EQ(root->find("pinned")->position(), (Vec2{380, 55}));
}

TEST_F(LayoutTest, ChoosesCaptionsByLanguageAndClassesByName) {
    struct Special : Button {};
    registerWidgetClass<Special>("Special");
    constexpr std::string_view FILE =
        R"({"children": [{"type": "Button", "class": "Special", "name": "b", "text": {"en": "Yes", "ch": "是"}}]})";
    // The file has no caption for ct, so that language gets the English one.
    for (const auto& [language, title] : {std::pair{"ch", "是"}, {"ct", "Yes"}}) {
        const auto* button = dynamic_cast<Special*>(load(FILE, language)->find("b"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->titleText(), title);
    }
}

TEST_F(LayoutTest, AFaultyFileIsReportedAndGivesAnEmptyPanel) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "a", "text": "x"}]})", R"(a: a Panel has no "text")"},
        {R"({"children": [{"type": "Dial"}]})", "the type must be one of"},
        {R"({"children": [{"at": ["50", 0]}]})", R"("at" must be two lengths)"},
        {R"({"children": [{"fill": "#12345"}]})", R"("fill" must be #rrggbb)"},
        {R"({"children": [)", "test.csb"},
    };
    for (const auto& [json, problem] : cases) {
        // The caller still gets a panel, never null, and one bad child leaves it without any
        // children.
        EXPECT_EQ(load(json)->childCount(), 0u);
        EXPECT_THAT(driver.takeProblems(), ElementsAre(HasSubstr(problem)));
    }
}

} // namespace
