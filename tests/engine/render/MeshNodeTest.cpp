/*
 * Writes small models as JSON, shows them through MeshNode and checks the pixels, draw calls and
 * reported problems that come back. plate supplies the text of a part, and show wraps it in a
 * model file beside a four-coloured skin and adds the node. The tests cover light and depth,
 * looping keys and damaged input.
 */
#include "engine/render/MeshNode.h"

#include "DrawingTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace vq::test {
namespace {

class MeshNodeTest : public DrawingTest {
protected:
    /// A square of side 100 that faces the viewer.
    static std::string plate(int z, std::string_view more) {
        // The text in more lands right after the opening brace, so it must be empty or end with a
        // comma.
        return fmt::format(R"({{{1} "triangles": [0, 1, 2, 3, 2, 1], "vertices": [-50, 50, {0}, 0, 0, 1, 0, 0,
            -50, -50, {0}, 0, 0, 1, 0, 1,  50, 50, {0}, 0, 0, 1, 1, 0,  50, -50, {0}, 0, 0, 1, 1, 1]}})",
                           z, more);
    }

    MeshNode* show(const std::string& parts) {
        folder.write("movie/skin.png", quarters(64).encodePng());
        folder.write("movie/model.c3b",
                     R"({"texture": "skin.png", "light": [0, 0, 1], "ambient": 0, "parts": [)" + parts + "]}");
        return add(MeshNode::create("movie/model.c3b"), {50, 50});
    }
};

TEST_F(MeshNodeTest, IsTexturedLitAndSortedByDepth) {
    // The dark plate comes last but lies 5 further back, so only sorting by depth keeps the
    // picture visible.
    MeshNode* mesh = show(plate(0, "") + "," + plate(-5, R"("color": [9, 9, 9],)"));
    EXPECT_EQ(mesh->contentSize(), (Size{100, 100}));
    EXPECT_THAT(quartersAt({}, 100), ElementsAre(looksLike(RED), looksLike(GREEN), looksLike(BLUE), looksLike(WHITE)));
    EXPECT_EQ(countDrawCalls(), 1);

    mesh->setRotation3D(60, 0, 0);
    // Tilted by 60 degrees, the face gets cos 60 = 0.5 of the light, so 255 becomes 128.
    EXPECT_THAT(driver.pixelAt({25, 65}), looksLike({128, 0, 0}));
    EXPECT_EQ(driver.pixelAt({25, 90}), BLACK);
    mesh->setRotation3D(0, 180, 0);
    EXPECT_EQ(countDrawCalls(), 0);
}

TEST_F(MeshNodeTest, PlaysItsKeysInALoop) {
    show(plate(0, R"("twoSided": true, "glow": 1, "keys": [{"time": 0}, {"time": 2, "rotation": [0, 360, 0]}],)"))
        ->playAnimation();
    // A turn takes 2 seconds, so after 1 second the mirrored back shows, with green at the top
    // left.
    for (const Color4 topLeft : {RED, GREEN, RED, GREEN}) {
        EXPECT_THAT(driver.pixelAt({25, 75}), looksLike(topLeft));
        driver.wait(1);
    }
}

TEST_F(MeshNodeTest, ADamagedFileIsReportedAndShowsNothing) {
    for (const auto& [parts, reason] :
         {std::pair<std::string, std::string>{"", "parts"},
          {R"({"vertices": [1, 2, 3]})", "eight numbers"},
          {R"({"vertices": [0, 0, 0, 0, 0, 0, 0, 0], "triangles": [0, 0, 1]})", "does not exist"},
          {plate(0, R"("keys": [{"time": 2}, {"time": 1}],)"), "order of time"}}) {
        show(parts)->playAnimation();
        driver.step();
        EXPECT_THAT(driver.takeProblems(), ElementsAre(HasSubstr(reason)));
    }
    EXPECT_EQ(countDrawCalls(), 0);
}

} // namespace
} // namespace vq::test
