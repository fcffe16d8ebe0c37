// Reads every brief of the campaign and holds its caption box off what each step shows.

#include "battle/BattleLayer.h"
#include "battle/control/BattleCamera.h"
#include "battle/map/MapManager.h"
#include "battle/objects/ObjectManager.h"
#include "battle/objects/Waypoint.h"
#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"
#include "core/text/LangManager.h"
#include "engine/scene/FrameDriver.h"
#include "hud/brief/BriefScript.h"
#include "support/BattleDriver.h"
#include "support/HudTouches.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vq::test {
namespace {

using namespace engine;

/// A mark's reach on the screen around its centre: half a tile at the least zoom of a brief.
constexpr float MARK_REACH = 12;
constexpr double READING_SECONDS = 0.6;

/// The part of the map that a camera step asks to show, less the half tile along its edges where a mark would be cut
/// anyway; the whole map for none and for the fitting zoom.
Rect askedView(const BriefNode* camera) {
    const MapManager& map = *MapManager::_instance;
    if (!camera || camera->scale < 0)
        return {{}, map.mapPixelSize};
    const Vec2 point = map.positionForTileCoord({}) + map.tileSizeInPoints.at({camera->x, -camera->y});
    const Size seen = visibleSize() * (1 / camera->scale) - map.tileSizeInPoints;
    return {point - Vec2{seen.width, seen.height} / 2, seen};
}

/// The robots, buildings and waypoints that the camera shows, where they are on the map.
std::vector<const Node*> marks() {
    std::vector<const Node*> found;
    for (const BaseRobot* robot : ObjectManager::_instance->robots())
        found.push_back(robot);
    ObjectList buildings;
    ObjectManager::_instance->getBuilds(buildings);
    for (const BaseObject* building : buildings)
        found.push_back(building);
    for (const auto& [letter, waypoint] : MapManager::_instance->waypoints)
        if (waypoint->isVisible())
            found.push_back(waypoint.get());
    return found;
}

class CampaignBriefs : public testing::TestWithParam<std::pair<Size, const char*>> {};

TEST_P(CampaignBriefs, NoCaptionLiesOverWhatItsStepShows) {
    const auto [pixels, language] = GetParam();
    BattleDriver game({.pixels = pixels, .language = language});
    for (int number = 1; number <= DataManager::totalLevels; ++number) {
        enterCampaignLevel(game, number, Brief::SHOWN);
        const DataManager& data = *DataManager::getInstance();
        const std::vector<BriefNode> steps = loadBriefScript(data.levelFolder(data.currentLevelKey) + "brief_" +
                                                             LangManager::getInstance()->getLangName() + ".json");
        const BriefNode* camera = nullptr;
        int caption = 0;
        for (const BriefNode& step : steps) {
            if (step.type == BriefNode::Type::CAMERA)
                camera = &step;
            if (step.type != BriefNode::Type::TEXT)
                continue;
            ++caption;
            ASSERT_TRUE(game.waitUntil([&] { return game.tryFind("caption") != nullptr; }));
            game.wait(READING_SECONDS);
            const Rect box = Driver::rectOf(game.find("caption_box"));
            const Rect asked = askedView(camera);
            for (const Node* mark : marks()) {
                if (!asked.contains(mark->position()))
                    continue;
                const Vec2 onScreen = screenPointOf(*mark);
                const Rect reach{onScreen - Vec2{MARK_REACH, MARK_REACH}, {2 * MARK_REACH, 2 * MARK_REACH}};
                EXPECT_FALSE(reach.intersects(box))
                    << fmt::format("level {}, caption {}: the box hides the mark at {:.0f}, {:.0f} of the map", number,
                                   caption, mark->position().x, mark->position().y);
            }
            game.tap("caption");
            game.wait(READING_SECONDS);
        }
        ASSERT_TRUE(game.waitUntil([] { return BattleLayer::_instance->state != BATTLE_BRIEF; }));
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CampaignBriefs,
                         testing::Values(std::pair{Size{1280, 720}, "en"}, std::pair{Size{1024, 768}, "ch"},
                                         std::pair{Size{2340, 1080}, "en"}));

} // namespace
} // namespace vq::test
