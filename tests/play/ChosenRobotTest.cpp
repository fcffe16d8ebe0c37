// Which robot's program is open, told on the map where robots crowd.

#include "battle/BattleLayer.h"
#include "battle/control/BattleCamera.h"
#include "battle/map/MapManager.h"
#include "battle/objects/ObjectManager.h"
#include "battle/objects/Obstacle.h"
#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"
#include "editor/window/AIWindow.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Window.h"
#include "engine/skeleton/SkeletonNode.h"
#include "support/BattleDriver.h"
#include "support/HudTouches.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace vq::test {
namespace {

using namespace engine;

/// How far the glow of an arrow reaches beyond its picture, in pixels.
constexpr int GLOW = 4;
/// The picture's own longer side.
constexpr float ARROW_LENGTH = 48;

/// The frame's pixels at which two frames differ.
std::vector<bool> differences(const Image& before, const Image& after) {
    std::vector<bool> differ(before.pixels().size());
    for (std::size_t index = 0; index < differ.size(); ++index)
        differ[index] = before.pixels()[index] != after.pixels()[index];
    return differ;
}

long countOf(const std::vector<bool>& pixels) {
    return std::ranges::count(pixels, true);
}

/// The box around a node's content on the screen, however it is turned.
Rect boundsOf(const Node& node) {
    const Size size = node.contentSize();
    Rect bounds{node.toWorld({}), Size{}};
    for (const Vec2 corner : {Vec2{size.width, 0}, Vec2{0, size.height}, Vec2{size.width, size.height}})
        bounds = bounds.united({node.toWorld(corner), Size{}});
    return bounds;
}

TEST(ChosenRobot, ItsArrowsAreSeenWholeAndHideNoNeighbourWhereRobotsCrowd) {
    // The start of the last level, five robots almost shoulder to shoulder, and of level 28, three about the core,
    // shown small beside the editor. In turn, each is chosen as the only one on the map and then among the others.
    struct Crowd {
        int level;
        Size pixels;
        /// About the core one of the pair always finds room clear of every neighbour, so each arrow that shows is
        /// seen whole by itself; in the row, both may meet a neighbour a little.
        bool eachArrowWhole;
    };
    for (const auto& [level, pixels, eachArrowWhole] :
         {Crowd{DataManager::totalLevels, {1280, 720}, false}, Crowd{DataManager::totalLevels, {1024, 768}, false},
          Crowd{DataManager::totalLevels, {2340, 1080}, false}, Crowd{28, {1280, 720}, true},
          Crowd{28, {1024, 768}, true}}) {
        SCOPED_TRACE(fmt::format("level {} at {}x{}", level, pixels.width, pixels.height));
        BattleDriver game({.pixels = pixels});
        enterCampaignLevel(game, level);
        std::vector<BaseRobot*> robots;
        for (int index = 1; BaseRobot* robot = game.tryRobot(TEAM_PLAYER, index); ++index)
            if (!robot->fixedAI)
                robots.push_back(robot);
        for (int tap = 0; tap < 2; ++tap) {
            // The second time at the split view's zoom, where the map is smallest.
            game.tap(screenPointOf(*robots.front()));
            game.wait(0.5);
        }
        const auto choose = [&](BaseRobot* chosen) {
            for (BaseRobot* robot : robots)
                robot->setIsSelected(robot == chosen);
        };
        const auto showOthers = [&](const BaseRobot* chosen, bool shown) {
            for (BaseRobot* robot : robots)
                robot->setVisible(robot == chosen || shown);
        };

        // No time passes from here on, so that what changes in a frame is what the test did. Where a robot is solid
        // is where neither a white nor a black sheet laid under every object changes it.
        choose(nullptr);
        game.screenshot();
        const Image bare = game.screenshot();
        std::vector<bool> underlaid(bare.pixels().size(), false);
        for (const Color4 colour : {Color4{255, 255, 255, 255}, Color4{0, 0, 0, 255}}) {
            const RefPtr<ColorLayer> sheet = ColorLayer::create(colour, Size{1e5f, 1e5f});
            sheet->setPosition({-5e4f, -5e4f});
            MapManager::_instance->objectsLayer->addChild(sheet, std::numeric_limits<int>::min());
            const std::vector<bool> changed = differences(bare, game.screenshot());
            sheet->removeFromParent();
            for (std::size_t index = 0; index < changed.size(); ++index)
                underlaid[index] = underlaid[index] || changed[index];
        }
        // Each robot's body, and all that stands on the map: the core, the turrets, the other teams.
        const auto solidOf = [&](Node& shown) {
            std::vector<bool> solid(bare.pixels().size(), false);
            shown.setVisible(false);
            const std::vector<bool> body = differences(bare, game.screenshot());
            shown.setVisible(true);
            for (std::size_t index = 0; index < solid.size(); ++index)
                solid[index] = body[index] && !underlaid[index];
            return solid;
        };
        std::vector<bool> solid(bare.pixels().size(), false);
        std::vector<bool> standing(bare.pixels().size(), false);
        for (BaseRobot* robot : robots) {
            const std::vector<bool> body = solidOf(*robot->model);
            for (std::size_t index = 0; index < solid.size(); ++index)
                solid[index] = solid[index] || body[index];
        }
        for (Node* object : MapManager::_instance->objectsLayer->children()) {
            if (!object->isVisible() || std::ranges::find(robots, object) != robots.end())
                continue;
            const std::vector<bool> body = solidOf(*object);
            for (std::size_t index = 0; index < standing.size(); ++index)
                standing[index] = standing[index] || body[index];
        }

        for (BaseRobot* chosen : robots) {
            SCOPED_TRACE(fmt::format("the robot of index {}", chosen->index));
            showOthers(chosen, false);
            choose(nullptr);
            const Image aloneBare = game.screenshot();
            choose(chosen);
            const long shownAlone = countOf(differences(aloneBare, game.screenshot()));
            showOthers(chosen, true);
            choose(chosen);
            const std::vector<bool> changed = differences(bare, game.screenshot());

            long hidden = 0;
            for (std::size_t index = 0; index < changed.size(); ++index)
                hidden += int(changed[index] && solid[index]);
            EXPECT_EQ(hidden, 0) << "pixels of robots hidden by the arrows";
            // Nor does the large arrow that shows where it is, nor anything else that stands on the map.
            BattleCamera& camera = BattleLayer::_instance->camera();
            showOthers(chosen, false);
            camera.showRobotIndicator(chosen);
            const long pointerAlone = countOf(differences(aloneBare, game.screenshot()));
            camera.hideRobotIndicator();
            showOthers(chosen, true);
            camera.showRobotIndicator(chosen);
            const std::vector<bool> pointedAt = differences(bare, game.screenshot());
            camera.hideRobotIndicator();
            // Under what stands on the map, it comes from where it is seen the most.
            EXPECT_GE(countOf(pointedAt) * 10, pointerAlone * 7) << "of " << pointerAlone << " pixels";
            long underThePointer = 0;
            long standingUnderThePointer = 0;
            for (std::size_t index = 0; index < pointedAt.size(); ++index) {
                underThePointer += int(pointedAt[index] && solid[index]);
                standingUnderThePointer += int(pointedAt[index] && standing[index]);
            }
            EXPECT_EQ(underThePointer, 0) << "pixels of robots hidden by the arrow that points at it";
            EXPECT_EQ(standingUnderThePointer, 0) << "pixels of what stands on the map hidden by that arrow";
            // What shows of the arrows is seen whole. Where one of them would meet a neighbour and the other nothing,
            // it is left out.
            const Node* arrows = chosen->marks.selectionArrows();
            ASSERT_TRUE(arrows);
            int shownArrows = 0;
            for (const Node* holder : arrows->children()) {
                if (!holder->isVisible())
                    continue;
                ++shownArrows;
                // What changes about the arrow, glow and bounce and all, against what one of the pair changes alone.
                const Rect bounds = boundsOf(*holder->children().front());
                const Vec2 corner = game.window().fromWorld(bounds.origin);
                const Vec2 opposite = game.window().fromWorld({bounds.maxX(), bounds.maxY()});
                long seen = 0;
                for (int y = int(std::min(corner.y, opposite.y)) - GLOW;
                     y <= int(std::max(corner.y, opposite.y)) + GLOW; ++y)
                    for (int x = int(std::min(corner.x, opposite.x)) - GLOW;
                         x <= int(std::max(corner.x, opposite.x)) + GLOW; ++x)
                        if (x >= 0 && y >= 0 && x < bare.width() && y < bare.height())
                            seen += int(changed[std::size_t(y) * bare.width() + x]);
                if (eachArrowWhole) {
                    EXPECT_GE(seen * 2 * 10, shownAlone * 9) << "an arrow that changes " << seen << " pixels";
                }
            }
            EXPECT_GE(shownArrows, 1);
            EXPECT_GE(countOf(changed) * 10 * 2, shownAlone * 9 * shownArrows)
                << shownArrows << " of the arrows, which change " << shownAlone << " pixels alone";

            std::vector<Vec2> centres;
            for (const Node* holder : arrows->children())
                for (const Node* arrow : holder->children()) {
                    const Rect bounds = boundsOf(*arrow);
                    EXPECT_GE(std::max(bounds.size.width, bounds.size.height), ARROW_LENGTH - 0.5f) << "full size";
                    centres.push_back(bounds.center());
                }
            ASSERT_EQ(centres.size(), 2u);
            // On two sides of the robot, and in a line through it.
            const Vec2 robot = screenPointOf(*chosen);
            const Vec2 one = centres[0] - robot;
            const Vec2 other = centres[1] - robot;
            EXPECT_LT(one.x * other.x + one.y * other.y, 0) << "the pair frames the robot";
            const Vec2 along = centres[1] - centres[0];
            EXPECT_LT(std::abs(along.x * one.y - along.y * one.x) / std::hypot(along.x, along.y), 11);
        }
    }
}

/// On the screen, the box of what an object shows of itself: a robot's body and bar, a wall's or a building's
/// picture; none for what lies on the floor.
std::optional<Rect> pictureOf(const BaseObject& object) {
    const Transform toScreen = object.transformToWorld();
    if (const auto* robot = dynamic_cast<const BaseRobot*>(&object))
        return robot->isDead ? std::nullopt : std::optional(toScreen.bounds(robot->marks.extent()));
    if (const auto* wall = dynamic_cast<const Obstacle*>(&object))
        return toScreen.bounds(wall->wallSkeleton->boundingBox());
    if (object.kind == OBJECT_BUILDING && object.skeleton)
        return toScreen.bounds(object.skeleton->boundingBox());
    return std::nullopt;
}

TEST(ChosenRobot, IsThePressedOneAndNoneBesideWhatElseIsPressed) {
    // A press in the middle of a wall's, a building's, the core's or an enemy's picture, as near as it comes there to
    // one of the player's robots, chooses none; one on a robot, or on the floor just beside it, chooses it. On the two
    // levels where robots stand among walls and buildings, with the map whole and beside the editor.
    constexpr float PLAINLY_ON = 0.2f;
    constexpr float BESIDE = 8;
    for (const int level : {28, DataManager::totalLevels})
        for (const Size pixels : {Size{1024, 768}, Size{1280, 720}, Size{1600, 720}}) {
            SCOPED_TRACE(fmt::format("level {} at {}x{}", level, pixels.width, pixels.height));
            BattleDriver game({.pixels = pixels});
            enterCampaignLevel(game, level);
            std::vector<BaseRobot*> robots;
            for (BaseRobot* robot : ObjectManager::_instance->robots())
                if (!robot->identity().isLevelOwned())
                    robots.push_back(robot);
            for (const bool split : {false, true}) {
                SCOPED_TRACE(split ? "beside the editor" : "the whole map");
                if (split) {
                    game.tap(screenPointOf(*robots.front()));
                    game.wait(0.5);
                }
                const BaseRobot* open = AIWindow::_instance->robot();
                const auto onARobot = [&](Vec2 point) {
                    return std::ranges::any_of(
                        robots, [&](const BaseRobot* robot) { return pictureOf(*robot)->contains(point); });
                };
                const auto standing = [] {
                    std::vector<Rect> boxes;
                    for (Node* node : MapManager::_instance->objectsLayer->children())
                        if (const auto* object = dynamic_cast<const BaseObject*>(node); object && object->isShown())
                            if (const std::optional<Rect> box = pictureOf(*object))
                                boxes.push_back(*box);
                    return boxes;
                };
                for (Node* node : MapManager::_instance->objectsLayer->children()) {
                    const auto* object = dynamic_cast<const BaseObject*>(node);
                    const std::optional<Rect> box = object && object->isShown() ? pictureOf(*object) : std::nullopt;
                    if (!box || std::ranges::find(robots, object) != robots.end())
                        continue;
                    const Size margin = box->size * PLAINLY_ON;
                    const Rect middle{box->origin + Vec2{margin.width, margin.height}, box->size - margin * 2};
                    const BaseRobot* nearest = *std::ranges::min_element(robots, {}, [&](const BaseRobot* robot) {
                        return screenPointOf(*robot).distance(middle.center());
                    });
                    const Vec2 towards = screenPointOf(*nearest);
                    const Vec2 press{std::clamp(towards.x, middle.minX(), middle.maxX()),
                                     std::clamp(towards.y, middle.minY(), middle.maxY())};
                    if (onARobot(press))
                        continue;
                    game.tap(press);
                    game.wait(0.5);
                    EXPECT_EQ(AIWindow::_instance->robot(), open)
                        << fmt::format("a press at {:.0f}, {:.0f} on what stands at {:.0f}, {:.0f} of the map", press.x,
                                       press.y, object->position().x, object->position().y);
                    EXPECT_EQ(AIWindow::_instance->isVisible(), split) << "nor does it close the editor";
                }
                // With another robot's program open, or none.
                const auto ready = [&](const BaseRobot* robot) {
                    if (!split && AIWindow::_instance->isVisible()) {
                        AIWindow::_instance->onButtonCloseClick();
                        game.wait(1);
                    }
                    if (split && AIWindow::_instance->robot() == robot) {
                        game.tap(screenPointOf(robot != robots.front() ? *robots.front() : *robots.back()));
                        game.wait(0.5);
                    }
                    return *pictureOf(*robot);
                };
                for (const BaseRobot* robot : robots) {
                    SCOPED_TRACE(fmt::format("the robot at {:.0f}, {:.0f} of the map", robot->position().x,
                                             robot->position().y));
                    game.tap(ready(robot).center());
                    game.wait(0.5);
                    EXPECT_EQ(AIWindow::_instance->robot(), robot) << "a press on its body";
                    // Beside it, on the floor where nothing else stands and no other robot is as near.
                    const Rect body = ready(robot);
                    const std::vector<Rect> boxes = standing();
                    for (const Vec2 press :
                         {Vec2{body.minX() - BESIDE, body.center().y}, Vec2{body.maxX() + BESIDE, body.center().y},
                          Vec2{body.center().x, body.maxY() + BESIDE}}) {
                        const auto gap = [&](const BaseRobot* other) {
                            const Rect box = *pictureOf(*other);
                            return Vec2{std::max({box.minX() - press.x, 0.f, press.x - box.maxX()}),
                                        std::max({box.minY() - press.y, 0.f, press.y - box.maxY()})}
                                .length();
                        };
                        if (std::ranges::any_of(boxes, [&](const Rect& box) { return box.contains(press); }) ||
                            std::ranges::any_of(ObjectManager::_instance->robots(), [&](const BaseRobot* other) {
                                return other != robot && !other->isDead && gap(other) <= gap(robot);
                            }))
                            continue;
                        game.tap(press);
                        game.wait(0.5);
                        EXPECT_EQ(AIWindow::_instance->robot(), robot)
                            << fmt::format("a press on the floor at {:.0f}, {:.0f}", press.x, press.y);
                        break;
                    }
                }
                if (AIWindow::_instance->robot()) {
                    AIWindow::_instance->onButtonCloseClick();
                    game.wait(1);
                }
            }
        }
}

} // namespace
} // namespace vq::test
