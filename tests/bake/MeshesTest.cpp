/*
 * Bakes small ball meshes, reads one back with the game's parser to check its geometry, and checks
 * the reasons given for bad sources. The fixture also draws the texture, skin.png, as a mesh
 * naming one that is not there is refused.
 */
#include "Kitchen.h"
#include "engine/render/Mesh.h"

#include <glm/geometric.hpp>

namespace vq::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class Meshes : public testing::Test {
protected:
    Meshes() { kitchen.write("art/skin.svg", R"(<svg width="4" height="4"><rect width="4" height="4"/></svg>)"); }

    bake::BakeResult bakeBall(const std::string& part, const std::string& texture = "skin.png") {
        kitchen.write("meshes/ball.json", R"({"regions": {"all": [0, 0, 1, 1]}, "texture": ")" + texture +
                                              R"(", "parts": [)" + part + "]}");
        return kitchen.bake();
    }

    Kitchen kitchen{{{"pictures", 1, bake::planPictures}, {"meshes", 1, bake::planMeshes}}};
};

TEST_F(Meshes, aBeltLiesOnItsSphereAndFacesOutward) {
    ASSERT_THAT(bakeBall(R"({"region": "all", "from": [50, 60], "to": [50, -30], "copies": 3, "gap": 10,
                             "steps": [4, 2], "glow": 0.5})")
                    .errors,
                ElementsAre());
    const Json json = bake::readJson(kitchen.res() / "ball.c3b");
    std::string error;
    const Mesh::Part belt = Mesh::parse(json.root(), error).value().parts.at(0);
    EXPECT_EQ(belt.glow, 0.5f);
    // 3 copies of 4 by 2 cells, each cell two triangles: 48.
    EXPECT_EQ(belt.triangles.size(), 3 * 4 * 2 * 2);
    // A normal of length 1 pointing outward, times the radius 50, gives the point back; an inward
    // one fails.
    for (const Mesh::Point& point : belt.points)
        EXPECT_LT(glm::distance(point.position, point.normal * 50.0f), 0.05f);
    for (const auto& [a, b, c] : belt.triangles) {
        // The cross product gives the side a triangle faces; a positive dot with the corner, a
        // vector from the ball's centre, means outward. Swapping two indices would turn it.
        const glm::vec3 corner = belt.points[a].position;
        EXPECT_GT(glm::dot(glm::cross(belt.points[b].position - corner, belt.points[c].position - corner), corner), 0);
    }
}

TEST_F(Meshes, aBadSourceIsRefusedWithItsReason) {
    // Good ends for every case, so that only the region, the copies or the texture is wrong.
    const std::string ends = R"("from": [9, 90], "to": [9, 0])";
    EXPECT_THAT(bakeBall(R"({"region": "rind", )" + ends + "}").errors, ElementsAre(HasSubstr("rind")));
    EXPECT_THAT(bakeBall(R"({"region": "all", "copies": 0, )" + ends + "}").errors, ElementsAre(HasSubstr("copies")));
    EXPECT_THAT(bakeBall(R"({"region": "all", )" + ends + "}", "peel.png").errors, ElementsAre(HasSubstr("peel.png")));
}

} // namespace
} // namespace vq::test
