// Which robot's program is open, told on the map where robots crowd.

#include "battle/map/MapManager.h"
#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"
#include "engine/render/Sprite.h"
#include "support/BattleDriver.h"
#include "support/HudTouches.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace vq::test {
namespace {

using namespace engine;

/// The picture's own width.
constexpr float ARROW_WIDTH = 44;

TEST(ChosenRobot, ItsArrowsAreFullSizeAboveTheCrowdOnEveryShape) {
    // The start of the last level: five robots side by side, shown small beside the editor.
    for (const Size pixels : {Size{1280, 720}, Size{1024, 768}, Size{2340, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", pixels.width, pixels.height));
        BattleDriver game({.pixels = pixels});
        enterCampaignLevel(game, DataManager::totalLevels);
        BaseRobot& scout = game.robot(TEAM_PLAYER, 1);
        for (int tap = 0; tap < 2; ++tap) {
            // The second time at the split view's zoom, where the map is smallest.
            game.tap(screenPointOf(scout));
            game.wait(0.5);
        }
        ASSERT_EQ(DataManager::getInstance()->getCurrentRobot(), &scout);
        const Node* arrows = scout.marks.selectionArrows();
        ASSERT_TRUE(arrows);
        EXPECT_EQ(arrows->parent(), MapManager::_instance->marksLayer) << "drawn over the neighbours";
        const Vec2 centre = screenPointOf(scout);
        std::vector<Rect> seen;
        for (const Node* holder : arrows->children())
            for (const Node* arrow : holder->children())
                seen.push_back(Driver::rectOf(*arrow));
        ASSERT_EQ(seen.size(), 2u);
        for (const Rect& arrow : seen)
            EXPECT_GE(arrow.size.width, ARROW_WIDTH - 0.5f);
        const auto [left, right] = std::minmax({seen[0].center().x, seen[1].center().x});
        EXPECT_LT(left, centre.x);
        EXPECT_GT(right, centre.x);
        EXPECT_NEAR((left + right) / 2, centre.x, 11) << "the pair frames the robot";
    }
}

} // namespace
} // namespace vq::test
