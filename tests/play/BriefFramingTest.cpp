// Reads every brief of the campaign and holds its caption box, and then the battle's own controls, off every robot,
// building and waypoint in sight.

#include "battle/BattleLayer.h"
#include "battle/control/BattleCamera.h"
#include "battle/map/MapManager.h"
#include "battle/objects/ObjectManager.h"
#include "battle/objects/Obstacle.h"
#include "battle/objects/Waypoint.h"
#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"
#include "core/text/LangManager.h"
#include "editor/window/AIWindow.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FrameDriver.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/tilemap/TileMap.h"
#include "hud/brief/BriefScript.h"
#include "hud/controls/HelpButton.h"
#include "support/BattleDriver.h"
#include "support/HudTouches.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>

namespace vq::test {
namespace {

using namespace engine;

/// A mark's reach on the screen around its centre, in tiles, and at the least in points.
constexpr float MARK_REACH_TILES = 0.4f;
constexpr float LEAST_MARK_REACH = 10;
constexpr double READING_SECONDS = 0.6;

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

TEST_P(CampaignBriefs, NoCaptionLiesOverAnythingInSight) {
    const auto [pixels, language] = GetParam();
    BattleDriver game({.pixels = pixels, .language = language});
    const Rect screen{{}, visibleSize()};
    for (int number = 1; number <= DataManager::totalLevels; ++number) {
        enterCampaignLevel(game, number, Brief::SHOWN);
        int caption = 0;
        while (
            game.waitUntil([&] { return game.tryFind("caption") || BattleLayer::_instance->state != BATTLE_BRIEF; })) {
            if (BattleLayer::_instance->state != BATTLE_BRIEF)
                break;
            ++caption;
            game.wait(READING_SECONDS);
            const Rect box = Driver::rectOf(game.find("caption_box"));
            const float mapScale = BattleLayer::_instance->camera().mapContainer().scaleX();
            const float reach =
                std::max(LEAST_MARK_REACH, MapManager::_instance->tileSizeInPoints.width * mapScale * MARK_REACH_TILES);
            for (const Node* mark : marks()) {
                const Vec2 onScreen = screenPointOf(*mark);
                if (!screen.contains(onScreen))
                    continue;
                const Rect area{onScreen - Vec2{reach, reach}, {2 * reach, 2 * reach}};
                EXPECT_FALSE(area.intersects(box))
                    << fmt::format("level {}, caption {}: the box hides the mark at {:.0f}, {:.0f} of the map", number,
                                   caption, mark->position().x, mark->position().y);
            }
            // Nor where the way on leads: the far end of the bridge.
            if (const Sprite* bridge = MapManager::_instance->bridge) {
                const Size size = bridge->contentSize();
                const Vec2 end = bridge->toWorld({size.width / 2, size.height * 7 / 8});
                const Vec2 half = Vec2{size.width, size.height / 4} * mapScale / 2;
                EXPECT_FALSE(screen.contains(end) && Rect(end - half, {2 * half.x, 2 * half.y}).intersects(box))
                    << fmt::format("level {}, caption {}: the box hides the end of the bridge", number, caption);
            }
            game.tap("caption");
            game.wait(READING_SECONDS);
        }
        ASSERT_EQ(BattleLayer::_instance->state, BATTLE_EDITING) << "level " << number;
    }
}

/// What the battle screen lays over the map while the player writes the programs: its buttons, the help button's
/// highlight, the play bar and the clock.
std::vector<Rect> controlsOnTheMap(const Driver& game) {
    std::vector<Rect> covered;
    for (const char* name :
         {"button_back", "button_info", "button_play", "button_replay", "slider_speed", "text_countdown"})
        if (const Node* control = game.tryFind(name);
            control && control->isVisible() && control->contentSize().width > 0)
            covered.push_back(Driver::rectOf(*control));
    // With its rings and the arrow that may point at it, whether or not they are on.
    const auto& help = game.find<HelpButton>("button_tips");
    const Rect reach = help.reach();
    covered.push_back({help.parent()->toWorld(reach.origin), reach.size});
    return covered;
}

TEST_P(CampaignBriefs, NoControlLiesOverAnythingOnTheMapWhenTheBriefIsOver) {
    const auto [pixels, language] = GetParam();
    BattleDriver game({.pixels = pixels, .language = language});
    for (int number = 1; number <= DataManager::totalLevels; ++number) {
        enterCampaignLevel(game, number, Brief::SKIPPED);
        game.wait(READING_SECONDS);
        ASSERT_EQ(BattleLayer::_instance->state, BATTLE_EDITING) << "level " << number;
        const float mapScale = BattleLayer::_instance->camera().mapContainer().scaleX();
        const float reach =
            std::max(LEAST_MARK_REACH, MapManager::_instance->tileSizeInPoints.width * mapScale * MARK_REACH_TILES);
        const std::vector<Rect> controls = controlsOnTheMap(game);
        for (const Node* mark : marks()) {
            const Vec2 onScreen = screenPointOf(*mark);
            const Rect area{onScreen - Vec2{reach, reach}, {2 * reach, 2 * reach}};
            const Rect screen{{}, visibleSize()};
            EXPECT_TRUE(screen.contains(area.origin) &&
                        screen.contains(area.origin + Vec2{area.size.width, area.size.height}))
                << fmt::format("level {}: the mark at {:.0f}, {:.0f} of the map is off the screen", number,
                               mark->position().x, mark->position().y);
            for (const Rect& control : controls)
                EXPECT_FALSE(area.intersects(control)) << fmt::format(
                    "level {}: a control at {:.0f}, {:.0f} of the screen hides the mark at {:.0f}, {:.0f} of the map",
                    number, control.center().x, control.center().y, mark->position().x, mark->position().y);
        }
    }
}

/// On the screen, the box of what an object shows of itself: a robot's body and bar, a wall's or a building's picture,
/// a waypoint's pad; none for the rest.
std::optional<Rect> pictureOf(const BaseObject& object) {
    const Transform toScreen = object.transformToWorld();
    if (const auto* robot = dynamic_cast<const BaseRobot*>(&object))
        return toScreen.bounds(robot->marks.extent());
    if (const auto* wall = dynamic_cast<const Obstacle*>(&object))
        return toScreen.bounds(wall->wallSkeleton->boundingBox());
    if (object.kind == OBJECT_BUILDING && object.skeleton)
        return toScreen.bounds(object.skeleton->boundingBox());
    if (object.kind == OBJECT_WAYPOINT)
        return toScreen.bounds({-object.radius, -object.radius, 2 * object.radius, 2 * object.radius});
    return std::nullopt;
}

// When a battle opens, whatever the window's shape and with the editor open or not, the player sees all of the floor
// with its edges, and all that stands on it, clear of the controls.
TEST(BattleView, ShowsTheWholeFieldClearOfTheControlsAtTheStart) {
    /// How far in from the screen's edges the floor's edge shows, and what counts as more than touching.
    constexpr float EDGE_IN_SIGHT = 4;
    constexpr float TOUCHING = 0.5f;
    for (const Size pixels : {Size{1024, 768}, Size{1280, 720}, Size{1600, 720}, Size{2340, 1080}}) {
        BattleDriver game({.pixels = pixels});
        for (int number = 1; number <= DataManager::totalLevels; ++number) {
            enterCampaignLevel(game, number);
            game.wait(READING_SECONDS);
            for (const bool editor : {false, true}) {
                SCOPED_TRACE(fmt::format("level {} at {}x{}, {}", number, pixels.width, pixels.height,
                                         editor ? "beside the editor" : "the whole map"));
                std::vector<Rect> controls = controlsOnTheMap(game);
                if (editor) {
                    // Where the player steers the robot, no program is written.
                    selectRobot(game);
                    game.wait(READING_SECONDS);
                    if (!AIWindow::_instance->isVisible())
                        break;
                    controls = controlsOnTheMap(game);
                    controls.push_back(Driver::rectOf(*AIWindow::_instance));
                }
                const Rect screen{{}, visibleSize()};
                const Rect floor =
                    MapManager::_instance->tileMap->transformToWorld().bounds(MapManager::_instance->floorBounds());
                EXPECT_TRUE(floor.minX() >= EDGE_IN_SIGHT && floor.minY() >= EDGE_IN_SIGHT &&
                            floor.maxX() <= screen.maxX() - EDGE_IN_SIGHT &&
                            (floor.maxY() <= screen.maxY() - EDGE_IN_SIGHT || MapManager::_instance->bridge))
                    << fmt::format("the floor spans {:.0f} to {:.0f} across and {:.0f} to {:.0f} up", floor.minX(),
                                   floor.maxX(), floor.minY(), floor.maxY());
                for (Node* node : MapManager::_instance->objectsLayer->children()) {
                    const auto* object = dynamic_cast<const BaseObject*>(node);
                    const std::optional<Rect> box = object && object->isShown() ? pictureOf(*object) : std::nullopt;
                    if (!box)
                        continue;
                    const std::string what = fmt::format("what stands at {:.0f}, {:.0f} of the map",
                                                         object->position().x, object->position().y);
                    EXPECT_TRUE(box->minX() >= -TOUCHING && box->minY() >= -TOUCHING &&
                                box->maxX() <= screen.maxX() + TOUCHING && box->maxY() <= screen.maxY() + TOUCHING)
                        << what << " is off the screen";
                    for (const Rect& control : controls) {
                        const float across =
                            std::min(control.maxX(), box->maxX()) - std::max(control.minX(), box->minX());
                        const float up = std::min(control.maxY(), box->maxY()) - std::max(control.minY(), box->minY());
                        EXPECT_FALSE(across > TOUCHING && up > TOUCHING) << fmt::format(
                            "{} is under the control at {:.0f}, {:.0f}", what, control.center().x, control.center().y);
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CampaignBriefs,
                         testing::Values(std::pair{Size{1280, 720}, "en"}, std::pair{Size{1024, 768}, "ch"},
                                         std::pair{Size{2340, 1080}, "en"}));

} // namespace
} // namespace vq::test
